"""The icons of all items, and of the tools that the menu offers."""

import math

from art import Canvas, Glow, Iso, darker, emoji, lighter, lit, palette as p
from builder.catalogue import things
from things._map import likeness, sparkle

SIZE = 96
_FEED_SACKS = {"ChickenFeed": p.STRAW, "CowFeed": p.LIME, "DuckFeed": p.SKY, "SheepFeed": p.PINK, "ZooFeed": p.ORANGE,
               "PetFood": p.TEAL}
_PLAIN_TOOLS = {"210001_harvest": "🧺", "210001_horn": "📣", "horn": "📣", "thief_Harvest": "🧤", "catchHand": "🖐️",
                "animalMateing": "💞", "energyBg": "⚡", "dec_recover": "📦"}


def build():
    for item in things("Item"):
        if item.emoji:
            yield f"{item.id}.png", _sticker(drawing(item))
    for name, character in _PLAIN_TOOLS.items():
        yield f"{name}.png", _sticker(emoji(character, SIZE))
    yield "220001_harvest.png", _sticker(_sickle())
    yield "whistle.png", _sticker(_whistle())
    yield "animalCaress.png", _sticker(_brush())
    yield "animalCaress_bg.png", Canvas().place(_sticker(_brush()), opacity=0.3).picture()
    yield "refreshBtn.png", _sticker(_turn_arrow())
    for name, colour in (("210001_relive", p.CREAM), ("210001_relive_spe", p.GOLD), ("MushroomTree_relive", p.CREAM)):
        yield f"{name}.png", _sticker(_help_sign(colour))
    for pen in things("Building", "pasture"):
        if pen.name in _PEN_TOOLS:
            yield f"{pen.harvest_tool}.png", _sticker(_PEN_TOOLS[pen.name]())
    yield "340000.png", Canvas().circle(0, 0, 44, Glow(p.CREAM, 0.2)).star(0, 0, 46, Glow(p.WHITE, 0.3), 8, 0.3).picture()


def drawing(item):
    if item.name in _FEED_SACKS:
        return Iso().sack(0, 0, _FEED_SACKS[item.name], 2.6).circle(0, -24, 25, p.CREAM).emoji(item.emoji, 0, -24, 36).picture()
    if item.name.endswith("Bar"):
        return _bars(item.tint)
    if item.name.endswith("Ore"):
        return _ore(item.tint)
    return _OWN_DRAWINGS[item.name]() if item.name in _OWN_DRAWINGS else likeness(item, SIZE)


def _sticker(picture):
    """A thin dark rim keeps an icon readable on grass and on paper alike."""
    return picture.fit(SIZE - 6).outlined(p.INK, 1.3)


def _bars(colour):
    pile = Iso()
    for y, z in ((-15, 0), (15, 0), (0, 18)):
        pile.box(0, y, 62, 26, 18, colour, z, top=lighter(colour, 0.45))
    return pile.place(sparkle(), -18, -44).picture()


def _ore(colour):
    rock = Iso().rock(0, 0, 44, p.SLATE)
    for x, y, size in ((-20, -14, 12), (4, -34, 13), (20, -4, 11), (-4, 4, 8)):
        rock.star(x, y, size, lit(lighter(colour, 0.15)), 3, 0.85)
    return rock.picture()


def _jug(content, emblem):
    jug = Canvas().rod("M20,-52 C48,-54 46,-16 24,-16", p.SKY, 6)
    jug.path("M-30,-72 L20,-68 C14,-50 34,-34 26,0 Q0,8 -26,0 C-34,-34 -14,-50 -30,-72 Z", lit(content, across=True))
    return jug.ellipse(-4, -69, 24, 5, lighter(content, 0.4)).circle(0, -24, 16, p.CREAM).emoji(emblem, 0, -24, 23).picture()


def _corn_bread():
    """A round of corn bread, cut into wedges, with butter melting on it and a cob beside it. Its outline, its cuts and
    the cob must read even when the menu greys the recipe that comes next: a plain slab is then a grey block."""
    crust, crumb = "#c98a2e", "#f5cd63"
    bread = Canvas().ellipse(0, 10, 46, 22, lit(crust, across=True)).rect(-46, -8, 92, 18, lit(crust, across=True), stroke=None)
    bread.ellipse(0, -8, 46, 22, crumb)
    for angle in (0, 60, 120):
        dx, dy = 46 * math.cos(math.radians(angle)), 22 * math.sin(math.radians(angle))
        bread.line([(-dx, -8 - dy), (dx, -8 + dy)], darker(crust, 0.15), 2.4)
    for x, y in ((-24, -12), (18, -20), (26, -4), (-10, 2), (-30, -2), (8, -26)):
        bread.ellipse(x, y, 2.6, 1.6, darker(crumb, 0.2), stroke=None)
    bread.path("M-12,-14 L4,-19 L16,-12 L0,-6 Z", "#fff3b0").path("M-12,-14 L0,-6 L0,-1 L-12,-9 Z", "#f2dc7a")
    return Canvas().place(bread.picture()).place(emoji("🌽", 56), 34, 14, rotation=-25).picture()


def _sugar():
    cubes = Iso()
    for x, y, z in ((-17, -6, 0), (19, -12, 0), (4, 26, 0), (0, 0, 28)):
        cubes.box(x, y, 30, 30, 28, "#eef3fb", z, top=p.WHITE)
    return cubes.picture()


def cocoa_pod():
    pod = Canvas().rod("M0,-44 L4,-54", p.PINE, 4).path("M0,-46 C34,-30 30,26 0,48 C-30,26 -34,-30 0,-46 Z", lit("#d9822b", True))
    pod.line("M0,-44 Q-20,0 0,46 M0,-44 Q20,0 0,46 M0,-44 L0,46", p.BARK, 2)
    return Canvas().place(pod.picture(), rotation=25).picture()


def _cane():
    bundle = Canvas()
    for angle in (10, 44, 27):
        with bundle.at(0, 0, rotation=angle):
            bundle.path("M0,-32 Q-20,-46 -14,-62 Q-2,-52 0,-32 Q2,-56 16,-60 Q16,-42 0,-32 Z", lit(p.LEAF))
            for y in range(-34, 40, 20):
                bundle.rect(-7, y, 14, 20, lit("#c9c85a", across=True), 4)
    return bundle.picture()


def _net():
    net = Canvas().rod([(-44, 48), (0, 4)], p.WOOD, 6).circle(18, -16, 28, p.WHITE, opacity=0.8)
    net.line("M6,-41 L6,9 M18,-44 L18,12 M30,-41 L30,9 M-7,-28 L43,-28 M-10,-16 L46,-16 M-7,-4 L43,-4", p.SLATE, 1.5)
    return net.circle(18, -16, 28, None, stroke=p.RED, width=6).picture()


def _sickle():
    blade = Canvas().path("M-16,14 C-52,-30 6,-66 44,-26 C8,-44 -26,-24 -6,10 Z", lit("#dfe9f2"))
    return blade.rod([(-10, 14), (8, 46)], p.WOOD, 11).picture()


def _brush():
    brush = Canvas().rect(-38, 0, 76, 24, p.CREAM, 3).line(" ".join(f"M{x},4 L{x},22" for x in range(-30, 31, 10)), p.TIMBER)
    return brush.rect(-44, -18, 88, 22, lit(p.WOOD), 10).rod("M-20,-16 Q0,-46 20,-16", p.RED, 7).picture()


def _whistle():
    whistle = Canvas().circle(38, -16, 9, None, stroke=p.RED, width=4)
    return whistle.path("M-46,-22 L12,-22 C52,-22 48,34 12,34 C-8,34 -16,16 -16,0 L-46,-4 Z", lit(p.GOLD)).rect(-10, -22, 13, 9, p.INK).picture()


def _turn_arrow():
    button = Canvas().circle(0, 0, 44, lit(p.BLUE)).line("M22,12 C8,36 -28,24 -25,-2 C-22,-26 6,-30 17,-16", p.WHITE, 9)
    return button.polygon([(29, -2), (29, -28), (5, -7)], p.WHITE, stroke=None).picture()


def _help_sign(colour):
    sign = Canvas().rod([(0, 0), (0, 52)], p.WOOD, 8).rect(-36, -38, 72, 58, p.WOOD, 8).rect(-30, -32, 60, 46, colour, 5, stroke=None)
    return sign.text(0, -8, "!", 52, p.RED, p.RED, 2).picture()


def _pail():
    pail = Iso().rod("M-36,-56 C-36,-108 36,-108 36,-56", p.SLATE, 3).cylinder(0, 0, 19, 56, p.STEEL, 0, p.WHITE, 26, (16, 42))
    return pail.picture()


def _basket_of(character):
    return Canvas().emoji("🧺", 0, 0, SIZE).emoji(character, 22, 18, 52).picture()


_OWN_DRAWINGS = {"Cream": lambda: _jug(p.WHITE, "🐄"), "Syrup": lambda: _jug("#d98a2b", "🎋"), "Sugar": _sugar,
                 "Cocoa": cocoa_pod, "Net": _net, "Sugarcane": _cane, "CoffeeBean": lambda: emoji("🫘").dyed(p.WOOD, 2.6),
                 "Nectar": lambda: _jug(darker(p.PINK, 0.05), "🌼"), "CornBread": _corn_bread}
_PEN_TOOLS = {"CowHouse": _pail, "SheepHouse": lambda: emoji("✂️"), "DuckHouse": lambda: _basket_of("🪶"),
              "BeeHouse": lambda: _basket_of("🍯")}
