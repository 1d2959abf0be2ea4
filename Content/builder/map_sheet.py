"""Moves whatever stands on the farm map onto one texture.

The map is drawn back to front, so a field, a tree and a cow follow each other in any order, and every change of
texture costs a draw call. The sheets and atlases keep their names and point into the common texture.
"""

import functools
import io
import json
import plistlib
import re
from fnmatch import fnmatch

from PIL import Image

from builder import cache, packing, raster, sources

TEXTURE = "Crops.png"  # the map's first page, which the game asks for by name; it has a quarter copy (see packing)
_MAX_SIDE = 4096
# The texture is cut into pages, and the GPU takes a page when a picture on it is first drawn. The first page holds
# what a farm shows on any day; the later ones what it shows only at times, so that a farm at rest never takes them.
# A page is `(texture, patterns of "index#picture")`; a picture shared with an earlier page is on that one.
_LATER_PAGES = (
    # States that follow a player's act or an event: a withered tree and its sign for help, the free-range house's
    # later levels, the truck out on a delivery, a loaded train; and the visitors, boxes and chests that come now and
    # then. (Every farm shows its silo, at the level it has, and may have an event's mushrooms at any time.)
    ("Crops_2.png", (
        "trees_sheet.plist#*_Wither_*", "trees_sheet.plist#fruit_wither_*", "goods_sheet.plist#210001_relive*",
        "FreeRangeAniHouse.atlas#house[!_]", "Truck.atlas#-1*", "Truck.atlas#1[!N]*", "Train.atlas#loaded",
        *(f"{visitor}.atlas#*" for visitor in ("Banker", "Bush", "ShowMan", "Peddler", "Kangaroo", "Monkey")),
        "MysteriousBox.atlas#*", "chest.atlas#*",
    )),
)  # fmt: skip
_SOURCES = ("things/*", "skeletons/landscape.py", "skeletons/pests.py", "skeletons/visitors.py", "pictures/map_marks.py")
# What only a dialog shows, or only one object for a while, is not worth the memory at all times.
_LEFT_OUT = (
    "*UI.atlas", "animals_sheet.plist", "*Destroy.atlas", "CropHarvest.atlas", "Machine_ConstructComplete.atlas",
    "vehicles_sheet.plist", "workshops_sheet.plist",
)  # fmt: skip
# The icons of what the shop sells and the rewards show, which no view of the map draws, go on sheets of their own
# (and the game finds them there by its index of frames), so that the map's texture does not hold them all the time.
_ICON_SHEETS = {f"{kind}_sheet.plist": f"{kind}_icons" for kind in ("buildings", "decorations", "pens", "trees")}
_ICON = re.compile(r"\d+\.png")
# The game wants to find a decoration as a file, but draws the frame of that name if there is one.
_DECORATIONS = "things/decorations.py"
_DECORATIONS_SHEET = "placed_decorations.plist"


def build(bundle):
    indexes = {name: _read_index(name, bundle.read(name)) for name in sorted(bundle.files) if _belongs(bundle, name)}
    textures = {texture for index in indexes.values() for texture, _ in index.values()}
    loose = [name for name in sorted(bundle.files) if name.endswith(".png") and bundle.origins[name] == _DECORATIONS]
    indexes[_DECORATIONS_SHEET] = {name: (name, None) for name in loose if name not in textures}
    bundle.frames.update(dict.fromkeys(indexes[_DECORATIONS_SHEET], _DECORATIONS_SHEET))
    icons = {}
    for sheet, icon_sheet in _ICON_SHEETS.items():
        if sheet in indexes:
            icons[icon_sheet] = {name: indexes[sheet].pop(name) for name in list(indexes[sheet]) if _ICON.fullmatch(name)}
            bundle.frames.update(dict.fromkeys(icons[icon_sheet], f"{icon_sheet}.plist"))
            for name in (f"{icon_sheet}.plist", f"{icon_sheet}.png"):
                bundle.origins.setdefault(name, bundle.origins[sheet])
            if not indexes[sheet]:
                del indexes[sheet], bundle.files[sheet], bundle.origins[sheet]

    inputs = [indexes, icons, [bundle.files[name] for name in sorted({*textures, *loose})]]
    code = [(sources.ROOT / "builder" / name).read_text() for name in ("map_sheet.py", "packing.py")]
    packed = cache.converted("map sheet", json.dumps([inputs, code]).encode(), lambda _: _repack(bundle, indexes, icons))
    for texture in textures - {TEXTURE}:
        del bundle.files[texture], bundle.origins[texture]
    quarter = (packing.quarter_name(TEXTURE), packing.quarter_name(TEXTURE, ".plist"))
    for name in (TEXTURE, *quarter, *(texture for texture, _ in _LATER_PAGES), _DECORATIONS_SHEET):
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


def _index_file(name, rects, texture=TEXTURE, pages=None):
    """`pages` names the texture of each picture that is not on `texture`."""
    extra = {"pages": pages} if pages else {}
    if name.endswith(".atlas"):
        return json.dumps({"image": texture, "regions": rects, **extra}).encode()
    frames = {picture: ",".join(map(str, rect)) for picture, rect in rects.items()}
    return plistlib.dumps({"texture": texture, "frames": frames, **extra}, sort_keys=False)


def _page_of(name, picture):
    """The index of the page that a picture of an index wants: 0 for the first."""
    for page, (_, patterns) in enumerate(_LATER_PAGES, start=1):
        if any(fnmatch(f"{name}#{picture}", pattern) for pattern in patterns):
            return page
    return 0


def _repack(bundle, indexes, icons):
    """The keys of the new files, as JSON."""
    read = functools.cache(lambda file: Image.open(io.BytesIO(bundle.read(file))))
    files = {}
    for icon_sheet, index in icons.items():
        files.update(_pack_apart(icon_sheet, _inks(read, index)))
    inks = {}  # by their pixels, so that equal pictures are stored once
    wanted = {}  # ink -> the earliest page that a picture of it wants
    pictures = {name: {} for name in indexes}
    for name, index in indexes.items():
        for picture, (ink, corner, size) in _inks(read, index).items():
            key = cache.digest(repr(ink.size).encode() + ink.tobytes())
            inks[key] = ink
            wanted[key] = min(wanted.get(key, len(_LATER_PAGES)), _page_of(name, picture))
            pictures[name][picture] = key, corner, size

    textures = [TEXTURE, *(texture for texture, _ in _LATER_PAGES)]
    places = {}  # ink -> (texture, rectangle)
    for page, texture in enumerate(textures):
        on_page = {key: ink for key, ink in inks.items() if wanted[key] == page}
        if not on_page:
            continue
        try:
            sheet, rects = packing.pack(on_page, _MAX_SIDE)
        except ValueError as error:
            raise sources.ContentError("builder/map_sheet.py", error) from error
        files[texture] = raster.png_bytes(sheet)
        if texture == TEXTURE:  # which the map draws zoomed out
            quarters, index = packing.quarter_sheet(texture, on_page, rects, _MAX_SIDE)
            files[packing.quarter_name(texture)] = raster.png_bytes(quarters)
            files[packing.quarter_name(texture, ".plist")] = plistlib.dumps(index, sort_keys=False)
        places.update((key, (texture, rect)) for key, rect in rects.items())

    for name, moved in pictures.items():
        rects, pages = {}, {}
        for picture, (key, corner, size) in moved.items():
            texture, place = places[key]
            rects[picture] = [place[0] - corner[0], place[1] - corner[1], *size, *place]
            pages[picture] = texture
        main = max(textures, key=list(pages.values()).count)
        files[name] = _index_file(name, rects, main, {p: t for p, t in pages.items() if t != main})
    return json.dumps({name: cache.store(data) for name, data in files.items()}).encode()


def _inks(read, index):
    """`{picture: (ink, corner, size)}` of the pictures of an index."""
    found = {}
    for picture, (file, rect) in index.items():
        x, y, width, height = rect[:4] if rect else (0, 0, *read(file).size)
        # A sheet's frame may already be without its margins: then its ink follows, and only that is in the file.
        left, top, right, bottom = (rect[4], rect[5], rect[4] + rect[6], rect[5] + rect[7]) if rect and len(rect) == 8 else (x, y, x + width, y + height)  # fmt: skip
        ink, inner = packing.trimmed(read(file).crop((left, top, right, bottom)))
        found[picture] = ink, (left - x + inner[0], top - y + inner[1]), (width, height)
    return found


def _pack_apart(sheet, inks):
    """A sheet of its own for these pictures, with its index."""
    try:
        texture, places = packing.pack({picture: ink for picture, (ink, _, _) in inks.items()})
    except ValueError as error:
        raise sources.ContentError("builder/map_sheet.py", error) from error
    rects = {}
    for picture, (_, corner, size) in inks.items():
        x, y = places[picture][:2]
        rects[picture] = [x - corner[0], y - corner[1], *size, *places[picture]]
    return {f"{sheet}.png": raster.png_bytes(texture), f"{sheet}.plist": _index_file(".plist", rects, f"{sheet}.png")}

