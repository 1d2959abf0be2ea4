"""The tool menu's sheet, which the game scene loads ahead of the first tap."""

from art import Canvas, chrome, lit
from art import palette as p

SHEET = "clicktips"


def _page_dot(colour):
    return Canvas(20, 20).circle(10, 10, 7.5, lit(colour), width=2).picture()


def _star(colour):
    return Canvas(44, 44).star(22, 23.5, 20, lit(colour), inner=0.55, width=2.4).picture()


def _drag_arrow():
    arrow = [(-26, -10), (2, -10), (2, -22), (28, 0), (2, 22), (2, 10), (-26, 10)]
    canvas = Canvas(68, 68)
    with canvas.at(46, 46, 0.8, 45):
        canvas.polygon(arrow, lit(p.GOLD), width=3.5)
    return canvas.picture()


def _locked_panel():
    paper = Canvas(180, 130).rect(3, 3, 174, 124, p.CREAM, 20, stroke=p.WOOD, width=5)
    return paper.emoji("🔒", 90, 17, 30).picture()


def _stage(character):
    """The right end is left free for the workshop."""
    return Canvas(280, 150).rect(3, 3, 274, 144, lit(p.SKY), 18, stroke=p.WOOD, width=4).emoji(character, 56, 92, 64)


def _stage_pictures():
    for name, character, stars, words in [("1", "🔧", 1, ""), ("2", "⚙️", 2, ""), ("1_feed", "⏱️", 1, "-5%"),
                                          ("2_feed", "⏱️", 2, "-10%"), ("3", "⏱️", 3, "-15%")]:
        stage = _stage(character)
        for index in range(stars):
            stage.star(32 + 36 * index, 30, 17, lit(p.GOLD), inner=0.55, width=2)
        if words:
            stage.text(134, 94, words, 32, p.WHITE, p.INK, 5)
        else:
            stage.emoji("🧱" if stars == 1 else "🪵", 200, 78, 84)
        yield f"upgradeStage{name}.png", stage.picture()


def build():
    yield "toolDisc.png", Canvas(116, 116).circle(58, 58, 54, p.CREAM, stroke=p.WOOD, width=4, opacity=0.88).picture()
    yield "menu_arrow.png", _drag_arrow()
    yield "orderNail.png", Canvas(40, 40).emoji("📌", 20, 20, 38).picture()
    yield "lockPanel.png", _locked_panel()
    yield "timerTrack.png", chrome.bar_track(200, 36)
    yield "timerFill.png", chrome.bar_fill(192, 28, chrome.GREEN)
    yield "timerRim.png", Canvas(200, 36).rect(2, 2, 196, 32, None, 16, stroke=p.BARK, width=4).picture()
    yield "upgradeStar_full.png", _star(p.GOLD)
    yield "upgradeStar_empty.png", _star(p.STONE)
    yield from _stage_pictures()
    yield "selected.png", _page_dot(p.ORANGE)
    yield "unselected.png", _page_dot(p.CREAM)
    yield "img_ok.png", Canvas(96, 96).rod([(18, 52), (40, 76), (80, 22)], p.LEAF, 16).picture()
