"""Turns what a generator draws into pixels."""

import io
import os
import struct
import subprocess
import zlib
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageChops

from builder import cache


def render(picture):
    """An RGBA image of SVG text, of an image, or of an object with an `image()` or `svg()` method."""
    if isinstance(picture, Image.Image):
        return picture.convert("RGBA")
    if hasattr(picture, "image"):
        return render(picture.image())
    svg = picture.svg() if hasattr(picture, "svg") else picture
    return Image.open(io.BytesIO(cache.converted("svg", svg.encode(), _run_rsvg))).convert("RGBA")


def render_all(pictures):
    with ThreadPoolExecutor(min(4, os.cpu_count())) as pool:
        return list(pool.map(render, pictures))


_UP = 2  # the PNG filter that takes away the row above


def png_bytes(image):
    """An RGBA PNG whose every row is filtered by the row above it.

    Left to choose, an encoder takes the filter that packs each row best, which is mostly the one that is by far the
    slowest to undo; the game decodes a sheet while a dialog opens, and this way does it in two thirds of the time, for
    a file a few percent larger.
    """
    image = image.convert("RGBA")
    width, height = image.size
    above = Image.new("RGBA", image.size)
    above.paste(image.crop((0, 0, width, max(height - 1, 0))), (0, 1))
    filtered = ImageChops.subtract_modulo(image, above).tobytes()
    stride = 4 * width
    rows = b"".join(bytes([_UP]) + filtered[y * stride : (y + 1) * stride] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)  # 8 bits a channel, RGBA, not interlaced
    chunks = _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(rows, 3)) + _chunk(b"IEND", b"")
    return b"\x89PNG\r\n\x1a\n" + chunks


def _chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def _run_rsvg(svg):
    result = subprocess.run(["rsvg-convert"], input=svg, capture_output=True)
    if result.returncode != 0:
        raise ValueError(f"{result.stderr.decode().strip()} in {svg[:200].decode(errors='replace')}")
    return result.stdout
