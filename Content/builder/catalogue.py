"""What the generators in things/ may know of the database: enough to draw a record, and nothing that is often tuned.

A generator that reads the records through this module runs again only when its answers change, not on every new price.
"""

import json
import re
from typing import NamedTuple

from builder import cache, database

INPUT_PREFIX = "catalogue:"
asked = set()  # the inputs of the running generator


class Thing(NamedTuple):
    id: int
    name: str
    key: str  # "base_cache_key", or else the name
    type: str
    grid: tuple  # cells along x and y
    emoji: str  # hints on how it looks
    tint: str
    animated: bool
    destroy_animation: str
    harvest_tool: str


def things(group, *types):
    """The records of a group, or those of some types only."""
    asked.add(INPUT_PREFIX + " ".join((group, *types)))
    records = (record.attributes for record in database.records() if record.group == group)
    return [_thing(record) for record in records if not types or record.get("type") in types]


def placement(thing, **attributes):
    """What a generator yields to put measurements of its drawing into the thing's record; lists are joined by commas."""
    def text(value):
        return ",".join(map(text, value)) if isinstance(value, (list, tuple)) else value if isinstance(value, str) else str(round(value))

    return f"{thing.id}.placement", {name: text(value) for name, value in attributes.items()}


def fingerprint(name):
    return cache.digest(json.dumps(things(*name.removeprefix(INPUT_PREFIX).split())).encode())


def _thing(record):
    name = record.get("name", "")
    grid = tuple(int(side) for side in re.findall(r"\d+", record.get("grid", "1,1")))
    tool = record["harvestid"] if int(record.get("harvestid", 0)) > 0 else record["id"]
    return Thing(int(record["id"]), name, record.get("base_cache_key") or name, record.get("type", ""), grid,
                 record.get("emoji", ""), record.get("tint", ""), record.get("isSpin") == "1", record.get("destoryAni", ""), f"{tool}_harvest")
