"""The pests that are tapped away."""

from art import Skeleton, emoji, motion

_PESTS = {"farmlandAnimal": "🐹", "pastureAnimal": "🦊", "workshopAnimal": "🐀", "fruitAnimal": "🐛"}


def build():
    for name, character in _PESTS.items():
        pest = Skeleton().part("body", emoji(character, 70, standing=True))
        pest.animate("Show", 0.4, motion.pop("body"))
        pest.animate("Exist", 1.2, motion.breathe("body", 0.06))
        pest.animate("Beat", 0.4, motion.shake("body", 14))
        pest.animate("Dead", 0.7, motion.spin("body"), motion.vanish("body"))
        yield from pest.files(name)
