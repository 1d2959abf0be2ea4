"""Flat drawing. Coordinates are pixels with y running down."""

import math
import re
from contextlib import contextmanager
from dataclasses import dataclass
from xml.sax.saxutils import escape

from . import palette
from .picture import Picture, definition_id, number

AUTO = "auto"  # as a stroke: a dark shade of the fill
_LINE_WIDTH = 1.6
_NUMBER = re.compile(r"-?\d*\.?\d+(?:e-?\d+)?")


class Gradient:
    """A fill that runs through colours, from top to bottom or from left to right."""

    def __init__(self, *colours, across=False):
        self.colour = colours[len(colours) // 2]
        stops = "".join(f'<stop offset="{i / (len(colours) - 1):.2f}" stop-color="{colour}"/>'
                        for i, colour in enumerate(colours))
        self.element = f'<linearGradient id="{{}}" x2="{int(across)}" y2="{int(not across)}">{stops}</linearGradient>'


class Glow:
    """A fill that is solid out to `core` of its radius and fades to nothing at the rim."""

    def __init__(self, colour, core=0.0):
        self.colour = colour
        self.element = (f'<radialGradient id="{{}}"><stop offset="{core}" stop-color="{colour}"/>'
                        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>')


def lit(colour, across=False):
    """The fill of a rounded thing, lit from above or from the left."""
    return Gradient(palette.lighter(colour, 0.3), colour, palette.darker(colour, 0.2), across=across)


class Canvas:
    """Collects shapes into a Picture.

    Canvas(width, height) has a fixed size with (0, 0) at its top left. Canvas() grows round whatever is drawn.
    Every shape takes `stroke` (a colour, None, or by default a dark shade of the fill), `width` and `opacity`,
    and returns the canvas, so that calls can be chained.
    """

    def __init__(self, width=None, height=None):
        self._size = (width, height) if width else None
        self._elements = []
        self._definitions = {}
        self._matrix = (1, 0, 0, 1, 0, 0)
        self._bounds = [math.inf, math.inf, -math.inf, -math.inf]

    def picture(self):
        body = "".join(self._definitions.values()) + "".join(self._elements)
        if self._size:
            return Picture(*self._size, body)
        left, top = (math.floor(side) - 1 for side in self._bounds[:2])
        right, bottom = (math.ceil(side) + 1 for side in self._bounds[2:])
        return Picture(right - left, bottom - top, f'<g transform="translate({-left} {-top})">{body}</g>', (-left, -top))

    # Shapes

    def polygon(self, points, fill, **style):
        return self._shape(f'polygon points="{_point_list(points)}"', points, fill, **style)

    def rect(self, x, y, w, h, fill, radius=0, **style):
        element = f'rect x="{number(x)}" y="{number(y)}" width="{number(w)}" height="{number(h)}" rx="{number(radius)}"'
        return self._shape(element, _corners(x, y, w, h), fill, **style)

    def ellipse(self, x, y, rx, ry, fill, **style):
        element = f'ellipse cx="{number(x)}" cy="{number(y)}" rx="{number(rx)}" ry="{number(ry)}"'
        rim = [(x + rx * 1.04 * math.cos(i * math.pi / 6), y + ry * 1.04 * math.sin(i * math.pi / 6)) for i in range(12)]
        return self._shape(element, rim, fill, **style)

    def circle(self, x, y, radius, fill, **style):
        return self.ellipse(x, y, radius, radius, fill, **style)

    def path(self, data, fill, **style):
        """An SVG path of absolute M, L, Q, C and Z commands."""
        return self._shape(f'path d="{data}"', _path_points(data), fill, **style)

    def line(self, points, colour, width=2, opacity=1):
        """A line through points, or along a path given as text."""
        data = points if isinstance(points, str) else "M" + _point_list(points)
        return self.path(data, None, stroke=colour, width=width, opacity=opacity)

    def rod(self, points, colour, width=4):
        """A thick line with an outline: a rail, a branch, a handle."""
        return self.line(points, palette.outline(colour), width + 2.4).line(points, colour, width)

    def star(self, x, y, radius, fill, points=5, inner=0.5, **style):
        reach = (radius, radius * inner)
        return self.polygon([(x + reach[i % 2] * math.sin(i * math.pi / points),
                              y - reach[i % 2] * math.cos(i * math.pi / points)) for i in range(2 * points)], fill, **style)

    def cloud(self, circles, colour):
        """Overlapping (x, y, radius) balls with one outline round them all: foliage, wool, smoke."""
        for x, y, radius in circles:
            self.circle(x, y, radius, colour, width=2 * _LINE_WIDTH)
        for x, y, radius in circles:
            self.circle(x, y, radius, Gradient(palette.lighter(colour, 0.22), colour, palette.darker(colour, 0.14)), stroke=None)
        return self

    def text(self, x, y, words, size, fill=palette.INK, stroke=None, width=3, font="Comic Neue"):
        """Bold words centred on (x, y)."""
        half = size * 0.33 * len(words) + width
        rim = f' stroke="{stroke}" stroke-width="{width}" paint-order="stroke"' if stroke else ""
        return self.raw(f'<text x="{number(x)}" y="{number(y + size * 0.34)}" font-family="{font}" font-weight="bold" '
                        f'font-size="{size}" text-anchor="middle" fill="{self._paint(fill)}"{rim}>{escape(words)}</text>',
                        _corners(x - half, y - size * 0.6, 2 * half, size * 1.2))

    def raw(self, svg, extent=()):
        """Any SVG; a growing canvas must be told the points that it reaches."""
        self._elements.append(svg)
        self._include(extent)
        return self

    # Stamps

    def emoji(self, character, x, y, size, standing=False):
        """An emoji fitted into a square centred on (x, y), or standing on that point."""
        left, top = x - size / 2, y - (size if standing else size / 2)
        return self.raw(f'<image href="emoji:{character}" x="{number(left)}" y="{number(top)}" width="{number(size)}" '
                        f'height="{number(size)}" preserveAspectRatio="xMidY{"Max" if standing else "Mid"}"/>',
                        _corners(left, top, size, size))

    def place(self, picture, x=0, y=0, scale=1, rotation=0, opacity=1):
        """Another picture, with its origin at (x, y)."""
        with self.at(x, y, scale, rotation, opacity=opacity), self.at(-picture.origin[0], -picture.origin[1]):
            return self.raw(picture.body, _corners(0, 0, picture.width, picture.height))

    # Local coordinates

    def at(self, x, y, scale=1, rotation=0, mirror=False, opacity=1):
        """`with canvas.at(x, y):` draws round that point, scaled, turned clockwise by degrees or mirrored."""
        cos, sin = scale * math.cos(math.radians(rotation)), scale * math.sin(math.radians(rotation))
        side = -1 if mirror else 1
        return self.transformed((side * cos, side * sin, -sin, cos, x, y), opacity)

    @contextmanager
    def transformed(self, matrix, opacity=1):
        outer = self._matrix
        a, b, c, d, _, _ = outer
        self._matrix = (a * matrix[0] + c * matrix[1], b * matrix[0] + d * matrix[1],
                        a * matrix[2] + c * matrix[3], b * matrix[2] + d * matrix[3], *self._to_canvas(*matrix[4:]))
        self._elements.append(f'<g transform="matrix({" ".join(map(number, matrix))})"{_opacity(opacity)}>')
        yield self
        self._elements.append("</g>")
        self._matrix = outer

    @contextmanager
    def clipped(self, points):
        """Draws only inside a polygon."""
        clip = self._define(f'<clipPath id="{{}}"><polygon points="{_point_list(points)}"/></clipPath>')
        self._elements.append(f'<g clip-path="{clip}">')
        self._include(points)
        bounds = list(self._bounds)
        yield self
        self._bounds = bounds
        self._elements.append("</g>")

    def _shape(self, element, extent, fill, stroke=AUTO, width=_LINE_WIDTH, opacity=1):
        if stroke == AUTO:
            stroke = None if isinstance(fill, Glow) else palette.outline(getattr(fill, "colour", fill))
        rim = f' stroke="{self._paint(stroke)}" stroke-width="{number(width)}"' if stroke else ""
        self._elements.append(f'<{element} fill="{self._paint(fill)}"{rim}{_opacity(opacity)}/>')
        self._include(extent, width / 2 if stroke else 0)
        return self

    def _paint(self, fill):
        return self._define(fill.element) if hasattr(fill, "element") else fill or "none"

    def _define(self, element):
        name = definition_id(element)
        self._definitions[name] = element.format(name)
        return f"url(#{name})"

    def _to_canvas(self, x, y):
        a, b, c, d, e, f = self._matrix
        return a * x + c * y + e, b * x + d * y + f

    def _include(self, points, margin=0):
        if not points:
            return
        xs, ys = zip(*(self._to_canvas(x, y) for x, y in points))
        margin *= max(map(abs, self._matrix[:4]))
        left, top, right, bottom = self._bounds
        self._bounds = [min(left, min(xs) - margin), min(top, min(ys) - margin),
                        max(right, max(xs) + margin), max(bottom, max(ys) + margin)]


def emoji(character, size=96, standing=False):
    """An emoji as a square picture whose origin is its middle, or the ground under it when it is standing."""
    canvas = Canvas(size, size).emoji(character, size / 2, size if standing else size / 2, size, standing)
    return canvas.picture().anchored(0.5, 1 if standing else 0.5)


def _corners(x, y, width, height):
    return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]


def _point_list(points):
    return " ".join(f"{x:.1f},{y:.1f}" for x, y in points)


def _opacity(opacity):
    return "" if opacity == 1 else f' opacity="{number(opacity)}"'


def _path_points(data):
    """Points along a path, close enough together to give its bounds."""
    points = []
    for command, arguments in re.findall(r"([MLQC])([^MLQCZ]*)", data):
        numbers = [float(text) for text in _NUMBER.findall(arguments)]
        given = list(zip(numbers[::2], numbers[1::2]))
        step = {"Q": 2, "C": 3}.get(command)
        if not step:
            points += given
            continue
        for first in range(0, len(given), step):
            controls = [points[-1], *given[first:first + step]]
            points += [_on_curve(controls, i / 6) for i in range(1, 7)]
    return points


def _on_curve(controls, share):
    while len(controls) > 1:
        controls = [(x + (u - x) * share, y + (v - y) * share) for (x, y), (u, v) in zip(controls, controls[1:])]
    return controls[0]
