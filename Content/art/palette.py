"""The game's colours, as "#rrggbb" texts."""

WHITE = "#ffffff"
CREAM = "#fff3d6"
SAND = "#f0d9a0"
STRAW = "#f2c555"
GOLD = "#ffc928"
ORANGE = "#ff9433"
BRICK = "#d9694a"
RED = "#e2483d"
PINK = "#ff9db8"
PURPLE = "#a070d6"
BLUE = "#4a94e0"
SKY = "#a8e0fa"
WATER = "#55c2ee"
TEAL = "#35b5a8"
LIME = "#b4e05a"
GRASS = "#8fcf4e"
LEAF = "#5cb843"
PINE = "#2f9457"
TIMBER = "#e3ad68"
WOOD = "#b9783f"
BARK = "#86542f"
SOIL = "#9a6238"
STONE = "#c2c0bb"
STEEL = "#9fb2c2"
SLATE = "#66768a"
COAL = "#434553"
INK = "#4a2c1a"

_SUNLIGHT = "#fffbe6"
_SHADE_LOSS = (0.62, 0.72, 0.62)


def channels(colour):
    """(red, green, blue), each 0 to 255."""
    return tuple(int(colour[i:i + 2], 16) for i in (1, 3, 5))


def mix(first, second, share=0.5):
    """The colour `share` of the way from the first to the second."""
    pairs = zip(channels(first), channels(second))
    return "#" + "".join(f"{round(a + (b - a) * share):02x}" for a, b in pairs)


def lighter(colour, share=0.25):
    return mix(colour, _SUNLIGHT, share)


def darker(colour, share=0.2):
    """Weak channels fall fastest, so shade is richer than light, never greyer."""
    levels = (255 * (level / 255) ** (1 + 1.6 * share) * (1 - share * loss) for level, loss in zip(channels(colour), _SHADE_LOSS))
    return "#" + "".join(f"{round(level):02x}" for level in levels)


def outline(colour):
    """The line drawn round a shape of this colour."""
    return mix(colour, "#3a1c14", 0.55)
