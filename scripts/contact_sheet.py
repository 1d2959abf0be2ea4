"""Mounts the screenshots of a folder on captioned sheets beside it; see scripts/contact-sheet."""

import sys
from pathlib import Path

from PIL import Image, ImageDraw

SHEET_WIDTH = 2048
CAPTION_HEIGHT = 14
MAP_CUTOUT = 440  # the side of the square around a map object


def cut_out_middle(picture):
    left, top = (picture.width - MAP_CUTOUT) // 2, (picture.height - MAP_CUTOUT) // 2
    return picture.crop((left, top, left + MAP_CUTOUT, top + MAP_CUTOUT))


def mount(files, stem, columns, rows, trim=lambda picture: picture):
    for number, first in enumerate(range(0, len(files), columns * rows), 1):
        pictures = {file.stem: trim(Image.open(file)) for file in files[first : first + columns * rows]}
        sample = next(iter(pictures.values()))
        width = SHEET_WIDTH // columns
        height = width * sample.height // sample.width
        sheet = Image.new("RGB", (SHEET_WIDTH, -(-len(pictures) // columns) * (height + CAPTION_HEIGHT)))
        for index, (name, picture) in enumerate(pictures.items()):
            x, y = index % columns * width, index // columns * (height + CAPTION_HEIGHT)
            ImageDraw.Draw(sheet).text((x + 4, y + 2), name)
            sheet.paste(picture.resize((width, height), Image.LANCZOS), (x, y + CAPTION_HEIGHT))
        path = f"{stem}-{number:02}.png"
        sheet.save(path)
        print(path)


if __name__ == "__main__":
    folder = Path(sys.argv[1])
    objects = sorted(folder.glob("map-*.png"))
    mount(sorted(set(folder.glob("*.png")) - set(objects)), f"{folder}-dialogs", 3, 4)
    mount(objects, f"{folder}-map", 7, 6, cut_out_middle)
