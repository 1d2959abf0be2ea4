"""The animal book's turning leaf, and the circus's three boxes."""

from art import Canvas, Skeleton, emoji, lit, motion, palette as p
from things import _map


def _leaf():
    """Its origin lies on the book's spine."""
    rig = Skeleton().part("leaf", Canvas().rect(0, -237, 416, 474, lit(p.CREAM, across=True), 10).picture())
    for name, start in (("PageLeft", 1), ("PageRight", -1)):
        rig.animate(name, 0.25, motion.keys("leaf", "scaleX", (0, start), (1, -start)), motion.wave("leaf", "scaleY", 1, 1.06))
    return rig


def _boxes():
    rig = Skeleton()
    colours = dict(enumerate((p.TEAL, p.PURPLE, p.GOLD), 1))
    for number, colour in colours.items():
        box = Canvas().rect(-62, -104, 124, 104, lit(colour), 8).star(0, -46, 32, p.WHITE)
        lid = Canvas().rect(-70, -26, 140, 28, lit(p.RED), 8).emoji("🎀", 0, -38, 52)
        rig.part(f"all{number}")
        rig.part(f"box{number}", box.picture(), parent=f"all{number}", hidden=True)
        rig.part(f"lid{number}", lid.picture(), (0, -100), parent=f"all{number}", hidden=True)
    stars = _map.burst(rig, "star", emoji("✨", 40), (0, -100), 120, 90, 7)
    for number in colours:
        shown = motion.show(f"box{number}", f"lid{number}")
        rig.animate(f"circusBox{number}_Idle", 2, shown, motion.during(0.6, 1, motion.shake(f"all{number}")))
        rig.animate(f"circusBox{number}_Effect", 1.6, shown, motion.during(0, 0.5, motion.shake(f"all{number}", 9, 4)),
                    motion.during(0.5, 1, motion.toss(f"lid{number}", 70, 70, turns=0.3)), motion.during(0.5, 1, stars))
    return rig


def build():
    yield from _leaf().files("Page")
    yield from _boxes().files("circusBox")
