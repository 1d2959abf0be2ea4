"""Builds layouts/ into .ccbi files and checks what they refer to."""

import importlib
import re
import traceback
from collections import Counter
from xml.etree import ElementTree

from builder import pieces, sources

_NODE = "name tag z at size anchor scale rotation visible tint opacity"
_TEXT = "text key font fontSize color outline"
_PRESSABLE = "image pressedImage on enabled"
_ATTRIBUTES = {
    "node": _NODE,
    "layer": _NODE,
    "colorLayer": _NODE,
    "sprite": f"{_NODE} image flipX",
    "nineSlice": f"{_NODE} image",
    "barFill": f"{_NODE} image",
    "label": f"{_NODE} {_TEXT} align valign",
    "bitmapLabel": f"{_NODE} text key bitmapFont",
    "button": f"{_NODE} {_TEXT} {_PRESSABLE} disabledImage events zoom",
    "menu": _NODE,
    "menuItem": f"{_NODE} {_PRESSABLE}",
    "particles": f"{_NODE} effect",
    "skeleton": f"{_NODE} skeleton animation",
    "timeline": "name loop",
    "keys": "timeline smooth at scale skew rotation opacity tint visible image",
}
_PICTURE_ATTRIBUTES = ("image", "pressedImage", "disabledImage")
_PICTURE_NAME = re.compile(r"[^\s:;]+\.\w*[a-z]\w*")  # also among the keys of a timeline


def build(bundle):
    shared = {}
    for path in sources.find("layouts/pieces/*.xml"):
        for name, piece in pieces.definitions(sources.read_xml(path)).items():
            if shared.setdefault(name, piece) is not piece:
                bundle.fail(path, f"the piece <{name}> is defined twice")

    for path in sources.find("layouts/**/[!_]*"):
        if path.parent.name != "pieces":
            with bundle.collecting_errors():
                for name, root in _read(path):
                    _build_layout(bundle, path, name, root, shared)


def _read(path):
    if path.suffix == ".xml":
        return [(f"{path.stem}.ccbi", sources.read_xml(path))]
    try:
        module = importlib.import_module(sources.relative(path.with_suffix("")).replace("/", "."))
        return [(name, ElementTree.fromstring(text)) for name, text in module.build()]
    except Exception:
        raise sources.ContentError(path, "the generator failed\n" + traceback.format_exc().rstrip()) from None


def _build_layout(bundle, path, name, root, shared):
    try:
        root = pieces.expand(root, shared)
    except ValueError as error:
        raise sources.ContentError(path, error) from None
    for fault in _faults(bundle, root):
        bundle.fail(path, fault)
    _name_sheets(bundle, root)
    bundle.add(name, sources.xml_bytes(root), path)


def _faults(bundle, root):
    fonts = {key.text for key in ElementTree.fromstring(bundle.read("fonts.plist")).iter("key")}
    for element in root.iter():
        yield from _format_faults(element)
        yield from (f'nothing makes "{name}"' for name in _files(element) if not bundle.has(name))
        if "key" in element.attrib and element.get("key") not in bundle.text_keys:
            yield f'there is no text "{element.get("key")}"'
        if "font" in element.attrib and element.get("font") not in fonts:
            yield f'"{element.get("font")}" is not in fonts.plist'

    members = Counter(element.get("name") for element in root.iter() if element.tag != "timeline")
    yield from (f'two nodes are named "{name}"' for name, count in members.items() if name and count > 1)


def _format_faults(element):
    if element.tag[0].isupper():  # a class of the game's own
        return
    if element.tag not in _ATTRIBUTES:
        yield f"<{element.tag}> is neither a class nor a piece"
        return
    known = _ATTRIBUTES[element.tag].split()
    yield from (f'<{element.tag}> has no attribute "{name}"' for name in element.attrib if name not in known)


def _files(element):
    for attribute in _PICTURE_ATTRIBUTES:
        yield from _PICTURE_NAME.findall(element.get(attribute, ""))
    yield from (element.get(attribute) for attribute in ("bitmapFont", "effect") if attribute in element.attrib)
    if "skeleton" in element.attrib:
        yield element.get("skeleton") + ".json"


def _name_sheets(bundle, root):
    """Writes "sheet.plist#picture.png" for every packed picture, so that a layout needs no index to be read."""

    def with_sheet(match):
        return f"{bundle.frames[match[0]]}#{match[0]}" if match[0] in bundle.frames else match[0]

    for element in root.iter():
        for attribute in _PICTURE_ATTRIBUTES:
            if attribute in element.attrib:
                element.set(attribute, _PICTURE_NAME.sub(with_sheet, element.get(attribute)))
