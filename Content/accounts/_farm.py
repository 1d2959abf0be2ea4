"""A farm under construction, which becomes the document of a sample account."""

import functools

from builder import database

GUIDE = 3006


@functools.cache
def group(name):
    return [record.attributes for record in database.records() if record.group == name]


@functools.cache
def record(key):
    """The record with this id, or the first with this name."""
    field = "id" if str(key).isdigit() else "name"
    return next(each.attributes for each in database.records() if each.attributes.get(field) == str(key))


def ago(seconds):
    """The server fills the time in when it makes an account of the sample."""
    return f"{{now-{int(seconds)}}}"


def footprint(thing, x, y):
    width, height = map(int, thing["grid"].split(","))
    return {(x + i, y + j) for i in range(width) for j in range(height)}


def _placed_garbage():
    for placed in group("PlayerGarbageItem"):
        cells = footprint(record(placed["itemid"]), int(placed["iso_x"]), int(placed["iso_y"]))
        yield int(placed["dataid"]), placed["sub_type"] == "LockedSpace", cells


class Farm:
    def __init__(self, name, level, portrait=7):
        self.level = level
        self.objects = []
        self.package = {}
        self.cleared = []
        self.sections = {"friends": {"lifefriendlist": [GUIDE]}, "guide": {"useGuide1": 0}}
        self.player = {
            "displayname": name,
            "photourl": str(portrait),
            "level": level,
            "exp": min(int(record(level - 1)["levelupexp"]), 4174714),
            "coin": 500,
            "points": 20,
            "visit_energy": int(record(level)["maxVisitEnergy"]),
            "seed_max": 50,
            "material_max": 50,
            "createtime": ago((level - 1) * 3 * 86400),
            "isnew": 0,
        }

        self._taken = {(x, y) for x in range(3, 16) for y in range(13, 16)}  # the driveway
        for fixed in group("Building"):
            if "iso_pos" in fixed:
                self._taken |= footprint(fixed, *map(int, fixed["iso_pos"].split("_")))
        self._locked = {dataid: cells for dataid, is_parcel, cells in _placed_garbage() if is_parcel}

    def can_have(self, key):
        """Whether the level unlocks it, and allows one more."""
        thing = record(key)
        return int(thing.get("unlock_level", 0)) <= self.level and self.room_for(key) > 0

    def room_for(self, key):
        thing = record(key)
        if "step_by" not in thing:
            return 1
        steps = [list(map(int, step.split(":"))) for step in thing["step_by"].split(",")]
        limit = max((count for level, count, _ in steps if level <= self.level), default=0)
        return limit - sum(each["itemid"] == int(thing["id"]) for each in self.objects)

    def put(self, key, x, y, **state):
        thing = record(key)
        cells = footprint(thing, x, y)
        if cells & self._taken.union(*self._locked.values()):
            raise ValueError(f"{thing['name']} at ({x}, {y}) stands on something else")
        self._taken |= cells
        self.objects.append({
            "dataid": len(self.objects) + 1, "itemid": int(thing["id"]), "iso_x": x, "iso_y": y,
            "place_time": self.player["createtime"], "state": 0, **state,
        })  # fmt: skip

    def put_field(self, x, y, crop=None, grown=1.1):
        sown = {"plant_id": 0}
        if crop:
            sown = {"plant_id": int(crop["id"]), "plant_time": ago(grown * int(crop["grow_second"]))}
        self.put("CropLand", x, y, movingstate=1, **sown)

    def open_parcels(self, count):
        for dataid in sorted(self._locked)[:count]:
            del self._locked[dataid]
            self.cleared.append(dataid)

    def document(self):
        """Trees and rocks that touch a building count as cleared."""
        near = {(x + i, y + j) for x, y in self._taken for i in (-1, 0, 1) for j in (-1, 0, 1)}
        in_the_way = [dataid for dataid, is_parcel, cells in _placed_garbage() if cells & near and not is_parcel]
        garbage = sorted({*self.cleared, *in_the_way})
        return {
            "player": self.player, "objects": self.objects, "package": self.package, "garbages": garbage,
            **self.sections,
        }  # fmt: skip
