"""What an area module registers: its pictures, sprite sheets, particle definitions and contact-sheet extras.

An area module creates one `Area` at module level, named `area`, and registers on it:

    area = Area()

    @area.picture("ts_tsb_2.png", 30, 30)
    def tick(c):
        c.add(kit.tick_mark(c.cx, c.cy, 12))

Sizes are in points; the package has 2 pixels a point. A drawing function receives a `Canvas` of the stated size and
either adds SVG to it or returns a PIL image of the pixel size.
"""

from __future__ import annotations

from dataclasses import dataclass, field
from typing import Callable


class DuplicateName(Exception):
    """A packaged name registered twice."""


@dataclass(frozen=True)
class Picture:
    name: str  # packaged path (a frame name inside a sheet)
    width: float  # points
    height: float
    draw: Callable
    area: str = ""

    @property
    def pixels(self) -> tuple[int, int]:
        return round(self.width * 2), round(self.height * 2)


@dataclass(frozen=True)
class Sheet:
    path: str  # the plist's packaged path; the texture sits beside it
    frames: tuple[Picture, ...]

    @property
    def texture(self) -> str:
        return self.path.rsplit(".", 1)[0] + ".png"


@dataclass(frozen=True)
class Particles:
    path: str  # the plist's packaged path
    texture: Picture  # a picture whose name is the texture's packaged path, beside the plist
    settings: dict


@dataclass(frozen=True)
class Extra:
    """A contact-sheet picture composed from built files: compose(load) -> PIL image, load(name) -> PIL image."""

    name: str
    compose: Callable


@dataclass
class Area:
    name: str = ""
    pictures: list[Picture] = field(default_factory=list)
    sheets: list[Sheet] = field(default_factory=list)
    particles: list[Particles] = field(default_factory=list)
    extras: list[Extra] = field(default_factory=list)
    source: object = None  # the module's path, set by the build
    _names: set[str] = field(default_factory=set)

    def _claim(self, name: str) -> None:
        if name in self._names:
            raise DuplicateName(name)
        self._names.add(name)

    def picture(self, name: str, width: float, height: float, draw: Callable | None = None):
        """Registers a picture; usable as a decorator or called with the drawing function."""

        def register(function: Callable) -> Callable:
            self._claim(name)
            self.pictures.append(Picture(name, width, height, function))
            return function

        return register(draw) if draw is not None else register

    def frame(self, name: str, width: float, height: float, draw: Callable) -> Picture:
        """A picture that lives only inside a sheet; hand it to `sheet`."""
        self._claim(name)
        return Picture(name, width, height, draw)

    def sheet(self, path: str, frames: list[Picture]) -> None:
        self._claim(path)
        sheet = Sheet(path, tuple(frames))
        self._claim(sheet.texture)
        self.sheets.append(sheet)

    def particle_system(self, path: str, texture: str, size: float, draw: Callable, **settings) -> None:
        """Registers a particle definition (keys as in the package format) with a square texture of `size` points."""
        self._claim(path)
        self._claim(texture)
        folder = path.rpartition("/")[0]
        if texture.rpartition("/")[0] != folder:
            raise ValueError(f"{texture}: a particle texture must sit beside {path}")
        self.particles.append(Particles(path, Picture(texture, size, size, draw), settings))

    def extra(self, name: str):
        def register(function: Callable) -> Callable:
            self.extras.append(Extra(name, function))
            return function

        return register

    def bind(self, name: str) -> None:
        """Gives the area its name (the module's file name) and stamps it on what it registered."""
        self.name = name

        def named(p: Picture) -> Picture:
            return Picture(p.name, p.width, p.height, p.draw, name)

        self.pictures = [named(p) for p in self.pictures]
        self.sheets = [Sheet(s.path, tuple(named(f) for f in s.frames)) for s in self.sheets]
        self.particles = [Particles(p.path, named(p.texture), p.settings) for p in self.particles]

    def packaged_names(self) -> list[str]:
        """Every name this area puts into the package (frame names included)."""
        names = [p.name for p in self.pictures]
        for s in self.sheets:
            names += [s.path, s.texture] + [f.name for f in s.frames]
        for p in self.particles:
            names += [p.path, p.texture.name]
        return names
