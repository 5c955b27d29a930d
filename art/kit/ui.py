"""Buttons, symbols, panels and lettering."""

from __future__ import annotations

import functools

from . import palette as P
from .shapes import (
    circle_d, clipped, ellipse_d, f, group, line_width, path, place, polygon_d, rect_d, shine, smooth_d, solid,
    star_d, text,
)  # fmt: skip

FONT = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf"


# --- symbols: white glyphs with the brown outline, drawn in a box of side `s` centred on (cx, cy) -----------------


def symbol_play(cx, cy, s, colour=P.WHITE):
    r = s / 2
    return path(smooth_d([(cx - r * 0.45, cy - r * 0.7), (cx + r * 0.75, cy), (cx - r * 0.45, cy + r * 0.7)], tension=0.15),
                fill=colour)  # fmt: skip


def symbol_pause(cx, cy, s, colour=P.WHITE):
    r = s / 2
    return path(rect_d(cx - r * 0.6, cy - r * 0.7, r * 0.45, r * 1.4, r * 0.12), fill=colour) + path(
        rect_d(cx + r * 0.15, cy - r * 0.7, r * 0.45, r * 1.4, r * 0.12), fill=colour
    )


def symbol_tick(cx, cy, s, colour=P.WHITE):
    r = s / 2
    pts = [(-0.8, 0.05), (-0.45, -0.3), (-0.2, -0.05), (0.45, -0.7), (0.8, -0.35), (-0.2, 0.65)]
    return path(polygon_d([(cx + x * r, cy + y * r) for x, y in pts]), fill=colour)


def symbol_cross(cx, cy, s, colour=P.WHITE):
    r = s / 2
    a, b = 0.62, 0.2
    pts = [(-a, -a + b), (-a + b, -a), (0, -b), (a - b, -a), (a, -a + b), (b, 0), (a, a - b), (a - b, a), (0, b),
           (-a + b, a), (-a, a - b), (-b, 0)]  # fmt: skip
    return path(polygon_d([(cx + x * r, cy + y * r) for x, y in pts]), fill=colour)


def symbol_home(cx, cy, s, colour=P.WHITE):
    r = s / 2
    pts = [(0, -0.75), (0.75, -0.05), (0.5, -0.05), (0.5, 0.7), (0.15, 0.7), (0.15, 0.25), (-0.15, 0.25),
           (-0.15, 0.7), (-0.5, 0.7), (-0.5, -0.05), (-0.75, -0.05)]  # fmt: skip
    return path(polygon_d([(cx + x * r, cy + y * r) for x, y in pts]), fill=colour)


def symbol_back(cx, cy, s, colour=P.WHITE):
    """A fat arrow pointing left."""
    return arrow_shape(cx + s * 0.42, cy, cx - s * 0.42, cy, s * 0.34, colour)


def symbol_next(cx, cy, s, colour=P.WHITE):
    return arrow_shape(cx - s * 0.42, cy, cx + s * 0.42, cy, s * 0.34, colour)


def symbol_undo(cx, cy, s, colour=P.WHITE):
    """An arrow turning back to the left."""
    r = s / 2
    return curved_arrow(cx + r * 0.05, cy + r * 0.05, r * 0.5, 100, -150, colour, r * 0.32)


def symbol_music(cx, cy, s, colour=P.WHITE):
    r = s / 2
    stem = path(polygon_d([(cx - r * 0.25, cy + r * 0.45), (cx - r * 0.25, cy - r * 0.55), (cx + r * 0.6, cy - r * 0.75),
                           (cx + r * 0.6, cy + r * 0.3), (cx + r * 0.45, cy + r * 0.3), (cx + r * 0.45, cy - r * 0.45),
                           (cx - r * 0.1, cy - r * 0.32), (cx - r * 0.1, cy + r * 0.45)]), fill=colour)  # fmt: skip
    heads = path(ellipse_d(cx - r * 0.42, cy + r * 0.5, r * 0.28, r * 0.22), fill=colour) + path(
        ellipse_d(cx + r * 0.28, cy + r * 0.32, r * 0.28, r * 0.22), fill=colour
    )
    return stem + heads


def symbol_star(cx, cy, s, colour=P.YELLOW):
    return path(star_d(cx, cy, s * 0.5, 0.48), fill=colour)


SYMBOLS = {
    "play": symbol_play, "pause": symbol_pause, "tick": symbol_tick, "cross": symbol_cross, "home": symbol_home,
    "back": symbol_back, "next": symbol_next, "undo": symbol_undo, "music": symbol_music, "star": symbol_star,
}  # fmt: skip


# --- arrows ------------------------------------------------------------------------------------------------------


def arrow_shape(x1, y1, x2, y2, width, colour=P.YELLOW, head=1.9):
    """A fat straight arrow from (x1, y1) to its point at (x2, y2)."""
    import math

    length = math.hypot(x2 - x1, y2 - y1)
    angle = math.degrees(math.atan2(y2 - y1, x2 - x1))
    hw, hl = width * head / 2, min(length * 0.5, width * 1.5)
    w = width / 2
    pts = [(0, -w), (length - hl, -w), (length - hl, -hw), (length, 0), (length - hl, hw), (length - hl, w), (0, w)]
    d = smooth_d(pts, tension=0.12)
    return place(path(d, fill=colour), x1, y1, rotate=angle)


def curved_arrow(cx, cy, r, start, end, colour=P.YELLOW, width=8.0, both=False):
    """A fat arrow along a circle of radius r from angle start to end (degrees, clockwise, 0 = right); with `both`
    it has a head at each end."""
    import math

    direction = 1 if end > start else -1
    head_angle = math.degrees(width * 1.3 / r) * direction
    body_end = end - head_angle
    body_start = start + head_angle if both else start
    steps = 16
    outer, inner = r + width / 2, r - width / 2

    def at(radius, a):
        return cx + radius * math.cos(math.radians(a)), cy + radius * math.sin(math.radians(a))

    pts = [at(outer, body_start + (body_end - body_start) * i / steps) for i in range(steps + 1)]
    pts += [at(r + width * 0.95, body_end), at(r, end), at(r - width * 0.95, body_end)]
    pts += [at(inner, body_end - (body_end - body_start) * i / steps) for i in range(steps + 1)]
    if both:
        pts += [at(r - width * 0.95, body_start), at(r, start), at(r + width * 0.95, body_start)]
    return path(polygon_d(pts), fill=colour)


def shake_marks(w, h, flip=False, colour=P.YELLOW):
    """A bowed double arrow beside a thing to be shaken (bowing left; mirrored with flip)."""
    r = h * 0.62
    mark = curved_arrow(w - 4 + r - w * 0.55, h / 2, r, 180 - 38, 180 + 38, colour, w * 0.36, both=True)
    return place(mark, w, 0, flip=True) if flip else mark


# --- buttons and panels ------------------------------------------------------------------------------------------


def round_button(cx, cy, r, colour, symbol=None, pressed=False, symbol_colour=P.WHITE):
    """A round button on a lip of its own shade. Pressed, it sinks onto the lip and darkens a little."""
    lip = max(2.0, r * 0.14)
    face_y = cy - lip / 2 + (lip if pressed else 0)
    face = P.shade(colour, 0.12) if pressed else colour
    parts = [path(circle_d(cx, cy + lip / 2, r), fill=P.shade(colour, 0.35))]
    parts.append(solid(circle_d(cx, face_y, r), face, depth=r * 0.16, gloss=None if pressed else shine(cx, face_y, r, r)))
    if symbol:
        draw = SYMBOLS[symbol] if isinstance(symbol, str) else symbol
        parts.append(draw(cx, face_y, r * 1.3, symbol_colour))
    return group(parts)


def pill_button(x, y, w, h, colour, pressed=False, label=None, label_colour=P.WHITE, symbol=None):
    """A rounded-rectangle button that sinks when pressed; `label` is outlined lettering on it."""
    lip = max(2.0, h * 0.1)
    top = y + 1 + (lip if pressed else 0)
    face_h = h - lip - 2
    face = P.shade(colour, 0.12) if pressed else colour
    d = rect_d(x + 1, top, w - 2, face_h, face_h * 0.45)
    parts = [path(rect_d(x + 1, y + 1 + lip, w - 2, face_h, face_h * 0.45), fill=P.shade(colour, 0.35))]
    gloss = None if pressed else f"M{f(x + face_h * 0.45)} {f(top + face_h * 0.25)}h{f(w * 0.3)}"
    parts.append(solid(d, face, depth=face_h * 0.12, gloss=gloss))
    if symbol:
        parts.append(SYMBOLS[symbol](x + w / 2, top + face_h / 2, face_h * 0.7))
    if label:
        parts.append(fitted_text(label, x + w * 0.08, top + face_h * 0.1, w * 0.84, face_h * 0.8, label_colour))
    return group(parts)


def panel(x, y, w, h, colour=P.PINK, radius=22, border=9, inner=P.PAPER):
    """A framed board: a coloured rim (with outline and shade) around a paper face."""
    outer = rect_d(x + 1, y + 1, w - 2, h - 2, radius)
    face = rect_d(x + 1 + border, y + 1 + border, w - 2 - 2 * border, h - 2 - 2 * border, max(4, radius - border * 0.7))
    return solid(outer, colour, depth=border * 0.45) + path(face, fill=inner, width=line_width(1.5)) + path(
        f"M{f(x + radius)} {f(y + border * 0.55)}h{f(w * 0.25)}", stroke=P.WHITE, width=border * 0.3, opacity="0.6"
    )


def checker_strip(x, y, w, h, a, b, square):
    """Tablecloth checks inside a box, for boards and strips."""
    parts = [path(rect_d(x, y, w, h), fill=a, stroke=None)]
    j = 0
    yy = y
    while yy < y + h:
        xx = x + (j % 2) * square
        while xx < x + w:
            parts.append(path(rect_d(xx, yy, square, square), fill=b, stroke=None))
            xx += 2 * square
        yy += square
        j += 1
    return "".join(parts)


def awning(x, y, w, h, colours, stripe=32):
    """A striped shop awning: a rod along the top and one scallop a stripe."""
    rod = 7
    body = h - 12
    parts = []
    i = 0
    xx = x - stripe / 2
    while xx < x + w:
        d = f"M{f(xx)} {f(y + rod - 1)}h{f(stripe)}v{f(body - rod)}a{f(stripe / 2)} 10 0 0 1 {f(-stripe)} 0z"
        parts.append(solid(d, colours[i % len(colours)], depth=3))
        xx += stripe
        i += 1
    parts.append(solid(rect_d(x - 4, y, w + 8, rod, 3), P.TAN, depth=2))
    return group(parts)


def header_strip(x, y, w, h, colour, scallop=20):
    """A band with a scalloped lower edge, polka dots and a stitched seam, for the top of a pop-up."""
    body = h - scallop / 2 - 3
    d = f"M{f(x - 4)} {f(y - 4)}H{f(x + w + 4)}V{f(y + body)}"
    xx = x + w + 4
    while xx > x - 4:
        d += f"a{f(scallop / 2)} {f(scallop / 2)} 0 0 1 {f(-scallop)} 0"
        xx -= scallop
    d += "z"
    dots = [path(circle_d(x + 12 + i * 24 + (j % 2) * 12, y + 10 + j * 14, 3), fill=P.WHITE, stroke=None, opacity="0.45")
            for i in range(int(w / 24) + 1) for j in range(int((body - 16) / 14) + 1)]  # fmt: skip
    seam = path(f"M{f(x)} {f(y + body - 6)}h{f(w)}", stroke=P.WHITE, width=2.5, stroke_dasharray="7 6", opacity="0.9")
    return solid(d, colour, depth=4, inner=dots + [seam])


# --- lettering ---------------------------------------------------------------------------------------------------


@functools.cache
def _font(size: int = 200):
    from PIL import ImageFont

    return ImageFont.truetype(FONT, size)


def measure(value: str) -> tuple[float, float, float, float]:
    """Ink box of the text at font size 1: (left, top, right, bottom) from the start of the baseline."""
    left, top, right, bottom = _font().getbbox(value, anchor="ls")
    return left / 200, top / 200, right / 200, bottom / 200


def fitted_text(value, x, y, w, h, fill, outline=P.OUTLINE, size=None, outline_ratio=0.16):
    """Outlined lettering as large as fits the box (or at `size`), centred in it."""
    left, top, right, bottom = measure(value)
    if size is None:
        # The outline adds outline_ratio x size around the ink.
        size = min(w / (right - left + outline_ratio), h / (bottom - top + outline_ratio))
    ink_cx = (left + right) / 2 * size
    ink_cy = (top + bottom) / 2 * size
    return text(value, x + w / 2 - ink_cx, y + h / 2 - ink_cy, size, fill, outline, size * outline_ratio, anchor="start")


def glyph_size(chars: str, w: float, h: float, margin: float = 2, outline_ratio=0.16) -> float:
    """One font size for a whole digit set, so that every glyph fits its w x h picture with `margin` clear."""
    size = 1e9
    for ch in chars:
        left, top, right, bottom = measure(ch)
        size = min(size, (w - 2 * margin) / (right - left + outline_ratio), (h - 2 * margin) / (bottom - top + outline_ratio))
    return size


def glyph(ch, w, h, fill, size, outline=P.OUTLINE, outline_ratio=0.16, baseline_of="0"):
    """One character of a digit set, on the set's common baseline, centred sideways."""
    left, top, right, bottom = measure(ch)
    _, top0, _, bottom0 = measure(baseline_of)
    x = w / 2 - (left + right) / 2 * size
    y = h / 2 - (top0 + bottom0) / 2 * size
    return text(ch, x, y, size, fill, outline, size * outline_ratio, anchor="start")


def stripes(x, y, w, h, colours, width, clip_d=None):
    """Vertical stripes of the given colours, optionally clipped to a shape."""
    parts = []
    i = 0
    xx = x
    while xx < x + w:
        parts.append(path(rect_d(xx, y, width, h), fill=colours[i % len(colours)], stroke=None))
        xx += width
        i += 1
    return clipped(clip_d, *parts) if clip_d else "".join(parts)


# --- task book pieces --------------------------------------------------------------------------------------------


def tick_mark(cx, cy, size, colour=P.GREEN):
    """A fat check mark with the toy look."""
    r = size / 2
    pts = [(-0.92, 0.02), (-0.56, -0.32), (-0.22, 0.02), (0.52, -0.8), (0.9, -0.46), (-0.2, 0.78)]
    d = smooth_d([(cx + x * r, cy + y * r) for x, y in pts], tension=0.18)
    return solid(d, colour, depth=size * 0.08, gloss=f"M{f(cx - r * 0.6)} {f(cy - r * 0.12)}l{f(r * 0.22)} {f(-r * 0.2)}")


def slot(x, y, w, h, colour=P.TAN):
    """A soft tray in the page where a tool's picture sits: sunk (its shade at the top), with a stitched rim."""
    d = rect_d(x + 1, y + 1, w - 2, h - 2, 14)
    tray = solid(d, P.mix(colour, P.PAPER, 0.78), depth=-3, dark=P.mix(colour, P.PAPER, 0.55), line=0)
    stitch = path(rect_d(x + 4, y + 4, w - 8, h - 8, 11), stroke=P.mix(colour, P.OUTLINE, 0.2), width=2,
                  stroke_dasharray="6 5")  # fmt: skip
    return tray + stitch


def notebook(x, y, w, h, colour=P.ORANGE):
    """A spiral notebook lying open at a fresh page: coloured cover, ruled paper and rings along the top."""
    cover = solid(rect_d(x + 2, y + 10, w - 4, h - 12, 22), colour, depth=6)
    px, py, pw, ph = x + 14, y + 26, w - 28, h - 42
    lines = [path(f"M{f(px + 6)} {f(yy)}h{f(pw - 12)}", stroke=P.mix(P.BLUE, P.PAPER, 0.6), width=1.5)
             for yy in range(int(py + 56), int(py + ph - 8), 34)]  # fmt: skip
    margin = path(f"M{f(px + 30)} {f(py + 2)}v{f(ph - 4)}", stroke=P.mix(P.RED, P.PAPER, 0.5), width=1.5)
    page = solid(rect_d(px, py, pw, ph, 14), P.PAPER, depth=0, inner=lines + [margin])
    rings = []
    count = 8
    for i in range(count):
        rx = px + 22 + i * (pw - 44) / (count - 1)
        rings.append(path(circle_d(rx, py + 12, 4), fill=P.shade(colour, 0.5), stroke=None))
        rings.append(path(f"M{f(rx)} {f(py + 12)}C{f(rx - 2)} {f(py - 4)} {f(rx - 2)} {f(y + 4)} {f(rx + 4)} {f(y + 6)}",
                          stroke=P.OUTLINE, width=5.5) + path(
            f"M{f(rx)} {f(py + 12)}C{f(rx - 2)} {f(py - 4)} {f(rx - 2)} {f(y + 4)} {f(rx + 4)} {f(y + 6)}",
            stroke=P.STEEL, width=2.5))  # fmt: skip
    bookmark = solid(f"M{f(x + 40)} {f(y + h - 20)}v18l8 -6l8 6v-18z", P.RED, depth=1.5)
    return cover + bookmark + page + "".join(rings)


def sparkle_star(cx, cy, r, colour=P.YELLOW):
    """A bright star with a soft glow, for particle textures."""
    key = __import__("workshop").new_id("glow")
    glow = (f'<filter id="{key}" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="{f(r * 0.12)}"/>'
            f"</filter>" + path(star_d(cx, cy, r * 0.92, 0.5), fill=P.light(colour, 0.4), stroke=None,
                                 filter=f"url(#{key})", opacity="0.8"))  # fmt: skip
    star = path(star_d(cx, cy + r * 0.04, r * 0.78, 0.48), fill=colour, stroke=P.ORANGE, width=max(1.5, r * 0.07))
    core = path(star_d(cx - r * 0.05, cy - r * 0.02, r * 0.36, 0.5), fill=P.WHITE, stroke=None, opacity="0.85")
    return glow + star + core


def digits(chars: str, w: float, h: float, fill: str, outline: str = P.OUTLINE, margin: float = 2):
    """A digit set: {character: drawing function} for pictures of w x h points, every glyph at one size on one
    baseline, `margin` points clear on each side."""
    size = glyph_size(chars, w, h, margin)

    def drawer(ch):
        return lambda c: c.add(glyph(ch, w, h, fill, size, outline))

    return {ch: drawer(ch) for ch in chars}
