"""The landscape round the farm. Classes/View/Layer/Landscape.cpp lays these pieces out and shares their lengths."""

import math
import random
from contextlib import contextmanager

from art import CELL, Canvas, Glow, Gradient, Iso, darker, lighter, lit, mix, project
from art import palette as p

SHEET = "newbg"
LOOSE = {"newgrass.png"}
DRAWN_ZOOMED_OUT = True  # the sheet and the ground have copies of a quarter of their size (see builder/packing.py)

ALONG_X, ALONG_Y = 26.5, -26.5  # how the game turns a piece that runs along that axis

BANK_LENGTH = 2.7 * CELL
CLIFF_LENGTH = 3.6 * CELL
DRIVEWAY_LENGTH = 2.6 * CELL
FENCE_LENGTH = 0.75 * CELL
CLIFF_LIFT = 70  # from the foot of a tall piece up to the middle of its picture
TREE_LIFT = 110

_DIRT = "#e6c488"
_VERGE = mix(p.GRASS, _DIRT, 0.5)
_ROCK = "#b9ab98"
_SHALLOWS = lighter(p.WATER, 0.3)
_MEADOW = darker(p.GRASS, 0.13)


class Piece(Iso):
    """Drawn as it should look on the map, round the point where the game puts it."""

    def __init__(self, turn=0, lift=0):
        super().__init__()
        self._turn, self._lift = turn, lift

    @contextmanager
    def drawing(self):
        with self.at(0, 0, rotation=-self._turn), self.at(0, self._lift):
            yield self

    def centred(self):
        """The game anchors every piece at its middle."""
        picture = self.picture()
        x, y = picture.origin
        half_width, half_height = math.ceil(max(x, picture.width - x)), math.ceil(max(y, picture.height - y))
        return picture.framed(2 * half_width, 2 * half_height, (half_width, half_height))

    def bands(self, axis, length, layers):
        """Lengthwise stripes of (colour, near edge, far edge), each edge a function of the distance along.

        Upper stripes reach farther into the next piece than lower ones, so that no seam shows.
        """
        for depth, (colour, *edges) in enumerate(layers):
            reach = length / 2 + 2 + 2 * depth
            steps = [reach * (i / 20 - 1) for i in range(41)]
            rim = [(t, edges[0](t)) for t in steps] + [(t, edges[1](t)) for t in reversed(steps)]
            self.face([point if axis == "x" else point[::-1] for point in rim], colour, stroke=None)
        return self

    def pebble(self, x, y, size, colour=p.STONE):
        return self.ellipse(*project(x, y), size, size * 0.62, lit(colour), stroke=darker(colour, 0.3), width=1)

    def ripple(self, x, y, size):
        with self.spot(x, y):
            return self.line(f"M{-size},0 Q{-size / 2},5 0,0 Q{size / 2},-5 {size},0", p.WHITE, 2.6, 0.4)


def _piece(draw, *arguments, turn=0, lift=0):
    piece = Piece(turn, lift)
    with piece.drawing():
        draw(piece, *arguments)
    return piece.centred()


def _wavy(middle, swing=0, period=CELL, phase=0):
    def edge(t):
        angle = math.tau * t / period + phase
        return middle + swing * (math.sin(angle) + 0.45 * math.sin(2 * angle + 1) + 0.2 * math.sin(5 * angle))

    return edge


# Grass


def _ground():
    width, height, dice = 1024, 512, random.Random(4)
    canvas = Canvas(width, height).rect(0, 0, width, height, p.GRASS, stroke=None)

    def wrapped(reach):
        x, y = dice.uniform(0, width), dice.uniform(0, height)
        return [(u, v) for u in (x - width, x, x + width) for v in (y - height, y, y + height)
                if -reach < u < width + reach and -reach < v < height + reach]

    for i in range(70):
        radius, colour = dice.uniform(70, 170), Glow(p.LIME if i % 2 else p.LEAF)
        for x, y in wrapped(radius):
            canvas.ellipse(x, y, radius, radius / 2, colour, opacity=0.2)
    for i in range(420):
        size, colour = dice.uniform(4, 7), lighter(p.LIME, 0.2) if i % 3 == 0 else p.LEAF
        for x, y in wrapped(12):
            canvas.line([(x - size * 0.8, y - size * 0.8), (x - 1, y), (x, y - size * 1.2), (x + 1, y), (x + size * 0.8, y - size)],
                        colour, 1.6, 0.42)
    return canvas.picture()


def _blades(c, x, y, colour=_MEADOW, scale=1):
    with c.spot(x, y, 0, scale):
        c.path("M-8,0 Q-9,-8 -14,-12 Q-6,-10 -3,-4 Q-4,-13 0,-19 Q4,-12 3,-4 Q7,-10 14,-12 Q9,-7 8,0 Z",
               Gradient(lighter(colour, 0.15), colour), stroke=None)


def _tufts(c):
    for x, y, scale in ((-16, -6, 0.8), (14, -10, 0.65), (6, 12, 1)):
        _blades(c, x, y, darker(p.GRASS, 0.2), scale)


def _wild_flowers(c, colours):
    for (x, y), colour in zip(((-22, -8), (10, -20), (-6, 20), (24, 10)), colours):
        _blades(c, x, y, scale=0.6)
        c.flower(x, y, colour, scale=0.72)


def _clover(c):
    dice = random.Random(2)
    c.ellipse(0, 0, 90, 45, Glow(p.LEAF), opacity=0.3)
    for _ in range(9):
        u, v = project(dice.uniform(-34, 34), dice.uniform(-34, 34))
        for dx, dy in ((-3.4, 1), (3.4, 1), (0, -2.4)):
            c.ellipse(u + dx, v + dy, 3.6, 2.5, darker(p.GRASS, 0.17), stroke=None)


# The river


def _water(c):
    shades = [(mix(p.WATER, p.BLUE, 0.045 * step), _wavy(-200 + 20 * step), _wavy(200 - 20 * step)) for step in range(8)]
    c.bands("y", 0.6 * CELL, shades)


def _bank(c, side):
    """`side` is 1 where the land lies towards greater x. The far bank shows its earth to the viewer."""
    def edge(across, swing=13, phase=0):
        wave = _wavy(across, swing, BANK_LENGTH, phase + side)
        return lambda t: side * wave(t)

    earth = [(darker(p.SOIL, 0.02), edge(12), edge(50))] if side < 0 else []
    c.bands("y", BANK_LENGTH, [
        (mix(p.WATER, _SHALLOWS), edge(-70, 10, 1), edge(20)),
        (_SHALLOWS, edge(-44), edge(20)),
        (lighter(p.SKY, 0.6), edge(-20), edge(20)),
        (darker(p.SAND, 0.1), edge(-13), edge(30)),
        (p.SAND, edge(-4), edge(50)),
        *earth,
        (_MEADOW, edge(34, 11, 0.4), edge(62)),
        (mix(_MEADOW, p.GRASS, 0.6), edge(44, 11, 0.4), edge(84, 8, 2)),
    ])  # fmt: skip
    c.ripple(-side * 105, -60, 24).ripple(-side * 150, 40, 32)
    c.pebble(side * 6, -84, 7).pebble(side * 12, 62, 5, _ROCK)
    for y in (-70, -20, 75):
        _blades(c, side * 56, y, darker(p.GRASS, 0.22))


def _in_water(c, radius):
    c.ellipse(0, 3, radius, radius / 2.2, _SHALLOWS, stroke=p.WHITE, width=2, opacity=0.55)


def _reeds(c, count, seed):
    dice = random.Random(seed)
    _in_water(c, 14 + 3 * count)
    for i in range(count):
        foot, height = (i - count / 2) * 5 + 2, dice.uniform(42, 78)
        tip = foot * 2.2 + dice.uniform(-6, 6)
        c.path(f"M{foot - 2.5},4 Q{foot},{-height / 2} {tip * 1.5},{-height * 0.8} Q{foot + 4},{-height / 2.4} {foot + 3},4 Z",
               lit(p.LEAF), stroke=p.PINE, width=1)
        if i % 2 == 0:
            c.line(f"M{foot},2 Q{foot},{-height / 2} {tip},{-height}", p.PINE, 2.2)
            c.ellipse(tip, -height, 3.6, 11, lit(p.BARK, across=True), width=1)


def _lilies(c, blossom):
    for u, v, radius in ((-26, -6, 22), (24, -2, 17), (0, 14, 25)):
        c.ellipse(u, v + 2, radius + 3, radius / 2 + 2, darker(p.WATER, 0.14), stroke=None)
        c.ellipse(u, v, radius, radius / 2, lit(p.LEAF), stroke=p.PINE, width=1.2)
        c.polygon([(u, v), (u + radius, v + radius / 4), (u + radius * 0.6, v + radius / 2)], p.WATER, stroke=None)
    if blossom:
        c.emoji("🪷", -2, 14, 44, standing=True)


def _river_rocks(c, size):
    _in_water(c, size * 1.7)
    c.rock(0, 0, size, p.STEEL).rock(size * 0.9, size * 0.1, size * 0.45, p.STONE)


def _jetty(c, length, posts):
    for x in posts:
        c.post(x, -40, 46, p.BARK, 11, z=-16)
    c.box(0, 0, length, 76, 8, p.WOOD, 4, top=p.TIMBER)
    for x in range(-length // 2 + 16, length // 2, 16):
        c.line([project(x, -38, 12), project(x, 38, 12)], p.WOOD, 2)
    for x in posts:
        c.post(x, 42, 46, p.BARK, 11, z=-16)


def _log(c):
    c.shadow(0, 0, 58)
    c.rod([project(-34, 0, 12), project(34, 0, 12)], p.BARK, 24)
    c.ellipse(*project(38, 0, 12), 10, 12, p.TIMBER).ellipse(*project(38, 0, 12), 4, 5, None, stroke=p.WOOD)
    c.emoji("🍄", *project(-14, 30), 26, standing=True)


def _stones(c):
    c.shadow(0, 0, 44).rock(-6, -6, 22, _ROCK).rock(22, 6, 12).pebble(-4, 30, 7)
    _blades(c, -20, 16)


def _shrub(c, blossom):
    c.shadow(0, 0, 52).bush(-14, -14, 30, p.LEAF, blossom).bush(20, -2, 21, lighter(p.LEAF, 0.1), blossom)


def _flower_patch(c, colours):
    dice = random.Random(len(colours))
    c.ellipse(0, 0, 70, 35, Glow(p.LEAF), opacity=0.5)
    for i, (x, y) in enumerate(sorted(((dice.uniform(-26, 26), dice.uniform(-26, 26)) for _ in range(9)), key=sum)):
        _blades(c, x, y, p.LEAF, 0.8)
        c.flower(x, y, colours[i % len(colours)], 4)


# Cliffs and woods


def _cliff(c):
    """A wall of boulders along x with a grassy lip; its ragged ends let pieces overlap at any spacing."""
    dice, half, height = random.Random(7), CLIFF_LENGTH / 2, 132
    with c.left_wall(0, 0):
        c.ellipse(0, 6, half + 40, 34, Glow("#1e3a1e", 0.4), opacity=0.3)
        c.rect(-half, -height, 2 * half, height - 8, darker(_ROCK, 0.34), stroke=None)
        for foot, tall, count in ((-62, 70, 5), (2, 76, 6)):
            for i in range(count):
                u, wide = -half + 2 * half * (i + 0.5) / count, half / count + 7
                top = foot - tall + dice.uniform(-6, 12)
                colour = mix(_ROCK, dice.choice((p.SAND, p.STEEL, p.TIMBER)), 0.22)
                rim = [(u - wide, foot - 12), (u - wide + 3, top + 14), (u - wide / 3, top), (u + wide - 8, top + 5),
                       (u + wide, top + 22), (u + wide - 3, foot), (u - wide / 2, foot + 5)]
                c.polygon(rim, Gradient(lighter(colour, 0.2), colour, darker(colour, 0.16)), stroke=darker(colour, 0.36), width=2.4)
                c.polygon([rim[3], rim[4], rim[5], (u + wide / 2.4, foot - 14)], darker(colour, 0.2), stroke=None, opacity=0.7)
                c.line([(u - wide + 9, top + 18), (u - wide / 3, top + 8)], lighter(colour, 0.5), 3)
        for drop, colour in ((7, darker(p.LEAF, 0.2)), (0, _MEADOW), (-13, p.GRASS)):
            for i in range(12):
                c.ellipse(-half + 2 * half * i / 11, -height + drop + 5 * math.sin(i * 2.3), 25, 17, colour, stroke=None)
    for x in (-120, 10, 95):
        _blades(c, x, 14, p.LEAF, 1.3)


def _crag(c, size, seed):
    dice = random.Random(seed)
    c.shadow(0, 0, size * 1.7)
    c.rock(-size * 0.5, size * 0.3, size * dice.uniform(0.5, 0.75), mix(_ROCK, p.STEEL, 0.4))
    c.rock(0, -size * 0.1, size, _ROCK).rock(size * 0.8, 0, size * dice.uniform(0.35, 0.55), p.STONE)
    c.bush(size * 0.3, size * 0.7, size * 0.3, p.LEAF, dice.choice((None, p.WHITE, p.PINK)))


def _thicket(c):
    c.ellipse(0, 22, 230, 112, Glow(darker(p.PINE, 0.1), 0.45), opacity=0.5)
    crowns = ((-20, -44, 84, 0.5), (-104, -6, 66, 0.25), (86, -14, 76, 0.7), (-34, 28, 72, 0.1), (62, 46, 54, 0.35))
    for seed, (u, v, size, shade) in enumerate(crowns):
        c.foliage(u, v, size, size * 0.72, mix(p.LEAF, p.PINE, shade), seed)


# Roads, rails and the fence


def _dirt_layers(half_width, period, shift=0, flare=lambda t: 0):
    def sides(colour, inset, swing):
        near, far = _wavy(half_width - inset, swing, period), _wavy(half_width - inset, swing, period, 2)
        return colour, lambda t: near(t + shift) + flare(t), lambda t: -far(t + shift) - flare(t)

    ruts = [(darker(_DIRT, 0.05), _wavy(across - 9), _wavy(across + 9)) for across in (-half_width * 0.4, half_width * 0.4)]
    return [sides(_VERGE, -10, 4), sides(darker(_DIRT, 0.09), 2, 3), sides(_DIRT, 10, 3), *ruts]


def _road(c):
    c.bands("y", CELL, _dirt_layers(105, CELL))
    for x, y in ((-70, -14), (6, 16), (74, 2)):
        c.ellipse(*project(x, y), 5, 2.6, lighter(_DIRT, 0.4), stroke=None)


def _driveway(c, index, count):
    dice, half = random.Random(index), DRIVEWAY_LENGTH / 2
    opens = index == count - 1
    if index == 0:
        for radius, colour in ((92, _VERGE), (80, darker(_DIRT, 0.09)), (72, _DIRT)):
            with c.floor():
                c.circle(-half, 0, radius, colour, stroke=None)
    layers = _dirt_layers(80, 310, index * DRIVEWAY_LENGTH, lambda t: max(0, t - 20) ** 2 / 220 if opens else 0)
    c.bands("x", DRIVEWAY_LENGTH, layers)
    if opens:
        c.ground(half + 10, 0, 44, 236, _DIRT, 14, stroke=None)
    for _ in range(7):
        c.pebble(dice.uniform(-half + 24, half - 24), dice.uniform(-62, 62), dice.uniform(2.4, 4.6), lighter(_DIRT, 0.2))
    for side in (-1, 1):
        _blades(c, dice.uniform(-half + 30, 0), side * 86, scale=0.8)


def _steel(c, length):
    for y in (-26, 26):
        for z, colour, width in ((4, p.SLATE, 7), (7, lighter(p.STEEL, 0.4), 3.4)):
            c.line([project(-length / 2 - 24 - z, y, z), project(length / 2 + z, y, z)], colour, width)


def _rails(c):
    ballast = mix(p.STONE, _DIRT, 0.4)
    c.bands("x", CELL, [(mix(p.GRASS, ballast), _wavy(68, 3), _wavy(-68, 3)), (ballast, _wavy(58, 2), _wavy(-58, 2))])
    for x in (-30, 2, 34):
        c.box(x - 4, 0, 15, 88, 4, p.BARK, top=p.WOOD)
    _steel(c, CELL)


def _crossing(c):
    c.box(0, 0, 230, 110, 4, p.WOOD, top=p.TIMBER)
    _steel(c, 230)


def _gate_post(c):
    c.shadow(0, 0, 30).box(0, 0, 22, 22, 62, p.STONE, texture="stones").box(0, 0, 29, 29, 7, lighter(p.STONE), 62)
    c.bush(-62, -62, 15, p.LEAF, p.PINK)


# The locked land


def _wilderness():
    """One cell, drawn at twice its size."""
    c, dice = Iso(), random.Random(5)
    c.ground(0, 0, 2 * CELL, 2 * CELL, darker(p.LEAF, 0.12), 0, stroke=None, opacity=0.55)
    for x, y in sorted(((dice.uniform(-60, 70), dice.uniform(-60, 70)) for _ in range(7)), key=sum):
        _blades(c, x, y, darker(p.LEAF, 0.22), dice.uniform(1.4, 2.2))
    return c.picture().framed(4 * CELL, 2 * CELL, (2 * CELL, CELL))


def _boundary_post(height):
    return Iso().post(0, 0, height, p.WOOD, 8).picture().framed(25, 60, (10, 54))


def _boundary_rails():
    canvas = Canvas(90, 36)
    for y in (9, 22):
        canvas.rod([(-4, y), (94, y)], p.TIMBER, 3.4)
    return canvas.picture()


def build():
    yield "newgrass.png", _ground()
    yield "grass1.png", _piece(_tufts)
    yield "grass2.png", _piece(_wild_flowers, (p.WHITE, p.WHITE, p.GOLD))
    yield "grass4.png", _piece(_clover)
    yield "grass6.png", _piece(_wild_flowers, (p.PINK, p.WHITE, p.PURPLE, p.PINK))

    yield "hedi1.png", _piece(_water, turn=ALONG_X)
    yield "hean4.png", _piece(_bank, 1, turn=ALONG_Y)
    yield "hean8.png", _piece(_bank, -1, turn=ALONG_Y)
    yield "hean1.png", _piece(_stones)
    yield "hean3.png", _piece(_shrub, p.WHITE)
    yield "hean5.png", _piece(_flower_patch, (p.GOLD, p.WHITE))
    yield "hean9.png", _piece(_log)
    yield "hean10.png", _piece(_shrub, p.PINK)
    yield "hean11.png", _piece(_flower_patch, (p.RED, p.PINK, p.PURPLE))
    yield "shuicao.png", _piece(_lilies, False)
    yield "hehua.png", _piece(_lilies, True)
    for number, count in ((1, 5), (2, 7), (3, 9)):
        yield f"luwei{number}.png", _piece(_reeds, count, number)
    yield "heshi1.png", _piece(_river_rocks, 28)
    yield "heshi2.png", _piece(_river_rocks, 17)
    yield "dukou.png", _piece(_jetty, 224, (-104, -10), turn=ALONG_X)
    yield "dukou2.png", _piece(lambda c: c.barrel(-6, -12, z=12).crate(2, 26, 24, "🐟", 4), turn=ALONG_X)

    yield "shan1.png", _piece(_cliff, turn=ALONG_X, lift=CLIFF_LIFT)
    for seed, (name, size) in enumerate((("2", 62), ("2_1", 50), ("2_2", 42), ("4", 84), ("5", 72), ("5_1", 56), ("6", 92))):
        yield f"shan{name}.png", _piece(_crag, size, seed, lift=size / 3)
    yield "cao2.png", _piece(_thicket)
    yield "BigNormalTree_SW.png", _piece(Iso.tree, 0, 0, 116, p.LEAF, 3, lift=TREE_LIFT)
    yield "SmallNormalTree_SW.png", _piece(Iso.tree, 0, 0, 82, mix(p.LEAF, p.LIME, 0.55), 5, lift=TREE_LIFT)
    yield "BigPinTree_SW.png", _piece(Iso.pine, 0, 0, 104, lift=TREE_LIFT)
    yield "SmallPinTree_SW.png", _piece(Iso.pine, 0, 0, 74, mix(p.PINE, p.TEAL, 0.3), lift=TREE_LIFT)

    yield "lu1.png", _piece(_road, turn=ALONG_Y)
    yield "lu2.png", _piece(_rails, turn=ALONG_X)
    for index in range(7):
        yield f"lu3_{index + 1}.png", _piece(_driveway, index, 7)
    yield "lu4.png", _piece(_crossing, turn=ALONG_Y)
    yield "men3.png", _piece(Iso.fence, (0, -FENCE_LENGTH / 2), (0, FENCE_LENGTH / 2), p.CREAM, 40, turn=ALONG_Y)
    yield "men1.png", _piece(Iso.fence, (-44, 0), (44, 0), p.CREAM, 44, True, turn=ALONG_X)
    yield "men2.png", _piece(_gate_post)

    yield "kuodi2.png", _wilderness()
    for number, height in ((1, 32), (2, 32), (5, 42)):
        yield f"hulan{number}.png", _boundary_post(height)
    yield "hulan3.png", _boundary_rails()
