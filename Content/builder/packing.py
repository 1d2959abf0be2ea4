"""Packs pictures into sheets, the tallest first, each as near the top as there is room."""

import math

from PIL import Image

MAX_SIDE = 2048  # the largest texture that every OpenGL ES 2 phone takes
_MARGIN = 1  # each picture's edge is repeated this far, so that filtering never reads a neighbour


def trimmed(image):
    """Without its transparent margins, but for the one pixel that smooths its edge; and where that part begins."""
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    box = max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height)
    return image.crop(box), box[:2]


def quarter(image):
    """A copy of a quarter of the picture's size: each pixel is the average of four by four of it, taken with the
    colours weighed by their alpha, so that clear pixels darken no edge. A side that is no multiple of four is first
    lengthened by repeating its last row or column, so that a picture that is opaque to its edge stays so."""
    width, height = -(-image.width // 4) * 4, -(-image.height // 4) * 4
    if (width, height) != image.size:
        grown = Image.new("RGBA", (width, height))
        grown.paste(image, (0, 0))
        if width > image.width:
            grown.paste(image.crop((image.width - 1, 0, image.width, image.height)).resize((width - image.width, image.height)), (image.width, 0))  # fmt: skip
        if height > image.height:
            grown.paste(grown.crop((0, image.height - 1, width, image.height)).resize((width, height - image.height)), (0, image.height))  # fmt: skip
        image = grown
    return image.convert("RGBa").reduce(4).convert("RGBA")


def quarter_sheet(texture, inks, rects, max_side=MAX_SIDE):
    """The sheet of the quarter copies of pictures packed as `rects` onto `texture`, and its index: `places` maps the
    rectangle of each picture there, "x,y,width,height", to that of its copy, which is packed on its own, with its own
    repeated edge, so that a filtered read within a copy never reaches another."""
    sheet, places = pack({key: quarter(ink) for key, ink in inks.items()}, max_side)
    order = sorted(places, key=lambda key: rects[key][1::-1])
    index = {"texture": quarter_name(texture), "places": {"%d,%d,%d,%d" % rects[key]: "%d,%d,%d,%d" % places[key] for key in order}}  # fmt: skip
    return sheet, index


def quarter_name(texture, ending=".png"):
    """`Crops.png` -> `Crops_quarter.png`."""
    return texture.removesuffix(".png") + "_quarter" + ending


def pack(images, max_side=MAX_SIDE):
    """One sheet of all `{name: image}`: returns `(sheet, {name: (x, y, width, height)})`, y down."""
    pages = pack_pages(images, max_side)
    if len(pages) != 1:
        raise ValueError(f"the pictures need {len(pages)} sheets of {max_side} x {max_side}, not one")
    return pages[0]


def pack_pages(images, max_side=MAX_SIDE):
    """Like `pack`, but a list of as many sheets as the pictures need."""
    return [(_draw(rects, images), rects) for rects in _arrange(images, max_side)]


def _arrange(images, max_side):
    cells = {name: (image.width + 2 * _MARGIN, image.height + 2 * _MARGIN) for name, image in images.items()}
    for name, cell in cells.items():
        if max(cell) > max_side:
            raise ValueError(f'"{name}" is too large for a sheet')
    if not cells:
        return []
    area = sum(width * height for width, height in cells.values())
    page_width = min(max_side, max(int(1.2 * math.sqrt(area)), *(width for width, _ in cells.values())))

    pages = []  # each with the largest rectangles that are still free, as (top, left, bottom, right)
    for name, (width, height) in sorted(cells.items(), key=lambda cell: (-cell[1][1], cell[0])):
        for rects, free in [*pages, ({}, [(0, 0, max_side, page_width)])]:
            if room := [each for each in free if each[2] - each[0] >= height and each[3] - each[1] >= width]:
                break
        if not rects:
            pages.append((rects, free))
        y, x, _, _ = min(room)
        rects[name] = (x + _MARGIN, y + _MARGIN, *images[name].size)
        free[:] = _without(free, (y, x, y + height, x + width))
    return [rects for rects, _ in pages]


def _without(free, taken):
    """Each free rectangle that `taken` cuts into gives way to its parts above, left of, below and right of it."""
    kept, parts = [], set()
    for each in free:
        top, left, bottom, right = each
        if taken[0] >= bottom or taken[2] <= top or taken[1] >= right or taken[3] <= left:
            kept.append(each)
        else:
            parts |= {(top, left, taken[0], right), (top, left, bottom, taken[1]),
                      (taken[2], left, bottom, right), (top, taken[3], bottom, right)}  # fmt: skip
    parts = [part for part in parts if part[2] > part[0] and part[3] > part[1]]
    return kept + [part for part in parts if not any(_encloses(other, part) for other in kept + parts)]


def _encloses(outer, inner):
    return outer != inner and outer[0] <= inner[0] and outer[1] <= inner[1] and outer[2] >= inner[2] and outer[3] >= inner[3]


def _draw(rects, images):
    right = max(x + width for x, _, width, _ in rects.values())
    bottom = max(y + height for _, y, _, height in rects.values())
    sheet = Image.new("RGBA", (right + _MARGIN, bottom + _MARGIN))
    for name, (x, y, _, _) in rects.items():
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            sheet.paste(images[name], (x + dx * _MARGIN, y + dy * _MARGIN))
    return sheet
