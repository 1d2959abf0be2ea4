"""The pictures of the market, the peddler's dialogs, the merchants' board and the newspaper."""

from art import Canvas, Gradient, chrome, emoji, lit
from art import palette as p
from skeletons.visitors import face

# The newspaper's pages are half of these pictures; on the sheet the market's and the merchants' dialogs would decode
# them too.
LOOSE = {"newsSheet.png", "newsFrontPicture.png", "newsPage3.png", "newsPage4.png"}

DISCOUNTS = {"spe": p.RED, "70": p.ORANGE, "80": p.LEAF, "90": p.BLUE}
BUFFS = ("🪙", "⭐", "⚙️")
# By the "condition" of a mission that counts an action.
MISSIONS = {
    "lottery": "🎰", "openboxs": "🗝️", "getfriendinfo": "🏡", "tradeshop": "🏪", "friendharverst": "🧺", "domate": "💞",
    "fruitrevive": "🌱", "ordercar": "🚚", "ordertrain": "🚂", "destroytree": "🪓",
}  # fmt: skip


def build():
    yield "tradeStall.png", _stall()
    yield "tradePaper.png", emoji("📰", 50)
    yield "tradeBasket.png", emoji("🧺", 120)
    yield "tradeKnob.png", chrome.round_button(46, chrome.ORANGE)
    yield "td_s_tabb.png", chrome.card(110, 86)
    yield "td_s_tabub.png", chrome.card(110, 86, chrome.WOOD)
    for name, colour in DISCOUNTS.items():
        yield f"disTip_{name}.png", Canvas(70, 70).star(35, 35, 33, lit(colour), points=12, inner=0.82).picture()

    yield "peddlerSearch.png", emoji("🔍", 120)
    yield "peddlerSleep.png", emoji("😴", 120)
    yield "peddlerTime.png", emoji("⏳", 96)

    yield "merchantMan.png", emoji("🤠", 140)
    yield "missionjidutiao1.png", _round_button("🛍️", p.GOLD)
    yield "misssionReturn.png", _round_button("📋", p.SKY)
    yield "missionTrash.png", _round_button("🗑️", p.CREAM, 62)
    yield "missionNling.png", emoji("⏰", 96)
    yield "missionBox.png", emoji("🎁", 120)
    yield "missionBoxReady.png", Canvas(150, 150).star(75, 75, 73, lit(p.GOLD), 12, 0.8).emoji("🎁", 75, 75, 110).picture()
    yield "missionGaugeTrack.png", chrome.document(34, 276, chrome.box(0, 0, 34, 276, 17, chrome.WOOD.edge))
    yield "missionGauge.png", Canvas(26, 268).rect(0, 0, 26, 268, lit(p.GRASS, across=True), 13, stroke=None).picture()
    for number, sign in enumerate(BUFFS, 1):
        yield f"missionBuff{number}.png", Canvas(96, 96).emoji(sign, 42, 44, 80).emoji("⏫", 74, 74, 40).picture()
    for condition, sign in MISSIONS.items():
        yield f"{condition}.png", emoji(sign, 96)
    yield "helpnpc.png", face("Girl").fit(96)  # the visitor whose orders count

    yield "newsSheet.png", _right_hand_sheet()
    yield "newsFrontPicture.png", _front_picture()
    yield "newsRefresh.png", emoji("🔄", 38)
    yield "newsPage3.png", _poster("🎪", p.TEAL)
    yield "newsPage4.png", _poster("🐷", p.PURPLE, mark="🏷️")


def _stall():
    stall = Canvas(208, 254).rect(14, 36, 180, 162, Gradient(p.SAND, p.CREAM, p.CREAM))
    for x in (8, 190):
        stall.rect(x, 30, 10, 170, lit(p.WOOD, across=True))
    stall.rect(4, 190, 200, 60, lit(p.WOOD), 8).rect(1, 184, 206, 12, lit(p.TIMBER), 5)
    for stripe in range(7):
        left, right = 2.5 + 29 * stripe, 31.5 + 29 * stripe
        flap = f"M{left} 3L{right} 3L{right} 32C{right} 52 {left} 52 {left} 32Z"
        stall.path(flap, lit(p.WHITE if stripe % 2 else p.RED))
    return stall.picture()


def _round_button(sign, colour, side=78):
    middle = side / 2
    return Canvas(side, side).circle(middle, middle, middle - 2, lit(colour)).emoji(sign, middle, middle, side * 0.6).picture()


def _right_hand_sheet():
    sheet = Canvas(440, 516).rect(-10, 5, 448, 509, "#d8cfba", 8).rect(-10, 2, 444, 506, "#f8f3e4", 8)
    return sheet.rect(0, 3, 26, 504, Gradient("#d3c9b0", "#efe8d5", "#f8f3e4", across=True), stroke=None).picture()


def _front_picture():
    scene = Canvas(380, 220).rect(1, 1, 378, 218, Gradient(p.SKY, p.WHITE))
    scene.path("M2 150Q110 100 220 140Q300 160 378 120L378 218L2 218Z", lit(p.GRASS), stroke=None)
    for sign, x, y, size in (("🌞", 330, 44, 60), ("🏡", 96, 108, 124), ("🚜", 226, 152, 84), ("🐄", 320, 174, 66)):
        scene.emoji(sign, x, y, size)
    return scene.picture()


# A poster whose `mark` says what it is without a word.
def _poster(sign, colour, mark=None):
    poster = Canvas(390, 214).rect(2, 2, 386, 210, lit(colour), 16)
    poster.star(92, 107, 82, lit(p.GOLD), points=14, inner=0.8).emoji(sign, 92, 107, 104)
    return (poster.emoji(mark, 272, 107, 120) if mark else poster).picture()
