"""The ten fruits of the matching and ladder games, each a shape of its own so that a child tells any two apart
without their colours. Drawn in a 100-unit box centred on (0, 0) (see `shapes.item`); apple, banana, strawberry and
cherries come from `food`."""

from __future__ import annotations

import math

from . import palette as P
from .food import apple, banana, cherry, strawberry
from .shapes import circle_d, ellipse_d, item, path, polygon_d, smooth_d, solid, star_points

LEAF = P.GREEN


def _leaf(x, y, angle, length=22, colour=LEAF):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    tip = (x + ux * length, y + uy * length)
    mid = (x + ux * length * 0.5, y + uy * length * 0.5)
    w = length * 0.32
    d = smooth_d([(x, y), (mid[0] + nx * w, mid[1] + ny * w), tip, (mid[0] - nx * w, mid[1] - ny * w)], tension=0.7)
    vein = path(f"M{x:.1f} {y:.1f}L{mid[0] + ux * length * 0.2:.1f} {mid[1] + uy * length * 0.2:.1f}",
                stroke=P.shade(colour, 0.3), width=1.5)  # fmt: skip
    return solid(d, colour, depth=1.5) + vein


@item
def orange_half():
    """Half an orange seen from its cut face: a wheel of segments in a thick rind."""
    inner = [path(circle_d(0, 0, 36), fill=P.light(P.ORANGE, 0.55), stroke=None)]
    for i in range(8):
        a0 = math.radians(i * 45 + 5)
        a1 = math.radians(i * 45 + 40)
        pts = [(3 * math.cos((a0 + a1) / 2), 3 * math.sin((a0 + a1) / 2))]
        pts += [(32 * math.cos(a0 + (a1 - a0) * t / 6), 32 * math.sin(a0 + (a1 - a0) * t / 6)) for t in range(7)]
        inner.append(path(smooth_d(pts, tension=0.4), fill=P.ORANGE, stroke=None))
    inner.append(path(circle_d(0, 0, 4), fill=P.light(P.ORANGE, 0.7), stroke=None))
    inner.append(path("M-26 -20Q-16 -30 -4 -32", stroke=P.WHITE, width=3.5, opacity="0.8"))
    return solid(circle_d(0, 0, 46), P.shade(P.ORANGE, 0.05), depth=5, inner=inner) + path(circle_d(0, 0, 36), width=1.6)


@item
def grapes():
    """A hanging bunch: a triangle of round grapes under a stalk and a leaf."""
    parts = [path("M2 -30Q0 -42 8 -48", width=5) + path("M2 -30Q0 -42 8 -48", stroke=P.TAN, width=2)]
    parts.append(_leaf(6, -40, -20, 28))
    rows = [(-30, [-24, -8, 8, 24]), (-12, [-16, 0, 16]), (6, [-18, -2, 14]), (24, [-8, 8]), (40, [0])]
    for y, xs in rows:
        for x in xs:
            parts.append(solid(circle_d(x, y, 10.5), P.PURPLE, depth=2.5, gloss=f"M{x - 6} {y - 2}q1 -4 4 -5"))
    return "".join(parts)


@item
def pear():
    """A pear: narrow neck, wide bottom, a stalk and a leaf."""
    body = smooth_d([(0, -36), (12, -30), (16, -10), (34, 14), (30, 38), (0, 46), (-30, 38), (-34, 14), (-16, -10),
                     (-12, -30)], tension=0.8)  # fmt: skip
    stalk = path("M0 -34q0 -10 -6 -14", width=5) + path("M0 -34q0 -10 -6 -14", stroke=P.TAN, width=2)
    colour = P.mix(P.GREEN, P.YELLOW, 0.45)
    spots = [path(circle_d(x, y, 1.6), fill=P.shade(colour, 0.3), stroke=None) for x, y in ((14, 20), (-12, 28), (6, 34))]
    return stalk + solid(body, colour, depth=6, inner=spots, gloss="M-22 16q0 -12 8 -18") + _leaf(2, -40, -30, 22)


@item
def watermelon():
    """A wedge of watermelon: red flesh with black seeds on a green rind."""
    rind = smooth_d([(-46, -14), (0, -14), (46, -14), (38, 10), (20, 28), (0, 34), (-20, 28), (-38, 10)], tension=0.7)
    flesh = smooth_d([(-40, -14), (0, -14), (40, -14), (32, 5), (16, 20), (0, 25), (-16, 20), (-32, 5)], tension=0.7)
    stripes = [path(f"M{x} 0L{x * 0.7} 30", stroke=P.DEEP_GREEN, width=3) for x in (-30, -10, 10, 30)]
    seeds = [path(ellipse_d(x, y, 2.4, 3.6), fill=P.EYE, stroke=None) for x, y in ((-22, -4), (-6, 2), (10, -4),
                                                                                  (24, 0), (0, 12), (-14, 10), (14, 10))]  # fmt: skip
    top = path("M-44 -14H44", stroke=P.OUTLINE, width=2)
    return solid(rind, P.GREEN, depth=4, inner=stripes) + solid(flesh, P.RED, depth=3, inner=seeds, gloss="M-32 -8h20") + top


@item
def pineapple():
    """A pineapple: a criss-cross oval under a tall crown of spiky leaves."""
    crown = "".join(solid(d, P.GREEN if i % 2 else P.DEEP_GREEN, depth=1.5) for i, d in enumerate([
        "M-2 -16L-22 -40L-6 -30z", "M2 -16L22 -40L6 -30z", "M-4 -16L-12 -50L2 -24z", "M4 -16L12 -50L-2 -24z",
        "M-3 -16L0 -54L3 -16z"]))  # fmt: skip
    body_d = ellipse_d(0, 14, 27, 33)
    grid = [path(f"M{x} -24L{x + 44} 50", stroke=P.shade(P.YELLOW, 0.35), width=2) for x in (-50, -34, -18, -2)]
    grid += [path(f"M{x} -24L{x - 44} 50", stroke=P.shade(P.YELLOW, 0.35), width=2) for x in (50, 34, 18, 2)]
    return crown + solid(body_d, P.mix(P.YELLOW, P.ORANGE, 0.35), depth=5, inner=grid, gloss="M-18 0q0 -12 8 -18")


@item
def blueberries():
    """Three round blueberries, each with its little five-pointed crown."""
    parts = []
    for x, y, r in ((-20, 10, 20), (20, 12, 20), (0, -18, 19)):
        parts.append(solid(circle_d(x, y, r), P.mix(P.BLUE, P.PURPLE, 0.45), depth=4, gloss=f"M{x - r * 0.6} {y - 2}q1 -8 7 -10"))
        crown = star_points(x + r * 0.1, y - r * 0.25, r * 0.32, 0.45, 5)
        parts.append(path(polygon_d(crown), fill=P.shade(P.mix(P.BLUE, P.PURPLE, 0.45), 0.45), width=1.5))
    return "".join(parts)


# The fruit of each item number (1..10) of the matching and the ladder games.
FRUITS = [apple, banana, grapes, orange_half, strawberry, pear, watermelon, cherry, pineapple, blueberries]
