"""The pig that a recharge earns."""

from art import Skeleton, emoji, motion


def build():
    pig = Skeleton().part("body", emoji("🐖", 190, standing=True))
    pig.animate("rewardPigFree", 1.2, motion.walk("body"))
    yield from pig.files("rewardPigFree")
