"""The field, every crop at its three stages, and the harvest. layouts/crops.py puts the stages on the field."""

import random

from art import CELL, Gradient, Iso, Skeleton, darker, lit, motion, palette as p, project
from builder.catalogue import placement, things
from things import _map
from things.goods import drawing

SHEET = "Crops"
# Stage pictures are all this large, with the middle of the field at this pixel.
FRAME = (200, 170, (100, 120))


def build():
    land = _land()
    yield "CropLand_1_SW.png", land
    for field in things("Building", "farmland"):
        yield placement(field, assetposinfo=_map.offsets(field, land))
        yield _map.icon(field, land)

    harvest = Skeleton(offset=(-7, -62))
    for crop in things("Item", "crop"):
        if crop.name in PLANTS:
            stages = [_planted(crop, stage) for stage in range(3)]
            yield from ((f"{crop.name}_{stage}.png", picture.framed(*FRAME)) for stage, picture in enumerate(stages))
            harvest.part(crop.name, stages[2], hidden=True)
            pulled = motion.keys(crop.name, "scaleY", (0, 1), (0.2, 1.25), (0.45, 0.2)) + motion.keys(crop.name, "alpha", (0.2, 1), (0.45, 0))
            harvest.animate(crop.name, 0.6, pulled, _map.burst(harvest, f"{crop.name}Yield", drawing(crop).fit(46).anchored(), (0, -24), 55, 80, 3))
    yield from harvest.files("CropHarvest")


def _land():
    land = Iso().ground(0, 0, CELL - 3, CELL - 3, darker(p.SOIL, 0.12), 9)
    for y in (-30, 0, 30):
        land.ground(0, y, 84, 22, Gradient("#b47a48", p.SOIL), 10, z=2, stroke=darker(p.SOIL, 0.25), width=1)
    return land.picture().framed(2 * CELL, CELL, (CELL, CELL / 2))


def _planted(crop, stage):
    plant, per_row = PLANTS[crop.name]
    field, dice = Iso(), random.Random(crop.name)
    spots = [(-32 + 64 * i / (per_row - 1), y) for y in (-30, 0, 30) for i in range(per_row)]
    for x, y in sorted(spots, key=sum):
        with field.at(*project(x, y, 2), (0.7 if stage == 1 else 1) * dice.uniform(0.92, 1.06), dice.uniform(-5, 5)):
            if stage == 0:
                _leaves(field, 12, p.LIME, (-50, 50))
            else:
                plant(field, crop.emoji if stage == 2 else None)
    return field.picture()


# A plant stands at (0, 0) and shows its produce, an emoji, once it is ripe.

def _leaves(field, length, colour, angles, y=0, slim=0.42):
    for angle in angles:
        with field.at(0, y, rotation=angle):
            field.path(f"M0,0 Q{-length * slim:.1f},{-length * 0.6:.1f} 0,{-length} Q{length * slim:.1f},{-length * 0.6:.1f} 0,0 Z",
                       lit(colour), width=1)


def _wheat(field, ripe):
    colour = p.STRAW if ripe else p.GRASS
    for angle in (-17, 17, 0):
        with field.at(0, 0, rotation=angle):
            field.line([(0, 0), (0, -30)], darker(colour, 0.2), 2)
            for y in (-41, -35, -29, -23):
                _leaves(field, 10, colour, (-30, 30), y, 0.5)


def _corn(field, ripe):
    field.rod([(0, 0), (0, -58)], p.LEAF, 3)
    for y, length in ((-6, 28), (-24, 28), (-42, 22)):
        _leaves(field, length, p.LEAF, (-52, 52), y, 0.26)
    if ripe:
        _leaves(field, 14, p.STRAW, (-30, 0, 30), -56, 0.2)
        field.emoji(ripe, 5, -33, 30)


def _cane(field, ripe):
    for x, top in ((-6, -48), (6, -58)):
        field.rod([(x, 0), (x, top)], "#c9c85a" if ripe else p.GRASS, 5)
        field.line(" ".join(f"M{x - 3},{y} L{x + 3},{y}" for y in range(-10, top, -12)), p.BARK, 1.3)
        with field.at(x, top):
            _leaves(field, 22, p.LEAF, (-65, -15, 50), slim=0.2)


def _sunflower(field, ripe):
    field.rod([(0, 0), (0, -48)], p.LEAF, 2.5)
    _leaves(field, 20, p.LEAF, (-60, 60), -14)
    if ripe:
        field.star(0, -52, 18, p.GOLD, 12, 0.66, width=1)
    field.circle(0, -52, 8, lit(p.BARK if ripe else p.LIME), width=1)


def _carrot(field, ripe):
    if ripe:
        field.path("M-6,2 L-8,-11 Q0,-19 8,-11 L6,2 Q0,5 -6,2 Z", lit(p.ORANGE, True), width=1)
    _leaves(field, 26, p.LEAF, (-36, 36, -12, 14), -14 if ripe else 0, 0.25)


def _bush(fruits, size, tall=30, colour=p.LEAF):
    def plant(field, ripe):
        _leaves(field, tall, darker(colour, 0.1), (-66, 66, -22, 22))
        _leaves(field, tall * 0.8, colour, (-42, 42, 0))
        for x, y in fruits if ripe else ():
            field.emoji(ripe, x, y, size)
    return plant


def _staked(field, ripe):
    field.rod([(0, 0), (0, -52)], p.TIMBER, 2)
    for y in (-4, -18, -32):
        _leaves(field, 19, p.LEAF, (-58, 58), y, 0.55)
    for x, y in ((-7, -16), (7, -34)) if ripe else ():
        field.emoji(ripe, x, y, 20)


def _melon(field, ripe):
    _leaves(field, 27, p.LEAF, (-85, 85, -45, 45, 0), slim=0.55)
    if ripe:
        field.ellipse(0, -8, 19, 14, lit(p.GRASS)).line("M-18,-8 Q0,-24 18,-8 M-18,-8 Q0,-10 18,-8 M-18,-8 Q0,8 18,-8", "#23703f", 3)


# name: (plant, plants in a row)
PLANTS = {
    "Wheat": (_wheat, 5), "Corn": (_corn, 3), "Carrot": (_carrot, 4), "Bean": (_staked, 3), "Sugarcane": (_cane, 3),
    "Potato": (_bush([(-8, -4), (8, -2)], 19), 3), "Sunflower": (_sunflower, 3), "Tomato": (_staked, 3),
    "Strawberry": (_bush([(-10, -8), (9, -12)], 19, 26, p.PINE), 3), "Lettuce": (_bush([(0, -15)], 34, 22, p.LIME), 3),
    "Chili": (_bush([(-9, -18), (9, -14)], 22, 38, p.PINE), 3), "Watermelon": (_melon, 2),
}
