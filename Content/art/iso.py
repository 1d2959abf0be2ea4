"""Drawing in the map's projection.

Positions are points on the ground: x runs to the lower right, y to the lower left and z straight up; a grid cell is
CELL points square. Solids are given by their middle, and what is drawn later is in front. The sun stands to the left.
"""

import math
import random

from . import palette as p
from .canvas import Canvas, Glow, Gradient, lit
from .palette import darker, lighter

CELL = 96
_ROUND = math.sqrt(2)  # a circle of radius r on the ground is an ellipse r * _ROUND wide and half as high


def project(x, y, z=0):
    """The pixel at which a point is drawn."""
    return x - y, (x + y) / 2 - z


class Iso(Canvas):
    """A canvas that also draws solids, building parts and plants."""

    # Planes: inside `with`, flat shapes land on that plane

    def spot(self, x, y, z=0, scale=1, mirror=False):
        """Upright and facing the viewer, with (0, 0) at the given point."""
        return self.at(*project(x, y, z), scale, mirror=mirror)

    def left_wall(self, x, y, z=0):
        """The wall through the point that faces lower left; its y runs down, so heights are negative."""
        return self.transformed((1, 0.5, 0, 1, *project(x, y, z)))

    def right_wall(self, x, y, z=0):
        """The wall through the point that faces lower right."""
        return self.transformed((1, -0.5, 0, 1, *project(x, y, z)))

    def floor(self, z=0):
        return self.transformed((1, 0.5, -1, 0.5, 0, -z))

    # Ground

    def face(self, corners, fill, **style):
        return self.polygon([project(*corner) for corner in corners], fill, **style)

    def ground(self, x, y, w, d, fill, radius=10, z=0, **style):
        """A diamond with rounded corners."""
        with self.floor(z):
            return self.rect(x - w / 2, y - d / 2, w, d, fill, radius, **style)

    def shadow(self, x, y, radius, opacity=0.3):
        """The soft round shadow under a tree or an animal."""
        return self.ellipse(*project(x, y), radius, radius / 2, Glow("#1e3a1e", 0.55), opacity=opacity)

    def box_shadow(self, x, y, w, d):
        return self.ground(x + 8, y + 1, w + 22, d + 10, "#1e3a1e", stroke=None, opacity=0.2)

    # Solids

    def box(self, x, y, w, d, h, colour, z=0, texture=None, top=None):
        """A block w along x, d along y and h high. The texture is "planks", "boards", "bricks" or "stones"."""
        for plane, length, shade in ((self.left_wall(x, y + d / 2, z), w, colour),
                                     (self.right_wall(x + w / 2, y, z), d, darker(colour, 0.2))):
            with plane:
                self.panel([(-length / 2, 0), (length / 2, 0), (length / 2, -h), (-length / 2, -h)], shade, texture)
        return self.ground(x, y, w, d, top or lighter(colour), 0, z + h)

    def panel(self, points, colour, texture=None):
        """A flat piece of wall."""
        self.polygon(points, Gradient(lighter(colour, 0.1), colour, darker(colour, 0.07)), stroke=None)
        if texture:
            xs, ys = zip(*points)
            with self.clipped(points):
                self._texture(min(xs), min(ys), max(xs), max(ys), colour, texture)
        return self.polygon(points, None, stroke=p.outline(colour))

    def cylinder(self, x, y, radius, h, colour, z=0, top=None, top_radius=None, bands=(), band_colour=None):
        """An upright drum, tapering when `top_radius` is given, with hoops at the heights of `bands`."""
        low, high = radius * _ROUND, (radius if top_radius is None else top_radius) * _ROUND
        with self.spot(x, y, z):
            self.path(f"M{-high:.1f},{-h} L{-low:.1f},0 {_front_arc(low, 0)} L{high:.1f},{-h} Z", _round_shade(colour))
            for band in bands:
                r = low + (high - low) * band / h
                self.line(f"M{-r:.1f},{-band} {_front_arc(r, -band)}", band_colour or darker(colour, 0.25),
                          3 if band_colour else 1.4)
            if high:
                self.ellipse(0, -h, high, high / 2, top or lighter(colour))
        return self

    def cone(self, x, y, radius, h, colour, z=0):
        return self.cylinder(x, y, radius, h, colour, z, top_radius=0, bands=(h * 0.25, h * 0.5, h * 0.72))

    def dome(self, x, y, radius, h, colour, z=0):
        r = radius * _ROUND
        with self.spot(x, y, z):
            return self.path(f"M{-r:.1f},0 {_front_arc(r, 0)} C{r:.1f},{-h * 1.33:.1f} {-r:.1f},{-h * 1.33:.1f} {-r:.1f},0 Z",
                             _round_shade(colour))

    # Roofs: x, y, w and d are those of the walls, z is their height

    def gable_roof(self, x, y, w, d, z, rise, colour, wall, ridge="x", texture=None, eave=10, barn=False):
        """Two slopes (four for a barn) with the ridge along x or y, over a gable in the wall's colour."""
        length, half = (w, d / 2) if ridge == "x" else (d, w / 2)
        knee = [(half * 0.62, rise * 0.68)] if barn else []
        side = [(0, rise), *knee, (half + eave, -eave * (1 if barn else rise / half))]
        profile = [(-across, up) for across, up in reversed(side[1:])] + side

        def point(along, across, up):
            return (x + along, y + across, z + up) if ridge == "x" else (x + across, y + along, z + up)

        end = length / 2 + eave
        sunny = lighter(colour, 0.08) if ridge == "x" else darker(colour, 0.08)
        slopes = [[point(-end, *a), point(end, *a), point(end, *b), point(-end, *b)] for a, b in zip(profile, profile[1:])]
        for slope in slopes[:len(slopes) // 2]:
            self.face(slope, darker(colour, 0.25) if ridge == "x" else lighter(colour, 0.2))
        gable = [(-half, 0), *((across, -up) for across, up in profile[1:-1]), (half, 0)]
        with self.right_wall(x + w / 2, y, z) if ridge == "x" else self.left_wall(x, y + d / 2, z):
            self.panel(gable, darker(wall, 0.2) if ridge == "x" else wall, texture)
            self.rect(-half, -2, 2 * half, 4, p.CREAM, width=1)
        for index, slope in enumerate(slopes[len(slopes) // 2:]):
            self.shingles(slope, darker(sunny, 0.1 * index))
        self.rod([project(*point(-end, 0, rise)), project(*point(end, 0, rise))], darker(colour, 0.12), 4)
        return self.rod([project(*point(end, *corner)) for corner in profile], p.CREAM, 4.5)

    def hip_roof(self, x, y, w, d, z, rise, colour, eave=10):
        """Four slopes; a pyramid over square walls."""
        a, b = w / 2 + eave, d / 2 + eave
        ridge_x, ridge_y, low, high = max(a - b, 0), max(b - a, 0), z - 4, z + rise
        back, front = (x - ridge_x, y - ridge_y, high), (x + ridge_x, y + ridge_y, high)
        left, right = (x - ridge_x, y + ridge_y, high), (x + ridge_x, y - ridge_y, high)
        self.face([left, back, right, (x + a, y - b, low), (x - a, y - b, low), (x - a, y + b, low)], colour)
        self.shingles([left, front, (x + a, y + b, low), (x - a, y + b, low)], lighter(colour, 0.1))
        self.shingles([front, right, (x + a, y - b, low), (x + a, y + b, low)], darker(colour, 0.16))
        eaves = [(x - a, y + b, low), (x + a, y + b, low), (x + a, y - b, low)]
        return self.rod([project(*corner) for corner in eaves], p.CREAM, 3)

    def shingles(self, corners, colour):
        """A tiled slope; the corners are the two top ones, then the two bottom ones on the way back."""
        top_a, top_b, low_b, low_a = points = [project(*corner) for corner in corners]
        self.polygon(points, Gradient(lighter(colour, 0.16), colour, darker(colour, 0.06)))
        rows = max(2, round(math.dist(_between(corners[0], corners[1], 0.5), _between(corners[2], corners[3], 0.5)) / 17))
        strokes = []
        for row in range(1, rows):
            start, end = _between(top_a, low_a, row / rows), _between(top_b, low_b, row / rows)
            tiles = max(1, round(math.dist(start, end) / 19))
            sag = [(low - top) / rows * 0.55 for top, low in zip(_between(top_a, top_b, 0.5), _between(low_a, low_b, 0.5))]
            strokes.append("M%.1f,%.1f" % start)
            for tile in range(tiles):
                middle = _between(start, end, (tile + 0.5) / tiles)
                strokes.append("Q%.1f,%.1f %.1f,%.1f" % (middle[0] + sag[0], middle[1] + sag[1], *_between(start, end, (tile + 1) / tiles)))
        return self.line(" ".join(strokes), darker(colour, 0.3), 1.3, 0.7)

    def awning(self, x, y, w, z, colour, reach=26, drop=14):
        """A striped canopy on a left wall."""
        stripes = max(3, round(w / 14) | 1)
        for i in range(stripes):
            start, end = x - w / 2 + w * i / stripes, x - w / 2 + w * (i + 1) / stripes
            fill, rim = p.WHITE if i % 2 else colour, p.outline(colour)
            self.face([(start, y, z), (end, y, z), (end, y + reach, z - drop), (start, y + reach, z - drop)], fill, stroke=rim, width=1)
            with self.left_wall(start, y + reach, z - drop):
                self.path(f"M0,0 C0,11 {end - start:.1f},11 {end - start:.1f},0 Z", darker(fill, 0.1), stroke=rim, width=1)
        return self

    def chimney(self, x, y, z, h=40, colour=p.BRICK, size=18):
        self.box(x, y, size, size, h, colour, z, "bricks")
        self.box(x, y, size + 6, size + 6, 6, p.STONE, z + h)
        return self.ground(x, y, size - 5, size - 5, p.COAL, 1, z + h + 6)

    # Wall fittings: flat, for use inside a wall plane; u runs along the wall

    def door(self, u, w=30, h=50, colour=p.WOOD, frame=p.CREAM):
        for grow, fill in ((4, frame), (0, lit(colour))):
            r, top = w / 2 + grow, -h - grow
            self.path(f"M{u - r},0 L{u - r},{top + r} C{u - r},{top - r / 3} {u + r},{top - r / 3} {u + r},{top + r} L{u + r},0 Z", fill)
        for offset in (-w / 6, w / 6):
            self.line([(u + offset, -2), (u + offset, -h + 4)], darker(colour, 0.25), 1)
        return self.circle(u + w * 0.3, -h * 0.42, 2.4, p.GOLD, width=1)

    def barn_door(self, u, w=60, h=60, colour=p.RED):
        self.rect(u - w / 2, -h, w, h, darker(colour, 0.15))
        left, right = u - w / 2, u + w / 2
        return self.line([(u, -1), (left, -h), (left, -1), (u, -h), (right, -1), (right, -h), (u, -1), (u, -h), (left, -h),
                          (right, -h)], p.CREAM, 4)

    def window(self, u, height, w=24, h=26, shutters=None, flowers=None):
        """A window whose middle is `height` above the ground."""
        left, top = u - w / 2, -height - h / 2
        if shutters:
            self.rect(left - w * 0.42, top, w * 1.84, h, shutters, 2, width=1.2)
        self.rect(left, top, w, h, p.WHITE, 2, width=1.2)
        self.rect(left + 3, top + 3, w - 6, h - 6, Gradient(p.SKY, p.BLUE), stroke=None)
        self.line(f"M{u},{top + 2} L{u},{top + h - 2} M{left + 2},{-height} L{left + w - 2},{-height}", p.WHITE, 2)
        if flowers:
            for i in range(4):
                self.circle(left + w * i / 3, top + h - 1, 4.2, flowers if i % 2 == 0 else lighter(flowers, 0.5), width=1)
            self.rect(left - 3, top + h + 1, w + 6, 6, p.WOOD, 1, width=1.2)
        return self

    def plaque(self, u, height, emblem, radius=17, rim=p.WOOD):
        """A round sign that shows an emoji."""
        self.circle(u, -height, radius, rim).circle(u, -height, radius - 3.5, p.CREAM, stroke=None)
        return self.emoji(emblem, u, -height, radius * 1.35)

    # Things that stand about

    def post(self, x, y, h, colour=p.WOOD, size=7, z=0):
        return self.box(x, y, size, size, h, colour, z)

    def fence(self, start, end, colour=p.TIMBER, h=32, pickets=False, ends=(True, True)):
        """A fence between two (x, y) points, the farther one first; `ends` tells which of them get a post."""
        for rail in (0.35, 0.75):
            self.rod([project(*start, h * rail), project(*end, h * rail)], darker(colour, 0.08), 4)
        spans = max(1, round(math.dist(start, end) / (14 if pickets else 48)))
        for i in range(0 if ends[0] else 1, spans + (1 if ends[1] else 0)):
            x, y = _between(start, end, i / spans)
            if pickets and 0 < i < spans:
                with self.spot(x, y):
                    self.polygon([(-4, 0), (-4, 5 - h), (0, -h), (4, 5 - h), (4, 0)], lit(colour), width=1.2)
            else:
                self.post(x, y, h + 3, colour, 6)
        return self

    def barrel(self, x, y, radius=12, h=28, colour=p.WOOD, top=None, z=0):
        return self.cylinder(x, y, radius, h, colour, z, top, bands=(h * 0.22, h * 0.75), band_colour=p.SLATE)

    def crate(self, x, y, size=26, goods=None, z=0):
        """A wooden box, heaped with an emoji when `goods` is one."""
        h = size * (0.55 if goods else 0.9)
        self.box(x, y, size, size, h, p.TIMBER, z, "boards", p.BARK if goods else None)
        for dx, dy in ((-1, -1), (1, -1), (-1, 1), (1, 1)) if goods else ():
            self.emoji(goods, *project(x + dx * size * 0.2, y + dy * size * 0.2, z + h + size * 0.16), size * 0.72)
        return self

    def sack(self, x, y, colour=p.SAND, scale=1, z=0):
        with self.spot(x, y, z, scale):
            self.path("M-6,-26 L-10,-35 Q0,-32 10,-35 L6,-26 C20,-16 21,4 0,4 C-21,4 -20,-16 -6,-26 Z", lit(colour))
            return self.rod([(-6, -26), (6, -26)], p.WOOD, 2)

    def bale(self, x, y, z=0, w=36, d=24):
        self.box(x, y, w, d, 20, p.STRAW, z, "boards")
        for u in (x - w / 4, x + w / 4):
            self.line([project(u, y - d / 2, z + 20), project(u, y + d / 2, z + 20), project(u, y + d / 2, z)], p.BRICK, 1.8)
        return self

    def rock(self, x, y, size=30, colour=p.STONE, z=0):
        """A faceted boulder `size` pixels from its middle to its side."""
        with self.spot(x, y, z, size / 30):
            rim = [(-30, 0), (-27, -19), (-13, -35), (9, -37), (25, -22), (31, -1), (13, 11), (-14, 10)]
            self.polygon(rim, colour, stroke=None)
            self.polygon([(-27, -19), (-13, -35), (9, -37), (12, -21), (-8, -14)], lighter(colour, 0.4), stroke=None)
            self.polygon([(9, -37), (25, -22), (31, -1), (13, 11), (12, -21)], darker(colour, 0.22), stroke=None)
            return self.polygon(rim, None, stroke=p.outline(colour), width=1.6 * 30 / size)

    def tuft(self, x, y, colour=p.LEAF, scale=1):
        with self.spot(x, y, 0, scale):
            return self.path("M-7,0 Q-8,-7 -12,-11 Q-5,-9 -3,-4 Q-3,-12 0,-17 Q3,-11 3,-4 Q6,-9 12,-11 Q8,-6 7,0 Z", lit(colour), width=1)

    def flower(self, x, y, colour=p.PINK, z=0, scale=1):
        with self.spot(x, y, z, scale):
            self.line([(0, 0), (0, -11)], p.PINE, 2)
            for i in range(5):
                self.circle(4.4 * math.sin(i * math.tau / 5), -14 - 4.4 * math.cos(i * math.tau / 5), 3.4, colour, width=0.7)
            return self.circle(0, -14, 2.6, p.ORANGE if colour == p.GOLD else p.GOLD, stroke=None)

    def foliage(self, x, y, rx, ry, colour=p.LEAF, seed=1):
        """A mass of leaves round the pixel (x, y)."""
        dice, ball = random.Random(seed), min(rx, ry) * 0.42
        ring = [(x + (rx - ball) * math.cos(i * math.tau / 10), y + (ry - ball) * math.sin(i * math.tau / 10),
                 ball * dice.uniform(0.92, 1.15)) for i in range(10)]
        self.cloud(sorted(ring, key=lambda circle: -circle[1]), darker(colour, 0.08))
        for dx, dy, light in ((0.25, 0.2, 0), (-0.3, 0.15, 0.03), (0.25, -0.25, 0.08), (-0.2, -0.3, 0.16)):
            shade = lighter(colour, light)
            self.circle(x + dx * rx, y + dy * ry, ball * 1.08, Gradient(lighter(shade, 0.2), shade, darker(shade, 0.06)), stroke=None)
        for _ in range(round(rx / 6)):
            with self.at(x + dice.uniform(-0.65, 0.55) * rx, y + dice.uniform(-0.7, 0.45) * ry, ball / 26):
                self.line("M-6,0 Q0,5 6,0", darker(colour, 0.22), 2, 0.55)
        return self

    def bush(self, x, y, size=24, colour=p.LEAF, blossom=None):
        u, v = project(x, y, size * 0.55)
        self.foliage(u, v, size, size * 0.78, colour, seed=round(size))
        for dx, dy in ((-0.5, -0.1), (0, -0.42), (0.5, -0.15), (-0.1, 0.2), (0.4, 0.32)) if blossom else ():
            self.circle(u + dx * size, v + dy * size, size * 0.13, blossom, width=0.8)
        return self

    def trunk(self, x, y, h, girth=10, colour=p.BARK):
        with self.spot(x, y):
            g = girth
            return self.path(f"M{-g * 1.7},2 Q{-g * 0.8},{-g} {-g * 0.8},{-h} L{g * 0.8},{-h} Q{g * 0.8},{-g} {g * 1.7},2 "
                             f"Q0,{g} {-g * 1.7},2 Z", lit(colour, across=True))

    def tree(self, x, y, size=70, colour=p.LEAF, seed=1):
        """A broadleaf tree whose crown reaches `size` pixels to each side."""
        self.shadow(x, y, size * 0.9).trunk(x, y, size, size * 0.16)
        return self.foliage(*project(x, y, size * 1.4), size, size * 0.88, colour, seed)

    def pine(self, x, y, size=60, colour=p.PINE):
        self.shadow(x, y, size * 0.9).trunk(x, y, size * 0.7, size * 0.14)
        for tier in range(4):
            with self.spot(x, y, size * (0.5 + tier * 0.56), size / 60 * (1 - tier * 0.19)):
                self.path("M0,-74 Q-22,-30 -60,-4 Q-46,8 -32,4 Q-18,16 0,9 Q18,16 32,4 Q46,8 60,-4 Q22,-30 0,-74 Z",
                          _round_shade(lighter(colour, tier * 0.06)))
        return self

    def _texture(self, left, top, right, bottom, colour, kind):
        if kind == "planks":
            strokes = [f"M{u},{top} L{u},{bottom}" for u in range(math.ceil(left / 12) * 12, math.ceil(right), 12)]
        else:
            course, length = {"boards": (10, 0), "bricks": (9, 20), "stones": (15, 26)}[kind]
            strokes = []
            for row, v in enumerate(range(round(bottom), round(top), -course)):
                strokes.append(f"M{left},{v} L{right},{v}")
                joints = range(round(left) + row % 2 * length // 2, round(right), length) if length else ()
                strokes += [f"M{u},{v} L{u},{v - course}" for u in joints]
        if strokes:
            self.line(" ".join(strokes), lighter(colour, 0.5) if kind == "bricks" else darker(colour, 0.28), 1.1, 0.6)


def _between(a, b, share):
    return tuple(u + (v - u) * share for u, v in zip(a, b))


def _front_arc(r, y):
    """Path commands from (-r, y) round the near half of a lying circle to (r, y)."""
    k = 0.552
    return (f"C{-r:.1f},{y + r * k / 2:.1f} {-r * k:.1f},{y + r / 2:.1f} 0,{y + r / 2:.1f} "
            f"C{r * k:.1f},{y + r / 2:.1f} {r:.1f},{y + r * k / 2:.1f} {r:.1f},{y:.1f}")


def _round_shade(colour):
    return Gradient(colour, lighter(colour, 0.25), colour, darker(colour, 0.14), darker(colour, 0.3), across=True)
