"""What moves in the landscape. Each skeleton loops one animation of its own name."""

import math

from art import Canvas, Glow, Gradient, Iso, Skeleton, emoji, lighter, lit, motion
from art import palette as p


def _circuit(part, width, height):
    """A figure of eight."""
    angles = [(i / 16, math.tau * i / 16) for i in range(17)]
    return (motion.keys(part, "x", *((time, width * math.sin(angle), "linear") for time, angle in angles))
            + motion.keys(part, "y", *((time, height * math.sin(2 * angle), "linear") for time, angle in angles)))


def _ring():
    return Canvas().ellipse(0, 0, 30, 14, None, stroke=p.WHITE, width=2.5).picture()


def _butterfly():
    rig = Skeleton().part("flight", at=(0, -50)).part("wings", emoji("🦋", 30), at=(0, -50), parent="flight")
    return rig, 9, _circuit("flight", 110, 28) + motion.wave("wings", "scaleX", 1, 0.35, 27) + motion.bob("wings", 8, 9)


def _waterfall():
    foot, width, height = (73, -72), 150, 150
    sheet = Iso()
    with sheet.left_wall(0, 0):
        sheet.rect(-width / 2, -height, width, height, Gradient(p.WATER, p.SKY, p.WHITE), 14, stroke=lighter(p.SKY), width=3)
    rig, moves = Skeleton().part("sheet", sheet.picture(), at=foot), []
    streak = Canvas().line([(0, -14), (0, 14)], p.WHITE, 4, 0.8).picture()
    foam = Canvas().circle(0, 0, 34, Glow(p.WHITE, 0.7)).picture()
    for i in range(7):
        across = (i - 3) * 21
        x, y = foot[0] + across, foot[1] + across / 2
        rig.part(f"streak{i}", streak, at=(x, y - height + 16)).part(f"foam{i}", foam, at=(x, y))
        moves += motion.drift(f"streak{i}", 0, height - 20, i * 3 % 7 / 7, 1.5)
        moves += motion.wave(f"foam{i}", "scale", *((0.7, 1) if i % 2 else (1, 0.7)), 2)
    return rig, 1.1, moves


def _shimmer():
    rig, moves = Skeleton(), []
    wave = Canvas().line("M-22,0 Q-11,6 0,0 Q11,-6 22,0", p.WHITE, 3).picture()
    for i, at in enumerate(((60, -20), (0, 10), (110, 10), (30, 44))):
        rig.part(f"wave{i}", wave, at=at)
        moves += motion.drift(f"wave{i}", -50, 25, i / 4, 1.2)
    return rig, 4, moves


def _fish():
    rig = Skeleton().part("ring", _ring(), at=(20, 10)).part("fish", emoji("🐟", 38), at=(100, 10))
    leap = motion.during(0, 0.22, motion.toss("fish", -80, 56, 0, -0.16))
    splash = motion.keys("ring", "scale", (0.19, 0.2), (0.5, 1.6)) + motion.keys("ring", "alpha", (0.18, 0), (0.21, 1), (0.5, 0))
    return rig, 5, leap + splash


def _bird():
    rig = Skeleton().part("flight", at=(0, -220)).part("bird", emoji("🕊", 54), at=(0, -220), parent="flight")
    crossing = motion.keys("flight", "x", (0, 520, "linear"), (1, -520)) + motion.wave("flight", "y", 0, -70)
    fades = motion.keys("bird", "alpha", (0, 0), (0.08, 1), (0.92, 1), (1, 0))
    return rig, 12, crossing + fades + motion.wave("bird", "scaleY", 1, 0.7, 24)


def _glints():
    rig, moves = Skeleton(), []
    glint = Canvas().circle(0, 0, 16, Glow(p.CREAM)).star(0, 0, 13, p.WHITE, 4, 0.24, stroke=None).picture()
    for i, at in enumerate(((-30, -10), (26, -44), (40, 12))):
        rig.part(f"glint{i}", glint, at=at)
        moves += motion.drift(f"glint{i}", 0, -18, i / 3, 1.1)
    return rig, 3, moves


def _falling_leaves():
    rig, moves = Skeleton(), []
    for i, colour in enumerate((p.ORANGE, p.GOLD, p.LIME)):
        leaf = Canvas().path("M-10,0 Q0,-11 11,0 Q0,9 -10,0 Z", lit(colour), width=1).picture()
        rig.part(f"leaf{i}", leaf, at=(46 * i - 40, -170))
        moves += motion.drift(f"leaf{i}", -70, 180, i / 3, 1.3) + motion.sway(f"leaf{i}", 45, 3 + i)
    return rig, 6, moves


_DECORATIONS = {"hudie": _butterfly, "pubu": _waterfall, "boguang": _shimmer, "yu": _fish, "niao": _bird, "guang": _glints,
                "luoye": _falling_leaves}


def build():
    for name, make in _DECORATIONS.items():
        rig, seconds, moves = make()
        yield from rig.animate(name, seconds, moves).files(name)
