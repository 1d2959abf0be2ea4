"""One plan for a handsome farm. A sample gets as much of it as its level allows, and its own choice of the details."""

from accounts._farm import ago, group, record

SPARE_FIELDS = 3  # left for the player to buy
FIELD_BLOCKS = ((12, 4), (8, 4), (12, 7), (8, 7), (12, 10), (8, 10), (12, 1), (8, 1))  # each 3 x 2, with one crop
ORCHARD = [(x, y) for y in (18, 20, 22, 24) for x in (-5, -7, -9)] + [(x, -2) for x in (14, 12, 10, 8)]
PENS = (
    ("ChickHouse", 4, 4), ("CowHouse", -4, -2), ("DuckHouse", -8, 3), ("SheepHouse", -9, -2), ("BeeHouse", 4, 0),
    ("ChickHouse", 4, 8),
)  # fmt: skip
WORKSHOPS = (
    ("FeedMill", 4, 17), ("Bakery", 7, 17), ("Dairy", 10, 17), ("SugarMill", 14, 17), ("Kitchen", 4, 21),
    ("CakeShop", 8, 21), ("Loom", 12, 21), ("JuicePress", 4, 25), ("CandyShop", 7, 25), ("Smelter", 10, 25),
    ("Jeweller", 13, 25), ("IceCreamParlour", -2, 21), ("Cafe", -2, 17), (230033, -1, 25),
    ("Ore", -40, 52), ("Train", -3, 31),  # where the game puts these two
)  # fmt: skip
PET_HOUSES = (("DogHouse", -5, 8), ("CatHouse", -5, 11))
ORNAMENTS = (
    ("Bench", 1, 9), ("LampPost", 1, 12), ("LampPost", 3, 16), ("LampPost", 1, 6), ("Scarecrow", 11, 6),
    ("HayBale", 11, 3), ("HayBale", 1, 3), ("Barrels", 0, 13), ("PumpkinPile", 11, 9), ("Windmill", -4, 4),
    ("Fountain", 0, 15), ("MudBath", -9, 13), ("LilyPond", -6, 14), ("BlossomTree", 1, 0), ("BlossomTree", 15, 22),
    ("Tractor", 4, -3), ("MapleTree", 0, -3), ("Peacock", -3, 11),
)  # fmt: skip
FAIRGROUND = (("FerrisWheel", 7, -7), ("Carousel", 4, -7), ("Tent", -7, -7), ("StoneHead", -4, -6), ("Flamingo", 11, -6))


def lay_out(farm, chance):
    for start in group("Init"):
        if start["type"] == "decoration":
            farm.put(start["item_id"], int(start["iso_x"]), int(start["iso_y"]))
    for step in (_fields, _orchard, _pens, _workshops, _pets, _zoo, _gardens):
        step(farm, chance)


def _unlocked(farm, things):
    return [thing for thing in things if int(thing.get("unlock_level", 0)) <= farm.level]


def _fields(farm, chance):
    crops = _unlocked(farm, [item for item in group("Item") if item.get("data_type") == "seed"])
    others = chance.sample(crops[1:], len(crops) - 1)
    # Ripe wheat comes first, then a block to sow.
    for index, (left, top) in enumerate(FIELD_BLOCKS):
        if index > 0 and farm.room_for("CropLand") < 6 + SPARE_FIELDS:
            return
        crop = crops[0] if index == 0 else None if index == 1 else others[index % len(others)]
        grown = 1.1 if index < 4 else chance.choice((0.2, 0.6, 1.1))
        for cell in range(6):
            farm.put_field(left + cell % 3, top + cell // 3, crop, grown)


def _orchard(farm, chance):
    kinds = _unlocked(farm, [each for each in group("Building") if "output_id" in each and "specialuid" not in each])
    for index, (x, y) in enumerate(ORCHARD[: 3 * len(kinds)]):
        tree = kinds[index // 3]
        planted = ago(chance.choice((0.3, 0.7, 1.1, 1.1)) * int(tree["second_to_output"]) if index else 86400)
        farm.put(tree["id"], x, y, plant_time=planted, harvest_cnt=chance.choice((2, 5)), harvest_state="")


def _pens(farm, chance):
    for name, x, y in PENS:
        if farm.can_have(name):
            animal = record(record(name)["input_id"])
            period = int(animal["grow_second"])
            fed = [ago(1.1 * period), ago(1.1 * period), 0, ago(chance.uniform(0.1, 0.8) * period)]
            farm.put(name, x, y, feed_info=",".join(f"{animal['id']}:{time}" for time in fed))


def _workshops(farm, chance):
    for name, x, y in WORKSHOPS:
        if not farm.can_have(name):
            continue
        workshop = record(name)
        recipes = _unlocked(farm, [item for item in group("Item") if item.get("map_item_id") == workshop["id"]])
        recipes = [item for item in recipes if "input_id" in item]
        queue = ""
        if recipes and name not in ("Bakery", "FeedMill"):  # those two stand ready for work
            product = chance.choice(recipes)
            queue = f"{product['id']}:{ago(chance.choice((0.2, 1.1)) * int(product['second_to_output']))}"
        farm.put(name, x, y, level=1, grids=int(workshop["input_max"]), work_info=queue)


def _pets(farm, chance):
    for name, x, y in PET_HOUSES:
        if farm.can_have(name):
            pets = _unlocked(farm, [record(pet) for pet in record(name)["input_id"].split(",")])[:-1]
            pets = pets or [record(record(name)["input_id"].split(",")[0])]
            slots = {f"pet{slot}": f"{pet['id']}:{ago(600)}:{ago(600)}" for slot, pet in enumerate(pets, 1)}
            farm.put(name, x, y, **slots)


def _zoo(farm, chance):
    if not farm.can_have("FreeRangeAniHouse"):
        return
    house = record("FreeRangeAniHouse")
    founders = _unlocked(farm, [record(animal) for animal in house["input_id"].split(",")])
    # Grown, hungry and fully caressed, with a pair of the first breed: ready to mate.
    animals = [
        f"{animal['id']}:{ago(86400)}:{ago(86400)}:{animal['care_value']}:0:{chance.randint(1, 5)}"
        for animal in founders[:1] + founders
    ]
    farm.put(house["id"], -9, 9, level=0, grids=int(house["input_start"]), feed_info=",".join(animals))


def _gardens(farm, chance):
    def pick(*names):
        return chance.choice([name for name in names if farm.can_have(name)])

    path, fence = pick("StonePath", "BrickPath"), pick("WoodFence", "WhiteFence", "Hedge")
    lanes = [(2, y) for y in range(0, 25 if farm.level >= 9 else 17)] + [(x, 7) for x in range(-7, 2)]
    lanes += [(x, 20) for x in range(3, 16)] if farm.level >= 9 else []
    for x, y in lanes:
        farm.put(path, x, y)
    for x, y in [(x, 12) for x in range(7, 16)] + [(15, y) for y in range(3, 12)]:
        farm.put(fence, x, y)
    for row in ([(x, 11) for x in range(-2, 1)], [(x, 16) for x in range(9, 13)]):
        flower = pick("TulipBed", "DaisyBed", "RoseBed")
        for x, y in row:
            farm.put(flower, x, y)

    if farm.level >= 40:
        farm.open_parcels(5)
    for name, x, y in ORNAMENTS + (FAIRGROUND if farm.level >= 40 else ()):
        if farm.can_have(name):
            farm.put(name, x, y)
