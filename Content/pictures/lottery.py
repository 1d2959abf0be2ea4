"""The lottery wheel, the shrine and the spotlight."""

import math

from art import chrome, emoji
from art.chrome import GRAY, ORANGE, RED, WOOD, box, document, shape
from things.buildings import shrine_picture

_SIZE = 500  # the game lays the cells out by this; the wheel itself is smaller
_RADIUS = 216
_SECTORS = ("#ff8d7b", "#ffd66b", "#8fdc7e", "#7cc8f5")


def _centred(size, *parts):
    return document(size, size, f'<g transform="translate({size / 2},{size / 2})">{"".join(parts)}</g>')


def _at(degrees, radius):
    return f"{radius * math.sin(math.radians(degrees)):.1f},{-radius * math.cos(math.radians(degrees)):.1f}"


def _wheel():
    inner = _RADIUS - 20
    rim = f'<circle r="{_RADIUS}" fill="{WOOD.base}" stroke="{WOOD.edge}" stroke-width="4"/>'
    sectors = (f'<path d="M0 0L{_at(30 * i - 15, inner)}A{inner} {inner} 0 0 1 {_at(30 * i + 15, inner)}Z" '
               f'fill="{_SECTORS[i % 4]}" stroke="#fff" stroke-width="3"/>' for i in range(12))  # fmt: skip
    studs = (f'<circle r="5" transform="translate({_at(30 * i + 15, _RADIUS - 10)})" fill="#fff6c9"/>' for i in range(12))
    return _centred(_SIZE, rim, *sectors, *studs)


def _pointer():
    hub = f'<circle r="34" fill="{ORANGE.base}" stroke="{ORANGE.edge}" stroke-width="4"/><circle r="16" fill="#fff6c9"/>'
    return _centred(220, shape("M0-96L22-16H-22Z", (RED.light, RED.base), RED.edge, 4), hub)


def build():
    yield "rotatebg.png", _wheel()
    yield "rotatezhizhen.png", _pointer()
    yield "rotatecellbg.png", _centred(70, '<circle r="33" fill="#fff" opacity=".75"/>')
    yield "rotatemode.png", _centred(_SIZE // 2, f'<circle r="{_RADIUS / 2 + 2}" fill="#2b1a08" opacity=".35"/>')
    for kind, finish in (("a", ORANGE), ("b", RED)):
        yield f"rotatelight{kind}0.png", chrome.round_button(40, GRAY)
        yield f"rotatelight{kind}1.png", chrome.round_button(40, finish)

    yield "worshipShrine.png", shrine_picture().fit(200)

    yield "Circle_1.png", _centred(64, '<circle r="31"/>')
    for edge in ("Top", "Bottom"):
        yield f"petland{edge}Img.png", document(1024, 48, box(-20, 0, 1064, 48, 0, (WOOD.light, WOOD.base)))
