"""The hearts over a zoo animal that is caressed, and the cloud that hides a pair while it mates."""

from art import Canvas, Skeleton, emoji, motion, palette as p
from things import _map


def build():
    cloud = Canvas().cloud([(-80, 0, 52), (80, 0, 52), (-42, -50, 58), (42, -50, 58), (0, 12, 62)], p.lighter(p.PINK, 0.5))
    rig = Skeleton().part("cloud", cloud.emoji("💞", 0, -20, 84).picture(), (0, -40), hidden=True).span(-130, -150, 130, 40)
    hearts = _map.burst(rig, "heart", emoji("💖", 36), (0, -60), 90, 110, 7)
    rig.animate("Caress", 1.2, hearts)
    rig.animate("Mate_Doing", 3, motion.keys("cloud", "alpha", (0, 0), (0.1, 1), (0.9, 1), (1, 0)), motion.breathe("cloud", 0.12, 6),
                motion.during(0.55, 1, hearts))
    yield from rig.files("Mating")
