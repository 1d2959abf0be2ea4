"""Turns what a generator yields into the bytes of a file, by the file's ending."""

import array
import io
import json
import plistlib
import subprocess
import wave
import zlib

from builder import cache, raster

SAMPLE_RATE = 22050


def encode(name, content):
    if name.endswith(".ogg"):
        return cache.converted("ogg", content if isinstance(content, bytes) else _wav_bytes(content), _run_sox)
    if isinstance(content, bytes):
        return content
    if name.endswith(".png"):
        return raster.png_bytes(raster.render(content))
    if name.endswith(".pvr.ccz"):
        return zlib.compress(encode(".png", content))
    if isinstance(content, str):
        return content.encode()
    if name.endswith(".plist"):
        return plistlib.dumps(content, sort_keys=False)
    if name.endswith(".json"):
        return json.dumps(content, ensure_ascii=False).encode()
    raise ValueError(f'cannot write a {type(content).__name__} as "{name}"')


def _wav_bytes(samples):
    stream = io.BytesIO()
    with wave.open(stream, "wb") as sound:
        sound.setparams((1, 2, SAMPLE_RATE, 0, "NONE", ""))
        sound.writeframes(array.array("h", (int(32767 * max(-1, min(1, sample))) for sample in samples)).tobytes())
    return stream.getvalue()


def _run_sox(wav):
    result = subprocess.run(["sox", "-R", "-t", "wav", "-", "-t", "ogg", "-"], input=wav, capture_output=True)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode().strip())
    return result.stdout
