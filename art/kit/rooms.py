"""Rooms behind the cutting, oven, race and dress-up levels: furniture in the toy look, but pale, with thin pale
outlines, so that what the child touches stands out. Points of the picture, y down."""

from __future__ import annotations

import math

from . import palette as P
from .shapes import circle_d, clipped, ellipse_d, f, path, polygon_d, rect_d, smooth_d, solid, star_d

LINE = P.mix(P.OUTLINE, P.PAPER, 0.5)
THIN = 1.5


def pale(colour: str, amount: float = 0.55) -> str:
    return P.mix(colour, P.PAPER, amount)


def soft(d: str, colour: str, amount: float = 0.55, depth: float = 2.0, inner=(), line: float = THIN) -> str:
    """Furniture: a pale fill with its pale shade at the lower right and a thin pale outline."""
    fill = pale(colour, amount)
    body = solid(d, fill, depth=depth, line=0, dark=P.mix(fill, LINE, 0.22), inner=inner)
    return body + (path(d, stroke=LINE, width=line) if line else "")


def fill(d: str, colour: str, **extra) -> str:
    return path(d, fill=colour, stroke=None, **extra)


def line(d: str, width: float = THIN, colour: str = LINE, **extra) -> str:
    return path(d, stroke=colour, width=width, **extra)


# --- walls and floors ---------------------------------------------------------------------------------------------


def wallpaper(w, h, colour, stripe=24.0, motif="dot") -> str:
    """Soft vertical stripes with a small motif (dot, heart or star) in every other stripe."""
    parts = [fill(rect_d(0, 0, w, h), pale(colour, 0.84))]
    for i, x in enumerate(range(0, int(w) + 1, int(stripe))):
        if i % 2:
            parts.append(fill(rect_d(x, 0, stripe, h), pale(colour, 0.74)))
            continue
        for j, y in enumerate(range(16, int(h), 30)):
            cx, cy = x + stripe / 2, y + (i % 4) * 7
            if motif == "heart":
                d = (f"M{f(cx)} {f(cy + 3)}c-6 -4 -5 -8 -2.5 -8c1.5 0 2.5 1.5 2.5 2c0 -0.5 1 -2 2.5 -2c2.5 0 3.5 4 -2.5 8z")
                parts.append(fill(d, pale(colour, 0.5)))
            elif motif == "star":
                parts.append(fill(star_d(cx, cy, 3.6, 0.5), pale(colour, 0.5)))
            else:
                parts.append(fill(circle_d(cx, cy, 1.8), pale(colour, 0.5)))
    return "".join(parts)


def tiles(x, y, w, h, colour, square=20.0, grout=True) -> str:
    """Square wall tiles in two pale tones."""
    parts = [fill(rect_d(x, y, w, h), pale(colour, 0.82))]
    row = 0
    yy = y
    while yy < y + h:
        xx = x + (row % 2) * square
        while xx < x + w:
            parts.append(fill(rect_d(xx, yy, square, square), pale(colour, 0.7)))
            xx += 2 * square
        yy += square
        row += 1
    if grout:
        for yy in range(int(y), int(y + h) + 1, int(square)):
            parts.append(line(f"M{f(x)} {yy}h{f(w)}", 0.8, pale(colour, 0.4)))
    return "".join(parts)


def planks(y, w, h, colour=P.TAN) -> str:
    """A wooden floor from y down, with a skirting board."""
    parts = [fill(rect_d(0, y, w, h), pale(colour, 0.55))]
    for i, yy in enumerate(range(int(y) + 14, int(y + h), 16)):
        parts.append(line(f"M0 {yy}H{f(w)}", 1.1))
        for xx in range(24 + (i % 3) * 29, int(w), 86):
            parts.append(line(f"M{xx} {yy - 16}v16", 1.1))
    parts.append(soft(rect_d(-2, y - 8, w + 4, 9), P.TAN, 0.35, 1.5))
    return "".join(parts)


def checked_floor(y, w, h, colour=P.BLUE, square=22.0) -> str:
    parts = [fill(rect_d(0, y, w, h), pale(colour, 0.82))]
    row = 0
    yy = y
    while yy < y + h:
        xx = (row % 2) * square
        while xx < w:
            parts.append(fill(rect_d(xx, yy, square, square), pale(colour, 0.64)))
            xx += 2 * square
        yy += square
        row += 1
    parts.append(soft(rect_d(-2, y - 8, w + 4, 9), P.TAN, 0.4, 1.5))
    return "".join(parts)


# --- things on walls ----------------------------------------------------------------------------------------------


def window(x, y, w, h, curtain=P.PINK, night=False) -> str:
    """A window onto hills and a sun (or a moon and stars), with tied-back curtains."""
    frame = rect_d(x, y, w, h, 6)
    sky = pale(P.PURPLE, 0.45) if night else pale(P.BLUE, 0.5)
    view = [fill(rect_d(x, y, w, h), sky)]
    if night:
        view.append(fill(circle_d(x + w * 0.7, y + h * 0.3, min(w, h) * 0.12), pale(P.YELLOW, 0.2)))
        view += [fill(star_d(x + w * a, y + h * b, 3, 0.5), P.WHITE) for a, b in ((0.2, 0.2), (0.4, 0.45), (0.85, 0.6))]
    else:
        view.append(fill(circle_d(x + w * 0.74, y + h * 0.28, min(w, h) * 0.12), pale(P.YELLOW, 0.3)))
        view.append(fill(ellipse_d(x + w * 0.3, y + h * 0.25, w * 0.15, h * 0.06), P.WHITE))
    view.append(fill(smooth_d([(x - 5, y + h), (x - 5, y + h * 0.72), (x + w * 0.3, y + h * 0.56), (x + w * 0.62, y + h * 0.74),
                               (x + w + 5, y + h * 0.6), (x + w + 5, y + h)], tension=0.6), pale(P.GREEN, 0.45)))  # fmt: skip
    cross = f"M{f(x + w / 2)} {f(y)}v{f(h)}M{f(x)} {f(y + h * 0.5)}h{f(w)}"
    parts = [soft(rect_d(x - 5, y - 5, w + 10, h + 10, 8), P.WHITE, 0.2, 2), clipped(frame, *view), line(frame),
             path(cross, stroke=pale(P.WHITE, 0.1), width=4), line(cross, 1),
             soft(rect_d(x - 9, y + h + 3, w + 18, 7, 3), P.TAN, 0.4, 1.5)]  # fmt: skip
    if curtain:
        for side in (-1, 1):
            edge = x - 8 if side < 0 else x + w + 8
            inner = x + w * 0.24 if side < 0 else x + w * 0.76
            d = smooth_d([(edge, y - 12), (inner, y - 12), (edge - side * 6, y + h * 0.55), (edge, y + h * 0.82)], tension=0.5)
            parts.append(soft(d, curtain, 0.45, 2))
        parts.append(soft(rect_d(x - 14, y - 16, w + 28, 6, 3), P.TAN, 0.35, 1.5))
    return "".join(parts)


def frame_picture(x, y, w, h, subject="flower", colour=P.ORANGE) -> str:
    inner = [fill(rect_d(x + 4, y + 4, w - 8, h - 8), pale(P.WHITE, 0.2))]
    cx, cy = x + w / 2, y + h / 2
    if subject == "flower":
        for i in range(5):
            a = math.radians(i * 72 - 90)
            inner.append(fill(circle_d(cx + 5 * math.cos(a), cy - 2 + 5 * math.sin(a), 4), pale(P.PINK, 0.3)))
        inner.append(fill(circle_d(cx, cy - 2, 3), pale(P.YELLOW, 0.2)))
        inner.append(line(f"M{f(cx)} {f(cy + 2)}v{f(h / 2 - 6)}", 1.5, pale(P.GREEN, 0.3)))
    elif subject == "heart":
        inner.append(fill(f"M{f(cx)} {f(cy + 7)}c-14 -9 -10 -18 -5 -18c3 0 5 3 5 4c0 -1 2 -4 5 -4c5 0 9 9 -5 18z", pale(P.RED, 0.35)))
    elif subject == "pizza":
        inner.append(fill(polygon_d([(cx - 9, cy - 7), (cx + 9, cy - 7), (cx, cy + 10)]), pale(P.YELLOW, 0.25)))
        inner.append(fill(rect_d(cx - 10, cy - 10, 20, 4, 2), pale(P.TAN, 0.2)))
        inner += [fill(circle_d(cx + a, cy + b, 2), pale(P.RED, 0.3)) for a, b in ((-3, -3), (3, -2), (0, 3))]
    else:  # hills
        inner.append(fill(smooth_d([(x, y + h), (x, y + h * 0.6), (cx, y + h * 0.4), (x + w, y + h * 0.6), (x + w, y + h)]),
                          pale(P.GREEN, 0.4)))  # fmt: skip
    return soft(rect_d(x, y, w, h, 3), colour, 0.45, 1.5, inner=inner)


def shelf(x, y, w, things=()) -> str:
    """A wall shelf with things standing on it: (kind, colour) with kind jar, pot, book, plant, cup or bottle."""
    parts = []
    step = w / max(1, len(things))
    for i, (kind, colour) in enumerate(things):
        parts.append(shelf_thing(kind, x + step * (i + 0.5), y, colour))
    parts.append(soft(rect_d(x, y, w, 6, 2), P.TAN, 0.35, 1.5))
    for bx in (x + 10, x + w - 10):
        parts.append(soft(polygon_d([(bx - 4, y + 6), (bx + 4, y + 6), (bx, y + 15)]), P.TAN, 0.35, 0))
    return "".join(parts)


def shelf_thing(kind, cx, base, colour) -> str:
    if kind == "jar":
        return soft(rect_d(cx - 8, base - 20, 16, 20, 4), colour, 0.5) + soft(rect_d(cx - 9, base - 24, 18, 5, 2), P.WHITE, 0.3, 1)
    if kind == "pot":
        return soft(f"M{f(cx - 10)} {f(base - 16)}h20l-3 16h-14z", colour, 0.5) + soft(
            ellipse_d(cx, base - 22, 8, 8), P.GREEN, 0.45, 1)
    if kind == "book":
        return "".join(soft(rect_d(cx - 12 + i * 8, base - 22 + i * 2, 7, 22 - i * 2, 1), c, 0.5, 1)
                       for i, c in enumerate((colour, P.BLUE, P.GREEN)))  # fmt: skip
    if kind == "plant":
        leaves = "".join(soft(ellipse_d(cx + dx, base - 20 + dy, 4, 9), P.GREEN, 0.45, 1) for dx, dy in ((-6, 2), (0, -3), (6, 2)))
        return leaves + soft(f"M{f(cx - 8)} {f(base - 12)}h16l-2 12h-12z", colour, 0.5)
    if kind == "cup":
        return soft(rect_d(cx - 7, base - 12, 14, 12, 3), colour, 0.5) + line(f"M{f(cx + 7)} {f(base - 9)}q5 2 0 6", 1.4)
    if kind == "bottle":
        return soft(f"M{f(cx - 5)} {f(base - 26)}h10v6q4 3 4 8v12h-18v-12q0 -5 4 -8z", colour, 0.5)
    return ""


def bunting(x0, x1, y, colours, sag=10.0, size=12.0) -> str:
    """A string of little flags sagging between two nails."""
    count = max(2, int((x1 - x0) / (size * 1.5)))
    parts = [line(f"M{f(x0)} {f(y)}Q{f((x0 + x1) / 2)} {f(y + sag * 2)} {f(x1)} {f(y)}", 1.2)]
    for i in range(count):
        t = (i + 0.5) / count
        x = x0 + (x1 - x0) * t
        yy = y + sag * 2 * 2 * t * (1 - t)
        parts.append(soft(polygon_d([(x - size / 2, yy), (x + size / 2, yy), (x, yy + size * 1.1)]), colours[i % len(colours)],
                          0.5, 1))  # fmt: skip
    return "".join(parts)


def hanging_utensils(x, y, count=4) -> str:
    """A rail with a ladle, a whisk, a spoon and a turner hanging from it."""
    parts = [soft(rect_d(x - 6, y - 3, count * 22 + 12, 6, 3), P.STEEL, 0.3, 1)]
    for i in range(count):
        cx = x + 8 + i * 22
        kind = i % 4
        parts.append(line(f"M{f(cx)} {f(y + 2)}v6", 1.2))
        handle = rect_d(cx - 2, y + 8, 4, 30, 2)
        parts.append(soft(handle, (P.RED, P.BLUE, P.GREEN, P.ORANGE)[kind], 0.5, 1))
        if kind == 0:
            parts.append(soft(ellipse_d(cx, y + 44, 8, 7), P.STEEL, 0.25, 1))
        elif kind == 1:
            parts.append(line(f"M{f(cx)} {f(y + 36)}c-9 6 -6 20 0 20c6 0 9 -14 0 -20M{f(cx)} {f(y + 36)}v20", 1.3))
        elif kind == 2:
            parts.append(soft(ellipse_d(cx, y + 44, 5, 8), P.STEEL, 0.25, 1))
        else:
            parts.append(soft(rect_d(cx - 7, y + 38, 14, 14, 3), P.STEEL, 0.25, 1))
    return "".join(parts)


def counter(x, y, w, h, colour=P.BLUE, top=P.TAN, doors=3) -> str:
    """A kitchen counter: a worktop over cupboard doors with knobs."""
    parts = [soft(rect_d(x, y + 8, w, h - 8, 2), colour, 0.6, 2)]
    step = w / doors
    for i in range(doors):
        dx = x + i * step
        parts.append(soft(rect_d(dx + 5, y + 16, step - 10, h - 26, 4), colour, 0.5, 1.5))
        parts.append(soft(circle_d(dx + step - 13 if i % 2 == 0 else dx + 13, y + 16 + (h - 26) / 2, 2.5), P.WHITE, 0.2, 0.5))
    parts.append(soft(rect_d(x - 4, y, w + 8, 10, 3), top, 0.35, 1.5))
    return "".join(parts)


def rug(cx, cy, rx, ry, colour) -> str:
    inner = [line(ellipse_d(cx, cy, rx - 7, ry - 4), 2, P.WHITE, stroke_dasharray="5 4", opacity="0.8")]
    return soft(ellipse_d(cx, cy, rx, ry), colour, 0.5, 1.5, inner=inner)


def potted_plant(cx, base, scale=1.0, pot=P.ORANGE) -> str:
    s = scale
    leaves = "".join(soft(place_ellipse(cx + dx * s, base - 36 * s + dy * s, 8 * s, 18 * s, a), P.GREEN, 0.45, 1.5)
                     for dx, dy, a in ((-12, 4, -30), (12, 4, 30), (0, -6, 0), (-6, -2, -12), (7, -1, 14)))  # fmt: skip
    pot_d = f"M{f(cx - 14 * s)} {f(base - 26 * s)}h{f(28 * s)}l{f(-4 * s)} {f(26 * s)}h{f(-20 * s)}z"
    return leaves + soft(pot_d, pot, 0.5, 1.5) + soft(rect_d(cx - 16 * s, base - 30 * s, 32 * s, 7 * s, 2), pot, 0.4, 1)


def place_ellipse(cx, cy, rx, ry, angle) -> str:
    """An ellipse turned by `angle` degrees, as path data."""
    a = math.radians(angle)
    pts = []
    for i in range(16):
        t = i * math.pi / 8
        x, y = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + x * math.cos(a) - y * math.sin(a), cy + x * math.sin(a) + y * math.cos(a)))
    return smooth_d(pts)


def wash(w, h, amount=0.25, colour=P.PAPER) -> str:
    """Paper laid thinly over a drawing, to pale it further."""
    return fill(rect_d(0, 0, w, h), colour, opacity=f"{amount:.2f}")
