"""Dialogs, buttons and rewards."""

from synth import FLUTE, STRING, WOOD, blown, chime, effects, flutter, knock, level, mix, noise, series, struck, tone


def _creak(pitches):
    return level(blown(flutter(tone(pitches, 0.3, STRING), 45)), 0.5)


def _firework(start):
    whistle = level(blown(tone((700, 1700), 0.3)), 0.15)
    return start, mix((0, whistle), (0.3, level(struck(flutter(noise((500, 2200), 0.5), 23)), 0.6)))


SOUNDS = {
    "PopUpOpen": struck(tone((330, 700, 760), 0.2, FLUTE)),
    "PopUpClose": struck(tone((640, 340, 300), 0.18, FLUTE)),
    "nonModelPopupOpen": blown(noise((500, 1600), 0.2, 4)),
    "ClickTip": knock(760, 0.07),
    "ShopItemSelect": chime("E5 A5", 0.05, 0.15, WOOD),
    "EmailClick": mix((0, level(blown(noise(2200, 0.1)), 0.4)), (0.08, chime("B5", ring=0.35))),
    "PageTurnOver": blown(noise((900, 2600, 1400), 0.28)),
    "LootPickup": series(0.07, [struck(tone((p, p * 1.5), 0.12)) for p in (520, 700)]),
    "LootPickupCoin": chime("B5 E6", 0.07, 0.35),
    "useCash": mix((0, knock(300)), (0.07, chime("G6 C6 E6", 0.035, 0.5))),
    "AchievementComplete": chime("G4 C5 E5 G5 E5 G5 C6", 0.11, 0.7, STRING),
    "StorageLevelUp": mix((0, series(0.13, [knock(260)] * 2)), (0.28, chime("D5 F#5 A5 D6"))),
    "LevelupFireworks": mix(
        (0, chime("C5 E5 G5 C6 E6", 0.1, 0.8)), _firework(0.2), _firework(0.6), _firework(0.85)
    ),
    "ChestOpen": mix((0, _creak((170, 260))), (0.28, chime("A5 C#6 E6 A6", 0.06))),
    "ChestGiveUp": mix((0, _creak((240, 150))), (0.28, knock(120, 0.2))),
}


def build():
    return effects(SOUNDS)
