"""The small marks that float over things on the map."""

from art import Canvas, lit, palette as p

_BADGES = {"AchieveRewardIcon": "🏅", "TradeRewardIcon": "🪙", "TrainOrderHelpIcon": "❗"}


def build():
    arrow = [(32, 6), (68, 6), (68, 48), (90, 48), (50, 94), (10, 48), (32, 48)]
    yield "DownArrow.png", Canvas(100, 100).polygon(arrow, lit(p.GOLD), width=4).picture()
    for name, character in _BADGES.items():
        yield f"{name}.png", _bubble(90, 36).emoji(character, 45, 45, 50).picture()
    yield "NpcTip.png", _bubble(120, 48).picture()
    yield "OrderEmptyIcon.png", _note().line("M9,15 L21,21 M9,22 L21,28", p.TIMBER).picture()
    yield "OrderOkIcon.png", _note().line("M8,19 L13,28 L23,15", p.PINE, 4.5).picture()


def _bubble(size, radius):
    """Its round part is in the middle of the picture."""
    middle = size / 2
    bubble = Canvas(size, size).polygon([(middle - 14, middle + radius - 6), (middle + 14, middle + radius - 6), (middle, size - 1)], p.WOOD)
    return bubble.circle(middle, middle, radius, p.CREAM, stroke=p.WOOD, width=4)


def _note():
    """Slanted like the order board that it is pinned on."""
    return Canvas(30, 42).polygon([(3, 2), (27, 14), (27, 40), (3, 28)], p.WHITE, width=1).circle(15, 10, 2.6, p.RED, width=0.8)
