"""What shows a child what to do without words: a pointing hand, the rings of a tap, a dashed path arrow, and the
round hint bubble that pops up in a corner while a tool is dragged."""

from __future__ import annotations

import math

from . import palette as P
from .shapes import circle_d, clipped, ellipse_d, f, item, line_d, path, polygon_d, rect_d, smooth_d, solid


@item
def tap_hand(pressing: bool = False):
    """A right hand seen from the back, its index finger pointing up at (-8, -46) on the thumb side and the other
    three fingers curled; pressing squashes it a little."""
    fist = smooth_d([(-18, -6), (4, -12), (24, -8), (28, 10), (22, 30), (-4, 34), (-20, 24), (-22, 6)], tension=0.7)
    curls = "".join(solid(smooth_d([(x - 6.5, -6), (x - 6, -13), (x, -16), (x + 6, -13), (x + 6.5, -4), (x, -1)], tension=0.7),
                          P.SKIN, depth=1.5) for x in (22, 12, 2))  # fmt: skip
    nails = path("M0 -1q2 2 5 0M10 -2q2 2 5 0M20 -3q2 2 4 0", stroke=P.shade(P.SKIN, 0.3), width=1.4)
    finger = smooth_d([(-15, -42), (-8, -50), (-1, -42), (-2, -4), (-15, -4)], tension=0.35)
    nail = path(ellipse_d(-8, -43, 3.4, 4), fill=P.light(P.SKIN, 0.5), stroke=P.shade(P.SKIN, 0.3), width=1.2)
    thumb = solid(smooth_d([(-20, 22), (-30, 6), (-28, -4), (-20, -2), (-14, 12)], tension=0.6), P.SKIN, depth=1.5)
    cuff = solid(rect_d(-16, 30, 38, 15, 5), P.WHITE, depth=2, dark=P.mix(P.BLUE, P.WHITE, 0.7))
    knuckles = path("M-4 16q6 3 12 0M6 24q5 2 10 0", stroke=P.shade(P.SKIN, 0.28), width=1.4)
    hand = (solid(fist, P.SKIN, depth=3) + knuckles + curls + nails + solid(finger, P.SKIN, depth=2) + nail + thumb)
    if pressing:
        hand = f'<g transform="translate(0 4) scale(1 0.92)">{hand}</g>'
    return cuff + hand


def hand_at(tip_x: float, tip_y: float, size: float = 60, rotate: float = 0, pressing: bool = False) -> str:
    """The tap hand placed by its fingertip."""
    a = math.radians(rotate)
    dx, dy = -8 * size / 100, -46 * size / 100
    ox = tip_x - (dx * math.cos(a) - dy * math.sin(a))
    oy = tip_y - (dx * math.sin(a) + dy * math.cos(a))
    return tap_hand(ox, oy, size, pressing=pressing, rotate=rotate)


def tap_rings(x: float, y: float, r: float = 10, colour: str = P.WHITE) -> str:
    """Two short arcs on each side of a touched point."""
    parts = []
    for k, radius in enumerate((r, r * 1.6)):
        for start in (200, -20):
            pts = [(x + radius * math.cos(math.radians(a)), y + radius * math.sin(math.radians(a)))
                   for a in range(start, start + 55, 11)]  # fmt: skip
            parts.append(path(line_d(pts), stroke=P.OUTLINE, width=5.5 - k) + path(line_d(pts), stroke=colour, width=2.5 - k * 0.5))
    return "".join(parts)


def path_arrow(points, colour: str = P.YELLOW, width: float = 8, dashed: bool = True) -> str:
    """A thick (dashed) arrow along a smooth path through the points, its head at the last point."""
    body_pts = list(points)
    (x1, y1), (x2, y2) = body_pts[-2], body_pts[-1]
    a = math.atan2(y2 - y1, x2 - x1)
    head_len = width * 2.2
    base = (x2 - head_len * 0.8 * math.cos(a), y2 - head_len * 0.8 * math.sin(a))
    body_pts[-1] = base
    d = smooth_d(body_pts, closed=False, tension=1.0)
    dash = dict(stroke_dasharray=f"{f(width * 2.2)} {f(width * 1.2)}", stroke_linecap="butt") if dashed else {}
    head = polygon_d([(x2, y2), (x2 - head_len * math.cos(a) + width * 1.3 * math.sin(a), y2 - head_len * math.sin(a) - width * 1.3 * math.cos(a)),
                      (x2 - head_len * math.cos(a) - width * 1.3 * math.sin(a), y2 - head_len * math.sin(a) + width * 1.3 * math.cos(a))])  # fmt: skip
    return (path(d, stroke=P.OUTLINE, width=width + 4, **dash) + path(d, stroke=colour, width=width, **dash)
            + path(head, fill=colour, stroke=P.OUTLINE, width=2))  # fmt: skip


def sparkles(points, colour=P.YELLOW, r=5.0) -> str:
    from .shapes import star_d

    return "".join(path(star_d(x, y, r * s, 0.42, 4), fill=colour, stroke=P.OUTLINE, width=1.4) for x, y, s in points)


def hint_bubble(w: float, h: float, contents: str, colour: str = P.BLUE, face: str = P.WHITE) -> str:
    """A round bubble with a little tail at the lower left; contents are clipped to its face."""
    cx, cy = w / 2 + 2, h / 2 - 1
    r = min(w, h) / 2 - 4
    tail = solid(polygon_d([(cx - r * 0.7, cy + r * 0.45), (4, h - 3), (cx - r * 0.25, cy + r * 0.85)]), colour, depth=1.5)
    rim = solid(circle_d(cx, cy, r), colour, depth=2.5)
    inner_r = r - 4.5
    inner = circle_d(cx, cy, inner_r)
    body = path(inner, fill=face, stroke=None) + clipped(inner, contents) + path(inner, width=1.5)
    gloss = path(f"M{f(cx - r * 0.6)} {f(cy - r * 0.62)}q{f(r * 0.2)} {f(-r * 0.22)} {f(r * 0.5)} {f(-r * 0.3)}", stroke=P.WHITE,
                 width=2.2, opacity="0.8")  # fmt: skip
    return tail + rim + body + gloss


def card(w: float, h: float, colour: str, contents: str, ground: str = P.PAPER) -> str:
    """A tip card: a framed board whose paper face holds the picture."""
    from .ui import panel

    border = 10
    face = rect_d(1 + border, 1 + border, w - 2 - 2 * border, h - 2 - 2 * border, 15)
    return panel(0, 0, w, h, colour, radius=24, border=border, inner=ground) + clipped(face, contents) + path(face, width=1.5)
