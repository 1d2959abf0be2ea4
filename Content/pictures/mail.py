"""The pictures of the mail box, the thanks-letter book and the settings."""

from art import Canvas, chrome, emoji
from art.chrome import GRAY, GREEN, PAPER, PURPLE, RED, SAND, WOOD, box, document, shape, stroke

# The thanks-letter book's two pages are a quarter of these pictures, and only the book shows them.
LOOSE = {"ThkTopPage.png", "ThkTrailerPage.png"}

_FLAGS = {"en": "🇬🇧", "zh_tw": "繁", "zh_cn": "简", "de": "🇩🇪", "it": "🇮🇹", "ru": "🇷🇺", "nl": "🇳🇱", "pl": "🇵🇱",
          "pt": "🇵🇹", "th": "🇹🇭", "es": "🇪🇸", "fr": "🇫🇷"}  # fmt: skip
_BOXES = {"littlebox": (100, 0), "mediumbox": (120, 100), "bigbox": (140, 190), "hugebox": (160, 260)}


def _flag(sign):
    """The two Chinese scripts go by their names."""
    if len(sign) > 1:
        return emoji(sign, 96).fit(96, 72)
    plate = Canvas(96, 72).raw(box(2, 4, 92, 64, 10, (RED.light, RED.base)))
    return plate.text(48, 36, sign, 44, fill="#fff", font="WenQuanYi Micro Hei").picture()


def _switch(sign, is_on):
    face = Canvas(88, 88).circle(44, 44, 40, (GREEN if is_on else GRAY).base).emoji(sign, 44, 44, 50)
    return (face if is_on else face.raw(stroke("M18 70L70 18", RED.base, 8))).picture()


def _cover(*signs):
    cover = Canvas(380, 464).raw(box(0, 0, 380, 464, 18, WOOD.edge) + box(5, 5, 370, 454, 14, (PURPLE.light, PURPLE.dark)))
    for sign, y, size in signs:
        cover.emoji(sign, 190, y, size)
    return cover.picture()


def _envelope():
    yield "envelopeBack.png", document(330, 200, box(0, 0, 330, 200, 8, SAND.edge), box(3, 3, 324, 194, 6, SAND.dark))
    yield "envelopeFront.png", document(330, 200, shape("M2 4L165 110 328 4V198H2Z", (PAPER.light, PAPER.dark), SAND.edge))
    yield "envelopeFlap.png", document(330, 124, shape("M2 2H328L165 120Z", (PAPER.light, PAPER.base), SAND.edge), f'<circle cx="165" cy="98" r="18" fill="{RED.base}"/>')
    yield "envelopeFlapInside.png", document(330, 124, shape("M2 2H328L165 120Z", SAND.dark, SAND.edge))


def build():
    for name, sign in {"Messages": "👣", "Letters": "💌", "Friends": "🤝", "Gifts": "🎁"}.items():
        yield f"mail{name}.png", emoji(sign, 56)
    yield "mailBook.png", emoji("📕", 84)

    yield from _envelope()
    yield "thanksLetternoletter.png", emoji("📭", 180)
    yield "ThkTopPage.png", _cover(("💌", 200, 160), ("🎫", 326, 60))
    yield "ThkTrailerPage.png", _cover(("💐", 260, 170))
    for name, (size, hue) in _BOXES.items():
        yield f"{name}.png", emoji("🎁", size).recoloured(hue)

    for code, sign in _FLAGS.items():
        yield f"{code}.png", _flag(sign)
    for name, sign in (("music", "🎵"), ("voice", "🔊")):
        yield f"{name}Btn_normal.png", _switch(sign, True)
        yield f"{name}Btn_selected.png", _switch(sign, False)
    yield "settingFacebook.png", emoji("👥", 52)
    for channel in ("qihoo", "baidu91"):
        yield f"{channel}Bg.png", emoji("🎮", 52)
    yield "emailDlg.png", chrome.card(64, 44, radius=10)
