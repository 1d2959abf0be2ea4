"""The dog of the seventh day's reward."""

from art import Skeleton, emoji, motion


def build():
    dog = Skeleton().part("body", emoji("🐕", 120, standing=True))
    dog.animate("sevenDog", 1.6, motion.breathe("body"))
    yield from dog.files("sevenDog")
