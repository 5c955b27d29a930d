"""Contact sheets: every picture of an area on a checker ground with its name, for people to look at."""

from __future__ import annotations

import io
import pathlib
import plistlib

from . import render
from .area import Area

class ContactSheetFailed(Exception):
    pass


CELL = 168  # pixels of the box a picture is shrunk into
LABEL = 30
GAP = 10
COLUMNS = 8
FONT = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"


def _font(size: int):
    from PIL import ImageFont

    try:
        return ImageFont.truetype(FONT, size)
    except OSError:
        return ImageFont.load_default()


def _checker(size: tuple[int, int], square: int = 8):
    from PIL import Image, ImageDraw

    ground = Image.new("RGBA", size, (236, 236, 236, 255))
    draw = ImageDraw.Draw(ground)
    for y in range(0, size[1], square):
        for x in range((y // square) % 2 * square, size[0], 2 * square):
            draw.rectangle([x, y, x + square - 1, y + square - 1], fill=(206, 206, 206, 255))
    return ground


def loader(out: pathlib.Path, areas: list[Area]):
    """load(name) -> PIL image of a built picture or sheet frame."""
    from PIL import Image

    frames = {}
    for area in areas:
        for sheet in area.sheets:
            for frame in sheet.frames:
                frames[frame.name] = sheet

    def load(name: str):
        if name in frames:
            sheet = frames[name]
            entry = plistlib.loads((out / sheet.path).read_bytes())["frames"][name]
            texture = Image.open(out / sheet.texture).convert("RGBA")
            x, y, w, h = entry["x"], entry["y"], entry["width"], entry["height"]
            return texture.crop((x, y, x + w, y + h))
        return Image.open(out / name).convert("RGBA")

    return load


def write(out: pathlib.Path, sheets_dir: pathlib.Path, area: Area, areas: list[Area]) -> list[pathlib.Path]:
    from PIL import Image, ImageDraw

    load = loader(out, areas)
    names = [p.name for p in area.pictures] + [f.name for s in area.sheets for f in s.frames]
    names += [p.texture.name for p in area.particles]
    rows = max(1, -(-len(names) // COLUMNS))
    width = COLUMNS * (CELL + GAP) + GAP
    sheet = Image.new("RGBA", (width, rows * (CELL + LABEL + GAP) + GAP + 40), (255, 250, 240, 255))
    draw = ImageDraw.Draw(sheet)
    draw.text((GAP, 8), f"{area.name}: {len(names)} pictures", fill=(107, 63, 42, 255), font=_font(24))
    small = _font(13)
    for i, name in enumerate(names):
        x = GAP + (i % COLUMNS) * (CELL + GAP)
        y = 40 + GAP + (i // COLUMNS) * (CELL + LABEL + GAP)
        image = load(name)
        scale = min(2.0, CELL / image.width, CELL / image.height)
        shown = image.resize((max(1, round(image.width * scale)), max(1, round(image.height * scale))), Image.LANCZOS)
        ground = _checker(shown.size)
        ground.alpha_composite(shown)
        sheet.paste(ground, (x + (CELL - shown.width) // 2, y + (CELL - shown.height) // 2))
        label = name
        draw.text((x, y + CELL + 2), label, fill=(60, 40, 30, 255), font=small)
        draw.text((x, y + CELL + 16), f"{image.width // 2}x{image.height // 2} pt", fill=(140, 110, 90, 255), font=small)
    sheets_dir.mkdir(parents=True, exist_ok=True)
    written = [sheets_dir / f"{area.name}.png"]
    render.write_atomically(written[0], _png(sheet))
    for extra in area.extras:
        try:
            image = extra.compose(load)
        except Exception as error:
            raise ContactSheetFailed(f"contact-sheet extra {area.name}-{extra.name} failed: {error}") from error
        written.append(sheets_dir / f"{area.name}-{extra.name}.png")
        render.write_atomically(written[-1], _png(image))
    return written


def _png(image) -> bytes:
    data = io.BytesIO()
    image.save(data, "PNG")
    return data.getvalue()
