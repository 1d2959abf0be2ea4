"""The people and animals that visit the farm. They face left, with their feet on the skeleton's origin."""

from typing import NamedTuple

from art import Canvas, Iso, Skeleton, darker, emoji, lit, motion, palette as p
from things import _map

_SKIN = "#ffd2a8"


class Outfit(NamedTuple):
    shirt: str
    trousers: str
    hair: str
    hat: str  # a colour
    tall_hat: bool = False
    girl: bool = False


_PEOPLE = {
    "Girl": Outfit(p.WHITE, p.RED, "#c9742e", p.STRAW, girl=True),
    "Bush": Outfit(p.RED, p.BLUE, p.WHITE, p.STRAW),
    "Peddler": Outfit(p.TEAL, p.BARK, p.INK, p.PURPLE),
    "Banker": Outfit(p.SLATE, p.COAL, p.STONE, p.COAL, tall_hat=True),
    "ShowMan": Outfit(p.RED, p.WHITE, p.INK, p.RED, tall_hat=True),
}


class _CloseUp(Skeleton):
    """A figure drawn large, to speak in a dialog."""

    _SCALE = 3.1

    def part(self, name, picture=None, at=(0, 0), **joint):
        return super().part(name, picture and picture.scaled(self._SCALE), tuple(self._SCALE * side for side in at), **joint)


def build():
    for name, outfit in _PEOPLE.items():
        yield from _person(outfit, trades=name == "Peddler").files(name)
    for name, portrait in (("Girl", "Girl_UI"), ("Bush", "Man_UI")):
        yield from _person(_PEOPLE[name], rig=_CloseUp()).files(portrait)
    yield from _postman().files("Kangaroo")
    yield from _monkey().files("Monkey")


def face(name):
    """Head and shoulders of one of the people, as the map draws them, for the portraits of dialogs."""
    return likeness(_PEOPLE[name])


def likeness(outfit):
    """Head and shoulders of anyone in an outfit, drawn as the map draws its people."""
    return Canvas().place(_torso(outfit), 0, 38).place(_head(outfit)).picture()


def _head(outfit):
    head = Canvas()
    if outfit.girl:
        head.ellipse(-21, -4, 7, 14, lit(outfit.hair)).ellipse(23, -4, 7, 14, lit(outfit.hair))
    head.circle(1, -21, 23, lit(outfit.hair)).ellipse(-2, -17, 19, 18, _SKIN)
    for x in (-11, 4):
        head.ellipse(x, -19, 2.4, 3.4, p.INK, stroke=None).circle(x * 1.35 + 1, -12, 3.4, p.PINK, stroke=None, opacity=0.8)
    head.line("M-8,-9 Q-3,-4 2,-9", p.INK, 1.6)
    if not outfit.girl:
        head.path("M-4,-14 Q-12,-15 -16,-8 Q-8,-8 -4,-11 Q0,-8 8,-8 Q4,-15 -4,-14 Z", outfit.hair, width=1)
    head.ellipse(0, -34, 25 if outfit.tall_hat else 33, 7, lit(outfit.hat))
    crown = head.rect(-15, -60, 30, 26, lit(outfit.hat), 3) if outfit.tall_hat else head.path("M-18,-35 C-18,-58 18,-58 18,-35 Z", lit(outfit.hat))
    return crown.line([(-15, -37), (15, -37)], p.GOLD if outfit.tall_hat else p.RED, 4).picture()


def _torso(outfit):
    torso = Canvas().rect(-14, -40, 28, 32, lit(outfit.shirt), 9)
    hem = 23 if outfit.girl else 15
    torso.path(f"M-9,-30 L9,-30 L{hem},4 Q0,10 {-hem},4 Z", lit(outfit.trousers)).line("M-8,-39 L-7,-29 M8,-39 L7,-29", outfit.trousers, 3.5)
    return torso.circle(-6, -26, 1.8, p.GOLD, stroke=None).circle(6, -26, 1.8, p.GOLD, stroke=None).picture()


def _person(outfit, trades=False, rig=None):
    leg = Canvas().rod([(0, 0), (0, 26)], _SKIN if outfit.girl else outfit.trousers, 8).ellipse(-3, 29, 9, 5, lit(p.BARK)).picture()
    arm = Canvas().rod([(0, 0), (0, 19)], darker(outfit.shirt, 0.05), 7).circle(0, 24, 5, _SKIN).picture()
    rig = (rig or Skeleton()).part("shadow", Iso().shadow(0, 0, 34).picture()).part("all")
    if trades:
        rig.part("pack", Iso().sack(0, 0, p.ORANGE, 1.5).picture(), (20, -36), parent="all")
    rig.part("farArm", arm, (-13, -64), parent="all").part("farLeg", leg, (-7, -33), parent="all").part("nearLeg", leg, (7, -33), parent="all")
    rig.part("torso", _torso(outfit), (0, -30), parent="all").part("head", _head(outfit), (0, -68), parent="all")
    rig.part("nearArm", arm, (14, -64), parent="all")
    if trades:
        rig.part("sale", emoji("🏷️", 34), (-34, -130), parent="all", hidden=True)

    def swing(part, degrees):
        return motion.wave(part, "rotation", degrees, -degrees)

    standing = motion.breathe("all", 0.02) + motion.sway("head", 3)
    walking = swing("farLeg", 26) + swing("nearLeg", -26) + swing("farArm", -22) + swing("nearArm", 22) + motion.bob("all", 3, 2)
    waving = standing + motion.sway("farArm", 20, 3, 130)
    seated = (("all", "y", 22), ("farLeg", "rotation", 80), ("nearLeg", "rotation", 80))

    def sitting(start, end):
        return [track for part, channel, value in seated for track in motion.keys(part, channel, (0, value * start), (1, value * end))]

    animations = {
        "Wait": (2.4, standing), "Wait_1": (2.4, standing), "Idle": (2.4, standing), "Walk": (0.8, walking), "Back": (0.8, walking),
        "Go": (0.8, walking), "Remind": (1.5, waving), "Talk": (1.5, waving + motion.sway("head", 5, 3)),
        "Cheer": (1.5, motion.hop("all", 16, 3) + motion.sway("farArm", 14, 3, 140) + motion.sway("nearArm", 14, 3, -140)),
        "Down": (0.6, sitting(0, 1)), "Rest": (3, sitting(1, 1) + motion.sway("head", 4, about=-10)), "Up": (0.6, sitting(1, 0)),
    }
    for name, (seconds, moves) in animations.items():
        rig.animate(name, seconds, moves)
        if trades:
            rig.animate(f"{name}_Sale", seconds, moves, motion.show("sale"))
    return rig


def _postman():
    rig = Skeleton().part("shadow", Iso().shadow(0, 0, 50).picture()).part("body", emoji("🦘", 130, standing=True).outlined(p.INK, 1.5))
    hopping = motion.hop("body", 22)
    rig.animate(["Wait", "Idle"], 2, motion.breathe("body")).animate(["Go", "Walk", "Back"], 0.6, hopping)
    for post, character in (("GiftBox", "🎁"), ("Letter", "💌")):
        rig.part(post, emoji(character, 44), (-46, -58), parent="body", hidden=True)
        rig.animate(f"Send_{post}", 0.6, hopping, motion.show(post))
        rig.animate(f"Put_{post}", 1.2, motion.wave("body", "rotation", 0, -14), motion.toss(post, -40, 30, 44))
    return rig


def _monkey():
    cage = Canvas().path("M-52,4 L-52,-70 C-52,-124 52,-124 52,-70 L52,4 Z", None, stroke=p.SLATE, width=5)
    cage.line("M-26,4 L-26,-104 M0,4 L0,-110 M26,4 L26,-104 M-52,-70 L52,-70", p.SLATE, 3)
    rig = Skeleton().part("body", emoji("🐒", 92, standing=True).outlined(p.INK, 1.5)).part("cage", cage.picture(), hidden=True)
    rig.animate("Idle", 1.6, motion.breathe("body"), motion.sway("body")).animate("Appear", 0.6, motion.pop("body"))
    rig.animate("Catch", 0.6, motion.keys("cage", "y", (0, -140), (1, 0)), motion.keys("cage", "alpha", (0, 0), (0.3, 1)))
    rig.animate("Incage", 1.2, motion.shake("body"), motion.show("cage"))
    rig.animate("Disappear", 0.6, motion.vanish("body"), motion.fade_out("cage"))
    return rig.animate("Driven", 1, motion.toss("body", -220, 110), _map.burst(rig, "dust", _map.puff(), (0, -10), 50, 20, 3))
