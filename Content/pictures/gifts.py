"""The pictures of the gift box, the seven-day board and the everyday specials."""

from art import chrome, emoji
from art.chrome import GRAY, ORANGE, RED, SAND, document, stroke


def build():
    yield "monthImage.png", emoji("🗓", 60)
    yield "cdKeyIcon.png", emoji("🔑", 56)
    yield "commoditybg.png", chrome.card(100, 94)
    yield "disCommoditybg.png", chrome.card(100, 94, SAND)
    yield "signInPresent.png", emoji("🎁", 100)
    yield "cdKeyInput.png", chrome.card(96, 56)
    yield "cdKeyPigBg.png", emoji("🐷", 170)
    yield "cdKeyPigBgCn.png", emoji("🧧", 170)

    yield "sevenDayCard.png", chrome.card(186, 184)
    yield "sevenDayDog.png", emoji("🐶", 60)

    yield "light.png", chrome.round_button(48, ORANGE)
    yield "lightdis.png", chrome.round_button(48, GRAY)
    yield "gold.png", emoji("🪙", 80)
    yield "specialSale.png", emoji("🏷", 48)
    yield "specialSlash.png", document(70, 24, stroke("M4 19L66 5", RED.base, 3))
