"""The built-in portraits, of the size of the default one."""

from art import Canvas, lit, palette
from skeletons.visitors import face

_PORTRAITS = {
    "portrait_1": ("👩‍🌾", palette.SKY),
    "portrait_2": ("👨‍🌾", palette.LIME),
    "portrait_3": ("👧", palette.PINK),
    "portrait_4": ("👦", palette.WATER),
    "portrait_5": ("👵", palette.PURPLE),
    "portrait_6": ("🤠", palette.ORANGE),
    "portrait_7": ("🧑‍🌾", palette.STRAW),
}


def build():
    for name, (character, colour) in _PORTRAITS.items():
        yield f"{name}.png", _tile(colour).emoji(character, 45, 48, 78).picture()
    yield "npc_head_img.png", bush()


def bush():
    """The neighbour, drawn as on his walks across the farm."""
    return _tile(palette.GRASS).place(face("Bush").fit(80), 45, 50).picture()


def _tile(colour):
    return Canvas(90, 90).rect(1, 1, 88, 88, lit(colour), radius=12)
