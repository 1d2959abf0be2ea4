"""The pens, the pets' houses and the zoo building."""

from art import CELL, Canvas, Iso, darker, lit, motion, palette as p, project
from builder.catalogue import placement, things
from things import _map
from things._houses import house, yard

_ZOO_LEVELS = (1, 2, 3)


def build():
    for pen in things("Building", "pasture"):
        yield from _pen_files(pen)
    for kennel in things("Building", "pethouse"):
        yield from _pet_house_files(kennel)
    for zoo in things("Building", "zoo"):
        yield from _zoo_files(zoo)
    yield "aniEatBow.png", _bowl(p.RED, full=True)
    yield "newanimalMatingTip.png", (Canvas().polygon([(-9, 22), (9, 22), (0, 40)], p.WHITE).circle(0, 0, 29, p.WHITE)
                                     .emoji("💕", 0, 0, 40).picture())


# A shelter is drawn into the far corner of its pen; `corner` is that corner's x and y.

def _coop(scene, corner):
    x = y = corner + 52
    house(scene, x, y, 80, 72, 62, p.RED, p.STRAW, "planks", style="front")
    with scene.left_wall(x, y + 36, 8):
        scene.door(0, 28, 34, p.BARK).plaque(0, 60, "🥚", 12)
    scene.bale(x + 150, y - 28)


def _shed(wall, roof):
    def draw(scene, corner):
        x, y = corner + 84, corner + 52
        house(scene, x, y, 144, 80, 78, wall, roof, "planks")
        with scene.left_wall(x, y + 40, 8):
            scene.barn_door(0, 64, 50, wall)
        scene.bale(x + 110, y - 22).bale(x + 110, y - 22, 20).box(x + 200, y - 24, 84, 26, 18, p.WOOD, top=p.WATER)
    return draw


def _duck_pond(scene, corner):
    scene.ground(26, 26, 176, 176, p.SAND, 76, stroke=None).ground(26, 26, 158, 158, p.WATER, 70).emoji("🪷", *project(84, 20), 26)
    house(scene, corner + 48, corner + 48, 68, 64, 50, p.WHITE, p.TEAL, "boards", style="front")
    with scene.left_wall(corner + 48, corner + 80, 8):
        scene.door(0, 26, 30, p.TEAL)


def _hives(scene, corner):
    for x, y in ((34, 34), (110, 28), (28, 110)):
        scene.box(corner + x, corner + y, 44, 44, 16, p.WOOD)
        for tier, radius in enumerate((23, 22, 18, 12)):
            scene.dome(corner + x, corner + y, radius, 20, p.GOLD, 16 + 12 * tier)
        scene.ellipse(*project(corner + x + 12, corner + y + 12, 26), 6, 7, p.INK)
    for index in range(16):
        scene.flower(index % 4 * 44 - 30 + index * 7 % 13, index // 4 * 44 - 30 + index * 5 % 17, (p.PINK, p.WHITE, p.PURPLE)[index % 3])


# name: (ground, fence, pickets, shelter)
_PENS = {
    "ChickHouse": (p.SAND, p.WHITE, True, _coop), "CowHouse": ("#b9d968", p.TIMBER, False, _shed(p.RED, p.SLATE)),
    "SheepHouse": ("#a4dc6c", p.WHITE, False, _shed(p.TIMBER, p.BLUE)), "DuckHouse": ("#a4dc6c", p.TIMBER, True, _duck_pond),
    "BeeHouse": ("#b9d968", p.GOLD, True, _hives),
}


def _pen_files(pen):
    ground, fence, pickets, shelter = _PENS[pen.name]
    edge = pen.grid[0] * CELL / 2 - 10
    back = yard(2 * edge + 12, ground)
    back.fence((-edge, -edge), (edge, -edge), fence, 30, pickets).fence((-edge, -edge), (-edge, edge), fence, 30, pickets)
    shelter(back, -edge)
    front = Iso().fence((edge, -edge), (edge, edge), fence, 30, pickets).fence((-edge, edge), (edge, edge), fence, 30, pickets)
    back, front = back.picture(), front.picture()

    prefix = pen.name.removesuffix("House")
    yield f"{prefix}_House_basemc.png", back
    yield f"{prefix}_House_frontmc.png", front
    yield _map.icon(pen, Canvas().place(back).place(front).picture())
    corners = [(-left, top) for left, top, _, _ in (_map.offsets(pen, back), _map.offsets(pen, front))]
    yield placement(pen, assetposinfo=corners, hittestpos=back.origin, hittestposinfo=_standing_points(edge))


def _standing_points(edge):
    """Nine of them, clear of the shelter and the fences."""
    near, far = -edge * 0.16, edge * 0.72
    middle = (near + far) / 2
    cells = [(x, y) for x in (near, middle, far) for y in (near, middle, far)][1:] + [(-edge * 0.66, edge * 0.55)]
    return [project(*cell) for cell in cells]


def _bowl(colour, full):
    bowl = Iso().cylinder(0, 0, 17, 12, colour, top=darker(colour, 0.3), top_radius=14)
    for x, y in ((-9, -14), (0, -17), (9, -14), (-4, -11), (5, -11)) if full else ():
        bowl.circle(x, y, 5, lit(p.WOOD), width=1)
    return bowl.picture().framed(52, 40, (26, 25))


def _pet_house_files(kennel):
    wall, roof, emblem = (p.TIMBER, p.RED, "🦴") if kennel.name == "DogHouse" else (p.CREAM, p.PURPLE, "🐟")
    scene = house(yard(172), -14, -22, 100, 104, 72, wall, roof, "boards", 52, "front")
    with scene.left_wall(-14, 30, 8):
        scene.door(0, 44, 52, p.INK).plaque(0, 80, emblem, 16)
    picture = scene.emoji("🥎" if kennel.name == "DogHouse" else "🧶", *project(66, -10), 26, True).picture()
    yield f"{kennel.name}_1_SW.png", picture
    yield _map.icon(kennel, picture)
    for full in (0, 1):
        yield f"{kennel.name}_1_SW_bow_{full}.png", _bowl(roof, full)
    bowl = _bowl(roof, False)
    spots = (project(x, 64) for x in (-44, 6, 56))
    bowls = [(picture.origin[0] + x - bowl.origin[0], picture.origin[1] + y - bowl.origin[1]) for x, y in spots]
    yield placement(kennel, assetposinfo=[_map.offsets(kennel, picture), bowls])


def _zoo(level):
    roof, h = (p.LEAF, p.ORANGE, p.PURPLE)[level - 1], 78 + 16 * level
    scene = yard(264).shadow(0, -8, 160).cylinder(-10, -10, 84, h, p.TIMBER, bands=range(16, h, 16))
    with scene.spot(50, 50):
        scene.barn_door(0, 66, 62, roof).window(-72, 62, flowers=p.PINK).window(72, 62, flowers=p.PINK)
    scene.cone(-10, -10, 100, 104, roof, h + 10)
    if level > 1:
        scene.cylinder(-10, -10, 24, 30, p.CREAM, h + 84).cone(-10, -10, 34, 40, roof, h + 114)
    with scene.spot(-10, -10, h + (110 if level == 1 else 150)):
        scene.rod([(0, 0), (0, -40)], p.BARK, 2).polygon([(1, -40), (38, -30), (1, -20)], p.GOLD if level == 3 else p.RED)
    with scene.spot(36, 36, h + 22):
        scene.plaque(0, 0, "🐾", 26)
    return scene.bale(-70, 106).box(106, -30, 26, 84, 18, p.WOOD, top=p.WATER).crate(108, 50, 30, "🥕").picture()


def _zoo_files(zoo):
    pictures = [_zoo(level) for level in _ZOO_LEVELS]
    rig = _map.rig_at_bottom(zoo.grid).part("house", pictures[0])
    for level, picture in zip(_ZOO_LEVELS, pictures):
        look = motion.hold("house", picture=rig.picture("house" if level == 1 else f"house{level}", picture))
        rig.animate(f"Empty_{level}", 4, look, motion.breathe("house", 0.008))
        rig.animate(f"Empty_Click_{level}", 0.5, look, motion.bounce("house", 0.07))
    yield from rig.files(zoo.name)
    yield _map.icon(zoo, pictures[0])
    yield placement(zoo, height=_map.height(zoo, pictures[1]))
