"""The pigs of the limited sale."""

from art import Skeleton, emoji, motion


def build():
    pig = Skeleton().part("body", emoji("🐖", 220, standing=True).dyed("#4a9fe8"))
    pig.animate("Big", 2.0, motion.breathe("body"))
    pig.animate("Little", 0.8, motion.walk("body") + motion.hold("body", scale=0.55))
    yield from pig.files("SuperPigUI")
