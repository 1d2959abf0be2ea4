"""The fruit trees, and the wild trees, rocks and mushrooms that the player clears away."""

import math

from art import Iso, Skeleton, darker, emoji, lit, motion, palette as p
from builder.catalogue import placement, things
from things import _map
from things.goods import cocoa_pod

_STAGES = ("1", "2", "3")
_STAGE_SCALES = (0.62, 0.88, 1)
_FRUITS_PER_HARVEST = (2, 3, 4, 4)
_FRUIT_SIZE = 38
# The view names a withered tree's picture after the tree only for these, and uses the apple tree's for the rest.
_OWN_WITHERED = ("GrapeTree", "Datepalm", "Walnuttree", "AppleTree", "PineappleTree", "CoffeeTree", "CherryTree",
                 "CitruslimonTree", "CocoaTree")


def build():
    yield from _orchard_files()
    yield from _garbage_files()
    yield from _mushroom_files()


# A shape gives the tree and its crown: the height of the crown's middle, and its two radii.

def _broadleaf(colour):
    return Iso().tree(0, 0, 76, colour, seed=3), (106, 76, 66)


def _shrub(colour):
    return Iso().shadow(0, 0, 76).trunk(0, 0, 24, 7).foliage(0, -52, 70, 52, colour), (52, 70, 52)


def _vine(colour):
    scene = Iso().shadow(0, 0, 76).post(-28, 28, 100).post(28, -28, 100).rod("M0,0 C-18,-26 16,-40 0,-70", p.BARK, 8)
    return scene.rod([(-68, -50), (68, -50)], p.TIMBER, 5).foliage(0, -88, 76, 40, colour), (74, 76, 44)


def _fronds(scene, y, length, colour, angles):
    for angle in angles:
        with scene.at(0, y, length / 80, angle - math.copysign(90, angle), mirror=angle < 0):
            scene.path("M0,0 Q38,-40 80,8 Q42,-4 0,0 Z", lit(colour)).line("M2,-1 Q40,-20 76,5", darker(colour), 1.2)
    return scene


def _palm(colour):
    scene = Iso().shadow(0, 0, 66).cylinder(0, 0, 10, 140, p.WOOD, top_radius=6, bands=range(14, 140, 14))
    return _fronds(scene, -140, 88, colour, (25, -25, 55, -55, 88, -88, 122, -122)), (122, 56, 36)


def _rosette(colour):
    return _fronds(Iso().shadow(0, 0, 70), 4, 86, colour, (12, -12, 32, -32, 52, -52, 76, -76)), (44, 70, 36)


# name: (shape, leaves, blossom, fruit)
_ORCHARD = {
    "AppleTree": (_broadleaf, p.LEAF, p.WHITE, "🍎"), "CherryTree": (_broadleaf, "#7cc756", p.PINK, "🍒"),
    "BlueberryTree": (_shrub, "#58b877", p.SKY, "🫐"), "CitruslimonTree": (_broadleaf, p.PINE, p.CREAM, "🍋"),
    "CocoaTree": (_broadleaf, "#3f9c46", p.CREAM, None), "GrapeTree": (_vine, "#79c247", p.CREAM, "🍇"),
    "CoffeeTree": (_shrub, "#3f9c46", p.WHITE, "🫘"), "PeachTree": (_broadleaf, "#86c84a", p.PINK, "🍑"),
    "PearTree": (_broadleaf, "#3fa45a", p.WHITE, "🍐"), "MangoTree": (_broadleaf, "#359a62", p.GOLD, "🥭"),
    "Walnuttree": (_broadleaf, "#9cc64a", p.CREAM, "🌰"), "PineappleTree": (_rosette, "#45a876", p.RED, "🍍"),
    "Datepalm": (_palm, p.LEAF, p.GOLD, "🥥"),
}


def _orchard_files():
    withered_tree, withered_shrub, reviving = _map.aligned(_withered(1), _withered(0.62), _withered(1, p.LIME))
    yield "fruit_wither_stage3.png", reviving
    yield "Berry_Wither_SW.png", withered_shrub
    for name in _OWN_WITHERED:
        yield f"{name}_Wither_SW.png", withered_shrub if _ORCHARD[name][0] in (_shrub, _vine, _rosette) else withered_tree
    for tree in things("Building", "fruit"):
        if tree.key in _ORCHARD:
            yield from _fruit_tree_files(tree, _map.offsets(tree, withered_tree))
        else:  # a seedling that becomes one of several trees when it is planted
            seedling = Iso().shadow(0, 0, 50).sack(0, 0, p.GOLD, 1.5).emoji(tree.emoji, 0, -44, 84, True).text(0, -18, "?", 36)
            yield _map.icon(tree, seedling.picture())


def _fruit_tree_files(tree, withered_offsets):
    shape, leaves, blossom, character = _ORCHARD[tree.key]
    scene, crown = shape(leaves)
    bare = scene.picture()
    for x, y in _spots(crown, 8, 0.68) + _spots(crown, 3, 0.26):
        scene.star(x, y, 8, blossom, 5, 0.66, width=0.8).circle(x, y, 2.2, p.ORANGE, stroke=None)

    rig = Skeleton(offset=(0, -22)).part("tree", bare)  # the view puts it 70 below the cell's top corner
    rig.picture("blossoming", scene.picture())
    for stage, scale in zip(_STAGES, _STAGE_SCALES):
        for ending, picture in ((stage, "tree"), (f"{stage}HALF", "blossoming")):
            lift = -20 if tree.key == "GrapeTree" and ending != "1" else 0  # ...and a grown vine 20 lower still
            rig.animate(f"{tree.key}_{ending}", 0.1, motion.hold("tree", scale=scale, picture=picture, y=lift))
    yield from rig.files(tree.key)

    fruit = emoji(character, _FRUIT_SIZE) if character else cocoa_pod().fit(_FRUIT_SIZE).anchored()
    yield f"{tree.key}_fruit.png", fruit
    laden = Iso().place(bare)
    for x, y in _spots(crown, 4):
        laden.place(fruit, x, y)
    yield _map.icon(tree, laden.picture())

    ground = _map.middle(tree.grid)[1]
    corners = [(x - _FRUIT_SIZE / 2, ground + y - _FRUIT_SIZE / 2) for count in _FRUITS_PER_HARVEST for x, y in _spots(crown, count)]
    yield placement(tree, cacheinfo=[*_STAGES, *(f"{stage}HALF" for stage in _STAGES), "Wither"],
                    assetposinfo=[0] * 24 + withered_offsets, fruitposition=corners,
                    fruitWidth=[bare.width * scale for scale in _STAGE_SCALES],
                    fruitHeight=[bare.origin[1] * scale + 90 - ground for scale in _STAGE_SCALES])


def _spots(crown, count, spread=0.52):
    height, across, up = crown
    angles = (0.35 + math.tau * index / count for index in range(count))
    return [(across * spread * math.cos(angle), up * spread * math.sin(angle) - height) for angle in angles]


def _withered(scale, buds=None):
    scene = Iso().shadow(0, 0, 56 * scale)
    with scene.at(0, 0, scale):
        for branch in ("M0,-56 Q-34,-76 -54,-120 M-34,-86 L-64,-88", "M0,-60 Q36,-80 50,-128 M32,-88 L62,-96", "M0,-60 L-4,-150 M-3,-112 L18,-138"):
            scene.rod(branch, "#9b7b5c", 7)
        scene.trunk(0, 0, 68, 12, "#9b7b5c")
        for x, y in ((-54, -122), (50, -130), (-4, -152), (-66, -88), (64, -96)):
            scene.ellipse(x, y, 9, 6, buds or "#c9953f", width=1)
    return scene.picture()


# name: (skeleton that clears it, drawing)
_GARBAGE = {
    "SmallNormalTree": ("TreeDestroy", lambda: Iso().tree(0, 0, 54, "#6cbf4a", 2)),
    "BigNormalTree": ("TreeDestroy", lambda: Iso().tree(0, 0, 84, "#4aa845", 5)),
    "SmallPinTree": ("TreeDestroy", lambda: Iso().pine(0, 0, 48, "#3aa562")),
    "BigPinTree": ("TreeDestroy", lambda: Iso().pine(0, 0, 74)),
    "SmallStone": ("StoneDestroy", lambda: Iso().shadow(0, 0, 60).rock(-4, -4, 38).rock(24, 0, 16).tuft(-4, 30)),
    "BigStone": ("StoneDestroy", lambda: Iso().shadow(0, 0, 130).rock(-30, -40, 62).rock(4, 4, 84).rock(-16, 66, 28).tuft(66, 10)),
}


def _garbage_files():
    rigs = {"TreeDestroy": Skeleton(), "StoneDestroy": Skeleton()}
    for garbage in things("Garbage"):
        if garbage.name in _GARBAGE:
            skeleton, draw = _GARBAGE[garbage.name]
            picture = _map.aligned(draw().picture())[0]
            x, y = _map.middle(garbage.grid)
            yield f"{garbage.name}_1_SW.png", picture
            yield _map.icon(garbage, picture)
            yield placement(garbage, assetposinfo=[x, picture.origin[1] - picture.height - y, 0, 0])
            _add_clearing(rigs[skeleton], garbage, picture, falls=skeleton == "TreeDestroy")
    for name, rig in rigs.items():
        yield from rig.files(name)


def _add_clearing(rig, garbage, picture, falls):
    """The views put the skeleton 40 above the footprint's bottom corner."""
    name, (x, y) = garbage.name, _map.middle(garbage.grid)
    foot = (-x, 40 - y)
    rig.part(name, picture, foot, hidden=True)
    if falls:
        going = motion.keys(name, "rotation", (0, 0), (0.1, -4), (0.2, 3), (0.3, -5), (0.4, 0), (0.75, 84), (0.82, 78), (0.9, 84))
        pieces = _map.burst(rig, f"{name}Leaf", emoji("🍃", 28), (foot[0] + 70, foot[1] - 20))
    else:
        going = motion.during(0, 0.5, motion.shake(name, 4, 4)) + motion.during(0.5, 0.8, motion.vanish(name))
        pieces = _map.burst(rig, f"{name}Chip", Iso().rock(0, 0, 14).picture(), (foot[0], foot[1] - 20))
    rig.animate(garbage.destroy_animation, 1.4, going, motion.fade_out(name, 0.8), motion.during(0.55, 1, pieces))


def _mushroom_files():
    rig = Skeleton()
    for mushroom in things("ActivityGarbage"):
        scene = Iso().shadow(0, 0, 66)
        for x, y, scale in ((0, 0, 1), (-42, 14, 0.42), (38, 18, 0.3)):
            with scene.at(x, y, scale):
                scene.trunk(0, 0, 80, 15, p.CREAM).path("M-66,-72 C-64,-156 64,-156 66,-72 Q0,-48 -66,-72 Z", lit(mushroom.tint or p.RED))
                for u, v, radius in ((-36, -90, 10), (0, -114, 12), (34, -88, 11), (-2, -78, 7)):
                    scene.circle(u, v, radius, p.CREAM, stroke=None)
        picture = scene.picture()
        yield f"{mushroom.name}_1_SW.png", picture
        yield _map.icon(mushroom, picture)
        yield placement(mushroom, assetposinfo=_map.offsets(mushroom, picture))
        _add_clearing(rig, mushroom, picture, falls=True)
    yield from rig.files("MushroomTree")
