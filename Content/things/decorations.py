"""The decorations: still ones, fences that join their neighbours, and animated ones."""

import math

from art import CELL, Iso, Skeleton, darker, emoji, lit, motion, palette as p, project
from builder.catalogue import placement, things
from things import _map
from things._houses import balloons, sails, yard


def build():
    for decoration in things("Building", "decoration"):
        name = decoration.name
        if name in _LINKING:
            yield from _linking_files(decoration, _LINKING[name])
        elif name in _ANIMATED:
            yield from _animated_files(decoration)
        elif name in _STILL or decoration.emoji:
            picture = _STILL.get(name, _standing)(decoration).picture()
            yield f"{name}_1_SW.png", _map.loose(picture)
            yield _map.icon(decoration, picture)
            yield placement(decoration, assetposinfo=_map.offsets(decoration, picture))


def _standing(decoration):
    """The record's emoji, as large as its footprint allows."""
    cells = decoration.grid[0]
    return Iso().shadow(0, 0, 60 * cells).place(emoji(decoration.emoji, 110 * cells, True).outlined(p.INK, 1.2), 0, 20 * cells - 10)


def _on_plinth(decoration):
    scene = Iso().box_shadow(0, 0, 56, 56).box(0, 0, 60, 60, 10, p.STONE).box(0, 0, 44, 44, 26, p.CREAM, 10)
    return scene.place(emoji(decoration.emoji, 84, True).outlined(p.INK, 1.2), 0, -28)


def _flower_bed(decoration):
    scene = Iso().box(0, 0, 80, 80, 12, p.TIMBER, top=p.TIMBER).ground(0, 0, 68, 68, p.SOIL, 2, 12)
    for x, y in sorted(((x, y) for x in (-22, 0, 22) for y in (-22, 0, 22)), key=sum):
        scene.emoji(decoration.emoji, *project(x, y, 10), 38, True)
    return scene


def _paving(colour, across, down, radius):
    scene = Iso().ground(0, 0, CELL - 2, CELL - 2, darker(colour, 0.15), 3, stroke=None)
    w, d = (CELL - 4) / across, (CELL - 4) / down
    for i in range(across):
        for j in range(down):
            shade = p.lighter(colour, (i * 2 + j * 3) % 4 * 0.09)
            scene.ground((i + 0.5 - across / 2) * w, (j + 0.5 - down / 2) * d, w - 3, d - 3, shade, radius, 1, width=0.8)
    return scene


def _bench(_):
    scene = Iso().box_shadow(0, 0, 76, 30)
    for x in (-32, 32):
        scene.post(x, -14, 58, p.COAL, 5).post(x, 12, 22, p.COAL, 5)
    return scene.box(0, 0, 84, 32, 5, p.TIMBER, 22).box(0, -12, 84, 4, 10, p.TIMBER, 35).box(0, -12, 84, 4, 10, p.TIMBER, 49)


def _scarecrow(_):
    scene = Iso().shadow(0, 0, 46).rod([(0, 0), (0, -90)], p.WOOD, 6).star(-46, -80, 11, p.STRAW, 7).star(46, -80, 11, p.STRAW, 7)
    scene.star(0, -38, 18, p.STRAW, 9).path("M-42,-90 L42,-90 L42,-72 L17,-72 L20,-40 L-20,-40 L-17,-72 L-42,-72 Z", lit(p.BLUE))
    scene.rect(3, -62, 11, 11, p.RED).circle(0, -106, 18, lit(p.SAND)).circle(-7, -107, 2.5, p.INK).circle(7, -107, 2.5, p.INK)
    return scene.line("M-8,-99 Q0,-92 8,-99", p.INK).path("M-30,-116 L-14,-120 L0,-144 L14,-120 L30,-116 Q0,-108 -30,-116 Z", lit(p.STRAW))


def _lamp_post(_):
    scene = Iso().shadow(0, 0, 34).cylinder(0, 0, 10, 14, p.SLATE).cylinder(0, 0, 3.5, 104, p.SLATE, 14)
    return scene.box(0, 0, 20, 20, 26, "#ffe678", 118).cone(0, 0, 17, 20, p.SLATE, 143)


def _pumpkins(decoration):
    scene = Iso().shadow(0, 0, 66).bale(-8, -8, w=56, d=44)
    for x, y, size in ((0, -24, 52), (-36, 18, 42), (32, 22, 46)):
        scene.emoji(decoration.emoji, x, y, size, True)
    return scene


def _flowering_tree(colour):
    def draw(decoration):
        scene = Iso().tree(0, 0, 72, colour, 4)
        for x, y in ((-40, -104), (-6, -136), (36, -116), (14, -78), (-22, -72), (44, 8)):
            scene.emoji(decoration.emoji, x, y, 22)
        return scene
    return draw


def _pond(decoration):
    scene = Iso().ground(0, 0, 176, 176, p.SAND, 70).ground(0, 0, 152, 152, lit(p.WATER), 62).rock(-66, -46, 22).tuft(-40, -70, scale=1.8)
    for x, y in ((-30, 20), (26, -26), (30, 36)):
        scene.ground(x, y, 36, 36, p.LEAF, 18).emoji(decoration.emoji, *project(x, y, 8), 34)
    return scene.rock(74, -20, 15).rock(-20, 78, 14).tuft(70, 46, scale=1.6)


def _topiary(_):
    scene = Iso().shadow(0, 0, 46).cylinder(0, 0, 14, 28, p.BRICK, top=p.SOIL, top_radius=19).rod([(0, -28), (0, -56)], p.BARK, 6)
    scene.path("M0,-48 C-84,-98 -32,-156 0,-116 C32,-156 84,-98 0,-48 Z", lit(p.LEAF))
    for x, y in ((-26, -108), (24, -112), (0, -74), (-10, -94), (16, -90)):
        scene.circle(x, y, 4.5, p.PINK, width=0.8)
    return scene


def _carousel(_):
    scene = Iso().shadow(4, 0, 130).cylinder(0, 0, 78, 14, p.RED, top=p.CREAM).cylinder(0, 0, 14, 116, p.SKY, 14, bands=(30, 60))
    for x, y in ((-44, 36), (36, -44), (44, 44)):
        scene.cylinder(x, y, 1.5, 116, p.GOLD, 14).emoji("🎠", *project(x, y, 50), 68)
    scene.cylinder(0, 0, 82, 14, p.GOLD, 136).cone(0, 0, 82, 84, p.PINK, 150)
    return scene.star(0, -242, 14, lit(p.GOLD))


def _ferris_wheel(_):
    scene, hub, radius = yard(250, p.CREAM).box(0, 0, 130, 130, 12, p.STONE), -214, 150
    rim = [(radius * math.sin(i * math.tau / 8), hub + radius * math.cos(i * math.tau / 8)) for i in range(8)]
    for spot in rim:
        scene.rod([(0, hub), spot], p.WHITE, 4)
    for ring, colour in ((radius, p.RED), (radius * 0.55, p.GOLD)):
        scene.circle(0, hub, ring, None, stroke=p.outline(colour), width=10).circle(0, hub, ring, None, stroke=colour, width=7)
    scene.rod([(-84, -12), (0, hub), (84, -12)], p.BLUE, 11).star(0, hub, 26, lit(p.GOLD))
    for (x, y), colour in zip(rim, (p.ORANGE, p.TEAL, p.PINK, p.PURPLE) * 2):
        with scene.at(x, y):
            scene.rect(-19, 8, 38, 20, p.SKY).rect(-23, 24, 46, 20, lit(colour), 8).path("M-26,10 Q0,-16 26,10 Z", lit(colour))
    return scene


_STILL = {
    "StonePath": lambda _: _paving(p.STONE, 3, 3, 9), "BrickPath": lambda _: _paving(p.BRICK, 3, 6, 1),
    "HayBale": lambda _: Iso().shadow(0, 0, 66).bale(0, -16, w=60, d=30).bale(0, 16, w=60, d=30).bale(0, 0, 20, 60, 30),
    "Barrels": lambda _: Iso().shadow(0, 0, 62).barrel(-16, -16, 17, 46).barrel(22, -10, 15, 36, top=p.WATER).barrel(-4, 24, 15, 36),
    "LuckyBalloons": lambda _: balloons(Iso().shadow(0, 0, 36).crate(0, 0), 0, 0, 22, 96),
    "TulipBed": _flower_bed, "DaisyBed": _flower_bed, "RoseBed": _flower_bed, "Bench": _bench, "Scarecrow": _scarecrow,
    "LampPost": _lamp_post, "PumpkinPile": _pumpkins, "LilyPond": _pond, "HeartTopiary": _topiary,
    "BlossomTree": _flowering_tree("#ffb3cb"), "MapleTree": _flowering_tree("#f59a3c"),
    "Carousel": _carousel, "FerrisWheel": _ferris_wheel, "GoldenCup": _on_plinth, "SwanStatue": _on_plinth, "FlowerVase": _on_plinth,
}


# A linking decoration is drawn with arms that reach back to the neighbours at the given (x, y).

def _fence(colour, pickets):
    def draw(arms):
        scene = Iso().shadow(0, 0, 20)
        for x, y in arms:
            scene.fence((x * 0.94, y * 0.94), (0, 0), colour, 38, pickets, (False, False))
        return scene.post(0, 0, 44, colour, 10).picture()
    return draw


def _hedge(arms):
    scene = Iso()
    for x, y in arms:
        scene.bush(x * 0.67, y * 0.67, 29, p.PINE).bush(x * 0.33, y * 0.33, 28, p.PINE)
    return scene.bush(0, 0, 30, p.PINE).picture()


_LINKING = {"WoodFence": _fence(p.TIMBER, False), "WhiteFence": _fence(p.WHITE, True), "Hedge": _hedge}


def _linking_files(decoration, draw):
    along_x, along_y = (-CELL, 0), (0, -CELL)
    alone, straight, corner = draw([]), _map.aligned(draw([along_x]))[0], draw([along_x, along_y])
    yield f"{decoration.name}_1_SW.png", _map.loose(alone)
    yield f"{decoration.name}_1_1_SW.png", straight
    yield f"{decoration.name}_2_1_SW.png", corner
    yield _map.icon(decoration, corner)
    # The view mirrors the straight piece for the other direction.
    yield placement(decoration, assetposinfo=[_map.offsets(decoration, each) for each in (alone, straight, straight, corner)])


# An animated decoration adds its parts to a rig and gives its loop and its icon.

def _windmill(rig):
    tower = Iso().shadow(4, 0, 96).cylinder(0, 0, 48, 140, p.BRICK, top_radius=32, bands=range(20, 140, 20))
    with tower.spot(34, 34):
        tower.door(0, 26, 44)
    tower, wheel = tower.dome(0, 0, 37, 44, p.SLATE, 138).bush(-30, 56, 18, blossom=p.GOLD).picture(), sails(100, p.WHITE)
    rig.part("body", tower).part("sails", wheel, (0, -142), parent="body")
    return 6, motion.spin("sails"), Iso().place(tower).place(wheel, 0, -142).picture()


def _fountain(rig):
    basin = Iso().shadow(0, 0, 120).cylinder(0, 0, 72, 22, p.STONE).cylinder(0, 0, 62, 1, p.WATER, 22).cylinder(0, 0, 9, 50, p.STONE, 22)
    basin = basin.cylinder(0, 0, 14, 14, p.STONE, 70, p.WATER, 34).cylinder(0, 0, 5, 28, p.STONE, 84).picture()
    jets = Iso()
    for reach, fall in ((-64, 84), (64, 84), (-26, 28), (26, 28)):
        jets.line(f"M0,0 C{reach * 0.4},-54 {reach},-34 {reach},{fall}", p.SKY, 6, 0.85)
    rig.part("body", basin).part("jets", jets.picture(), (0, -112), parent="body")
    spray = _map.stream(rig, "drop", _map.sparkle(), (0, -126), 0, -30)
    return 1.2, motion.breathe("jets", 0.08, 2) + spray, Iso().place(basin).place(jets.picture(), 0, -112).picture()


def _mud_bath(rig):
    bath = yard(170).cylinder(0, 0, 68, 18, p.TIMBER).cylinder(0, 0, 59, 1, p.BARK, 18).emoji("🐽", *project(-30, -30, 24), 30).picture()
    rig.part("body", bath)
    bubble = Iso().circle(0, 0, 7, lit(p.SOIL)).picture()
    return 2, _map.stream(rig, "left", bubble, (-34, -14), 0, -16) + _map.stream(rig, "right", bubble, (30, -8), 0, -12), bath


_ANIMATED = {"Windmill": _windmill, "Fountain": _fountain, "MudBath": _mud_bath}


def _animated_files(decoration):
    rig = Skeleton()
    seconds, loop, icon = _ANIMATED[decoration.name](rig)
    rig.animate(decoration.name, seconds, loop).animate(f"{decoration.name}_play", 0.5, motion.bounce("body"))
    yield from rig.files(decoration.name)
    yield _map.icon(decoration, icon)
    x, y = _map.middle(decoration.grid)
    yield placement(decoration, assetposinfo=[-x, -y, 0, 0])
