"""Packs pictures into sheets, in shelves of falling height."""

import math

from PIL import Image

MAX_SIDE = 2048  # the largest texture that every OpenGL ES 2 phone takes
_MARGIN = 1  # each picture's edge is repeated this far, so that filtering never reads a neighbour


def pack(images):
    """One sheet of all `{name: image}`: returns `(sheet, {name: (x, y, width, height)})`, y down."""
    pages = pack_pages(images)
    if len(pages) != 1:
        raise ValueError(f"the pictures need {len(pages)} sheets of {MAX_SIDE} x {MAX_SIDE}, not one")
    return pages[0]


def pack_pages(images):
    """Like `pack`, but a list of as many sheets as the pictures need."""
    return [(_draw(rects, images), rects) for rects in _arrange(images)]


def _arrange(images):
    cells = {name: (image.width + 2 * _MARGIN, image.height + 2 * _MARGIN) for name, image in images.items()}
    for name, cell in cells.items():
        if max(cell) > MAX_SIDE:
            raise ValueError(f'"{name}" is too large for a sheet')
    if not cells:
        return []
    area = sum(width * height for width, height in cells.values())
    page_width = min(MAX_SIDE, max(int(1.2 * math.sqrt(area)), *(width for width, _ in cells.values())))

    pages = [{}]
    x = y = shelf_height = 0
    for name, (width, height) in sorted(cells.items(), key=lambda cell: (-cell[1][1], cell[0])):
        if x + width > page_width:
            x, y, shelf_height = 0, y + shelf_height, 0
        if y + height > MAX_SIDE:
            pages.append({})
            x = y = shelf_height = 0
        pages[-1][name] = (x + _MARGIN, y + _MARGIN, *images[name].size)
        x += width
        shelf_height = max(shelf_height, height)
    return pages


def _draw(rects, images):
    right = max(x + width for x, _, width, _ in rects.values())
    bottom = max(y + height for _, y, _, height in rects.values())
    sheet = Image.new("RGBA", (right + _MARGIN, bottom + _MARGIN))
    for name, (x, y, _, _) in rects.items():
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1), (-1, 0), (1, 0), (0, -1), (0, 1), (0, 0)):
            sheet.paste(images[name], (x + dx * _MARGIN, y + dy * _MARGIN))
    return sheet
