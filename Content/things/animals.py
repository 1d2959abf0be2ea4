"""The animals of the pens, the pets and the zoo animals. Each stands with its feet on its skeleton's origin."""

from art import Canvas, Iso, Skeleton, emoji, lit, motion, palette as p
from builder.catalogue import things
from things import _map

# name: (size, product)
_PEN_ANIMALS = {"Chick": (62, "🥚"), "Cow": (112, "🥛"), "Duck": (64, "🪶"), "Sheep": (90, "🧶"), "Bee": (52, "🍯")}
_SIZES = {"pet": 80, "dog": 86, "pig": 92, "rabbit": 70, "alpaca": 116, "horse": 136}
_RAINBOW = (p.RED, p.ORANGE, p.GOLD, p.LEAF, p.BLUE, p.PURPLE)
_ZOO_TYPES = ("pig", "rabbit", "alpaca", "horse")
_AGES = {"Big_": 1, "Little_": 0.72}


def build():
    for animal in things("Animal"):
        if animal.name in _PEN_ANIMALS:
            figure = _figure(animal, _PEN_ANIMALS[animal.name][0])
            yield from _pen_animal(figure, _PEN_ANIMALS[animal.name][1], flies=animal.name == "Bee").files(animal.name)
        else:
            figure = _figure(animal, _SIZES[animal.type])
            yield from _roamer(figure, {"": 1} if animal.type in ("pet", "dog") else _AGES).files(animal.name)
        yield _map.icon(animal, _figure(animal, _map.ICON_SIZE))
        if animal.type in _ZOO_TYPES:
            yield f"{animal.id}_1.png", _figure(animal, _map.ICON_SIZE).fit(_map.ICON_SIZE, margin=20)
    yield from _roamer(_unicorn(136), _AGES).files("Unicorn")
    yield from _dream_horse(_unicorn(200)).files("RainbowHorseUI")


def _figure(animal, size):
    """Facing left."""
    if animal.emoji in _WHOLE_BODIES:
        return _WHOLE_BODIES[animal.emoji](size)
    figure = emoji(animal.emoji, size, standing=True)
    if animal.tint:
        figure = figure.dyed(animal.tint, 2.1 if animal.type == "horse" else 1.25)
    return figure.outlined(p.INK, 1.5)


def _unicorn(size):
    horse = Canvas()
    with horse.at(0, 0, size / 136):
        horse.place(emoji("🐎", 136, standing=True).dyed("#f6f0ff", 2.6).outlined(p.INK, 1.5))
        for index, colour in enumerate(_RAINBOW):
            horse.rod(f"M{-32 + 4 * index},{-112 + 6 * index} Q{-20 + 4 * index},{-118 + 6 * index} {-12 + 4 * index},{-108 + 6 * index}", colour, 5)
        horse.polygon([(-52, -106), (-44, -111), (-62, -134)], p.GOLD)
    return horse.picture()


def _dream_horse(horse):
    """The prize in the rainbow-horse dialog: with every helper it is less grey, and its rainbow two bands wider."""
    rig = Skeleton()
    for index, colour in enumerate(_RAINBOW):
        radius = 150 - 11 * index
        band = Canvas().rod(f"M{-radius},0 C{-radius},{-radius * 1.33} {radius},{-radius * 1.33} {radius},0", colour, 10)
        rig.part(f"band{index}", band.picture(), (0, -50), hidden=True)
    rig.part("cloud", Canvas().cloud([(x, y, 30) for x, y in ((-125, -32), (-85, -12), (-42, -6), (0, -4), (42, -6), (85, -12), (125, -32))], p.WHITE).picture())
    rig.part("horse", horse)
    for helpers, shade in enumerate(("#77778a", "#a4a4b4", "#d2d2dc", "#ffffff")):
        bands = motion.show(*(f"band{index}" for index in range(2 * helpers)))
        mood = motion.hop("horse", 14, 2) if helpers == 3 else motion.breathe("horse")
        rig.animate(f"RainbowHorseUI{helpers + 1}", 2, bands, mood, motion.hold("horse", colour=shade))
    return rig


def _hen(size):
    hen = Canvas()
    with hen.at(0, 0, size / 64):
        hen.rod("M-5,-12 L-5,-1 L-11,0 M6,-12 L6,-1 L0,0", p.ORANGE, 2).cloud([(-21, -58, 4), (-15, -61, 4.5), (-9, -58, 4)], p.RED)
        hen.polygon([(-25, -50), (-34, -45), (-25, -42)], p.ORANGE, width=1).ellipse(-25, -38, 3, 5, p.RED, width=1)
        hen.path("M-26,-46 C-26,-61 -5,-61 -4,-44 Q6,-34 18,-46 Q24,-56 27,-46 Q35,-46 30,-34 C28,-2 -30,0 -25,-34 Z", lit("#fffaf0"))
        hen.path("M-8,-30 Q6,-34 17,-30 C12,-14 -8,-14 -8,-30 Z", lit(p.SAND), width=1).circle(-18, -48, 2.2, p.INK, stroke=None)
    return hen.picture()


_WHOLE_BODIES = {"🐔": _hen, "🦄": _unicorn}  # these emoji show only a head


def _rig(figure):
    rig = Skeleton().part("all").part("shadow", Iso().shadow(0, 0, figure.width * 0.45).picture(), (0, -3), parent="all")
    rig.part("body", figure, parent="all")
    return rig.span(-figure.width / 2, -figure.origin[1] * 0.9, figure.width / 2, 0)


def _thought(character):
    return Canvas().circle(-12, 25, 4, p.WHITE).circle(0, 0, 21, p.WATER, stroke=p.WHITE, width=3).emoji(character, 0, 0, 29).picture()


def _pen_animal(figure, product, flies):
    above = (figure.width * 0.2, -figure.origin[1] - 4)
    rig = _rig(figure).part("product", _thought(product), above, hidden=True)
    hover = motion.wave("body", "y", -18, -28, 3) if flies else []
    grazing = motion.keys("body", "rotation", (0, 0), (0.2, -11), (0.3, -6), (0.4, -11), (0.5, -6), (0.6, -11), (0.8, 0))
    rig.animate("Hungry", 3, motion.wave("body", "scaleY", 0.8, 0.84), motion.hold("body", colour="#d2d2dc", rotation=-4))
    rig.animate("Grow", 3, grazing, hover).animate("Walk", 0.6, motion.walk("body"), hover)
    rig.animate("Harvest", 1.6, motion.breathe("body", 0.05), motion.hold("body", scaleX=1.1), motion.show("product"), motion.bob("product"), hover)
    return rig.animate("Harvesting", 0.7, motion.hop("body", 24), motion.toss("product", 0, 50, -30))


def _roamer(figure, ages):
    """Pets and zoo animals face right. An animal has each animation once an age, with the age's prefix."""
    rig = _rig(figure.mirrored())
    head = (figure.width * 0.3, -figure.origin[1] * 0.8)
    rig.part("hunger", _thought("🍽️"), (head[0], head[1] - 20), parent="all", hidden=True)
    snores = _map.stream(rig, "snore", emoji("💤", 22), head, 16, -36, "all", 1.2)
    hearts = _map.stream(rig, "heart", emoji("❤️", 20), head, 10, -50, "all", 1.2)
    lying = motion.wave("body", "scaleY", 0.7, 0.75)
    animations = {
        "Walk": (0.7, motion.walk("body")),
        "Run": (0.4, motion.walk("body", 12, 8, 1)),
        "Eat": (3, motion.wave("body", "rotation", 4, 15, 6)),
        "Sleep": (3, lying + snores),
        "Idle": (2.4, motion.breathe("body", times=2)),
        "Idle_1": (1.6, motion.breathe("body")),
        "Idle_2": (1.2, motion.hop("body", 12, 2)),
        "Idle_3": (1.6, motion.wave("body", "rotation", 0, 10, 2)),
        "Idle_4": (1.2, motion.shake("body")),
        "Hungry": (2, motion.breathe("body") + motion.show("hunger")),
        "Hungry_Lie": (3, lying + motion.show("hunger")),
        "Hungry_Walk": (1.2, motion.walk("body", 2, 3) + motion.show("hunger")),
        "Born": (1.5, motion.pop("body") + hearts),
        "Caress": (1.5, motion.sway("body", 6, 3) + hearts),
        "Mating": (1.5, motion.hop("body", 14, 3) + hearts),
    }
    for prefix, scale in ages.items():
        for name, (seconds, moves) in animations.items():
            rig.animate(prefix + name, seconds, motion.hold("all", scale=scale), moves)
    if "Little_" in ages:  # as an event's prize it is a building, whose view puts it at the bottom corner of 2 x 2 cells
        rig.animate("Little_Lie", 3, motion.hold("all", y=-90), lying, hearts)
        # The game names no age for an alpaca that is dragged out of the shop.
        seconds, moves = animations["Idle"]
        rig.animate("Idle", seconds, motion.hold("all", scale=ages["Little_"]), moves)
    return rig
