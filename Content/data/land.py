"""What covers a new farm: the parcels for sale, and the trees and rocks to clear."""

import random

# (x, y, width, height), cheapest first. The game's fence pieces fit this arrangement and no other.
PARCELS = (
    (3, -6, 4, 2), (-8, -7, 5, 3), (7, -8, 3, 4), (3, -8, 4, 2), (10, -8, 3, 4), (-8, -10, 5, 3), (3, -10, 4, 2),
    (7, -10, 3, 2), (10, -10, 3, 2), (-11, -10, 3, 6), (13, -10, 3, 6),
)  # fmt: skip
DEED, SURVEY_MAP, MARKER = 100031, 100032, 100033

# Garbage id: (how common, cells across).
WILDS = {400001: (5, 1), 400002: (4, 1), 400003: (4, 1), 400004: (4, 1), 400005: (3, 1), 400006: (1, 2)}
# (x, y, width, height, count). They leave the middle of the farm open for the tutorial and the first buildings,
# and room for the mine at (-3, -10).
THICKETS = ((-11, -3, 5, 30, 26), (-6, -3, 22, 4, 14), (-6, 22, 22, 5, 18), (0, -10, 3, 6, 4))

MUSHROOMS = range(700001, 700006)


def build():
    yield from _parcels()
    yield from _wilds()
    for number, mushroom in enumerate(MUSHROOMS, 1):
        yield "PlayerActivityGarbageItem", {
            "id": 710000 + number, "dataid": number, "itemid": mushroom, "sub_type": "ActivityGarbage",
        }  # fmt: skip


def _parcels():
    for number, (x, y, width, height) in enumerate(PARCELS, 1):
        parcel = 410000 + number
        price = f"{DEED}:{number},{SURVEY_MAP}:{number},{MARKER}:{number},coin:{1000 * number}"
        yield "Garbage", {
            "id": parcel, "name": "LockedSpace", "type": "LockedSpace", "grid": f"{width},{height}", "input_id": price,
        }  # fmt: skip
        yield _placed(1000 + number, parcel, x, y, "LockedSpace")


def _wilds():
    chance = random.Random(7)
    taken = set()
    dataid = 2000
    for left, top, width, height, count in THICKETS:
        for kind in chance.choices(list(WILDS), [weight for weight, _ in WILDS.values()], k=count):
            size = WILDS[kind][1]
            spots = [(x, y) for x in range(left, left + width - size + 1) for y in range(top, top + height - size + 1)]
            free = [spot for spot in spots if not taken & _square(*spot, size)]
            if free:
                x, y = chance.choice(free)
                taken |= _square(x - 1, y - 1, size + 2)
                dataid += 1
                yield _placed(dataid, kind, x, y, "garbage")


def _square(x, y, size):
    return {(x + i, y + j) for i in range(size) for j in range(size)}


def _placed(dataid, item, x, y, kind):
    return "PlayerGarbageItem", {
        "id": 600000 + dataid, "dataid": dataid, "itemid": item, "iso_x": x, "iso_y": y, "sub_type": kind, "is_lock": 0,
    }  # fmt: skip
