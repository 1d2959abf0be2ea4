"""The loading scene and the loading popup."""

from art import chrome

SHEET = "loading"
TEXTURE = "loading.pvr.ccz"

_BAR_WIDTH, _BAR_HEIGHT = 440, 26


def _track():
    # The bar widget centres its background 3 points to the right of the bar.
    track = chrome.bar_track(_BAR_WIDTH + 10, _BAR_HEIGHT + 10)
    return chrome.document(_BAR_WIDTH + 16, _BAR_HEIGHT + 10, track)


def _dots(count):
    return chrome.document(60, 30, *(chrome.emblem(f"M{9 + 18 * i} 10v.1", chrome.WOOD.edge, 9) for i in range(count)))


def build():
    yield "progress_bar.png", chrome.bar_fill(_BAR_WIDTH, _BAR_HEIGHT, chrome.GREEN)
    yield "progress_bg.png", _track()
    yield "loadingTXT.png", chrome.document(176, 64, chrome.lettering(88, 46, 48, "Loading"))
    for count in (1, 2, 3):
        yield f"shengluo{count}.png", _dots(count)
    yield "greenNormalBtn.png", chrome.button(96, 66, chrome.GREEN)
    yield "grayNormalBtn.png", chrome.button(96, 66, chrome.GRAY)
