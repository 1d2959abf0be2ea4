"""The built-in portraits, of the size of the default one."""

from art import Canvas, lit, palette

_PORTRAITS = {
    "portrait_1": ("👩‍🌾", palette.SKY),
    "portrait_2": ("👨‍🌾", palette.LIME),
    "portrait_3": ("👧", palette.PINK),
    "portrait_4": ("👦", palette.WATER),
    "portrait_5": ("👵", palette.PURPLE),
    "portrait_6": ("🤠", palette.ORANGE),
    "portrait_7": ("🧑‍🌾", palette.STRAW),
    "npc_head_img": ("🧔", palette.GRASS),
}


def build():
    for name, (face, colour) in _PORTRAITS.items():
        yield f"{name}.png", Canvas(90, 90).rect(1, 1, 88, 88, lit(colour), radius=12).emoji(face, 45, 48, 78).picture()
