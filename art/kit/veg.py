"""The ten vegetables of the cutting game, whole and cut open.

Each vegetable is drawn in the kit's 100-unit box centred on (0, 0): its whole look, the look of its inside (what a
cut shows), and the shapes that bound it. A piece is the inside clipped to a rectangle of the box, with a flat,
juicy cut face along each side of the rectangle that a cut made; see `piece`.
"""

from __future__ import annotations

import math
from dataclasses import dataclass
from typing import Callable

from workshop import new_id

from . import palette as P
from .shapes import (
    circle_d, ellipse_d, f, group, item, line_width, path, polygon_d, rect_d, smooth_d, solid, star_points,
)  # fmt: skip


@dataclass(frozen=True)
class Vegetable:
    name: str
    whole: Callable[[], str]  # the whole vegetable, 100-unit box
    inside: Callable[[], str]  # what a cut shows, painted within `shapes`
    shapes: tuple[str, ...]  # the outline(s) that bound it (path data, before `turn`)
    flesh: str  # the colour of the cut face's juicy edge
    turn: float = 0.0  # degrees: long vegetables lie across the box
    scale: float = 1.0
    rows: tuple[str, str] = ("top", "top")  # the half of the box each quarter piece is taken from


def _rot(v: Vegetable) -> str | None:
    steps = ([f"rotate({f(v.turn)})"] if v.turn else []) + ([f"scale({f(v.scale)})"] if v.scale != 1 else [])
    return " ".join(steps) or None


def _clip(v: Vegetable, *parts) -> str:
    key = new_id("veg")
    shapes = v.shapes
    transform = f' transform="{_rot(v)}"' if _rot(v) else ""
    clip = f'<clipPath id="{key}">' + "".join(f'<path d="{d}"{transform}/>' for d in shapes) + "</clipPath>"
    return clip + group(parts, clip_path=f"url(#{key})")


def _rect_clip(u0, v0, u1, v1, *parts) -> str:
    key = new_id("cut")
    return (f'<clipPath id="{key}"><path d="{rect_d(u0, v0, u1 - u0, v1 - v0)}"/></clipPath>'
            + group(parts, clip_path=f"url(#{key})"))  # fmt: skip


# --- 1 tomato --------------------------------------------------------------------------------------------------

TOMATO = smooth_d([(0, -32), (26, -38), (46, -14), (44, 18), (22, 42), (0, 46), (-22, 42), (-44, 18), (-46, -14),
                   (-26, -38)], tension=0.9)  # fmt: skip
TOMATO_CAP = smooth_d(star_points(0, -33, 22, 0.36, 5), tension=0.3)


def _tomato_cap():
    return solid(TOMATO_CAP, P.GREEN, depth=2) + path("M0 -35q2 -10 9 -14", stroke=P.OUTLINE, width=line_width(3.4)) + path(
        "M0 -35q2 -10 9 -14", stroke=P.DEEP_GREEN, width=line_width(1.4))


def tomato_whole():
    return solid(TOMATO, P.RED, depth=8, gloss="M-30 -10Q-28 -22 -18 -26") + _tomato_cap()


def tomato_inside():
    flesh = P.mix(P.RED, P.WHITE, 0.3)
    parts = [path(TOMATO, fill=P.RED, stroke=None), path(ellipse_d(0, 5, 38, 36), fill=flesh, stroke=None),
             path(ellipse_d(0, 5, 10, 11), fill=P.mix(P.RED, P.WHITE, 0.55), stroke=None)]  # fmt: skip
    for a in (45, 135, 225, 315):
        x, y = 22 * math.cos(math.radians(a)), 5 + 21 * math.sin(math.radians(a))
        parts.append(path(ellipse_d(x, y, 10, 9), fill=P.mix(P.RED, P.YELLOW, 0.25), stroke=None))
        for dx, dy in ((-4, -2), (3, -3), (0, 3), (4, 3)):
            parts.append(path(ellipse_d(x + dx, y + dy, 1.6, 2.4), fill=P.YELLOW, stroke=None))
    parts.append(path("M0 -26V36M-34 5H34", stroke=P.mix(P.RED, P.WHITE, 0.55), width=2.5))
    return "".join(parts) + _tomato_cap()


# --- 2 green pepper ------------------------------------------------------------------------------------------------

PEPPER = smooth_d([(0, -26), (20, -36), (42, -22), (44, 10), (32, 40), (13, 46), (0, 38), (-13, 46), (-32, 40),
                   (-44, 10), (-42, -22), (-20, -36)], tension=0.8)  # fmt: skip
PEPPER_STALK = "M-5 -28C-7 -44 4 -52 14 -50L14 -43C7 -43 4 -38 5 -28z"


def pepper_whole(colour=P.GREEN):
    grooves = [path("M0 -18Q-4 12 0 36", stroke=P.shade(colour, 0.3), width=2.5),
               path("M-24 -24Q-32 10 -21 40", stroke=P.shade(colour, 0.2), width=2),
               path("M24 -24Q32 10 21 40", stroke=P.shade(colour, 0.2), width=2)]  # fmt: skip
    return solid(PEPPER, colour, depth=7, inner=grooves, gloss="M-30 -20Q-36 -8 -35 4") + solid(PEPPER_STALK, P.DEEP_GREEN, depth=1.5)


def pepper_inside(colour=P.GREEN):
    cavity = smooth_d([(0, -18), (18, -26), (34, -16), (36, 10), (26, 32), (12, 36), (0, 30), (-12, 36), (-26, 32),
                       (-36, 10), (-34, -16), (-18, -26)], tension=0.8)  # fmt: skip
    pith = smooth_d([(-12, -22), (12, -22), (14, -8), (6, 2), (-6, 2), (-14, -8)], tension=0.7)
    parts = [path(PEPPER, fill=colour, stroke=None), path(cavity, fill=P.mix(colour, P.WHITE, 0.8), stroke=None),
             path("M0 -20V34", stroke=P.mix(colour, P.WHITE, 0.45), width=4),
             path(pith, fill=P.CREAM, stroke=P.mix(colour, P.OUTLINE, 0.3), width=1.2)]  # fmt: skip
    parts += [path(ellipse_d(x, y, 2.6, 1.8), fill=P.mix(P.YELLOW, P.WHITE, 0.5), stroke=P.mix(P.TAN, P.OUTLINE, 0.2), width=0.8)
              for x, y in ((-7, -12), (0, -16), (7, -11), (-4, -5), (4, -4), (0, -9), (-10, -6), (10, -6))]  # fmt: skip
    return "".join(parts) + solid(PEPPER_STALK, P.DEEP_GREEN, depth=1.5)


# --- 3 mushroom ----------------------------------------------------------------------------------------------------

MUSH_CAP = smooth_d([(-47, 6), (-42, -24), (-20, -42), (20, -42), (42, -24), (47, 6), (30, 10), (0, 12), (-30, 10)],
                    tension=0.8)  # fmt: skip
MUSH_STEM = smooth_d([(-14, 4), (14, 4), (17, 34), (8, 46), (-8, 46), (-17, 34)], tension=0.5)
BROWN = P.mix(P.TAN, P.OUTLINE, 0.3)


def mushroom_whole():
    spots = [path(ellipse_d(x, y, r, r * 0.85), fill=P.CREAM, stroke=None) for x, y, r in
             ((-22, -16, 8), (6, -28, 6.5), (26, -10, 6), (-2, -6, 4.5), (-34, -2, 4))]  # fmt: skip
    gills = path("M-30 9Q0 16 30 9", stroke=P.shade(P.CREAM, 0.25), width=1.6)
    return (solid(MUSH_STEM, P.CREAM, depth=4, gloss="M-8 14v16") + solid(MUSH_CAP, BROWN, depth=6, inner=spots,
            gloss="M-34 -14Q-30 -26 -18 -34") + gills)  # fmt: skip


def mushroom_inside():
    flesh = P.mix(P.CREAM, P.TAN, 0.12)
    inner_cap = smooth_d([(-40, 4), (-36, -20), (-17, -35), (17, -35), (36, -20), (40, 4), (0, 7)], tension=0.8)
    parts = [path(MUSH_CAP, fill=BROWN, stroke=None), path(inner_cap, fill=flesh, stroke=None),
             path(MUSH_STEM, fill=flesh, stroke=None),
             path("M-40 5Q0 14 40 5", stroke=P.mix(P.TAN, P.WHITE, 0.3), width=4),
             path("M-9 8Q-11 28 -6 44M9 8Q11 28 6 44", stroke=P.mix(P.TAN, P.WHITE, 0.45), width=1.6)]  # fmt: skip
    return "".join(parts)


# --- 4 potato ----------------------------------------------------------------------------------------------------

POTATO = smooth_d([(-40, -22), (-14, -38), (20, -36), (44, -18), (46, 12), (30, 36), (0, 42), (-30, 36), (-46, 14)],
                  tension=0.85)  # fmt: skip
POTATO_SKIN = P.mix(P.TAN, P.OUTLINE, 0.08)


def potato_whole():
    eyes = [path(f"M{x} {y}q2 -2 4 0", stroke=P.shade(P.TAN, 0.45), width=1.8) for x, y in ((-24, -12), (14, -22), (22, 12),
                                                                                             (-10, 20), (-32, 10))]  # fmt: skip
    specks = [path(circle_d(x, y, 1.4), fill=P.shade(P.TAN, 0.3), stroke=None) for x, y in ((0, -6), (30, -4), (-16, 4), (8, 26))]
    return solid(POTATO, POTATO_SKIN, depth=7, inner=eyes + specks, gloss="M-30 -16Q-20 -28 -6 -30")


def potato_inside():
    flesh = P.mix(P.YELLOW, P.WHITE, 0.55)
    inner = smooth_d([(-35, -18), (-12, -32), (18, -30), (38, -14), (40, 10), (26, 30), (0, 35), (-26, 30), (-40, 12)],
                     tension=0.85)  # fmt: skip
    return (path(POTATO, fill=POTATO_SKIN, stroke=None) + path(inner, fill=flesh, stroke=None)
            + path(ellipse_d(0, 2, 24, 18), fill=P.mix(P.YELLOW, P.WHITE, 0.72), stroke=None))  # fmt: skip


# --- 5 corn cob ----------------------------------------------------------------------------------------------------

COB = smooth_d([(0, -58), (16, -48), (20, -18), (19, 20), (0, 32), (-19, 20), (-20, -18), (-16, -48)], tension=0.7)
HUSKS = (smooth_d([(2, 40), (-14, 36), (-27, 14), (-28, -14), (-18, 4), (-8, 22)], tension=0.6),
         smooth_d([(-2, 40), (14, 36), (27, 14), (29, -22), (18, 0), (8, 22)], tension=0.6),
         smooth_d([(-5, 32), (5, 32), (4, 46), (-4, 46)], tension=0.3))  # fmt: skip


def _kernels(x0, x1, y0, y1, colour, r=4.2):
    out = []
    for j, y in enumerate(range(int(y0), int(y1), 8)):
        for x in range(int(x0) + (4 if j % 2 else 0), int(x1), 8):
            out.append(path(ellipse_d(x, y, r * 0.9, r), fill=colour, stroke=P.shade(P.YELLOW, 0.35), width=1.0))
    return out


def corn_whole():
    cob = solid(COB, P.YELLOW, depth=4, inner=_kernels(-20, 22, -58, 30, P.mix(P.YELLOW, P.WHITE, 0.25)),
                gloss="M-10 -44Q-14 -20 -13 0")  # fmt: skip
    husks = solid(HUSKS[2], P.DEEP_GREEN, depth=1.5) + "".join(
        solid(d, P.GREEN, depth=3, inner=[path(f"M0 36Q{s * 18} 20 {s * 22} -4", stroke=P.light(P.GREEN, 0.35), width=2)])
        for s, d in ((-1, HUSKS[0]), (1, HUSKS[1])))  # fmt: skip
    silk = path("M0 -57q-4 -6 -2 -12M3 -56q3 -6 8 -8", stroke=P.TAN, width=line_width(2.4))
    return silk + cob + husks


def corn_inside():
    core = smooth_d([(0, -52), (8, -44), (9, -10), (8, 18), (0, 24), (-8, 18), (-9, -10), (-8, -44)], tension=0.7)
    parts = [path(COB, fill=P.YELLOW, stroke=None)]
    parts += _kernels(-20, 22, -58, 30, P.mix(P.YELLOW, P.WHITE, 0.2))
    parts.append(path(core, fill=P.mix(P.CREAM, P.YELLOW, 0.3), stroke=P.shade(P.YELLOW, 0.3), width=1.2))
    parts += [path(f"M{x} -46V16", stroke=P.mix(P.YELLOW, P.TAN, 0.3), width=1) for x in (-3, 3)]
    husks = "".join(path(d, fill=P.mix(P.GREEN, P.WHITE, 0.45 if i < 2 else 0.2), stroke=P.OUTLINE, width=line_width(1.2))
                    for i, d in enumerate(HUSKS))  # fmt: skip
    return "".join(parts) + husks


# --- 6 carrot ----------------------------------------------------------------------------------------------------

CARROT = smooth_d([(-15, -36), (0, -40), (15, -36), (14, -6), (7, 34), (0, 58), (-7, 34), (-14, -6)], tension=0.55)
CARROT_LEAVES = tuple(f"M0 -36Q{x} -72 {x * 1.25} -62Q{x * 0.45} -52 0 -36z" for x in (-18, 0, 18))


def _carrot_leaves():
    return "".join(solid(d, P.GREEN, depth=1.5) for d in CARROT_LEAVES)


def carrot_whole():
    rings = [path(f"M{-12 + i} {y}h{7 - i}", stroke=P.shade(P.ORANGE, 0.3), width=2) for i, y in ((0, -18), (2, 2), (4, 22))]
    rings += [path(f"M{6 - i} {y + 10}h{6 - i}", stroke=P.shade(P.ORANGE, 0.3), width=2) for i, y in ((0, -20), (2, 4))]
    return _carrot_leaves() + solid(CARROT, P.ORANGE, depth=3, inner=rings, gloss="M-8 -26Q-10 -6 -8 10")


def carrot_inside():
    core = smooth_d([(-6, -34), (6, -34), (5, 0), (2, 40), (0, 50), (-2, 40), (-5, 0)], tension=0.5)
    return (path(CARROT, fill=P.shade(P.ORANGE, 0.08), stroke=None)
            + path(smooth_d([(-11, -34), (11, -34), (10, -6), (5, 32), (0, 52), (-5, 32), (-10, -6)], tension=0.55),
                   fill=P.mix(P.ORANGE, P.YELLOW, 0.35), stroke=None)
            + path(core, fill=P.mix(P.ORANGE, P.YELLOW, 0.7), stroke=None) + _carrot_leaves())  # fmt: skip


# --- 7 red pepper (a long pointed one) ---------------------------------------------------------------------------

LONG_PEPPER = smooth_d([(-14, -40), (4, -44), (18, -36), (20, -6), (14, 24), (2, 48), (-8, 58), (-8, 44), (-2, 20),
                        (-12, -8), (-20, -30)], tension=0.6)  # fmt: skip
LONG_STALK = "M-2 -42C-4 -52 2 -60 12 -60L12 -53C6 -53 4 -50 5 -42z"
LONG_CAP = rect_d(-13, -49, 26, 9, 4.5)


def long_pepper_whole():
    groove = path("M2 -34Q8 0 -2 44", stroke=P.shade(P.RED, 0.28), width=2.2)
    return (solid(LONG_PEPPER, P.RED, depth=5, inner=[groove], gloss="M-12 -28Q-12 -12 -8 0")
            + solid(LONG_CAP, P.DEEP_GREEN, depth=1.5) + solid(LONG_STALK, P.DEEP_GREEN, depth=1.2))  # fmt: skip


def long_pepper_inside():
    cavity = smooth_d([(-8, -32), (4, -35), (11, -28), (12, -6), (7, 20), (0, 36), (-3, 36), (0, 18), (-6, -8),
                       (-12, -26)], tension=0.6)  # fmt: skip
    seeds = [path(ellipse_d(x, y, 2.2, 1.5), fill=P.WHITE, stroke=P.mix(P.RED, P.OUTLINE, 0.3), width=0.7)
             for x, y in ((1, -18), (4, -14), (-1, -13))]  # fmt: skip
    pith = path(ellipse_d(1, -24, 7, 6), fill=P.CREAM, stroke=P.mix(P.RED, P.OUTLINE, 0.3), width=1)
    return (path(LONG_PEPPER, fill=P.RED, stroke=None) + path(cavity, fill=P.mix(P.RED, P.WHITE, 0.82), stroke=None)
            + pith + "".join(seeds)
            + solid(LONG_CAP, P.DEEP_GREEN, depth=1.5) + solid(LONG_STALK, P.DEEP_GREEN, depth=1.2))  # fmt: skip


# --- 8 broccoli --------------------------------------------------------------------------------------------------

FLORETS = ((-28, -14, 18), (-10, -28, 19), (12, -28, 19), (30, -12, 17), (0, -10, 18), (-34, 4, 12), (34, 6, 12))
BROC_STALK = smooth_d([(-12, 0), (12, 0), (14, 30), (18, 44), (-18, 44), (-14, 30)], tension=0.4)


def _crown_shapes():
    return tuple(circle_d(x, y, r) for x, y, r in FLORETS)


def broccoli_whole():
    dark = P.shade(P.GREEN, 0.3)
    stalk = solid(BROC_STALK, P.mix(P.GREEN, P.WHITE, 0.4), depth=3)
    branches = path("M-6 2L-18 -4M6 2L18 -2", stroke=P.OUTLINE, width=line_width(5)) + path(
        "M-6 2L-18 -4M6 2L18 -2", stroke=P.mix(P.GREEN, P.WHITE, 0.4), width=line_width(2.6))
    crown = "".join(solid(circle_d(x, y, r), P.GREEN, depth=3.5, dark=dark) for x, y, r in sorted(FLORETS, key=lambda t: t[2]))
    bumps = "".join(path(circle_d(x + dx, y + dy, 2.4), fill=P.shade(P.GREEN, 0.15), stroke=None)
                    for x, y, r in FLORETS for dx, dy in ((-5, -4), (5, -2), (0, 5)))  # fmt: skip
    return stalk + branches + crown + bumps


def broccoli_inside():
    pale_stem = P.mix(P.GREEN, P.WHITE, 0.6)
    parts = [path(d, fill=P.GREEN, stroke=None) for d in _crown_shapes()]
    parts.append(path(BROC_STALK, fill=pale_stem, stroke=None))
    inner = smooth_d([(-8, 36), (8, 36), (6, 4), (22, -8), (16, -14), (2, -4), (0, -22), (-4, -22), (-4, -4),
                      (-18, -14), (-24, -8), (-6, 4)], tension=0.4)  # fmt: skip
    parts.append(path(inner, fill=P.mix(P.GREEN, P.WHITE, 0.72), stroke=None))
    parts += [path(circle_d(x, y, r * 0.55), fill=P.mix(P.GREEN, P.WHITE, 0.3), stroke=None) for x, y, r in FLORETS]
    return "".join(parts)


# --- 9 cucumber --------------------------------------------------------------------------------------------------

CUCUMBER = smooth_d([(-10, -58), (6, -60), (16, -44), (18, 0), (14, 44), (2, 60), (-10, 56), (-16, 36), (-18, -10),
                     (-18, -42)], tension=0.6)  # fmt: skip
CUKE = P.mix(P.DEEP_GREEN, P.OUTLINE, 0.12)


def cucumber_whole():
    bumps = [path(circle_d(x, y, 1.8), fill=P.light(P.GREEN, 0.4), stroke=None)
             for x, y in ((-8, -40), (6, -30), (-10, -14), (8, -2), (-8, 14), (6, 26), (-6, 40), (2, 50))]  # fmt: skip
    stripes = [path("M-4 -52Q0 0 -2 50", stroke=P.light(P.DEEP_GREEN, 0.25), width=3)]
    end = solid(ellipse_d(-2, -58, 5, 3.5), P.TAN, depth=0.8, line=line_width(1.4))
    return solid(CUCUMBER, CUKE, depth=4, inner=stripes + bumps, gloss="M-12 -36Q-14 -10 -12 16") + end


def cucumber_inside():
    flesh = P.mix(P.GREEN, P.WHITE, 0.62)
    inner = smooth_d([(-7, -52), (4, -54), (12, -40), (13, 0), (9, 42), (1, 54), (-8, 50), (-12, 32), (-13, -10),
                      (-13, -40)], tension=0.6)  # fmt: skip
    middle = smooth_d([(-3, -44), (3, -44), (6, 0), (3, 44), (-3, 44), (-7, 0)], tension=0.6)
    seeds = [path(ellipse_d(x, y, 1.8, 3.2), fill=P.WHITE, stroke=P.mix(P.GREEN, P.OUTLINE, 0.2), width=0.7)
             for x, y in ((-2, -36), (1, -26), (-3, -16), (1, -6), (-2, 4), (2, 14), (-2, 24), (1, 34))]  # fmt: skip
    return (path(CUCUMBER, fill=CUKE, stroke=None) + path(inner, fill=flesh, stroke=None)
            + path(middle, fill=P.mix(P.GREEN, P.WHITE, 0.4), stroke=None) + "".join(seeds))  # fmt: skip


# --- 10 red onion ------------------------------------------------------------------------------------------------

ONION = smooth_d([(0, -40), (9, -28), (36, -12), (42, 12), (28, 38), (0, 44), (-28, 38), (-42, 12), (-36, -12),
                  (-9, -28)], tension=0.75)  # fmt: skip
ONION_TOP = "M-5 -36Q-4 -50 2 -56Q6 -48 5 -36z"
ONION_ROOTS = "M-6 42q-4 6 -9 7M0 43q0 6 -1 8M6 42q4 6 9 6"


def onion_whole():
    lines = [path(f"M0 -32Q{x} 4 0 42", stroke=P.shade(P.PURPLE, 0.22), width=1.6) for x in (-30, 30, -12, 12)]
    return (path(ONION_ROOTS, stroke=P.TAN, width=line_width(2)) + solid(ONION_TOP, P.mix(P.PURPLE, P.TAN, 0.5), depth=1.2)
            + solid(ONION, P.PURPLE, depth=6, inner=lines, gloss="M-26 -2q2 -12 12 -18"))  # fmt: skip


def onion_inside():
    parts = [path(ONION, fill=P.PURPLE, stroke=None)]
    for i, (rx, ry) in enumerate(((35, 34), (29, 28), (23, 22), (17, 16), (11, 10), (5, 5))):
        colour = P.mix(P.PURPLE, P.WHITE, 0.82) if i % 2 == 0 else P.mix(P.PURPLE, P.PINK, 0.3)
        parts.append(path(ellipse_d(0, 8 - i * 0.6, rx, ry), fill=colour, stroke=None))
    parts.append(path("M0 -30V-6", stroke=P.mix(P.PURPLE, P.WHITE, 0.6), width=2))
    return "".join(parts) + solid(ONION_TOP, P.mix(P.PURPLE, P.TAN, 0.5), depth=1.2)


VEGETABLES = {
    1: Vegetable("tomato", tomato_whole, tomato_inside, (TOMATO, TOMATO_CAP), P.mix(P.RED, P.WHITE, 0.55)),
    2: Vegetable("green pepper", pepper_whole, pepper_inside, (PEPPER, PEPPER_STALK), P.mix(P.GREEN, P.WHITE, 0.6)),
    3: Vegetable("mushroom", mushroom_whole, mushroom_inside, (MUSH_CAP, MUSH_STEM), P.WHITE),
    4: Vegetable("potato", potato_whole, potato_inside, (POTATO,), P.mix(P.YELLOW, P.WHITE, 0.8)),
    5: Vegetable("corn cob", corn_whole, corn_inside, (COB,) + HUSKS, P.mix(P.YELLOW, P.WHITE, 0.6), turn=-35, scale=0.95,
                 rows=("top", "bottom")),
    6: Vegetable("carrot", carrot_whole, carrot_inside, (CARROT,) + CARROT_LEAVES, P.mix(P.ORANGE, P.WHITE, 0.55), turn=40,
                 scale=0.88, rows=("bottom", "top")),
    7: Vegetable("red pepper", long_pepper_whole, long_pepper_inside, (LONG_PEPPER, LONG_CAP, LONG_STALK),
                 P.mix(P.RED, P.WHITE, 0.6), turn=-40, rows=("top", "bottom")),
    8: Vegetable("broccoli", broccoli_whole, broccoli_inside, _crown_shapes() + (BROC_STALK,), P.mix(P.GREEN, P.WHITE, 0.75)),
    9: Vegetable("cucumber", cucumber_whole, cucumber_inside, (CUCUMBER,), P.mix(P.GREEN, P.WHITE, 0.8), turn=45,
                 rows=("bottom", "top")),
    10: Vegetable("red onion", onion_whole, onion_inside, (ONION, ONION_TOP), P.mix(P.PURPLE, P.WHITE, 0.8)),
}  # fmt: skip


@item
def whole(kind: int):
    v = VEGETABLES[kind]
    return group(v.whole(), transform=_rot(v))


@item
def piece(kind: int, box, cuts):
    """The part of a cut vegetable inside `box` (u0, v0, u1, v1 of the 100-unit box); `cuts` are the sides made by a
    cut, as ("x", u) or ("y", v): each is a flat face with the outline along it and a juicy light edge inside."""
    v = VEGETABLES[kind]
    u0, v0, u1, v1 = box
    inside = group(v.inside(), transform=_rot(v))
    # One outline around all the shapes: each stroked twice as wide under the inside, which hides the inner half.
    under = "".join(path(d, fill=P.OUTLINE, stroke=P.OUTLINE, width=2 * line_width() / v.scale, transform=_rot(v))
                    for d in v.shapes)  # fmt: skip
    parts = [_rect_clip(u0, v0, u1, v1, under, _clip(v, inside))]
    edge = line_width(2.6)
    for axis, at in cuts:
        inward = 1 if (axis == "x" and at <= u0 + 1e-6) or (axis == "y" and at <= v0 + 1e-6) else -1
        if axis == "x":
            face = f"M{f(at + inward * edge)} -80V80"
            cut = f"M{f(at)} -80V80"
        else:
            face = f"M-80 {f(at + inward * edge)}H80"
            cut = f"M-80 {f(at)}H80"
        parts.append(_rect_clip(u0, v0, u1, v1, _clip(v, path(face, stroke=v.flesh, width=edge * 1.2,
                                                                              opacity="0.9"))))  # fmt: skip
        parts.append(_clip(v, path(cut, stroke=P.OUTLINE, width=line_width() * 1.25)))
    return "".join(parts)


# --- juice -------------------------------------------------------------------------------------------------------


@item
def splash(colour: str, shape: int):
    """A splat of juice: a blob with round drops flying off it; shapes 1..3 differ."""
    import random

    rng = random.Random(shape * 7 + 3)
    arms = 7 + shape
    pts = []
    for i in range(arms * 2):
        a = math.radians(i * 180 / arms + rng.uniform(-8, 8))
        r = (29 + rng.uniform(-3, 3)) if i % 2 else (37 + rng.uniform(-3, 8))
        pts.append((r * math.cos(a), r * math.sin(a)))
    body = smooth_d(pts, tension=1.1)
    drops = []
    for i in range(5 + shape):
        a = math.radians(rng.uniform(0, 360))
        r = rng.uniform(38, 48)
        drops.append(circle_d(r * math.cos(a), r * math.sin(a), rng.uniform(2.5, 5)))
    light = P.mix(colour, P.WHITE, 0.45)
    parts = [solid(body, colour, depth=3, gloss=None, line=line_width(1.5))]
    parts.append(path(ellipse_d(-8, -8, 12, 8), fill=light, stroke=None, opacity="0.7"))
    parts += [solid(d, colour, depth=1, line=line_width(1.5)) for d in drops]
    return "".join(parts)
