"""The look of the interface: wood, paper and glossy buttons, as SVG text of any size."""

from typing import NamedTuple


class Finish(NamedTuple):
    """The four tones of one material."""

    light: str
    base: str
    dark: str
    edge: str


GREEN = Finish("#b4e84e", "#6dbd27", "#4c961c", "#2f6412")
ORANGE = Finish("#ffdb55", "#f9a01f", "#d67713", "#8a4709")
BLUE = Finish("#83d8fb", "#34a3e8", "#237cc0", "#164e7e")
RED = Finish("#ff8a6a", "#e6472f", "#b92f21", "#751a12")
PURPLE = Finish("#d9a6fa", "#a561e0", "#7f42b8", "#4f2678")
GRAY = Finish("#dcd9d2", "#aeaaa1", "#8a867d", "#5a5750")
WOOD = Finish("#e0a45a", "#bd7a36", "#96581f", "#5c3412")
PAPER = Finish("#fffbea", "#fdefc8", "#ecd29a", "#b98c4e")
SAND = Finish("#f3dfae", "#efd7a0", "#dcbc7c", "#cfa968")
COLORS = {"Green": GREEN, "Orange": ORANGE, "Blue": BLUE, "Red": RED, "Purple": PURPLE, "Gray": GRAY}


def document(width, height, *parts):
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}">{"".join(parts)}</svg>'


def shade(top, bottom):
    """A vertical gradient: returns its definition and the paint that uses it."""
    name = f"shade{top}{bottom}".replace("#", "")
    stops = f'<stop stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/>'
    return f'<linearGradient id="{name}" x2="0" y2="1">{stops}</linearGradient>', f"url(#{name})"


def box(x, y, width, height, radius, fill, opacity=1):
    """A rounded rectangle; a pair of colours fills it from top to bottom."""
    gradient, paint = shade(*fill) if isinstance(fill, tuple) else ("", fill)
    return f'{gradient}<rect x="{x}" y="{y}" width="{width}" height="{height}" rx="{radius}" fill="{paint}" opacity="{opacity}"/>'


def shape(path, fill, edge="none", line=2.5):
    gradient, paint = shade(*fill) if isinstance(fill, tuple) else ("", fill)
    return f'{gradient}<path d="{path}" fill="{paint}" stroke="{edge}" stroke-width="{line}" stroke-linejoin="round" stroke-linecap="round"/>'


def stroke(path, color, line):
    return shape(path, "none", color, line)


def emblem(path, edge, line=7, color="#fff"):
    """A fat stroke with a dark rim, as on a round button."""
    return stroke(path, edge, line + 4.5) + stroke(path, color, line)


def glossy(width, height, radius, finish):
    """A raised, shiny slab with its shadow."""
    return (
        box(1, 4, width - 2, height - 4, radius, "#000", 0.22)
        + box(0, 0, width, height - 3, radius, finish.edge)
        + box(2.5, 2.5, width - 5, height - 8, radius - 2.5, finish.dark)
        + box(2.5, 2.5, width - 5, height - 13, radius - 2.5, (finish.light, finish.base))
        + box(radius * 0.5, 5.5, width - radius, height * 0.24, radius * 0.55, "#fff", 0.3)
    )


def button(width, height, finish):
    return document(width, height, glossy(width, height, min(20, height / 3), finish))


def round_button(side, finish, *face):
    """`face` is drawn around (0, 0), the middle of the button's top."""
    middle = f'<g transform="translate({side / 2},{side / 2 - 1})">{"".join(face)}</g>'
    return document(side, side + 3, glossy(side, side + 3, side / 2, finish), middle)


def card(width, height, finish=PAPER, radius=16):
    """A light tile that lies on the paper."""
    return document(
        width, height,
        box(1, 4, width - 2, height - 4, radius, WOOD.edge, 0.18),
        box(0, 0, width, height - 3, radius, finish.edge),
        box(2, 2, width - 4, height - 7, radius - 2, finish.dark),
        box(2, 2, width - 4, height - 10, radius - 2, (finish.light, finish.base)),
    )  # fmt: skip


def well(width, height, finish=SAND, radius=16):
    """A hollow pressed into the paper."""
    return document(
        width, height,
        box(0, 2, width, height - 2, radius, "#fff", 0.75),
        box(0, 0, width, height - 2, radius, finish.edge),
        box(1.5, 1.5, width - 3, height - 5, radius - 1, finish.dark),
        box(1.5, 5.5, width - 3, height - 9, radius - 2, finish.base),
    )  # fmt: skip


def framed(width, height, border=16, radius=34):
    """Paper in a nailed wooden frame."""
    inset = border + 4
    inner = (width - 2 * inset, height - 2 * inset - 6)
    nail = inset + 0.29 * (radius - border) - 0.35 * border
    nails = [(x, y) for x in (nail, width - nail) for y in (nail - 3, height - nail - 9)] if border >= 14 else []
    return document(
        width, height,
        box(0, 6, width, height - 6, radius + 3, "#000", 0.12),
        box(3, 6, width - 6, height - 9, radius, "#000", 0.18),
        box(3, 0, width - 6, height - 8, radius, WOOD.edge),
        box(6, 3, width - 12, height - 14, radius - 3, WOOD.dark),
        box(6, 3, width - 12, height - 18, radius - 3, "#f3c583"),
        box(6, 6, width - 12, height - 21, radius - 3, (WOOD.light, WOOD.base)),
        box(inset - 1, inset - 4, inner[0] + 2, inner[1] + 2, radius - border + 2, WOOD.edge),
        box(inset + 1.5, inset - 1.5, inner[0] - 3, inner[1] - 3, radius - border, PAPER.dark),
        box(inset + 3.5, inset + 4, inner[0] - 7, inner[1] - 10, radius - border - 2, ("#fff6dc", PAPER.base)),
        *(box(x - 3.5, y - 3.5, 7, 7, 4, WOOD.edge) + box(x - 2.3, y - 2.6, 4, 4, 2, "#ffe7ae") for x, y in nails),
    )  # fmt: skip


def ribbon(width, finish):
    """A banner, 80 high, whose folded tails take 70 points at each end."""
    tail = shape("M62 22H4L20 47 4 73H62Z", (finish.base, finish.dark), finish.edge, 3) + shape("M36 60L62 73V60Z", finish.edge, finish.edge)
    seam = 'stroke="#fff" stroke-opacity=".4" stroke-width="1.5"'
    return document(
        width, 80,
        tail, f'<g transform="translate({width}) scale(-1,1)">{tail}</g>',
        box(36, 10, width - 72, 59, 10, "#000", 0.2),
        box(33, 2, width - 66, 62, 11, finish.edge),
        box(36, 5, width - 72, 56, 8, finish.dark),
        box(36, 5, width - 72, 52, 8, (finish.light, finish.base)),
        f'<path d="M44 11H{width - 44}M44 52H{width - 44}" {seam}/>',
    )  # fmt: skip


def tab(width, height, finish):
    """A tab that stands on the edge of a panel."""
    return document(
        width, height,
        box(0, 0, width, height + 20, 18, WOOD.edge),
        box(2.5, 2.5, width - 5, height + 20, 16, (finish.light, finish.base)),
        box(10, 6, width - 20, 8, 4, "#fff", 0.35),
    )  # fmt: skip


def bar_track(width, height):
    return document(
        width, height,
        box(0, 0, width, height, height / 2, WOOD.edge),
        box(2.5, 2.5, width - 5, height - 5, height / 2 - 2.5, ("#6b4420", "#96693a")),
    )  # fmt: skip


def bar_fill(width, height, finish):
    return document(
        width, height,
        box(0, 0, width, height, height / 2, finish.dark),
        box(0, 0, width, height - 3, height / 2 - 1, (finish.light, finish.base)),
        box(height / 3, 2.5, width - height * 2 / 3, height / 4, height / 8, "#fff", 0.45),
    )  # fmt: skip


def leaf(x, y, degrees, scale=1):
    blade = shape("M0 0C8-15 30-17 44 0 30 15 9 14 0 0Z", (GREEN.light, GREEN.dark), GREEN.edge) + stroke("M3 0H30", GREEN.edge, 1.6)
    return f'<g transform="translate({x},{y}) rotate({degrees}) scale({scale})">{blade}</g>'


def daisy(x, y, scale=1):
    petals = "".join(f'<ellipse cy="-10" rx="5.5" ry="8" transform="rotate({60 * i})"/>' for i in range(6))
    heart = f'<circle r="5.5" fill="{ORANGE.light}" stroke="{ORANGE.dark}" stroke-width="1.5"/>'
    return f'<g transform="translate({x},{y}) scale({scale})"><g fill="#fff" stroke="{PAPER.edge}" stroke-width="1.5">{petals}</g>{heart}</g>'


def lettering(x, y, size, words, color="#fff", edge=WOOD.edge):
    """Outlined words centred on x, for the few pictures that carry a text."""
    font = f'x="{x}" y="{y}" font-family="Comic Neue" font-weight="bold" font-size="{size}" text-anchor="middle" stroke-linejoin="round"'
    layers = ((edge, size / 4.5), (color, size / 28))
    return "".join(f'<text {font} fill="{paint}" stroke="{paint}" stroke-width="{line}">{words}</text>' for paint, line in layers)
