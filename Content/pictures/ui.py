"""The pictures of the shared layout pieces, and those that many dialogs ask for by name."""

from art import chrome
from art.chrome import BLUE, GRAY, GREEN, ORANGE, PAPER, RED, SAND, WOOD, Finish, box, document, emblem, shape, stroke

LOOSE = {"uiSparkle.png"}

_ROUND_BUTTONS = {
    "Close": (RED, "M-10-10L10 10M10-10L-10 10"),
    "Plus": (GREEN, "M-12 0H12M0-12V12"),
    "Minus": (ORANGE, "M-12 0H12"),
    "Left": (ORANGE, "M5-12L-8 0 5 12"),
    "Right": (ORANGE, "M-5-12L8 0-5 12"),
    "Help": (BLUE, "M-8-8C-7-18 9-17 8-7 7-2 0-2 0 3M0 14v.1"),
}
_GOLD = Finish("#fff9cf", "#ffe27a", "#f5bd3c", "#d08a16")
_WHITE = Finish("#fff", "#fffdf5", "#e6dcc4", "#b98c4e")


def _sprig():
    leaves = [(44, 42, -20, 1.05), (42, 44, 105, 0.95), (42, 42, -125, 0.8), (46, 44, 25, 0.75)]
    return document(100, 96, *(chrome.leaf(*leaf) for leaf in leaves), chrome.daisy(42, 42, 1.1), chrome.daisy(24, 62, 0.65))


def _glow():
    fade = '<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="128"><stop stop-color="#ffe36b"/><stop offset="1" stop-color="#ffd23c" stop-opacity="0"/></radialGradient>'
    rays = "".join(f'<path d="M0 0L-19-128H19Z" transform="rotate({30 * i})"/>' for i in range(12))
    return document(256, 256, fade, f'<g transform="translate(128,128)" fill="url(#fade)"><circle r="128" opacity=".6"/>{rays}</g>')


def _badge(side, finish):
    return document(side, side, box(0, 0, side, side, side / 2, finish.edge), box(1.5, 1.5, side - 3, side - 3, side / 2, "#fff"),
                    box(4, 4, side - 8, side - 8, side / 2, (finish.light, finish.dark)))  # fmt: skip


def _lock():
    return document(48, 56, emblem("M14 26V17a10 10 0 0 1 20 0V26", GRAY.edge, 4, GRAY.light), box(3, 23, 42, 32, 8, ORANGE.edge),
                    box(5.5, 25.5, 37, 27, 6, (ORANGE.light, ORANGE.base)), box(19.5, 32, 9, 9, 5, ORANGE.edge), box(22, 37, 4, 10, 2, ORANGE.edge))  # fmt: skip


def _spinner():
    dots = (f'<circle cy="-15" r="{2 + i * 0.35}" opacity="{0.3 + i * 0.1}" transform="rotate({45 * i})"/>' for i in range(8))
    return document(44, 44, f'<g transform="translate(22,22)" fill="{GREEN.base}" stroke="{GREEN.edge}">{"".join(dots)}</g>')


def _letter():
    heart = shape("M60 62C38 48 48 32 60 43 72 32 82 48 60 62Z", (RED.light, RED.base), RED.edge)
    return document(120, 86, box(1, 1, 118, 84, 10, WOOD.dark), box(4, 4, 112, 78, 8, ("#fff", PAPER.base)),
                    stroke("M7 79L48 42M113 79L72 42", PAPER.dark, 3), stroke("M7 7L60 51 113 7", PAPER.edge, 3), heart)  # fmt: skip


def _default_portrait():
    return document(
        90, 90,
        box(0, 0, 90, 90, 12, ("#9fe0fb", "#dff6ff")),
        shape("M15 89C15 62 75 62 75 89Z", (BLUE.base, BLUE.dark), BLUE.edge, 2),
        f'<circle cx="45" cy="47" r="21" fill="#ffd9ae" stroke="{WOOD.dark}" stroke-width="2"/>',
        stroke("M37 47v3M53 47v3", WOOD.edge, 4), stroke("M38 57Q45 63 52 57", WOOD.edge, 2.2),
        shape("M10 34Q45 18 80 34Q45 48 10 34Z", (ORANGE.light, "#eab545"), WOOD.dark, 2),
        shape("M28 30C28 5 62 5 62 30Q45 36 28 30Z", (ORANGE.light, "#eab545"), WOOD.dark, 2),
        stroke("M30 27Q45 33 60 27", RED.base, 4),
    )  # fmt: skip


def build():
    yield "uiWindow.png", chrome.framed(180, 180)
    yield "uiFrame.png", chrome.framed(108, 108, border=8, radius=24)
    yield "uiSprig.png", _sprig()
    yield "uiPanel.png", chrome.well(72, 72)
    yield "uiField.png", chrome.well(60, 48, _WHITE, radius=12)
    yield "uiCard.png", chrome.card(96, 96)
    yield "uiCardSelected.png", chrome.card(96, 96, _GOLD)
    yield "uiBubble.png", chrome.card(96, 96, _WHITE._replace(edge=WOOD.dark), radius=24)
    yield "uiBoard.png", chrome.card(96, 96, WOOD)
    yield "uiPlate.png", document(54, 36, box(0, 0, 54, 36, 12, WOOD.edge, 0.72))
    yield "uiRule.png", document(24, 4, box(0, 2, 24, 2, 1, "#fff", 0.8), box(0, 0, 24, 2, 1, SAND.edge))
    yield "uiBarTrack.png", chrome.bar_track(54, 32)
    yield "uiBadge.png", _badge(36, RED)
    yield "uiTick.png", document(48, 44, emblem("M8 23L19 35 40 9", GREEN.edge, 8, "#86d631"))
    yield "uiArrow.png", document(56, 48, shape("M4 16H28V4L52 24 28 44V32H4Z", (ORANGE.light, ORANGE.base), ORANGE.edge, 3))
    yield "uiLock.png", _lock()
    yield "uiGlow.png", _glow()
    yield "uiSparkle.png", document(32, 32, shape("M16 2Q18 14 30 16 18 18 16 30 14 18 2 16 14 14 16 2Z", "#fff7b8", ORANGE.base, 1.5))
    yield "uiClear.png", document(6, 6)
    for name, finish in chrome.COLORS.items():
        yield f"uiButton{name}.png", chrome.button(96, 64, finish)
        yield f"uiRibbon{name}.png", chrome.ribbon(240, finish)
        yield f"uiBarFill{name}.png", chrome.bar_fill(39, 24, finish)
    for name, (finish, path) in _ROUND_BUTTONS.items():
        yield f"ui{name}.png", chrome.round_button(60, finish, emblem(path, finish.edge))

    for selected, normal in [("tabBtn_selected", "tabBtn_normal"), *((f"t_btnbg{n}", f"t_btnbg{n}_dis") for n in (1, 2, 3))]:
        yield f"{selected}.png", chrome.tab(150, 57, PAPER)
        yield f"{normal}.png", chrome.tab(150, 57, Finish("#f0cd8e", "#dcaa62", WOOD.dark, WOOD.edge))
    yield "makeInfoBg.png", chrome.card(340, 250, radius=22)  # a thin edge, so that its lines at a twelfth of each side lie on the paper
    yield "numBg.png", _badge(44, ORANGE)
    yield "loadingMC.png", _spinner()
    yield "sendThankLetter.png", _letter()
    yield "defaultUserImg.png", _default_portrait()
    yield "portraitBg_new.png", chrome.card(104, 108, WOOD)
    yield "gamefriendVipbg.png", chrome.card(104, 108, ORANGE)
