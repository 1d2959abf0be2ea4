"""The HUD's buttons and counters, and the icons of its notices."""

from art import Canvas, chrome, emoji, lit, palette as p
from art.chrome import BLUE, GREEN, ORANGE, PURPLE, RED, WOOD, box, document
from pictures import portraits

LOOSE = {"smokePuff.png"}

_OFFERS = {
    "FirstCharge": (RED, "💰"), "GiftBag": (PURPLE, "🎁"), "Like": (BLUE, "👍"), "Guide": (GREEN, "📣"), "Discount": (ORANGE, "💵"),
    "StoreCentre": (ORANGE, "👤"), "Ticket": (BLUE, "🎫"), "Special": (RED, "🏷️"), "Settings": (WOOD, "⚙️"),
}  # fmt: skip
_CORNERS = {"Shop": (ORANGE, "🛒"), "Friends": (BLUE, "👫"), "Home": (GREEN, "🏡")}


def build():
    for name, (finish, character) in _CORNERS.items():
        yield f"hud{name}.png", _medallion(112, finish, character)
    for name, (finish, character) in _OFFERS.items():
        yield f"hud{name}.png", _medallion(68, finish, character)
    yield "hudPlus.png", _plus(44)
    yield "hudPlusSmall.png", _plus(32)
    yield "hudPurse.png", document(66, 42, box(0, 0, 66, 42, 21, WOOD.edge), box(2, 2, 62, 38, 19, (WOOD.light, WOOD.base)),
                                   box(5, 5, 56, 32, 16, ("#5c3412", "#86552a")))  # fmt: skip
    yield "hudStar.png", _star(66)
    yield "hudBigStar.png", _star(170)
    yield "hudCoin.png", _sticker("🪙", 52)
    yield "hudCash.png", _sticker("💵", 54)
    yield "hudEnergy.png", _sticker("⚡", 42)
    yield "hudCharm.png", _sticker("💜", 42)
    yield "truckCoin.png", _sticker("🪙", 48)
    yield "seedStorage.png", _silo()
    yield "materialStorage.png", _barn()
    yield "trainStationIcon.png", _sticker("🚂", 96)
    yield "smokePuff.png", Canvas(64, 64).circle(32, 32, 30, p.WHITE, stroke=None, opacity=0.6).picture()
    yield "isFriendImg.png", portraits.bush()


def _medallion(side, finish, character):
    """A glossy disc in a wooden ring."""
    middle, ring = side / 2, side / 13
    face = Canvas(side, side + 4).circle(middle, middle + 4, middle - 1, "#000000", stroke=None, opacity=0.25)
    face.circle(middle, middle, middle - 2, lit(WOOD.light), stroke=WOOD.edge, width=3)
    face.circle(middle, middle, middle - 2 - ring, lit(finish.base), stroke=WOOD.edge, width=2)
    face.ellipse(middle, side * 0.28, side * 0.26, side * 0.14, p.WHITE, stroke=None, opacity=0.35)
    return face.place(emoji(character, round(side * 0.6)).outlined(p.WHITE, side / 56), middle, middle).picture()


def _plus(side):
    arm = side / 5
    return chrome.round_button(side, GREEN, chrome.emblem(f"M{-arm} 0H{arm}M0 {-arm}V{arm}", GREEN.edge, side / 8))


def _star(side):
    middle, centre_y = side / 2, side * 0.53
    star = Canvas(side, side).star(middle, centre_y, middle - 3, lit(p.GOLD), inner=0.62, stroke=ORANGE.edge, width=2 + side / 60)
    return star.star(middle, centre_y, middle * 0.68, lit(p.ORANGE), inner=0.66, stroke=None, opacity=0.55).picture()


def _sticker(character, side):
    return Canvas(side, side).place(emoji(character, side - 6).outlined(WOOD.edge, 1.5), side / 2, side / 2).picture()


def _silo():
    silo = Canvas(96, 96).rect(22, 34, 52, 58, lit(p.STEEL, across=True), 4, width=2.5)
    silo.path("M18,38 C18,-4 78,-4 78,38 Z", lit(p.RED), width=2.5)
    return silo.line("M23,52 L73,52 M23,80 L73,80", p.SLATE).circle(48, 66, 18, p.CREAM, stroke=p.WOOD).emoji("🌾", 48, 66, 28).picture()


def _barn():
    roof = [(6, 48), (18, 22), (48, 6), (78, 22), (90, 48)]
    barn = Canvas(96, 96).polygon([(12, 92), (12, 44), *roof[1:4], (84, 44), (84, 92)], lit(p.RED), width=2.5).rod(roof, p.CREAM, 5)
    barn.rect(30, 54, 36, 36, p.BRICK, stroke=p.CREAM, width=4).line("M31,55 L65,89 M65,55 L31,89", p.CREAM, 3.5)
    return barn.circle(48, 34, 7, p.STRAW, stroke=p.CREAM, width=3).picture()
