"""The sample accounts: three for new players to start from, and the neighbours, named by their game uids."""

import random

from accounts._farm import GUIDE, Farm, group, record
from accounts._plan import lay_out

# gameuid: name, level and the built-in portrait that fits the name (1 a woman, 2 a man, 3 a girl, 4 a boy,
# 5 a grandmother, 6 a cowboy). The sample players wear 7, anyone in a straw hat, which no neighbour wears, so that
# a friend's farm never shows its owner's name with the player's own face.
NEIGHBOURS = {
    GUIDE: ("Bush", 32, 2), 4001: ("Maya", 8, 3), 4002: ("Otto", 12, 4), 4003: ("Priya", 15, 1), 4004: ("Jonas", 19, 2),
    4005: ("Amara", 22, 1), 4006: ("Felix", 26, 6), 4007: ("Noor", 30, 1), 4008: ("Diego", 35, 2), 4009: ("Ingrid", 41, 5),
    4010: ("Kenji", 48, 2), 4011: ("Zoë", 57, 3),
}  # fmt: skip


def build():
    yield "new.json", _newcomer().document()
    yield "grown.json", _player("Sunny Meadow", 25, coins=60_000, cash=150, capacity=300, stock=8).document()
    yield "veteran.json", _player("Golden Acres", 64, coins=900_000, cash=800, capacity=725, stock=6).document()
    for gameuid, (name, level, portrait) in NEIGHBOURS.items():
        farm = _established(name, level, gameuid, portrait)
        farm.sections["friends"] = {}
        yield f"{gameuid}.json", farm.document()


def _newcomer():
    """Just what the tutorial counts on."""
    farm = Farm("My Farm", 1)
    farm.player["isnew"] = 1
    farm.sections["guide"]["useGuide1"] = 1
    farm.package[record("ChickenFeed")["id"]] = 3
    for start in group("Init"):
        x, y = int(start["iso_x"]), int(start["iso_y"])
        if start["type"] == "farmland":
            farm.put_field(x, y, record("Wheat"))
        else:
            farm.put(start["item_id"], x, y)
    return farm


def _established(name, level, seed, portrait=7):
    farm = Farm(name, level, portrait)
    farm.player["socialxpbad"] = int(record(level // 5)["charmValue"])
    lay_out(farm, random.Random(seed))
    return farm


def _player(name, level, coins, cash, capacity, stock):
    farm = _established(name, level, level)
    farm.player.update(coin=coins, points=cash, seed_max=capacity, material_max=capacity)
    farm.sections["friends"] = {
        "lifefriendlist": [GUIDE, 4002, 4004, 4005, 4007, 4009],
        "gamefriendlist": [4006],
        "friendApplylist": [4011],
    }
    for item in group("Item"):
        if item.get("data_type") in ("seed", "fruit", "material", "ticket") and farm.can_have(item["id"]):
            farm.package[item["id"]] = stock if item["type"] == "crop" else 3
    return farm
