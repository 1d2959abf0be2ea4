"""The marks that go with roaming animals: the ring under a lifted one, and the notes of the zoo house's melody."""

from art import Canvas, lit
from art import palette as p

SHEET = None  # particles do not load a sheet


def _note(colour):
    canvas = Canvas(48, 64).rod([(27, 48), (27, 9), (40, 22)], colour, 5)
    return canvas.ellipse(18, 49, 12, 9, lit(colour), width=2).picture()


def build():
    # The ring lies below the picture's middle, where the animal's feet are.
    yield "aniMoveBg.png", Canvas(160, 150).ellipse(80, 107, 74, 37, p.GOLD, width=4, opacity=0.65).picture()
    yield "tip_circusBox.png", Canvas(64, 64).emoji("🎪", 32, 32, 60).picture()
    for number, colour in enumerate(("#f06292", p.GOLD, "#4fb3f0"), 1):
        yield f"melodyNote{number}.png", _note(colour)
