"""The drawing library that every picture and skeleton of the game is made with.

palette   the colours, and ways to lighten, darken and mix them
picture   Picture: a cheap description of an image, rendered only when the builder needs it
canvas    Canvas: flat shapes, emoji stamps and other pictures, composed into a Picture
iso       Iso: a Canvas that also draws boxes, roofs, fences and plants in the map's projection
rig       Skeleton: pictures on bones, with named animations
motion    the motions that animations are put together from
"""

from . import motion, palette
from .canvas import Canvas, Glow, Gradient, emoji, lit
from .iso import CELL, Iso, project
from .palette import darker, lighter, mix
from .picture import Picture
from .rig import Skeleton

__all__ = [
    "CELL", "Canvas", "Glow", "Gradient", "Iso", "Picture", "Skeleton",
    "darker", "emoji", "lighter", "lit", "mix", "motion", "palette", "project",
]
