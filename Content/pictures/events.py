"""The pictures of the activities in which all players take part."""

from art import Canvas, chrome, emoji
from art.chrome import GRAY, GREEN, PAPER, box, document
from skeletons.visitors import face

_TABS = {"Personal": "📣", "Invite": "🎯", "Global": "🌍", "GlobalPrevious": "🏆"}


def _tab(finish, sign, size=40):
    face = box(0, 0, 100, 56, 14, finish.edge), box(2.5, 2.5, 95, 51, 12, (finish.light, finish.base))
    return Canvas(100, 56).raw("".join(face)).emoji(sign, 50, 28, size).picture()


def _doubled(sign):
    """An emoji, or a picture, with "x2" over its corner."""
    canvas = Canvas(260, 240)
    canvas = canvas.emoji(sign, 120, 110, 190) if isinstance(sign, str) else canvas.place(sign.fit(190), 120, 110)
    return canvas.raw(chrome.lettering(200, 220, 84, "x2", "#ffe27a")).picture()


def build():
    for name, sign in _TABS.items():
        yield f"ge{name}TabSelect.png", _tab(chrome.ORANGE, sign)
        yield f"ge{name}TabUnselect.png", _tab(PAPER, sign)
        yield f"ge{name}TabDisabled.png", _tab(GRAY, sign, 26)

    yield "npcOrderDouble.png", _doubled(face("Girl"))  # the visitor who asks for goods
    yield "orderCarDouble.png", _doubled("🚚")
    yield "geInviteImg.png", emoji("💌", 84)
    yield "geTrainOrderImg.png", emoji("🚂", 84)
    yield "eventGlobe.png", emoji("🌍", 76)
    yield "eventClock.png", emoji("⏰", 34)
    yield "eventStar.png", emoji("⭐", 44)

    # The code stretches each bar by factors of its own.
    yield "promotionBar.png", chrome.bar_fill(543, 20, GREEN)
    yield "goalBar.png", chrome.bar_fill(731, 20, GREEN)
    yield "goalColumn.png", document(26, 400, box(0, 0, 26, 400, 12, (GREEN.light, GREEN.base)))
