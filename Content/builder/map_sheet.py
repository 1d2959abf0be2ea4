"""Moves whatever stands on the farm map onto one texture.

The map is drawn back to front, so a field, a tree and a cow follow each other in any order, and every change of
texture costs a draw call. The sheets and atlases keep their names and point into the common texture.
"""

import functools
import io
import json
import plistlib
from fnmatch import fnmatch

from PIL import Image

from builder import cache, packing, raster, sources

TEXTURE = "Crops.png"  # the one texture of the map that the game asks for by name
_MAX_SIDE = 4096
_SOURCES = ("things/*", "skeletons/landscape.py", "skeletons/pests.py", "skeletons/visitors.py", "pictures/map_marks.py")
# What only a dialog shows, or only one object for a while, is not worth the memory at all times.
_LEFT_OUT = (
    "*UI.atlas", "animals_sheet.plist", "*Destroy.atlas", "CropHarvest.atlas", "Machine_ConstructComplete.atlas",
    "vehicles_sheet.plist", "workshops_sheet.plist",
)  # fmt: skip
# The game wants to find a decoration as a file, but draws the frame of that name if there is one.
_DECORATIONS = "things/decorations.py"
_DECORATIONS_SHEET = "placed_decorations.plist"


def build(bundle):
    indexes = {name: _read_index(name, bundle.read(name)) for name in sorted(bundle.files) if _belongs(bundle, name)}
    textures = {texture for index in indexes.values() for texture, _ in index.values()}
    loose = [name for name in sorted(bundle.files) if name.endswith(".png") and bundle.origins[name] == _DECORATIONS]
    indexes[_DECORATIONS_SHEET] = {name: (name, None) for name in loose if name not in textures}
    bundle.frames.update(dict.fromkeys(indexes[_DECORATIONS_SHEET], _DECORATIONS_SHEET))

    inputs = [indexes, [bundle.files[name] for name in sorted({*textures, *loose})]]
    code = [(sources.ROOT / "builder" / name).read_text() for name in ("map_sheet.py", "packing.py")]
    packed = cache.converted("map sheet", json.dumps([inputs, code]).encode(), lambda _: _repack(bundle, indexes))
    for texture in textures - {TEXTURE}:
        del bundle.files[texture], bundle.origins[texture]
    for name in (TEXTURE, _DECORATIONS_SHEET):
        bundle.origins.setdefault(name, _DECORATIONS)
    bundle.files.update(json.loads(packed))


def _belongs(bundle, name):
    def matches(text, patterns):
        return any(fnmatch(text, pattern) for pattern in patterns)

    is_index = name.endswith(".atlas") or name in bundle.frames.values()
    return is_index and matches(bundle.origins[name], _SOURCES) and not matches(name, _LEFT_OUT)


def _read_index(name, data):
    """`{picture: (texture, rectangle)}` of a skeleton's atlas or a sheet's property list."""
    if name.endswith(".atlas"):
        atlas = json.loads(data)
        return {picture: (atlas["image"], rect) for picture, rect in atlas["regions"].items()}
    sheet = plistlib.loads(data)
    return {picture: (sheet["texture"], list(map(int, rect.split(",")))) for picture, rect in sheet["frames"].items()}


def _index_file(name, rects):
    if name.endswith(".atlas"):
        return json.dumps({"image": TEXTURE, "regions": rects}).encode()
    frames = {picture: ",".join(map(str, rect)) for picture, rect in rects.items()}
    return plistlib.dumps({"texture": TEXTURE, "frames": frames}, sort_keys=False)


def _repack(bundle, indexes):
    """The keys of the new files, as JSON."""
    read = functools.cache(lambda file: Image.open(io.BytesIO(bundle.read(file))))
    inks = {}  # by their pixels, so that equal pictures are stored once
    pictures = {name: {} for name in indexes}
    for name, index in indexes.items():
        for picture, (file, rect) in index.items():
            x, y, width, height = rect or (0, 0, *read(file).size)
            ink, corner = _trimmed(read(file).crop((x, y, x + width, y + height)))
            key = cache.digest(repr(ink.size).encode() + ink.tobytes())
            inks[key] = ink
            pictures[name][picture] = key, corner, (width, height)

    try:
        texture, places = packing.pack(inks, _MAX_SIDE)
    except ValueError as error:
        raise sources.ContentError("builder/map_sheet.py", error) from error

    def rectangles(key, corner, size):
        return [places[key][0] - corner[0], places[key][1] - corner[1], *size, *places[key]]

    files = {TEXTURE: raster.png_bytes(texture)}
    for name, moved in pictures.items():
        files[name] = _index_file(name, {picture: rectangles(*found) for picture, found in moved.items()})
    return json.dumps({name: cache.store(data) for name, data in files.items()}).encode()


def _trimmed(image):
    """Without its transparent margins, but for the one pixel that smooths its edge; and where that part begins."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    box = max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)
    return image.crop(box), box[:2]
