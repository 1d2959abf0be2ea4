"""Medals, and the toast that announces an achievement."""

from art import Canvas, chrome, emoji, lit, palette as p

_METALS = {"achievement1": "#d98a4a", "achievement2": "#c5d0db", "achievement3": p.GOLD}


def build():
    for name, metal in _METALS.items():
        yield f"{name}.png", _medal(metal, p.RED)
    yield "noAchievement.png", _medal("#e6d3a8", "#dcc592")
    yield "achieveTipBg.png", chrome.card(426, 90, radius=24)
    yield "tipmedal1.png", _medal(p.GOLD, p.RED).scaled(0.8)
    yield "tipmedal2.png", _medal(p.GOLD, p.BLUE).scaled(0.8)
    yield "closeBtnable.png", chrome.round_button(48, chrome.RED, chrome.emblem("M-8-8L8 8M8-8L-8 8", chrome.RED.edge, 6))
    for breed, character in (("pig", "🐖"), ("alpaca", "🦙")):
        for number in range(1, 5):
            yield f"{breed}{number}.png", emoji(character).recoloured(hue=80 * (number - 1))


def _medal(metal, ribbon):
    medal = Canvas(100, 116)
    for x, tilt in ((34, 18), (66, -18)):
        with medal.at(x, 66, rotation=tilt):
            medal.polygon([(-13, 0), (13, 0), (13, 44), (0, 33), (-13, 44)], lit(ribbon), width=2.5)
    medal.circle(50, 46, 42, lit(metal), width=3).circle(50, 46, 32, p.darker(metal, 0.12), width=2)
    return medal.star(50, 48, 25, p.lighter(metal, 0.5), width=2).picture()
