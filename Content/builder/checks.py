"""Finds references to things that the build did not make."""

import json
import re
from xml.etree import ElementTree

from builder import database

_PICTURE_NAME = re.compile(r"[\w.-]+\.png\b")


def run(bundle):
    for name in bundle.files:
        try:
            for missing in (other for other in _references(bundle, name) if not bundle.has(other)):
                bundle.fail(bundle.origins[name], f'"{name}" needs "{missing}", which nothing makes')
        except (ValueError, ElementTree.ParseError) as error:
            bundle.fail(bundle.origins[name], f'"{name}" is malformed: {error}')
    _check_records(bundle)


def _references(bundle, name):
    if name.endswith(".json"):
        is_skeleton = "bones" in json.loads(bundle.read(name))
        return [name.removesuffix(".json") + ".atlas"] if is_skeleton else []
    if name.endswith((".atlas", ".fnt")):
        return _PICTURE_NAME.findall(bundle.read(name).decode())[:1]  # the first picture named is the texture
    if name.endswith(".plist") and not bundle.origins[name].startswith("pictures"):
        entries = ElementTree.fromstring(bundle.read(name)).findall("dict/*")
        return [value.text for key, value in zip(entries[::2], entries[1::2]) if key.text == "texture"]
    return []


def _check_records(bundle):
    for record in database.records():
        for value in record.attributes.values():
            for picture in _PICTURE_NAME.findall(value):
                if not bundle.has(picture):
                    bundle.fail(record.source, f'record {record.attributes.get("id")} needs "{picture}", which nothing makes')
