"""The thank-you card, the rays behind a chest's prize, the marks of a pest, and those of a storage's filling."""

import math

from art import Canvas, Glow, emoji, lit, palette as p


def build():
    yield "td_i_picBg.png", Canvas(176, 200).rect(3, 3, 170, 194, p.CREAM, 16, stroke=p.WOOD, width=5).picture()
    yield "td_i_picM.png", Canvas(120, 120).rect(5, 5, 110, 110, "none", 10, stroke=p.WOOD, width=7).picture()
    yield "chestRays.png", _rays()

    yield "pia.png", emoji("💥", 80)
    yield "sProgressBarbg1.png", Canvas(84, 16).rect(1, 1, 82, 14, p.BARK, 7).picture()
    yield "sProgressBar.png", Canvas(78, 10).rect(0, 0, 78, 10, lit(p.RED), 5, stroke=None).picture()
    yield "sProgressBarBg2.png", Canvas(84, 16).rect(1, 1, 82, 14, "none", 7, stroke=p.CREAM, width=2).picture()

    yield "SeedStorage_tip1.png", Canvas(22, 115).rect(0, 0, 22, 115, p.GOLD, stroke=None).picture()
    for number in (2, 3):
        yield f"SeedStorage_tip{number}.png", Canvas(22, 12).ellipse(11, 6, 11, 6, lit(p.GOLD), stroke=None).picture()
    for number, character in enumerate("📦🪵🧺", 1):
        yield f"MaterialStorage_tip{number}.png", emoji(character, 44)


def _rays():
    canvas = Canvas(400, 400).circle(200, 200, 196, Glow(p.GOLD), stroke=None)
    for ray in range(12):
        tips = [(200 + 190 * math.cos(angle), 200 + 190 * math.sin(angle)) for angle in (math.tau * (ray + part) / 12 for part in (0, 0.4))]
        canvas.polygon([(200, 200), *tips], Glow(p.CREAM), stroke=None)
    return canvas.picture()
