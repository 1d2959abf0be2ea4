"""Cuts a trimmed picture into the pieces that the engine draws: bands of rows, each no wider than its ink, with the
opaque middle of a band apart so that it can be drawn without blending.

The texture is sampled with linear filtering, which reads one texel around the point. So a band leaves out only the
columns whose texels, and their neighbours, are all transparent; and a middle is opaque only where the texels around
it are too. Outside a picture's rectangle the packer repeats its edge, and so does this."""

from PIL import Image

_BAND = 64  # rows a band, about: thinner bands follow a slanted edge more closely, but cost more quads
_MAX_BANDS = 4
_SMALLEST = 64 * 64  # pictures of fewer pixels are drawn whole
_NARROWEST_CORE = 8  # columns


def pieces(ink):
    """`[(x, y, width, height, opaque)]` in the picture's pixels, or none where it is best drawn whole."""
    width, height = ink.size
    if width * height < _SMALLEST:
        return []
    alpha = _with_edges(ink.getchannel("A"))
    opaque = alpha.point(lambda level: 255 if level == 255 else 0)
    bands = max(1, min(_MAX_BANDS, round(height / _BAND)))
    cut = []
    for band in range(bands):
        top, bottom = band * height // bands, (band + 1) * height // bands
        # Rows top - 1 to bottom of the picture are rows top to bottom + 1 with the edges.
        inked = alpha.crop((0, top, width + 2, bottom + 2)).getbbox()
        if not inked:
            continue
        left, right = max(inked[0] - 2, 0), min(inked[2], width)
        core = _longest_run(opaque.crop((0, top, width + 2, bottom + 2)).reduce((1, bottom + 2 - top)))
        rows = bottom - top
        if core and core[1] - 1 - core[0] >= _NARROWEST_CORE:
            start, end = max(core[0], left), min(core[1] - 1, right)
            cut += [(left, top, start - left, rows, 0), (start, top, end - start, rows, 1), (end, top, right - end, rows, 0)]
        else:
            cut.append((left, top, right - left, rows, 0))
    cut = [piece for piece in cut if piece[2] > 0 and piece[3] > 0]
    whole = sum(piece[2] * piece[3] for piece in cut) == width * height and not any(piece[4] for piece in cut)
    return [] if whole else cut


def _with_edges(channel):
    framed = Image.new("L", (channel.width + 2, channel.height + 2))
    for dx, dy in ((0, 0), (2, 0), (0, 2), (2, 2), (1, 0), (1, 2), (0, 1), (2, 1), (1, 1)):
        framed.paste(channel, (dx, dy))
    return framed


def _longest_run(row):
    """The longest run of opaque columns, as `(first, last)` in the framed picture, or none."""
    levels = row.tobytes()
    best, start = None, None
    for column, level in enumerate([*levels, 0]):
        if level == 255 and start is None:
            start = column
        elif level != 255 and start is not None:
            if not best or column - 1 - start > best[1] - best[0]:
                best = start, column - 1
            start = None
    return best
