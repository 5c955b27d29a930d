"""Furnished places behind the play: the same toy look in paler colours with thinner, paler outlines, so that
whatever can be touched stands out in front of them. Coordinates are points of the picture, y down."""

from __future__ import annotations

import math

from . import palette as P
from .shapes import (
    circle_d, clipped, ellipse_d, f, path, polygon_d, rect_d, smooth_d, solid, star_d,
)  # fmt: skip

LINE = P.mix(P.OUTLINE, P.PAPER, 0.5)  # the outline of background things
THIN = 1.5


def pale(colour: str, amount: float = 0.55) -> str:
    return P.mix(colour, P.PAPER, amount)


def soft(d: str, colour: str, depth: float = 2.0, amount: float = 0.55, gloss: str | None = None, line=THIN,
         inner=()) -> str:
    """A background thing: pale fill, its pale shade peeking out lower right, a thin pale outline."""
    fill = pale(colour, amount)
    body = solid(d, fill, depth=depth, gloss=gloss, line=0, dark=P.mix(fill, LINE, 0.25), inner=inner)
    return body + (path(d, stroke=LINE, width=line) if line else "")


def fill(d: str, colour: str, **extra) -> str:
    return path(d, fill=colour, stroke=None, **extra)


def outline(d: str, width=THIN, colour=LINE, **extra) -> str:
    return path(d, stroke=colour, width=width, **extra)


# --- rooms --------------------------------------------------------------------------------------------------------


def striped_wall(w: float, h: float, colour=P.YELLOW, stripe=26.0, dots=True) -> str:
    """Wallpaper: soft vertical stripes with little dots."""
    base, band = pale(colour, 0.8), pale(colour, 0.68)
    parts = [fill(rect_d(0, 0, w, h), base)]
    x = 0.0
    i = 0
    while x < w:
        if i % 2:
            parts.append(fill(rect_d(x, 0, stripe, h), band))
        elif dots:
            for y in range(14, int(h), 28):
                parts.append(fill(circle_d(x + stripe / 2, y + (i % 4) * 7, 1.6), pale(colour, 0.45)))
        x += stripe
        i += 1
    return "".join(parts)


def tiled_floor(y: float, w: float, h: float, colour=P.BLUE, square=20.0) -> str:
    """A checked floor from y down, with a skirting board on top."""
    a, b = pale(colour, 0.82), pale(colour, 0.66)
    parts = [fill(rect_d(0, y, w, h), a)]
    j = 0
    yy = y
    while yy < y + h:
        xx = (j % 2) * square
        while xx < w:
            parts.append(fill(rect_d(xx, yy, square, square), b))
            xx += 2 * square
        yy += square
        j += 1
    parts.append(soft(rect_d(-2, y - 8, w + 4, 9), P.TAN, depth=1.5, amount=0.45))
    return "".join(parts)


def plank_floor(y: float, w: float, h: float, colour=P.TAN) -> str:
    parts = [fill(rect_d(0, y, w, h), pale(colour, 0.55))]
    for i, yy in enumerate(range(int(y) + 14, int(y + h), 16)):
        parts.append(outline(f"M0 {yy}H{f(w)}", width=1.2))
        for xx in range(30 + (i % 3) * 27, int(w), 82):
            parts.append(outline(f"M{xx} {yy - 16}v16", width=1.2))
    parts.append(soft(rect_d(-2, y - 8, w + 4, 9), P.TAN, depth=1.5, amount=0.35))
    return "".join(parts)


def window(x: float, y: float, w: float, h: float, curtain=P.PINK, outside="day") -> str:
    """A window with a view of hills and a sun, and tied-back curtains."""
    frame = rect_d(x, y, w, h, 6)
    sky = pale(P.BLUE, 0.55)
    view = [fill(rect_d(x, y, w, h), sky),
            fill(circle_d(x + w * 0.74, y + h * 0.28, min(w, h) * 0.12), pale(P.YELLOW, 0.3)),
            fill(smooth_d([(x - 5, y + h), (x - 5, y + h * 0.7), (x + w * 0.3, y + h * 0.55), (x + w * 0.6, y + h * 0.72),
                           (x + w + 5, y + h * 0.6), (x + w + 5, y + h)], closed=True, tension=0.6), pale(P.GREEN, 0.45)),
            fill(ellipse_d(x + w * 0.3, y + h * 0.25, w * 0.14, h * 0.06), P.WHITE)]  # fmt: skip
    parts = [soft(rect_d(x - 5, y - 5, w + 10, h + 10, 8), P.WHITE, amount=0.2, depth=2),
             clipped(frame, *view), outline(frame),
             path(f"M{f(x + w / 2)} {f(y)}v{f(h)}M{f(x)} {f(y + h * 0.5)}h{f(w)}", stroke=pale(P.WHITE, 0.1), width=4),
             outline(f"M{f(x + w / 2)} {f(y)}v{f(h)}M{f(x)} {f(y + h * 0.5)}h{f(w)}", width=1),
             soft(rect_d(x - 9, y + h + 3, w + 18, 7, 3), P.TAN, amount=0.4, depth=1.5)]  # fmt: skip
    if curtain:
        for side in (-1, 1):
            edge = x - 8 if side < 0 else x + w + 8
            inner = x + w * 0.24 if side < 0 else x + w * 0.76
            d = smooth_d([(edge, y - 12), (inner, y - 12), (edge + side * -6, y + h * 0.55), (edge, y + h * 0.8)],
                         tension=0.5)  # fmt: skip
            parts.append(soft(d, curtain, amount=0.45, depth=2))
        parts.append(soft(rect_d(x - 14, y - 16, w + 28, 6, 3), P.TAN, amount=0.35, depth=1.5))
    return "".join(parts)


def shelf(x: float, y: float, w: float, things=()) -> str:
    """A wall shelf; things are (kind, colour) drawn standing on it: jar, pot, book, plant, cup."""
    parts = []
    step = w / max(1, len(things))
    for i, (kind, colour) in enumerate(things):
        cx = x + step * (i + 0.5)
        parts.append(_shelf_thing(kind, cx, y, colour))
    parts.append(soft(rect_d(x, y, w, 6, 2), P.TAN, amount=0.35, depth=1.5))
    parts.append(soft(polygon_d([(x + 8, y + 6), (x + 16, y + 6), (x + 8, y + 16)]), P.TAN, amount=0.35, depth=0))
    parts.append(soft(polygon_d([(x + w - 8, y + 6), (x + w - 16, y + 6), (x + w - 8, y + 16)]), P.TAN, amount=0.35,
                      depth=0))  # fmt: skip
    return "".join(parts)


def _shelf_thing(kind, cx, y, colour):
    if kind == "jar":
        return soft(rect_d(cx - 9, y - 22, 18, 22, 5), colour) + soft(rect_d(cx - 10, y - 26, 20, 6, 2), P.RED, amount=0.4)
    if kind == "pot":
        return soft(smooth_d([(cx - 12, y - 18), (cx + 12, y - 18), (cx + 9, y), (cx - 9, y)], tension=0.2), colour)
    if kind == "book":
        return "".join(soft(rect_d(cx - 12 + i * 8, y - 24 + (i % 2) * 3, 7, 24 - (i % 2) * 3, 1.5), c)
                       for i, c in enumerate((colour, P.GREEN, P.PURPLE)))  # fmt: skip
    if kind == "plant":
        leaves = "".join(soft(ellipse_d(cx + dx, y - 24 + dy, 5, 9), P.GREEN, depth=1) for dx, dy in ((-6, 2), (6, 2), (0, -3)))
        return leaves + soft(smooth_d([(cx - 9, y - 14), (cx + 9, y - 14), (cx + 7, y), (cx - 7, y)], tension=0.2), colour)
    if kind == "cup":
        return soft(rect_d(cx - 7, y - 13, 14, 13, 3), colour) + outline(f"M{f(cx + 7)} {f(y - 10)}q6 0 6 4q0 4 -6 4")
    return ""


def wall_clock(cx: float, cy: float, r: float, colour=P.ORANGE) -> str:
    face = soft(circle_d(cx, cy, r), colour, amount=0.5) + fill(circle_d(cx, cy, r * 0.76), pale(P.WHITE, 0.1))
    ticks = "".join(fill(circle_d(cx + r * 0.6 * math.cos(a), cy + r * 0.6 * math.sin(a), 1.2), LINE)
                    for a in (i * math.pi / 2 for i in range(4)))  # fmt: skip
    hands = outline(f"M{f(cx)} {f(cy)}l0 {f(-r * 0.45)}M{f(cx)} {f(cy)}l{f(r * 0.32)} {f(r * 0.12)}", width=2)
    return face + ticks + hands


def picture_frame(x, y, w, h, colour=P.TAN, subject="flower") -> str:
    parts = [soft(rect_d(x, y, w, h, 3), colour, amount=0.4), fill(rect_d(x + 4, y + 4, w - 8, h - 8), pale(P.WHITE, 0.1))]
    cx, cy = x + w / 2, y + h / 2
    if subject == "flower":
        parts.append(outline(f"M{f(cx)} {f(cy + 2)}V{f(y + h - 6)}", colour=pale(P.GREEN, 0.2), width=2))
        parts += [fill(circle_d(cx + 4 * math.cos(a), cy - 2 + 4 * math.sin(a), 3), pale(P.PINK, 0.2))
                  for a in (i * math.pi * 2 / 5 for i in range(5))]  # fmt: skip
        parts.append(fill(circle_d(cx, cy - 2, 2.2), pale(P.YELLOW, 0.1)))
    elif subject == "heart":
        parts.append(fill(f"M{f(cx)} {f(cy + 6)}q-10 -7 -5 -12q3 -3 5 1q2 -4 5 -1q5 5 -5 12z", pale(P.RED, 0.3)))
    elif subject == "star":
        parts.append(fill(star_d(cx, cy, min(w, h) * 0.3, 0.5), pale(P.YELLOW, 0.1)))
    return "".join(parts)


def cupboard(x, y, w, h, colour=P.TAN, doors=2, drawers=0, knob=P.YELLOW) -> str:
    """A cupboard front with doors (and a row of drawers above them)."""
    parts = [soft(rect_d(x, y, w, h, 4), colour, amount=0.4)]
    top = y + 5
    if drawers:
        dw = (w - 10 - (drawers - 1) * 4) / drawers
        for i in range(drawers):
            dx = x + 5 + i * (dw + 4)
            parts.append(soft(rect_d(dx, top, dw, 14, 3), colour, amount=0.32, depth=1))
            parts.append(fill(rect_d(dx + dw / 2 - 5, top + 6, 10, 3, 1.5), pale(knob, 0.3)))
        top += 18
    dw = (w - 10 - (doors - 1) * 4) / doors
    for i in range(doors):
        dx = x + 5 + i * (dw + 4)
        parts.append(soft(rect_d(dx, top, dw, y + h - 5 - top, 3), colour, amount=0.32, depth=1))
        kx = dx + dw - 6 if i % 2 == 0 else dx + 6
        if doors == 1:
            kx = dx + dw - 6
        parts.append(fill(circle_d(kx, (top + y + h) / 2, 2.2), pale(knob, 0.25)))
    return "".join(parts)


def rug(cx, cy, rx, ry, colour=P.PINK) -> str:
    return soft(ellipse_d(cx, cy, rx, ry), colour, amount=0.5, depth=2) + outline(
        ellipse_d(cx, cy, rx - 6, ry - 4), colour=pale(P.WHITE, 0.1), width=2, stroke_dasharray="5 4")


def potted_plant(cx, base, size=1.0, pot=P.ORANGE) -> str:
    s = size
    leaves = "".join(soft(ellipse_d(cx + dx * s, base - (38 + dy) * s, 7 * s, 15 * s), P.GREEN, depth=1.5,
                          amount=0.45)  # fmt: skip
                     for dx, dy in ((-11, -2), (11, -2), (-5, 8), (5, 8), (0, 14)))
    body = soft(smooth_d([(cx - 15 * s, base - 26 * s), (cx + 15 * s, base - 26 * s), (cx + 11 * s, base),
                          (cx - 11 * s, base)], tension=0.15), pot, amount=0.45)  # fmt: skip
    return leaves + body + soft(rect_d(cx - 17 * s, base - 30 * s, 34 * s, 7 * s, 2), pot, amount=0.4, depth=1)


def lamp(cx, top, length, colour=P.YELLOW) -> str:
    cord = outline(f"M{f(cx)} {f(top - 60)}V{f(top + length)}", width=1.5)
    shade_d = smooth_d([(cx - 8, top + length), (cx + 8, top + length), (cx + 22, top + length + 20),
                        (cx - 22, top + length + 20)], tension=0.1)  # fmt: skip
    glow = fill(ellipse_d(cx, top + length + 30, 30, 10), pale(P.YELLOW, 0.6), opacity="0.6")
    return cord + glow + soft(shade_d, colour, amount=0.45) + fill(ellipse_d(cx, top + length + 21, 6, 3), P.WHITE)


# --- outdoors -----------------------------------------------------------------------------------------------------


def cloud(cx, cy, s=1.0) -> str:
    d = smooth_d([(cx - 26 * s, cy + 8 * s), (cx - 24 * s, cy - 4 * s), (cx - 12 * s, cy - 8 * s), (cx - 4 * s, cy - 18 * s),
                  (cx + 12 * s, cy - 16 * s), (cx + 18 * s, cy - 6 * s), (cx + 28 * s, cy - 2 * s), (cx + 28 * s, cy + 8 * s)],
                 tension=0.9)  # fmt: skip
    return soft(d, P.WHITE, amount=0.0, depth=2, line=1.2)


def tree(cx, base, s=1.0, colour=P.GREEN, fruit=None) -> str:
    trunk = soft(rect_d(cx - 4 * s, base - 20 * s, 8 * s, 20 * s, 2), P.TAN, amount=0.35, depth=1)
    crown = smooth_d([(cx, base - 58 * s), (cx + 18 * s, base - 50 * s), (cx + 21 * s, base - 32 * s), (cx + 10 * s, base - 18 * s),
                      (cx - 10 * s, base - 18 * s), (cx - 21 * s, base - 32 * s), (cx - 18 * s, base - 50 * s)], tension=0.9)  # fmt: skip
    parts = [fill(ellipse_d(cx + 3 * s, base, 16 * s, 4 * s), pale(P.DEEP_GREEN, 0.4), opacity="0.5"), trunk,
             soft(crown, colour, amount=0.42, depth=3 * s, gloss=f"M{f(cx - 12 * s)} {f(base - 42 * s)}q3 -7 9 -9")]
    if fruit:
        parts += [fill(circle_d(cx + dx * s, base - dy * s, 2.6 * s), pale(fruit, 0.25))
                  for dx, dy in ((-9, 36), (8, 44), (10, 28), (-3, 48))]  # fmt: skip
    return "".join(parts)


def round_bush(cx, base, s=1.0, colour=P.GREEN, flowers=P.PINK) -> str:
    d = smooth_d([(cx - 16 * s, base), (cx - 17 * s, base - 10 * s), (cx - 8 * s, base - 17 * s), (cx + 6 * s, base - 18 * s),
                  (cx + 16 * s, base - 10 * s), (cx + 16 * s, base)], tension=0.8)  # fmt: skip
    parts = [soft(d, colour, amount=0.4, depth=2)]
    if flowers:
        parts += [fill(circle_d(cx + dx * s, base - dy * s, 2.2 * s), pale(flowers, 0.15)) for dx, dy in ((-8, 8), (4, 13), (9, 5))]
    return "".join(parts)


def flower(cx, cy, colour=P.PINK, s=1.0) -> str:
    petals = "".join(fill(circle_d(cx + 3 * s * math.cos(a), cy + 3 * s * math.sin(a), 2.2 * s), pale(colour, 0.25))
                     for a in (i * math.pi * 2 / 5 for i in range(5)))  # fmt: skip
    return petals + fill(circle_d(cx, cy, 1.6 * s), pale(P.YELLOW, 0.1))


def house(x, base, w, h, wall=P.CREAM, roof=P.RED, door=P.TAN, chimney=True, windows=2) -> str:
    """A little house seen from the front: walls, a pointed roof, a door and windows."""
    roof_h = h * 0.45
    body_top = base - h + roof_h
    parts = []
    if chimney:
        parts.append(soft(rect_d(x + w * 0.68, base - h + roof_h * 0.05, w * 0.12, roof_h * 0.6, 1), P.TAN, amount=0.35))
    parts.append(soft(rect_d(x, body_top, w, base - body_top, 2), wall, amount=0.25))
    parts.append(soft(polygon_d([(x - 5, body_top + 2), (x + w / 2, base - h), (x + w + 5, body_top + 2)]), roof,
                      amount=0.35))  # fmt: skip
    dw = w * 0.26
    parts.append(soft(rect_d(x + w / 2 - dw / 2, base - (base - body_top) * 0.62, dw, (base - body_top) * 0.62, dw * 0.4),
                      door, amount=0.3, depth=1))  # fmt: skip
    ww = w * 0.2
    spots = [0.2] if windows == 1 else [0.1, 0.7]
    for fx in spots:
        wx = x + w * fx
        parts.append(soft(rect_d(wx, body_top + (base - body_top) * 0.18, ww, ww, 2), P.BLUE, amount=0.45, depth=0))
        parts.append(outline(f"M{f(wx + ww / 2)} {f(body_top + (base - body_top) * 0.18)}v{f(ww)}", width=1))
    return "".join(parts)


def fence(x1, x2, y, colour=P.WHITE) -> str:
    parts = [soft(rect_d(x1, y - 9, x2 - x1, 3, 1), colour, amount=0.15, depth=0, line=1.2)]
    xx = x1 + 2
    while xx < x2 - 2:
        parts.append(soft(f"M{f(xx)} {f(y)}v-14l3 -3l3 3v14z", colour, amount=0.15, depth=0, line=1.2))
        xx += 9
    return "".join(parts)


def pond(cx, cy, rx, ry) -> str:
    d = smooth_d([(cx - rx, cy), (cx - rx * 0.6, cy - ry), (cx + rx * 0.5, cy - ry * 0.9), (cx + rx, cy - ry * 0.1),
                  (cx + rx * 0.6, cy + ry), (cx - rx * 0.5, cy + ry * 0.9)], tension=0.9)  # fmt: skip
    waves = [outline(f"M{f(cx + dx - 5)} {f(cy + dy)}q2.5 -2 5 0t5 0", colour=P.WHITE, width=1.4)
             for dx, dy in ((-rx * 0.3, -ry * 0.2), (rx * 0.25, ry * 0.25))]  # fmt: skip
    pad = fill(ellipse_d(cx + rx * 0.4, cy - ry * 0.3, 5, 3), pale(P.GREEN, 0.3))
    return soft(d, P.BLUE, amount=0.45, depth=2, inner=waves) + pad
