"""Animal calls, and the stages of an animal's birth."""

from synth import FLUTE, WOOD, blown, call, chime, effects, flutter, knock, level, mix, noise, series, struck, tone


def _cluck(seconds):
    return call((480, 640, 520), (900, 1500), seconds)


SOUNDS = {
    "CowMoo": call((105, 135, 138, 130, 100), (220, 620, 520, 260), 1.0),
    "PigCall": series(0.24, [flutter(call((150, 230, 140), (500, 1200, 600), 0.18), 48)] * 2),
    "SheepBaa": flutter(call((270, 300, 285, 260), (600, 1300, 1200, 1100), 0.7), 11, 0.7),
    "ChickenSing": series(0.14, [_cluck(0.07)] * 3 + [_cluck(0.28)]),
    "HerdingDog": series(0.24, [call((240, 400, 200), (450, 1000, 400), 0.14)] * 2),
    "Rabbit": series(0.12, [blown(tone((1300, 1750, 1500), 0.08, FLUTE))] * 2),
    "AnimalHit": mix((0, knock(330)), (0.03, struck(flutter(tone((250, 520), 0.3, FLUTE), 24)))),
    "AnimalBoxOpen": mix(
        (0, series(0.1, [knock(p) for p in (220, 260, 310)])), (0.3, level(blown(noise((600, 2400), 0.25)), 0.6))
    ),
    "AnimalAppear": chime("C5 D5 E5 G5 A5 C6 E6", 0.045, 0.5),
    "newAnimalBirth": chime("E5 G5 C6 G5 A5 C6", 0.17, 0.7, WOOD),
}


def build():
    return effects(SOUNDS)
