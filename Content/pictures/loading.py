"""The loading scene and the loading popup."""

from art import Glow, Gradient, Iso, chrome, darker, lighter, project
from art import palette as p

SHEET = "loading"
TEXTURE = "loading.pvr.ccz"

_BAR_WIDTH, _BAR_HEIGHT = 440, 26


def _track():
    # The bar widget centres its background 3 points to the right of the bar.
    track = chrome.bar_track(_BAR_WIDTH + 10, _BAR_HEIGHT + 10)
    return chrome.document(_BAR_WIDTH + 16, _BAR_HEIGHT + 10, track)


def _dots(count):
    return chrome.document(60, 30, *(chrome.emblem(f"M{9 + 18 * i} 10v.1", chrome.WOOD.edge, 9) for i in range(count)))


def _sky(c):
    c.rect(0, 0, 1024, 420, Gradient("#58b8f2", p.SKY, p.CREAM), stroke=None)
    c.circle(880, 170, 150, Glow(p.CREAM, 0.3)).circle(880, 170, 52, lighter(p.GOLD, 0.45), stroke=None)
    for x, y, scale in ((120, 150, 1.1), (800, 240, 0.7), (985, 110, 0.8), (270, 255, 0.55)):
        with c.at(x, y, scale):
            c.rect(-90, 0, 180, 40, p.WHITE, 20, stroke=None)
            c.circle(-36, 2, 34, p.WHITE, stroke=None).circle(18, -8, 44, p.WHITE, stroke=None)


def _hills(c):
    for crest, colour in (("M0,320 Q170,240 380,330 Q640,380 800,300 Q920,260 1024,310", "#8fd0a8"),
                          ("M0,380 Q120,330 300,350 Q520,300 740,350 Q900,380 1024,345", p.LEAF)):
        c.path(f"{crest} L1024,500 L0,500 Z", Gradient(lighter(colour, 0.15), colour), stroke=None)
    c.path("M0,420 Q512,310 1024,420 L1024,768 L0,768 Z", Gradient(p.GRASS, p.LIME, lighter(p.LIME, 0.45)), stroke=None)
    for x, y, size in ((40, 420, 44), (205, 385, 30), (850, 392, 34), (985, 425, 46)):
        with c.at(x, y):
            c.pine(0, 0, size)
    for x, y, size in ((120, 432, 56), (915, 440, 54), (735, 378, 32)):
        with c.at(x, y):
            c.tree(0, 0, size, seed=size)


def _barn(c):
    c.box_shadow(0, 0, 120, 130)
    c.cylinder(30, -115, 32, 130, p.CREAM, bands=(40, 85)).dome(30, -115, 34, 34, p.BLUE, 130)
    c.box(0, 0, 120, 130, 74, p.RED, texture="planks")
    with c.left_wall(0, 65):
        c.barn_door(0, 62, 58)
    with c.right_wall(60, 0):
        c.window(-28, 40, flowers=p.PINK).window(28, 40, flowers=p.GOLD)
    c.gable_roof(0, 0, 120, 130, 74, 56, p.SLATE, p.RED, "y", "planks", barn=True)
    c.bale(92, 40).bale(92, 12).bale(92, 26, 20)


def _field(c, crop):
    c.ground(0, 0, 96, 96, p.SOIL, stroke=darker(p.SOIL))
    for x in (-28, 0, 28):
        for y in (-28, 0, 28):
            c.emoji(crop, *project(x + 4, y + 4), 40, standing=True)


def _poster():
    """Wide screens cut the top and the bottom off, and the lowest quarter lies behind the progress bar."""
    c = Iso(1024, 768)
    _sky(c)
    _hills(c)
    with c.at(505, 440):
        _barn(c)
    for x, y, crop in ((290, 450, "🌽"), (186, 502, "🌾")):
        with c.at(x, y):
            _field(c, crop)
    for animal, x, y, size in (("🐄", 760, 500, 112), ("🐑", 880, 535, 76), ("🐓", 385, 535, 54), ("🐖", 660, 540, 66)):
        with c.at(x, y):
            c.shadow(0, 0, size * 0.5).emoji(animal, 0, 4, size, standing=True)
    for x, y, blossom in ((20, 760, p.PINK), (130, 790, p.WHITE), (1004, 760, p.GOLD), (895, 792, p.PINK)):
        with c.at(x, y):
            c.bush(0, 0, 88, p.LEAF, blossom)
    c.raw(chrome.leaf(262, 196, 205, 1.5) + chrome.leaf(760, 196, -25, 1.5))
    c.raw(chrome.lettering(512, 229, 128, "Velmoria", p.INK) + chrome.lettering(512, 222, 128, "Velmoria", "#ffdb55"))
    return c.picture()


def build():
    yield "loading.png", _poster()
    yield "conneting.png", chrome.document(256, 64, chrome.lettering(128, 46, 48, "Connecting"))
    yield "progress_bar.png", chrome.bar_fill(_BAR_WIDTH, _BAR_HEIGHT, chrome.GREEN)
    yield "progress_bg.png", _track()
    yield "loadingTXT.png", chrome.document(176, 64, chrome.lettering(88, 46, 48, "Loading"))
    for count in (1, 2, 3):
        yield f"shengluo{count}.png", _dots(count)
    yield "greenNormalBtn.png", chrome.button(96, 66, chrome.GREEN)
    yield "grayNormalBtn.png", chrome.button(96, 66, chrome.GRAY)
