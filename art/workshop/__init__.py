"""The art workshop: areas register pictures, the builder turns them into the package."""

from .area import Area
from .canvas import Canvas, new_id

__all__ = ["Area", "Canvas", "new_id"]
