"""The tool menu's sheet, which the game scene loads ahead of the first tap."""

from art import Canvas, lit
from art import palette as p

SHEET = "clicktips"


def _page_dot(colour):
    return Canvas(20, 20).circle(10, 10, 7.5, lit(colour), width=2).picture()


def build():
    yield "selected.png", _page_dot(p.ORANGE)
    yield "unselected.png", _page_dot(p.CREAM)
