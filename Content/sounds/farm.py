"""Fields, trees, workshops and the truck."""

from synth import (
    FLUTE, REED, STRING, band, blown, chime, effects, flutter, knock, level, mix, noise, series, struck, tone,
)


def _rustle(seconds):
    return blown(flutter(noise((2400, 1500), seconds), 17, 0.6))


def _fall(seconds, thud):
    crack = struck(flutter(noise(900, 0.25), 40))
    return mix((0, crack), (0.1, level(_rustle(seconds), 0.5)), (seconds, knock(thud, 0.35)))


def _motor(pitches, beats, seconds):
    return level(blown(flutter(band(tone(pitches, seconds, REED), 350, 1), beats)), 1)


def _bubbles(interval, pitches, seconds):
    return series(interval, [struck(tone((p, p * 1.8), seconds)) for p in pitches])


def _horn(seconds):
    return mix(*((0, blown(tone(p, seconds, STRING))) for p in (349, 440)))


SOUNDS = {
    "FarmPlant": mix((0, knock(170, 0.12)), (0.02, level(struck(noise(1500, 0.18)), 0.4))),
    "FarmHarvest": mix((0, blown(noise((1400, 2800), 0.13, 3))), (0.1, _bubbles(0, [480], 0.12))),
    "TreeClick": _rustle(0.35),
    "TreeFall": _fall(0.8, 70),
    "LittleTreeFall": _fall(0.35, 130),
    "WorkShopConstructing": series(0.2, [knock(p) for p in (420, 400, 430, 380)]),
    "Bakery": mix((0, series(0.18, [knock(130, 0.15)] * 2)), (0.42, chime("A5", ring=0.5))),
    "FeedMill": mix((0, _motor(80, 7, 0.8)), (0.1, level(_rustle(0.6), 0.3))),
    "Dairy": _bubbles(0.12, (220, 260, 240, 310, 350), 0.16),
    "SugarMill": mix((0, _motor((110, 150), 14, 0.7)), (0.45, level(chime("E6 G6", 0.06, 0.3), 0.4))),
    "PopcornPot": mix(
        *((start, knock(p, 0.04)) for start, p in ((0, 700), (0.2, 950), (0.29, 600), (0.45, 1100), (0.5, 800)))
    ),
    "BBQGrill": blown(flutter(noise(2800, 0.8, 1), 31, 0.4)),
    "PieOven": mix((0, level(blown(noise((300, 600), 0.45)), 0.6)), (0.4, chime("F5 F5", 0.14))),
    "TruckStart": mix((0, _motor(55, 8, 0.45)), (0.35, _motor((55, 100, 85, 120), 22, 1.1))),
    "TruckWhistle": series(0.2, [_horn(0.15), _horn(0.32)]),
    "BirdSing": series(
        0.14, [blown(tone(p, 0.1, FLUTE)) for p in [(2300, 3100)] * 2 + [(3200, 2400, 2900)] * 3]
    ),
}


def build():
    return effects(SOUNDS)
