"""The hen of the layout showcase."""

from art import Skeleton, emoji, motion


def build():
    hen = Skeleton().part("body", emoji("🐓", 84, standing=True))
    hen.animate("Idle", 2.0, motion.breathe("body"))
    yield from hen.files("ShowcaseHen")
