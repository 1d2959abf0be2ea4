"""A tiny synthesiser for the sample sounds.

A sound is a list of samples from -1 to 1. Sources (`tone`, `noise`) are shaped by envelopes
(`struck`, `blown`) and laid out in time (`mix`, `series`). Times are in seconds, pitches in hertz.
"""

import functools
import math
import random

RATE = 22050

# Timbres: (multiple of the pitch, level) of each partial.
PURE = ((1, 1.0),)
FLUTE = ((1, 1.0), (2, 0.2), (3, 0.08))
BELL = ((1, 1.0), (2.76, 0.25), (5.4, 0.07))
WOOD = ((1, 1.0), (4, 0.2))
STRING = ((1, 1.0), (2, 0.45), (3, 0.2), (4, 0.1))
REED = tuple((n, 1 / n) for n in range(1, 10))

_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """The pitch of a note such as "A4" or "F#5"."""
    semitone = _SEMITONES[name[0]] + ("#" in name) + 12 * (int(name[-1]) - 4)
    return 440 * 2 ** ((semitone - 9) / 12)


def _count(seconds):
    return round(seconds * RATE)


def _glide(points, count):
    """`count` values on the straight lines through `points`, which may also be one number."""
    if not isinstance(points, tuple):
        return [points] * count
    values = []
    for i in range(count):
        index, share = divmod(i * (len(points) - 1) / count, 1)
        start, end = points[int(index)], points[int(index) + 1]
        values.append(start + (end - start) * share)
    return values


def tone(pitches, seconds, timbre=PURE):
    """A tone of one pitch, or one that glides through a tuple of pitches."""
    samples, phase = [], 0.0
    for hertz in _glide(pitches, _count(seconds)):
        phase += math.tau * hertz / RATE
        samples.append(sum(level * math.sin(phase * n) for n, level in timbre if hertz * n < RATE / 2))
    return samples


def band(sound, centres, sharpness=2.0):
    """Keeps what lies around a pitch (or a glide of pitches): a mouth, a pipe, a box."""
    samples, low, middle = [], 0.0, 0.0
    for sample, hertz in zip(sound, _glide(centres, len(sound))):
        step = 2 * math.sin(math.pi * hertz / RATE)
        low += step * middle
        middle += step * (sample - low - middle / sharpness)
        samples.append(middle)
    return samples


def noise(centres, seconds, sharpness=1.5):
    """Hiss around a pitch (or a glide of pitches), the same at every build."""
    source = random.Random(1)
    return level(band([source.uniform(-1, 1) for _ in range(_count(seconds))], centres, sharpness), 1)


def struck(sound):
    """Starts at once and dies away."""
    attack, count = _count(0.004), len(sound)
    return [sample * min(i / attack, 1) * (1 - i / count) ** 3 for i, sample in enumerate(sound)]


def blown(sound):
    """Swells and fades."""
    count = len(sound)
    return [sample * min(6 * i / count, 1, 3 * (1 - i / count)) for i, sample in enumerate(sound)]


def flutter(sound, hertz, depth=0.8):
    """Makes the loudness tremble: a bleat, a motor."""
    step = math.pi * hertz / RATE
    return [sample * (1 - depth * math.sin(step * i) ** 2) for i, sample in enumerate(sound)]


def level(sound, peak):
    """Scales a sound so that its loudest sample is `peak`."""
    factor = peak / max(map(abs, sound))
    return [sample * factor for sample in sound]


def mix(*parts):
    """Adds up (start time, sound) pairs."""
    samples = [0.0] * max(_count(start) + len(sound) for start, sound in parts)
    for start, sound in parts:
        span = slice(_count(start), _count(start) + len(sound))
        samples[span] = map(float.__add__, samples[span], sound)
    return samples


def series(interval, sounds):
    """Starts one sound every `interval`."""
    return mix(*((i * interval, sound) for i, sound in enumerate(sounds)))


def looped(sound, seconds):
    """Cuts a sound to a length and folds the rest over its start, so that it repeats without a seam."""
    return mix((0, sound[: _count(seconds)]), (0, sound[_count(seconds) :]))


@functools.cache
def note(name, seconds, timbre=BELL, envelope=struck):
    return envelope(tone(pitch(name), seconds, timbre))


def chime(names, interval=0.08, ring=0.45, timbre=BELL):
    """Strikes notes such as "C5 E5 G5" one after the other."""
    return series(interval, [note(name, ring, timbre) for name in names.split()])


def knock(hertz, seconds=0.09):
    """A knock on wood; low and long, it is a thud."""
    body = struck(tone((hertz * 1.3, hertz, hertz * 0.9), seconds, WOOD))
    return mix((0, body), (0, level(struck(noise(min(hertz * 5, 2500), 0.03)), 0.4)))


def call(pitches, mouth, seconds):
    """An animal's call: a buzzing throat heard through a mouth that opens and closes."""
    return level(blown(band(tone(pitches, seconds, REED), mouth)), 1)


def mastered(sound, loudness=0.15):
    """Brings a sound to a mean loudness, as far as that goes without clipping."""
    crest = max(map(abs, sound)) / math.sqrt(sum(sample * sample for sample in sound) / len(sound))
    return level(sound, min(loudness * crest, 0.9))


def effects(sounds):
    """The files of a table of effects by name, all equally loud."""
    return ((f"{name}.ogg", mastered(sound)) for name, sound in sounds.items())
