"""The tutorials' lessons: a hand shows one gesture on a patch of the farm, whose bottom middle is the origin."""

from typing import NamedTuple

from art import Canvas, Gradient, Iso, Picture, Skeleton, emoji, lit, motion, palette as p
from things import animals, crops, goods, pens, workshops

_WIDTH, _HEIGHT = 740, 380
_SECONDS = 4  # the dialog can be closed after one play, so a lesson must be short
_FIELDS = [(-110, -222), (-14, -174), (82, -126)]
_PEN = (70, -170)
_ANIMALS = [(-50, -150), (70, -116), (180, -150)]
_SCHEMATIC_STRETCH = (1.48, 1.58)  # its dialog's


class Change(NamedTuple):
    """What the hand's passing turns a spot from and into, and what flies up from it."""

    at: tuple
    before: Picture | None = None
    after: Picture | None = None
    prize: Picture | None = None


def build():
    land, sprouts, ripe = (_drawn(crops, name) for name in ("CropLand_1_SW", "Wheat_0", "Wheat_2"))
    sickle, wheat, feed, egg, basket, bread, zoo_feed = (
        _drawn(goods, name).anchored() for name in ("220001_harvest", 320001, 333006, 100003, "210001_harvest", 334005, 333013))
    pen = Canvas().place(_drawn(pens, "Chick_House_basemc")).place(_drawn(pens, "Chick_House_frontmc")).picture()
    bakery = _drawn(workshops, 230013).anchored().scaled(2.8)
    hen = _drawn(animals, 10002).fit(80).anchored(0.5, 0.95)
    pig = emoji("🐖", 120, standing=True).outlined(p.INK, 1.5)

    fields, in_pen = [(land, at) for at in _FIELDS], [(pen.scaled(0.85), _PEN)]
    lessons = {
        "TutorialHarvest": _tool_lesson(sickle, fields, [Change(at, ripe, None, wheat) for at in _FIELDS]),
        "TutorialFarmPlant": _tool_lesson(wheat, fields, [Change(at, None, sprouts) for at in _FIELDS]),
        "TutorialBuyChickhouse": _shop_lesson(pen.fit(104).anchored(), [], Change((90, -210), None, pen.scaled(0.75))),
        "TutorialBuyChick": _shop_lesson(hen.anchored(), [(pen.scaled(0.75), (90, -210))], Change((100, -170), None, hen)),
        "TutorialChickFeed": _tool_lesson(feed, in_pen, [Change(at, hen, _with(hen, "🥣"), emoji("❤️", 50)) for at in _ANIMALS]),
        "TutorialHarvestChick": _tool_lesson(basket, in_pen, [Change(at, _with(hen, "🥚"), hen, egg) for at in _ANIMALS]),
        "TutorialWorkshopAdd": _tool_lesson(bread, [(bakery, (40, -190))], [Change((50, -160), prize=bread)]),
        "TutorialPigFeed": _tool_lesson(zoo_feed, [], [Change((50, -120), pig, _with(pig, "🥣"), emoji("❤️", 60))]),
        "Tutorial_FarmSchematic": _cycle(wheat, *(Canvas().place(land).place(crop).picture() for crop in (sprouts, ripe))),
        "Tutorial_Click": _click(),
    }
    for name, (rig, seconds, moves) in lessons.items():
        yield from rig.animate(name, seconds, moves).files(name)


def _drawn(module, name):
    """The picture that the farm itself shows under that name."""
    return next(picture for file, picture in module.build() if file == f"{name}.png")


def _with(animal, character):
    return Canvas().place(animal).emoji(character, -animal.width * 0.45, 8, 34, standing=True).picture()


def _meadow(scenery=()):
    meadow = Iso().rect(-_WIDTH / 2, -_HEIGHT, _WIDTH, _HEIGHT, Gradient(p.LIME, p.GRASS), 20, width=3)
    for index, (x, y) in enumerate([(-330, -330), (300, -330), (335, -290), (320, -40), (255, -28), (-320, -60), (-20, -340)]):
        with meadow.at(x, y, 1.5):
            meadow.flower(0, 0, p.WHITE if index % 4 else p.PINK) if index % 2 == 0 else meadow.tuft(0, 0)
    for picture, at in scenery:
        meadow.place(picture, *at)
    return meadow.picture()


def _hand():
    return emoji("👆", 96).outlined(p.INK, 2).anchored(0.42, 0.06)


def _ring():
    return Canvas().circle(0, 0, 40, None, stroke=p.WHITE, width=7).picture()


def _shown(part, start, end):
    return motion.keys(part, "alpha", (0, 0), (start, 0), (start + 0.03, 1), (end, 1), (min(end + 0.03, 1), 0))


def _ripple(part, start, end):
    return motion.during(start, end, motion.keys(part, "scale", (0, 0.2), (1, 1.4)) + motion.keys(part, "alpha", (0, 0), (0.2, 1), (1, 0)))


def _tool_lesson(tool, scenery, changes):
    """A tap calls the tool up, and it is dragged over the spots."""
    tap = (changes[0].at[0], changes[0].at[1] - 16)
    source = (-250, -280)
    button = Canvas().circle(0, 0, 60, lit(p.CREAM), stroke=p.WOOD, width=4).place(tool).picture()
    rig, seconds, moves = _drag(tool, button, source, scenery, changes, [(0, (tap[0] + 70, tap[1] + 50)), (0.1, tap), (0.2, tap)])
    rig.part("ring", _ring(), tap, hidden=True)
    return rig, seconds, moves + _ripple("ring", 0.1, 0.24) + _shown("source", 0.15, 0.42)


def _shop_lesson(thing, scenery, change):
    """The thing is pulled up out of the shop."""
    source = (-190, -84)
    shelf = Canvas().rect(-160, -72, 250, 144, lit(p.TIMBER), 18, width=3).circle(-108, 0, 40, lit(p.ORANGE), width=3).emoji("🛒", -108, 0, 50)
    shelf.rect(-58, -60, 128, 120, p.CREAM, 14, width=2).place(thing, 6, 0)
    return _drag(thing, shelf.picture(), source, scenery, [change], [(0, (-60, -130)), (0.1, (-60, -130))])


def _drag(thing, source_picture, source, scenery, changes, opening):
    """After the `opening` keys the hand takes the thing from its source and carries it along the changes."""
    rig, moves = Skeleton().part("meadow", _meadow(scenery)), []
    arrivals = [0.62 + 0.09 * index for index in range(len(changes))]
    for index, (change, arrival) in enumerate(zip(changes, arrivals)):
        if change.before:
            rig.part(f"before{index}", change.before, change.at)
            moves += motion.keys(f"before{index}", "alpha", (0, 1), (arrival, 1), (arrival + 0.03, 0))
        if change.after:
            rig.part(f"after{index}", change.after, change.at, hidden=True)
            moves += motion.keys(f"after{index}", "alpha", (0, 0), (arrival - 0.02, 0), (arrival + 0.01, 1))
            moves += motion.during(arrival, arrival + 0.12, motion.bounce(f"after{index}"))
    for index, (change, arrival) in enumerate(zip(changes, arrivals)):
        if change.prize:
            rig.part(f"prize{index}", change.prize.fit(60).anchored(), (change.at[0], change.at[1] - 50), hidden=True)
            moves += motion.during(arrival, arrival + 0.19, motion.move(f"prize{index}", 0, -70))
            moves += _shown(f"prize{index}", arrival, arrival + 0.16)

    path = [*opening, (0.36, source), (0.44, source), *((arrival, (change.at[0], change.at[1] - 16)) for change, arrival in zip(changes, arrivals))]
    rig.part("source", source_picture, source).part("finger").part("thing", thing, parent="finger", hidden=True)
    rig.part("hand", _hand(), (0, 12), parent="finger")
    for side, channel in enumerate("xy"):
        moves += motion.keys("finger", channel, *((time, place[side]) for time, place in path))
    return rig, _SECONDS, moves + _shown("thing", 0.39, arrivals[-1] + 0.02) + _shown("hand", 0.001, arrivals[-1] + 0.1)


def _cycle(seed, young, ripe):
    """One seed becomes two."""
    def card(*stamps):
        tile = Canvas().rect(-98, -120, 196, 240, p.CREAM, 18, stroke=p.WOOD, width=3)
        for picture, x, y, scale in stamps:
            tile.place(picture, x, y, scale)
        return tile

    cards = [card((seed, 0, -62, 0.8), (young, 0, 20, 0.9)).text(0, 90, "-1", 40, p.BRICK),
             card((emoji("⏳", 70), 0, -70, 1), (ripe, 0, 30, 0.9)),
             card((seed, -38, -20, 1), (seed, 38, -20, 1)).text(0, 82, "+2", 54, p.PINE)]
    arrow = Canvas().polygon([(-16, -10), (2, -10), (2, -22), (22, 0), (2, 22), (2, 10), (-16, 10)], lit(p.GOLD), width=3).picture()
    rig = Skeleton().part("all").part("meadow", _meadow(), parent="all")
    moves = motion.hold("all", scaleX=1 / _SCHEMATIC_STRETCH[0], scaleY=1 / _SCHEMATIC_STRETCH[1])
    for index, tile in enumerate(cards):
        rig.part(f"card{index}", tile.picture(), (250 * (index - 1), -190), parent="all")
        moves += motion.during(index / 3, (index + 1) / 3, motion.pulse(f"card{index}", 0.07))
        if index:
            rig.part(f"arrow{index}", arrow, (250 * index - 378, -190), parent="all")
    return rig, 3, moves


def _click():
    rig = Skeleton().part("ring", _ring(), hidden=True).part("hand", _hand())
    return rig, 1, motion.wave("hand", "y", 26, 0) + _ripple("ring", 0.45, 1)
