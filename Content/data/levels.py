"""The levels: what each asks for, what it pays and what it unlocks."""

import math

from builder import sources

TOP_LEVEL = 65
CASH, COINS = 100020, 100021
TOOLS = (100004, 100007, 100010, 100005, 100008, 100011, 100006, 100009, 100012)

# The experience at which a level is left; levels in between are interpolated. The tutorial is paced by those up to 5,
# and the game cuts experience at 4174714, which has to fall within level 60.
MILESTONES = {
    0: 0, 1: 6, 2: 18, 3: 53, 4: 88, 5: 200, 7: 520, 10: 1500, 15: 5000, 20: 12_000, 25: 26_000, 30: 55_000,
    40: 230_000, 50: 1_000_000, 59: 4_000_000, 65: 9_000_000,
}  # fmt: skip
TOP_CHARM = 48679  # reaching it leaves charm level 29


def build():
    things = [element for path in sources.find("data/*.xml") for element in sources.read_xml(path)]
    for level in range(TOP_LEVEL + 1):
        unlocked = [thing for thing in things if thing.get("unlock_level") == str(level) and _is_announced(thing)]
        unlocked.sort(key=_prominence)
        yield "Level", {
            "id": level,
            "levelupexp": _experience(level),
            "levelupexpC": _experience(level),
            "charmValue": round(TOP_CHARM * (level / 29) ** 2.6),
            "maxVisitEnergy": 8 if level <= 1 else 10 + level // 3,  # the HUD counts the first level out of 8
            "cashtocoin": 20 + 2 * level,
            "reward": _money(level),
            "rewardItem": _goods(level, unlocked),
            "unlockItem": ",".join(thing.get("id") for thing in unlocked),
        }


def _experience(level):
    if level in MILESTONES:
        return MILESTONES[level]
    below = max(known for known in MILESTONES if known < level)
    above = min(known for known in MILESTONES if known > level)
    exact = MILESTONES[below] * (MILESTONES[above] / MILESTONES[below]) ** ((level - below) / (above - below))
    return int(round(exact, 2 - int(math.log10(exact))))


def _is_announced(thing):
    is_sold = "in_store" in thing.attrib and "specialuid" not in thing.attrib
    return is_sold or _is_seed(thing) or (thing.tag == "Item" and "input_id" in thing.attrib)


def _is_seed(thing):
    return thing.get("data_type") == "seed"


def _prominence(thing):
    """The level-up dialog has room for three."""
    return thing.get("type") == "decoration", not _is_seed(thing), thing.tag == "Item"


def _money(level):
    return f"{COINS}:{10 * level + 2 * level**2},{CASH}:{5 if level % 5 == 0 else 1}" if level > 1 else ""


def _goods(level, unlocked):
    """The first seeds of a new crop, or else a tool."""
    seeds = [thing.get("id") for thing in unlocked if _is_seed(thing)]
    if level < 4:
        return ""
    return f"{seeds[0]}:3" if seeds else f"{TOOLS[level % len(TOOLS)]}:{1 + level // 20}"
