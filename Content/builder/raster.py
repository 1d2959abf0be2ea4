"""Turns what a generator draws into pixels."""

import io
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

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


def png_bytes(image):
    stream = io.BytesIO()
    image.save(stream, "PNG", compress_level=3)
    return stream.getvalue()


def _run_rsvg(svg):
    result = subprocess.run(["rsvg-convert"], input=svg, capture_output=True)
    if result.returncode != 0:
        raise ValueError(f"{result.stderr.decode().strip()} in {svg[:200].decode(errors='replace')}")
    return result.stdout
