"""Merges data/ into database.local.xml."""

import functools
import importlib
import re
import traceback
from typing import NamedTuple
from xml.etree import ElementTree

from builder import sources

GROUPS = (
    "Animal", "Building", "Chest", "Garbage", "ActivityGarbage", "Init", "Item", "Level", "PlayerGarbageItem",
    "PlayerActivityGarbageItem", "Achievement", "Mission", "AnimalProperty",
)  # fmt: skip


# The game reads each piece of an attribute as a whole number of 32 bits, or as a float; a number beyond that range
# would read as the end of it, and overflow what the game adds to it.
_PIECE_SEPARATORS = re.compile(r"[ ,:_|]")
_LEADING_INTEGER = re.compile(r"[-+]?\d+")
_DECIMAL = re.compile(r"[-+]?(\d+\.?\d*|\.\d+)([eE][-+]?\d+)?")
_INT_RANGE = range(-(2**31), 2**31)
_FLOAT_MAX = 3.4028234663852886e38


class Record(NamedTuple):
    group: str
    attributes: dict  # name -> text, with "id" among them
    source: str


@functools.cache
def records():
    """Every record of data/, for generators that draw or populate what the database lists."""
    return [
        Record(group, {name: str(value) for name, value in attributes.items()}, sources.relative(path))
        for path in sources.find("data/[!_]*")
        for group, attributes in _read(path)
    ]


def build(bundle):
    by_id = {}
    for record in records():
        number = record.attributes.get("id", "")
        if record.group not in GROUPS:
            bundle.fail(record.source, f'"{record.group}" is not a group of the database')
        elif not number.isdigit():
            bundle.fail(record.source, f"a record of {record.group} has no numeric id")
        elif (first := by_id.setdefault(int(number), record)) is not record:
            bundle.fail(record.source, f"id {number} is already used in Content/{first.source}")
        for name, value in record.attributes.items():
            if not _fits(value):
                bundle.fail(record.source, f'record {number} has {name}="{value}", beyond the range of its field')

    root = ElementTree.Element("database")
    for group in GROUPS:
        ElementTree.SubElement(root, "Group", name=group)
        for _, record in sorted(by_id.items()):
            if record.group == group:
                ElementTree.SubElement(root, group, record.attributes | bundle.placements.get(record.attributes["id"], {}))
    bundle.add("database.local.xml", sources.xml_bytes(root), "data")


def _fits(value):
    for piece in _PIECE_SEPARATORS.split(value):
        if (whole := _LEADING_INTEGER.match(piece)) and int(whole.group()) not in _INT_RANGE:
            return False
        if _DECIMAL.fullmatch(piece) and abs(float(piece)) > _FLOAT_MAX:
            return False
    return True


def _read(path):
    if path.suffix == ".xml":
        return [(element.tag, element.attrib) for element in sources.read_xml(path) if element.tag != "Group"]
    if path.suffix != ".py":
        return []
    try:
        return list(importlib.import_module(f"data.{path.stem}").build())
    except Exception:
        raise sources.ContentError(path, "the generator failed\n" + traceback.format_exc().rstrip()) from None
