"""The arrow that flashes over the finger while a long press lifts something on the map."""

from art import Canvas, lit, palette


def build():
    arrow = [(48, 6), (90, 56), (66, 56), (66, 104), (30, 104), (30, 56), (6, 56)]
    canvas = Canvas(96, 112).polygon(arrow, lit(palette.GOLD), width=4)
    yield "MoveProgressUI.png", canvas.line([(46, 22), (26, 47)], "#ffffff", 5, opacity=0.7).picture()
