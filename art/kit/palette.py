"""The game's colours. Touchable things use the bright ones; backgrounds use `pale` versions."""

RED = "#ef5350"
ORANGE = "#ff9f43"
YELLOW = "#ffd54f"
GREEN = "#7ccb52"
BLUE = "#58b7f0"
PURPLE = "#a98be8"
PINK = "#ff8fb1"
SKIN = "#ffd9b8"
TAN = "#e9a866"
PAPER = "#fff6e3"

OUTLINE = "#6b3f2a"  # every touchable thing has a 2-point outline of it
WHITE = "#ffffff"
CREAM = "#fffaf0"
HAIR = "#b5612f"
EYE = "#4a2a1c"
STEEL = "#dfe6ee"
DEEP_GREEN = "#5aa838"
ROSE = "#e8628d"  # the shade of pink, for mouths and cheeks
CHEEK = "#ff8fb1"

BRIGHT = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE, PINK]


def _rgb(colour: str) -> tuple[int, int, int]:
    colour = colour.lstrip("#")
    return int(colour[0:2], 16), int(colour[2:4], 16), int(colour[4:6], 16)


def mix(a: str, b: str, t: float) -> str:
    """The colour t of the way from a to b."""
    ra, rb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ra, rb))


def shade(colour: str, amount: float = 0.22) -> str:
    """The one shade of a colour: toward the warm outline brown, never toward grey."""
    return mix(colour, OUTLINE, amount)


def light(colour: str, amount: float = 0.5) -> str:
    return mix(colour, WHITE, amount)


def pale(colour: str) -> str:
    """Background version of a colour."""
    return mix(colour, PAPER, 0.6)
