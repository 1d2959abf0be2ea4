"""Where the map's views put pictures.

Things are drawn round the middle of their footprint. A view stands at the footprint's top corner, and the points here
are pixels from that corner, with y running down.
"""

from art import CELL, Canvas, Glow, Skeleton, emoji, motion, palette, project
from builder import raster

ICON_SIZE = 128


def middle(grid):
    return project(grid[0] * CELL / 2, grid[1] * CELL / 2)


def offsets(thing, picture):
    """The four numbers of "assetposinfo" that place a picture by its top left corner."""
    x, y = middle(thing.grid)
    return [picture.origin[0] - x, picture.origin[1] - y, 0, 0]


def rig_at_bottom(grid, right=0, up=0):
    """A skeleton for a view that puts its node at the footprint's bottom corner, or that far from it."""
    x, y = middle(grid)
    return Skeleton(offset=(-x - right, up - y))


def height(thing, picture):
    """From the footprint's bottom corner to the picture's top."""
    return middle(thing.grid)[1] + picture.origin[1]


def aligned(*pictures):
    """On sheets of one size with the origin midway across, so that a sprite can swap or mirror them in place."""
    half = round(max(max(each.origin[0], each.width - each.origin[0]) for each in pictures))
    above = round(max(each.origin[1] for each in pictures))
    below = round(max(each.height - each.origin[1] for each in pictures))
    return [each.framed(2 * half, above + below, (half, above)) for each in pictures]


def icon(thing, picture):
    """The picture that the shop and the rewards show."""
    return f"{thing.id}.png", picture.fit(ICON_SIZE, margin=2)


def loose(picture):
    """A file of its own, for a picture whose view asks whether the file exists."""
    return raster.png_bytes(raster.render(picture))


def likeness(thing, size, standing=False, character=None):
    """The record's emoji in the record's tint."""
    picture = emoji(character or thing.emoji, size, standing)
    return picture.dyed(thing.tint) if thing.tint else picture


def sparkle(size=12):
    return Canvas().circle(0, 0, size, Glow(palette.CREAM)).star(0, 0, size, palette.WHITE, 4, 0.28, stroke=None).picture()


def puff(size=14, colour=palette.WHITE):
    balls = ((-0.6, 0.2, 0.7), (0.6, 0.25, 0.65), (0, -0.2, 0.9))
    canvas = Canvas()
    for x, y, radius in balls:
        canvas.circle(x * size, y * size, radius * size, colour, stroke=None)
    return canvas.picture()


def stream(rig, name, picture, at, dx=14, dy=-70, parent="root", grow=1.6):
    """Adds three hidden copies of a picture, and returns the motion in which they drift off one after another."""
    drifting = []
    for index in range(3):
        rig.part(f"{name}{index}", None, at, parent=parent, hidden=True)
        drifting += motion.hold(f"{name}{index}", picture=rig.picture(name, picture))
        drifting += motion.drift(f"{name}{index}", dx, dy, index / 3, grow)
    return drifting


def burst(rig, name, picture, at, reach=80, height=70, count=5):
    """Adds hidden copies of a picture, and returns the motion in which they fly apart."""
    flying = []
    for index in range(count):
        side = 2 * index / (count - 1) - 1
        rig.part(f"{name}{index}", None, at, hidden=True)
        flying += motion.hold(f"{name}{index}", picture=rig.picture(name, picture))
        flying += motion.toss(f"{name}{index}", side * reach, height * (1 - 0.4 * (index % 2)), 25, side * 0.4)
    return flying
