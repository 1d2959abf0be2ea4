"""The bitmap font of the counts on flying rewards: fat white figures with a dark outline."""

import subprocess

from PIL import Image, ImageDraw, ImageFont

from builder import packing

SHEET = None

NAME = "SecretOriginsBB"
CHARACTERS = " +-0123456789.,:/%xX!?"
SIZE = 72
THICKEN = 2
OUTLINE = 6
OUTLINE_COLOUR = "#4a2c12"


def installed_font():
    found = subprocess.run(["fc-match", "--format=%{file}", "Comic Neue:bold"], capture_output=True, check=True)
    return ImageFont.truetype(found.stdout.decode(), SIZE)


def glyph(font, character, advance, height):
    margin = THICKEN + OUTLINE
    image = Image.new("RGBA", (advance + 2 * OUTLINE, height))
    pen = ImageDraw.Draw(image)
    for width, colour in ((margin, OUTLINE_COLOUR), (THICKEN, "white")):
        pen.text((image.width / 2, height / 2), character, colour, font, "mm", stroke_width=width, stroke_fill=colour)
    return image


def build():
    font = installed_font()
    height = sum(font.getmetrics())
    advances = {character: round(font.getlength(character)) + 3 * THICKEN for character in CHARACTERS}
    image, places = packing.pack({c: glyph(font, c, advance, height) for c, advance in advances.items()})
    yield f"{NAME}.png", image
    rows = [f"{ord(c)} {' '.join(map(str, places[c]))} {advances[c]}" for c in CHARACTERS]
    yield f"{NAME}.fnt", "\n".join([f"{NAME}.png", *rows]) + "\n"
