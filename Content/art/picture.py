"""Pictures as descriptions: making one costs a few string operations, and only the builder renders it."""

import base64
import functools
import hashlib
import io
import math
import re
import subprocess
from dataclasses import dataclass

_EMOJI_REFERENCE = re.compile(r'href="emoji:([^"]+)"')
_EMOJI_STRIKE = 109  # the one size at which the font holds bitmaps


def number(value):
    """A number as SVG text, short and the same on every machine."""
    return f"{round(value, 3) + 0.0:g}"


@dataclass(frozen=True)
class Picture:
    """An image of width x height pixels, described by the inside of an SVG document (y runs down).

    `origin` is the pixel at which the drawing's own (0, 0) lies, such as the middle of a building's footprint.
    It follows every change of size, and placing a picture on a canvas, a bone or the map goes by it.
    """

    width: int
    height: int
    body: str
    origin: tuple = (0, 0)

    def svg(self):
        """The whole document, with the emoji's bitmaps filled in."""
        body = _EMOJI_REFERENCE.sub(lambda match: f'href="{_emoji_uri(match[1])}"', self.body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}" '
                f'stroke-linejoin="round" stroke-linecap="round">{body}</svg>')

    def scaled(self, factor):
        return self._transformed(math.ceil(self.width * factor), math.ceil(self.height * factor), factor, factor, 0, 0)

    def mirrored(self):
        return self._transformed(self.width, self.height, -1, 1, self.width, 0)

    def fit(self, width, height=None, margin=0):
        """Scaled to fill a box without distortion, and centred in it."""
        height = height or width
        scale = min((width - 2 * margin) / self.width, (height - 2 * margin) / self.height)
        return self._transformed(width, height, scale, scale,
                                 (width - self.width * scale) / 2, (height - self.height * scale) / 2)

    def padded(self, left, top=None, right=None, bottom=None):
        """With empty space added at the sides (one number: all round); a negative amount cuts."""
        top, right, bottom = (left if side is None else side for side in (top, right, bottom))
        return self._transformed(round(self.width + left + right), round(self.height + top + bottom), 1, 1, left, top)

    def framed(self, width, height, origin):
        """Unscaled, on a sheet of the given size, with the drawing's (0, 0) at the pixel `origin`."""
        return self._transformed(width, height, 1, 1, origin[0] - self.origin[0], origin[1] - self.origin[1])

    def anchored(self, across=0.5, down=0.5):
        """With the origin moved to the given shares of the width and height."""
        return Picture(self.width, self.height, self.body, (self.width * across, self.height * down))

    def recoloured(self, hue=0, saturation=1.0, brightness=1.0):
        """With the hue turned by degrees, and saturation and brightness multiplied."""
        slopes = "".join(f'<feFunc{channel} type="linear" slope="{brightness}"/>' for channel in "RGB")
        return self._filtered(f'<feColorMatrix type="hueRotate" values="{hue}"/>'
                              f'<feColorMatrix type="saturate" values="{saturation}"/>'
                              f'<feComponentTransfer>{slopes}</feComponentTransfer>')

    def dyed(self, colour, brightness=1.3):
        """In shades of one colour."""
        levels = [int(colour[i:i + 2], 16) / 255 * brightness for i in (1, 3, 5)]
        rows = " ".join(f"{level * 0.3:.3f} {level * 0.59:.3f} {level * 0.11:.3f} 0 0" for level in levels)
        return self._filtered(f'<feColorMatrix values="{rows} 0 0 0 1 0"/>')

    def outlined(self, colour, width=2):
        """With a line round its silhouette; the picture grows to hold it."""
        return self.padded(math.ceil(width) + 1)._filtered(
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width * 0.6:.2f}"/>'
            '<feComponentTransfer result="rim"><feFuncA type="linear" slope="9" intercept="-0.3"/></feComponentTransfer>'
            f'<feFlood flood-color="{colour}"/><feComposite in2="rim" operator="in"/>'
            '<feComposite in="SourceGraphic" operator="over"/>')

    def _transformed(self, width, height, scale_x, scale_y, left, top):
        matrix = " ".join(f"{value:.5g}" for value in (scale_x, 0, 0, scale_y, left, top))
        origin = (self.origin[0] * scale_x + left, self.origin[1] * scale_y + top)
        return Picture(width, height, f'<g transform="matrix({matrix})">{self.body}</g>', origin)

    def _filtered(self, primitives):
        attributes = (f'filterUnits="userSpaceOnUse" x="0" y="0" width="{self.width}" height="{self.height}" '
                      'color-interpolation-filters="sRGB"')
        name = definition_id(attributes + primitives)
        body = f'<filter id="{name}" {attributes}>{primitives}</filter><g filter="url(#{name})">{self.body}</g>'
        return Picture(self.width, self.height, body, self.origin)


def definition_id(definition):
    """An id made from the content, so that pictures can be nested without their ids clashing."""
    return "d" + hashlib.sha1(definition.encode()).hexdigest()[:8]


@functools.cache
def _emoji_font():
    from PIL import ImageFont

    path = subprocess.run(["fc-match", "--format=%{file}", "Noto Color Emoji"],
                          stdout=subprocess.PIPE, text=True, check=True).stdout
    return ImageFont.truetype(path, _EMOJI_STRIKE)


@functools.cache
def _emoji_uri(character):
    """The glyph, cut to its visible pixels, as a data URI."""
    from PIL import Image

    glyph = Image.new("RGBA", (160, 160))
    _, _, width, height = _emoji_font().getbbox(character)
    mask, _ = _emoji_font().getmask2(character, mode="RGBA")
    if width > glyph.width or not height:
        raise ValueError(f"the emoji font has no single glyph for {character!r}")
    # Pasting the bitmap keeps its straight alpha; drawing it as text would darken the edges.
    glyph.im.paste(mask, (0, 0, *mask.size))
    png = io.BytesIO()
    glyph.crop(glyph.getchannel("A").getbbox()).save(png, "PNG", compress_level=1)
    return "data:image/png;base64," + base64.b64encode(png.getvalue()).decode()
