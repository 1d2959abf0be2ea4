"""The animal book, the circus and the rainbow-horse dialogs."""

from art import Canvas, emoji, lit
from art import palette as p

# The book's and the circus ring's pictures are half of the zoo's pictures; on the sheet every zoo dialog, the zoo
# house's among them, would decode them too.
LOOSE = {"animalBook.png", "circusRing.png"}

_BREEDS = {"pig": "🐖", "rabbit": "🐇", "horse": "🐎"}
_RARITIES = (p.LEAF, p.BLUE, p.PURPLE, p.GOLD)


def _book():
    book = Canvas(880, 510).rect(3, 3, 874, 504, lit(p.BRICK), 22, width=4)
    for left in (24, 440):
        book.rect(left, 22, 416, 474, p.SAND, 10).rect(left, 16, 416, 474, p.CREAM, 10)
    return book.rect(430, 17, 20, 472, p.WOOD, stroke=None, opacity=0.18).picture()


def _rays():
    rays = Canvas(230, 230)
    for index, colour in enumerate((p.RED, p.ORANGE, p.GOLD, p.LEAF, p.BLUE, p.PURPLE) * 2):
        with rays.at(115, 115, rotation=30 * index):
            rays.polygon([(0, 0), (-17, -110), (17, -110)], colour, stroke=None, opacity=0.6)
    return rays.picture()


def _ring():
    ring = Canvas(440, 300).rect(2, 2, 436, 296, "#43306b", 16)
    for stripe in range(8):
        left = 4 + 54 * stripe
        ring.path(f"M{left},4 L{left + 54},4 L{left + 54},36 Q{left + 27},68 {left},36 Z", p.WHITE if stripe % 2 else p.RED)
    ring.polygon([(190, 56), (250, 56), (350, 240), (90, 240)], p.CREAM, stroke=None, opacity=0.18)
    return ring.ellipse(220, 244, 170, 42, lit(p.RED)).ellipse(220, 238, 146, 30, lit(p.STRAW)).picture()


def _lamp(colour):
    return Canvas(44, 44).circle(22, 22, 19, lit(colour), width=3).picture()


def build():
    yield "animalBook.png", _book()
    yield "animalBookIcon.png", emoji("📖", 64)
    yield "Rainbow.png", _rays()
    for rarity, colour in enumerate(_RARITIES, 1):
        yield f"bookcellbg{rarity}.png", Canvas(140, 150).rect(3, 3, 134, 144, p.lighter(colour, 0.7), 14, stroke=colour, width=4).picture()
        for breed, character in _BREEDS.items():
            yield f"{breed}_empty{rarity}.png", emoji(character, 112).dyed(colour, 0.45).recoloured(saturation=0.35)
    for breed, character in _BREEDS.items():
        yield f"reward_{breed}.png", Canvas(128, 128).emoji("🎁", 60, 60, 104).emoji(character, 96, 98, 56).picture()
    for number, colour in ((1, p.SAND), (2, p.GOLD)):
        yield f"rewardbg{number}.png", Canvas(160, 160).circle(80, 80, 76, lit(colour), width=4).picture()

    yield "circusRing.png", _ring()
    yield "circusOwner.png", emoji("🤹", 120)
    yield "circusTent.png", emoji("🎪", 190)
    yield "circusRefresh.png", emoji("🔄", 96)
    yield "circusFreeBox.png", emoji("🎁", 56)
    yield "circusLampOff.png", _lamp(p.STONE)
    yield "circusLampOn.png", _lamp(p.GOLD)
    for name, colour in (("Circusbtn", p.ORANGE), ("Circusbtn2", p.GRASS)):
        yield f"{name}.png", Canvas(230, 68).rect(3, 3, 224, 62, lit(colour), 28, width=3).picture()

    yield "matingHeart.png", emoji("💖", 72)
    yield "horseHelperWanted.png", Canvas(85, 85).rect(2, 2, 81, 81, p.SAND, 12).emoji("❔", 42, 42, 52).picture()
    yield "bg_573_50.png", Canvas(573, 50).rect(2, 2, 569, 46, p.WHITE, 10, stroke=p.WOOD, width=3).picture()
