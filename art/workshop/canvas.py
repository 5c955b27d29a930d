"""The surface a drawing function draws on: an SVG document in points, y running down."""

from __future__ import annotations

import itertools

PIXELS_PER_POINT = 2

_ids = itertools.count()


def new_id(prefix: str = "d") -> str:
    """A document-unique id for clip paths and gradients (restarted for every picture, so drawings repeat)."""
    return f"{prefix}{next(_ids)}"


def restart_ids() -> None:
    global _ids
    _ids = itertools.count()


class Canvas:
    def __init__(self, width: float, height: float):
        self.w = width
        self.h = height
        self.origin = (0.0, 0.0)
        self.parts: list[str] = []

    @property
    def cx(self) -> float:
        return self.origin[0] + self.w / 2

    @property
    def cy(self) -> float:
        return self.origin[1] + self.h / 2

    def add(self, *fragments) -> Canvas:
        for fragment in fragments:
            if isinstance(fragment, (list, tuple)):
                self.add(*fragment)
            elif fragment:
                self.parts.append(str(fragment))
        return self

    def view(self, x: float, y: float) -> Canvas:
        """Shows the window of the canvas' size whose top-left corner is (x, y) of the drawing."""
        self.origin = (x, y)
        return self

    def svg(self) -> str:
        x, y = self.origin
        w, h = self.w, self.h
        return (
            '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{round(w * PIXELS_PER_POINT)}" height="{round(h * PIXELS_PER_POINT)}" '
            f'viewBox="{x:g} {y:g} {w:g} {h:g}" fill="none" stroke-linejoin="round" stroke-linecap="round" '
            'font-family="Comic Neue" font-weight="bold">\n' + "\n".join(self.parts) + "\n</svg>\n"
        )
