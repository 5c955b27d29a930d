"""The drawing kit every area builds on: palette, the toy look, buttons, lettering, pointers, food, animals, toys
and the girl. Everything is a small function with parameters returning SVG in points."""

from . import palette
from .palette import *  # noqa: F401,F403
from .shapes import *  # noqa: F401,F403
from .ui import *  # noqa: F401,F403
from .toys import *  # noqa: F401,F403
from .food import *  # noqa: F401,F403
from .animals import *  # noqa: F401,F403
from .pointers import *  # noqa: F401,F403
from . import girl  # noqa: F401
