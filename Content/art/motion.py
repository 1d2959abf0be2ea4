"""The motions that animations are made of.

A motion is a list of (part, channel, keys). A key is (share of the animation's length, value); between keys the value
eases in and out unless the key adds "linear" or "step". x and y are pixels from the rest position with y running down,
rotation is clockwise degrees, scales are factors and alpha runs from 0 to 1. Motions are combined with +.
"""


def keys(part, channel, *frames):
    """Any keys on one channel: x, y, rotation, scale, scaleX, scaleY, alpha, colour or picture."""
    channels = ("scaleX", "scaleY") if channel == "scale" else (channel,)
    return [(part, name, list(frames)) for name in channels]


def hold(part, **channels):
    """A pose that is kept all through the animation."""
    return [track for channel, value in channels.items() for track in keys(part, channel, (0, value))]


def show(*parts):
    return [track for part in parts for track in hold(part, alpha=1)]


def hide(*parts):
    return [track for part in parts for track in hold(part, alpha=0)]


def wave(part, channel, first, second, times=1):
    """From the first value to the second and back, a number of times."""
    return keys(part, channel, *((i / (2 * times), second if i % 2 else first) for i in range(2 * times + 1)))


def during(start, end, motion):
    """A motion squeezed into part of the animation."""
    return [(part, channel, [(start + (end - start) * time, *rest) for time, *rest in frames]) for part, channel, frames in motion]


# Loops

def bob(part, height=4, times=1):
    return wave(part, "y", 0, -height, times)


def sway(part, degrees=4, times=1, about=0):
    return wave(part, "rotation", about - degrees, about + degrees, times)


def breathe(part, amount=0.03, times=1):
    """Squash and stretch."""
    return wave(part, "scaleY", 1, 1 + amount, times) + wave(part, "scaleX", 1, 1 - amount / 2, times)


def pulse(part, amount=0.1, times=1):
    return wave(part, "scale", 1, 1 + amount, times)


def spin(part, turns=1):
    return keys(part, "rotation", (0, 0, "linear"), (1, 360 * turns))


def twinkle(part, times=1):
    return wave(part, "alpha", 0, 1, times) + wave(part, "scale", 0.4, 1, times)


def walk(part, height=5, degrees=4, steps=2):
    """The waddle of a figure that is one picture."""
    return bob(part, height, steps) + sway(part, degrees, max(1, steps // 2))


def work(part, times=2):
    """The throb of a busy machine."""
    return breathe(part, 0.035, times)


def drift(part, dx=10, dy=-50, phase=0.0, grow=1.6):
    """Appears, floats off and fades, like smoke; copies with different phases make a steady stream."""
    def looped(channel, value_at):
        ages = sorted({0, 0.2, 0.6, 1, 1 - phase})
        late = [(age + phase - 1, value_at(age), "linear") for age in ages if phase and age >= 1 - phase]
        return keys(part, channel, *late, *((age + phase, value_at(age), "linear") for age in ages if age <= 1 - phase))

    return (looped("x", lambda age: dx * age) + looped("y", lambda age: dy * age)
            + looped("scale", lambda age: 0.5 + (grow - 0.5) * age)
            + looped("alpha", lambda age: min(age / 0.2, 1, (1 - age) / 0.4)))


# Single plays

def bounce(part, amount=0.12):
    """The wobble of something that was tapped."""
    swings = ((0, 0), (0.2, -1), (0.5, 1), (0.75, -0.35), (1, 0))
    return (keys(part, "scaleY", *((time, 1 + amount * swing) for time, swing in swings))
            + keys(part, "scaleX", *((time, 1 - amount * swing / 2) for time, swing in swings)))


def hop(part, height=20, times=1):
    return bob(part, height, times) + breathe(part, 0.08, times)


def shake(part, degrees=5, times=3):
    swings = ((i / (2 * times + 1), degrees * (-1) ** i) for i in range(1, 2 * times + 1))
    return keys(part, "rotation", (0, 0), *swings, (1, 0))


def pop(part):
    """Grows out of nothing, a little too far."""
    return keys(part, "scale", (0, 0), (0.6, 1.2), (1, 1)) + keys(part, "alpha", (0, 0), (0.2, 1))


def vanish(part):
    return keys(part, "scale", (0, 1), (0.3, 1.15), (1, 0)) + fade_out(part, 0.6)


def fade_out(part, start=0.0):
    return keys(part, "alpha", (start, 1), (1, 0))


def move(part, dx, dy):
    return keys(part, "x", (0, 0), (1, dx)) + keys(part, "y", (0, 0), (1, dy))


def toss(part, dx, height, fall=0, turns=0.0):
    """Thrown up and sideways, fading as it comes down."""
    arc = ((i / 6, -4 * height * i / 6 * (1 - i / 6) + fall * i / 6, "linear") for i in range(7))
    return (keys(part, "x", (0, 0, "linear"), (1, dx)) + keys(part, "y", *arc) + spin(part, turns)
            + keys(part, "alpha", (0, 0), (0.05, 1), (0.7, 1), (1, 0)))
