"""Turns one registered picture into pixels: the drawing, its content hash, and the encoded file."""

from __future__ import annotations

import hashlib
import io
import os
import pathlib
import subprocess

from .area import Picture
from .canvas import Canvas, restart_ids

JPEG_QUALITY = 90


class DrawingFailed(Exception):
    def __init__(self, name: str, reason: str):
        super().__init__(f"drawing {name} failed: {reason}")
        self.name = name


def draw(picture: Picture):
    """Runs the drawing function: returns (hash, drawing), the drawing an SVG text or a PIL image."""
    restart_ids()
    canvas = Canvas(picture.width, picture.height)
    try:
        result = picture.draw(canvas)
    except Exception as error:  # any fault in art code is reported under the picture's name
        raise DrawingFailed(picture.name, f"{type(error).__name__}: {error}") from error
    if result is None or result is canvas:
        text = canvas.svg()
        return hashlib.sha256(text.encode()).hexdigest(), text
    if hasattr(result, "tobytes") and hasattr(result, "size"):
        if result.size != picture.pixels:
            raise DrawingFailed(picture.name, f"image is {result.size}, not {picture.pixels} pixels")
        image = result.convert("RGBA")
        digest = hashlib.sha256(repr(image.size).encode() + image.tobytes()).hexdigest()
        return digest, image
    raise DrawingFailed(picture.name, f"the drawing returned {type(result).__name__}")


def rasterise(picture: Picture, drawing):
    """The drawing as an RGBA PIL image of the picture's pixel size."""
    from PIL import Image

    if not isinstance(drawing, str):
        return drawing
    run = subprocess.run(["rsvg-convert", "--format", "png"], input=drawing.encode(), capture_output=True)
    if run.returncode != 0:
        raise DrawingFailed(picture.name, "rsvg-convert: " + run.stderr.decode(errors="replace").strip())
    image = Image.open(io.BytesIO(run.stdout)).convert("RGBA")
    if image.size != picture.pixels:
        raise DrawingFailed(picture.name, f"rendered {image.size}, not {picture.pixels} pixels")
    return image


def canvas_image(canvas: Canvas):
    """Rasterises a canvas that is not a packaged picture (contact-sheet extras)."""
    return rasterise(Picture("extra", canvas.w, canvas.h, None), canvas.svg())


def encode(image, name: str) -> bytes:
    """PNG (straight RGBA) or, for .jpg names, JPEG on a white ground."""
    from PIL import Image

    out = io.BytesIO()
    if name.lower().endswith((".jpg", ".jpeg")):
        ground = Image.new("RGB", image.size, (255, 255, 255))
        ground.paste(image, mask=image.getchannel("A"))
        ground.save(out, "JPEG", quality=JPEG_QUALITY, optimize=True)
    else:
        image.save(out, "PNG", compress_level=9)
    return out.getvalue()


def write_atomically(path: pathlib.Path, data: bytes) -> None:
    """Never leaves a half-written file under a packaged name."""
    path.parent.mkdir(parents=True, exist_ok=True)
    temporary = path.with_name(f".{path.name}.{os.getpid()}.part")
    try:
        temporary.write_bytes(data)
        os.replace(temporary, path)
    finally:
        if temporary.exists():
            temporary.unlink()
