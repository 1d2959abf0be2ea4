"""The built-in portraits, of the size of the default one: the player's own faces are drawn as the map draws its people."""

from art import Canvas, lit, palette
from skeletons.visitors import Outfit, face, likeness

# Shirt, trousers, hair and hat; the tile's colour.
_PORTRAITS = {
    "portrait_1": (Outfit(palette.LIME, palette.BLUE, "#8a4b2a", palette.STRAW, girl=True), palette.SKY),
    "portrait_2": (Outfit(palette.BLUE, palette.BARK, "#5b3a1e", palette.STRAW), palette.LIME),
    "portrait_3": (Outfit(palette.PINK, palette.PURPLE, "#f2c35b", palette.PINK, girl=True), palette.PINK),
    "portrait_4": (Outfit(palette.ORANGE, palette.BLUE, palette.INK, palette.RED), palette.WATER),
    "portrait_5": (Outfit(palette.PURPLE, palette.SLATE, palette.STONE, palette.CREAM, girl=True), palette.PURPLE),
    "portrait_6": (Outfit(palette.RED, palette.BARK, "#7a4a24", palette.WOOD), palette.ORANGE),
    "portrait_7": (Outfit(palette.TEAL, palette.WOOD, "#b5651d", palette.GOLD), palette.STRAW),
}


def build():
    for name, (outfit, colour) in _PORTRAITS.items():
        yield f"{name}.png", _tile(colour).place(likeness(outfit).fit(80), 45, 50).picture()
    yield "npc_head_img.png", bush()


def bush():
    """The neighbour, drawn as on his walks across the farm."""
    return _tile(palette.GRASS).place(face("Bush").fit(80), 45, 50).picture()


def _tile(colour):
    return Canvas(90, 90).rect(1, 1, 88, 88, lit(colour), radius=12)
