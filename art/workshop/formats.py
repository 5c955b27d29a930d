"""The property lists of the package: sheets, particle definitions and the package description."""

from __future__ import annotations

import math
import plistlib

PADDING = 2  # clear pixels between frames, so that filtering never bleeds a neighbour in

INTEGER_KEYS = {"maxParticles"}
BOOLEAN_KEYS = {"additive"}
COLOUR_KEYS = {"startColor", "startColorVariance", "endColor", "endColorVariance"}
REAL_KEYS = {
    "duration", "emissionRate", "lifespan", "lifespanVariance", "angle", "angleVariance", "speed", "speedVariance",
    "gravityX", "gravityY", "radialAccel", "radialAccelVariance", "tangentialAccel", "tangentialAccelVariance",
    "positionVarianceX", "positionVarianceY", "startSize", "startSizeVariance", "endSize", "endSizeVariance",
    "startSpin", "startSpinVariance", "endSpin", "endSpinVariance",
}  # fmt: skip


def pack(sizes: list[tuple[int, int]]) -> tuple[tuple[int, int], list[tuple[int, int]]]:
    """Shelf packing, tallest first: returns the texture size and each frame's top-left, in input order."""
    if not sizes:
        return (1, 1), []
    area = sum((w + PADDING) * (h + PADDING) for w, h in sizes)
    width = max(max(w for w, _ in sizes) + PADDING, 2 ** math.ceil(math.log2(math.sqrt(area * 1.15))))
    order = sorted(range(len(sizes)), key=lambda i: (-sizes[i][1], -sizes[i][0]))
    places: list[tuple[int, int]] = [(0, 0)] * len(sizes)
    x = y = shelf = 0
    for i in order:
        w, h = sizes[i]
        if x + w > width:
            x, y, shelf = 0, y + shelf + PADDING, 0
        places[i] = (x, y)
        x += w + PADDING
        shelf = max(shelf, h)
    return (width, y + shelf), places


def sheet_plist(texture: str, frames: dict[str, tuple[int, int, int, int]]) -> bytes:
    body = {
        "texture": texture,
        "frames": {name: {"x": x, "y": y, "width": w, "height": h} for name, (x, y, w, h) in frames.items()},
    }
    return plistlib.dumps(body, fmt=plistlib.FMT_XML, sort_keys=True)


def particles_plist(texture: str, settings: dict) -> bytes:
    body: dict = {"texture": texture}
    for key, value in settings.items():
        if key in INTEGER_KEYS:
            body[key] = int(value)
        elif key in BOOLEAN_KEYS:
            body[key] = bool(value)
        elif key in COLOUR_KEYS:
            if len(value) != 4:
                raise ValueError(f"{key} needs four components")
            body[key] = [float(v) for v in value]
        elif key in REAL_KEYS:
            body[key] = float(value)
        else:
            raise ValueError(f"unknown particle setting {key}")
    return plistlib.dumps(body, fmt=plistlib.FMT_XML, sort_keys=True)


def package_plist() -> bytes:
    return plistlib.dumps({"pixelsPerPoint": 2}, fmt=plistlib.FMT_XML)
