"""The pictures of the shop, the recharge dialog and the paid offers."""

from art import Canvas, chrome, emoji, lit, palette
from art.chrome import GREEN, PAPER, WOOD, Finish, box, document, emblem

_TABS = "🌱🐔🏭🌳🌷"
_PILE = [(0, 0), (-34, 8), (34, 8), (-18, -22), (18, -22), (0, -46)]


def _sticker(words, colour, side=48, font="Comic Neue"):
    middle = side / 2
    star = Canvas(side, side).star(middle, middle, middle - 1, lit(colour), points=12, inner=0.82)
    return star.text(middle, middle, words, side * 0.34, palette.WHITE, palette.outline(colour), font=font).picture()


def _token(sign, colour):
    disc = Canvas(34, 34).circle(17, 17, 15, lit(colour))
    return disc.text(17, 17, sign, 26 / len(sign) ** 0.6, palette.WHITE, palette.outline(colour)).picture()


def _pack(money, size):
    """A pile that grows with the pack; the two largest come with a sack. The pile keeps to the right and the bottom
    of its place: the dialog's badges stand over its upper left corner."""
    pile = Canvas(170, 150)
    if size >= 4:
        pile.emoji("💰", 100 + 6 * (size - 4), 62, 92 + 8 * (size - 4))
    for x, y in reversed(_PILE[: size + 1 if size < 4 else 2 * size - 5]):
        pile.emoji(money, (85 if size < 4 else 96) + x, (84 if size < 4 else 110) + y, 80 if size < 4 else 58)
    return pile.picture()


def _pack_cell(width=296, height=190):
    return document(width, height, box(0, 0, width, height, 18, PAPER.edge), box(2, 2, width - 4, height - 4, 16, (PAPER.light, PAPER.dark)),
                    box(56, 134, 184, 46, 20, GREEN.edge), box(58, 136, 180, 42, 18, (GREEN.light, GREEN.dark)))  # fmt: skip


def _chest(is_open):
    chest = Canvas(120, 120)
    if is_open:
        chest.rect(16, 16, 88, 48, lit(palette.BARK), 12).emoji("💵", 44, 54, 52).emoji("💵", 76, 50, 52)
    else:
        chest.rect(12, 32, 96, 44, lit(palette.WOOD), 18)
    chest.rect(12, 64, 96, 46, lit(palette.WOOD), 6)
    for x in (24, 86):
        chest.rect(x, 64 if is_open else 33, 10, 46 if is_open else 77, lit(palette.GOLD), 2)
    return chest.rect(51, 58, 18, 22, lit(palette.GOLD), 5).circle(60, 69, 3, palette.INK).picture()


def build():
    for number, picture in enumerate(_TABS, 1):
        yield f"shop_tab{number}.png", emoji(picture, 84)
    yield "shopTabBtn_selected.png", chrome.tab(104, 76, PAPER)
    yield "shopTabBtn_normal.png", chrome.tab(104, 76, Finish(WOOD.light, WOOD.base, WOOD.dark, WOOD.edge))
    yield "shopCloseArrow.png", document(48, 36, emblem("M10 10L24 25 38 10", chrome.RED.edge))
    yield "saleOffImg.png", _sticker("SALE", palette.PURPLE)
    yield "hotShopItem.png", _sticker("HOT", palette.RED)

    yield "rechargeCell.png", _pack_cell()
    for size in range(6):
        yield f"recharge_cash{size}.png", _pack("💵", size)
        yield f"recharge_coin{size}.png", _pack("🪙", size)
    yield "dollar.png", _token("$", palette.GOLD)
    yield "rmb.png", _token("¥", palette.RED)
    yield "91ad.png", _token("91", palette.ORANGE)
    yield "cash.png", emoji("💵", 38)
    yield "addImgSp.png", document(22, 22, emblem("M5 11H17M11 5V17", chrome.RED.edge, 3, chrome.RED.light))
    yield "recharge_value.png", _sticker("BEST", palette.PURPLE, 58)
    yield "recharge_value_cn.png", _sticker("超值", palette.PURPLE, 58, "sans-serif")
    yield "hot.png", _sticker("HOT", palette.RED, 64)
    yield "hot_cn.png", _sticker("热卖", palette.RED, 64, "sans-serif")

    yield "offerGift.png", emoji("🎁", 170)
    yield "offerClock.png", emoji("⏰", 40)
    yield "offerSticker.png", _sticker("", palette.RED, 120)
    yield "offerCell.png", chrome.card(124, 136)
    yield "discount_closeBox.png", _chest(False)
    yield "discount_openBox.png", _chest(True)
