"""The pictures of the order board, the visitor's order, the train's boxes and its ranking."""

from art import Canvas, chrome, darker, emoji, lit, palette as p
from skeletons.visitors import face

_NOTES = {1: (p.CREAM, p.RED), 2: ("#dff3ff", p.BLUE), 3: ("#efe2ff", p.PURPLE)}  # by order type: paper, pin


def build():
    for kind, (paper, pin) in _NOTES.items():
        yield f"order{kind}.png", _note(paper, pin).picture()
    yield "clock.png", _note(p.SAND, p.SLATE).emoji("⏰", 85, 70, 70).picture()
    yield "right.png", Canvas(40, 36).rod([(7, 19), (16, 28), (33, 7)], p.LEAF, 7).picture()
    yield "randomTicket.png", emoji("🎫", 46)
    for name, colour in (("green", p.LEAF), ("blue", p.BLUE), ("pink", p.PINK), ("gold", p.GOLD)):
        yield f"{name}Ticket.png", Canvas(56, 40).rect(2, 4, 52, 32, lit(colour), 6).star(28, 20, 11, p.WHITE).picture()
    yield "doubleRewardTip.png", Canvas(46, 46).star(23, 23, 22, lit(p.RED), 10, 0.78).text(23, 23, "x2", 20, p.WHITE).picture()
    yield "orderTrash.png", emoji("🗑", 44)
    yield "empty.png", emoji("🧺", 90)
    yield "orderUnknown.png", emoji("❓", 70)
    yield "npcorder.png", _portrait("Girl", p.SKY)  # the two visitors who ask for goods
    yield "npcMisson.png", _portrait("Bush", p.LIME)

    for suffix, wood in (("", p.TIMBER), ("_visit", p.STEEL)):
        yield f"openLabel{suffix}.png", _open_box(wood).picture()
        yield f"closeLabel{suffix}.png", _shut_box(wood).picture()
    yield "needHelpLabel.png", _open_box(p.ORANGE).circle(88, 18, 15, lit(p.RED)).text(88, 18, "!", 24, p.WHITE).picture()
    yield "friendPicture.png", emoji("🧑‍🌾", 80)
    yield "star.png", emoji("⭐", 48)

    yield "rankRow.png", chrome.card(96, 64)
    yield "rankOwnRow.png", chrome.card(96, 64, chrome.SAND)
    yield "rankUp.png", Canvas(28, 28).polygon([(14, 3), (26, 24), (2, 24)], lit(p.LEAF)).picture()
    yield "rankDown.png", Canvas(28, 28).polygon([(14, 25), (26, 4), (2, 4)], lit(p.RED)).picture()
    yield "rankEqual.png", Canvas(28, 28).rect(4, 7, 20, 5, p.STEEL, 2).rect(4, 16, 20, 5, p.STEEL, 2).picture()
    yield "rankPrize.png", emoji("💵", 44)


def _note(paper, pin):
    note = Canvas(170, 126).rect(6, 8, 162, 118, p.INK, 8, stroke=None, opacity=0.25)
    note.path("M10,5 L158,5 Q166,5 166,13 L166,104 L148,123 L10,123 Q3,123 3,115 L3,13 Q3,5 10,5 Z", lit(paper))
    return note.path("M166,104 L151,107 L148,123 Z", darker(paper, 0.15)).circle(85, 12, 8, lit(pin))


def _portrait(person, sky):
    return Canvas(240, 240).circle(120, 120, 116, lit(p.WOOD)).circle(120, 120, 105, lit(sky)).place(face(person).fit(170), 120, 124).picture()


def _box(wood):
    return Canvas(106, 126).rect(3, 10, 100, 112, lit(wood), 8, width=2.5)


def _open_box(wood):
    return _box(wood).rect(12, 19, 82, 94, p.CREAM, 5)


def _shut_box(wood):
    box = _box(wood).rect(13, 20, 80, 92, darker(wood, 0.18), 3)
    for y in (43, 66, 89):
        box.line([(13, y), (93, y)], darker(wood, 0.4), 1.5)
    return box.rod([(19, 106), (87, 26)], wood, 11).rod([(19, 26), (87, 106)], wood, 11)
