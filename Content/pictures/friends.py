"""The pictures of the friend bar, the dialogs that find friends, and the Facebook offers."""

from art import Canvas, chrome, emoji, lit, palette
from art.chrome import BLUE, GREEN, ORANGE, PAPER, RED, WOOD, Finish, emblem

# The local server hands this out as everybody's Facebook picture.
# The friend dialog's backdrop is nearly half of these pictures, and only that dialog shows it.
LOOSE = {"facebookPicture.png", "friendBarBg.png"}

_IDLE_TAB = Finish("#f0cd8e", "#dcaa62", WOOD.dark, WOOD.edge)
_FIELD = Finish("#fff", "#fffdf5", "#e6dcc4", "#b98c4e")
_STORE_CHANNELS = "qihoo baidu91 kuaiyong pp wdj xiaomi gfan vivo iapppay huawei amigo appchina lenovo meizu".split()


def _tile(symbol, colour):
    return Canvas(90, 90).rect(1, 1, 88, 88, lit(colour), radius=16).emoji(symbol, 45, 45, 62).picture()


def build():
    yield "friendBarBg.png", chrome.framed(1024, 216, border=10, radius=26)
    for selected, idle in ("friendUIselectedTab", "friendUIunselectedTab"), ("friendHelpselectedTab", "friendHelpUnselectedTab"):
        yield f"{selected}.png", chrome.tab(150, 57, PAPER)
        yield f"{idle}.png", chrome.tab(150, 57, _IDLE_TAB)
    for name, finish in {"Plain": WOOD, "Mutual": GREEN, "Social": BLUE}.items():
        yield f"friendFrame{name}.png", chrome.card(108, 110, finish)
    yield "friendLevelStar.png", Canvas(54, 52).star(27, 28, 26, lit(palette.BLUE), inner=0.62).picture()
    yield "friendRemove.png", chrome.round_button(38, RED, emblem("M-6-6L6 6M6-6L-6 6", RED.edge, 4))
    yield "friendBefriend.png", chrome.round_button(38, GREEN, emblem("M-7 0H7M0-7V7", GREEN.edge, 4))
    yield "friendsAdd.png", _tile("🤝", palette.LIME)
    yield "friendsIcon.png", emoji("👫", 64)
    yield "friendsSettings.png", emoji("⚙", 54)

    for name in "friendTextId", "fsSearchBg", "emptyDlg":
        yield f"{name}.png", chrome.well(60, 39, _FIELD, radius=10)
    yield "socialNetwork.png", _tile("👥", palette.SKY)
    yield "socialLike.png", emoji("👍", 96)
    yield "socialShare.png", emoji("📣", 96)
    yield "storePage.png", _tile("⭐", palette.TEAL)
    yield "wanyou2.png", _tile("🎮", palette.ORANGE)
    for channel in _STORE_CHANNELS:
        yield f"{channel}.png", _tile("💌", palette.PURPLE)
    yield "shareProgress.png", chrome.bar_fill(500, 22, ORANGE)
    yield "facebookPicture.png", Canvas(50, 50).rect(0, 0, 50, 50, lit(palette.SKY), stroke=None).emoji("😊", 25, 25, 42).picture()
