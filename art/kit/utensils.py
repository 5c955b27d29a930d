"""Tools and things of the kitchen, the dressing room and the laundry, each drawn at its own size in points with the
top-left corner at (0, 0) (the sizes are in the docstrings). `show` puts one anywhere at any scale with its outline
still 2 points wide, so the same drawing serves the level, its task book and its tip card."""

from __future__ import annotations

import math

from . import palette as P
from . import shapes
from .shapes import (
    circle_d, clipped, ellipse_d, f, group, line_d, path, place, polygon_d, rect_d, smooth_d, solid,
)  # fmt: skip


def show(draw, w: float, h: float, cx: float, cy: float, scale: float = 1.0, rotate: float = 0, flip: bool = False,
         *args, **kwargs) -> str:
    """The drawing `draw(*args)` of native size w x h, its middle put at (cx, cy), scaled and turned about it."""
    shapes._scales.append(shapes._scales[-1] * scale)
    try:
        body = draw(*args, **kwargs)
    finally:
        shapes._scales.pop()
    return place(place(body, -w / 2, -h / 2), cx, cy, scale, rotate, flip)


def scaled(body_fn, x: float, y: float, scale: float, rotate: float = 0, flip: bool = False) -> str:
    """body_fn() drawn with its origin at (x, y), scaled, with 2-point outlines."""
    shapes._scales.append(shapes._scales[-1] * scale)
    try:
        body = body_fn()
    finally:
        shapes._scales.pop()
    return place(body, x, y, scale, rotate, flip)


def lw(points=2.0) -> float:
    return shapes.line_width(points)


def bar(points, width, colour, line=None) -> str:
    """A round-ended rod along points with an outline."""
    line = lw() if line is None else line
    d = line_d(points)
    return path(d, stroke=P.OUTLINE, width=width + 2 * line) + path(d, stroke=colour, width=width)


# --- level 1 ------------------------------------------------------------------------------------------------------


def apron_flat(colour=P.PINK) -> str:
    """An apron lying flat with its neck loop and ties: 72 x 72."""
    loop = path("M27 14Q36 -2 45 14", stroke=P.OUTLINE, width=6) + path("M27 14Q36 -2 45 14", stroke=colour, width=2.8)
    ties = "".join(path(d, stroke=P.OUTLINE, width=5.5) + path(d, stroke=P.WHITE, width=2.6)
                   for d in ("M18 38Q8 40 5 50", "M54 38Q64 40 67 50"))  # fmt: skip
    body = smooth_d([(24, 13), (48, 13), (50, 30), (56, 38), (60, 66), (36, 69), (12, 66), (16, 38), (22, 30)], tension=0.4)
    pocket = "M27 45h18v7q0 8 -9 8t-9 -8z"
    heart = path("M36 57q-7 -5 -3.5 -8.5q2.3 -1.7 3.5 1.2q1.2 -2.9 3.5 -1.2q3.5 3.5 -3.5 8.5z", fill=P.RED, stroke=None)
    trim = path("M14 62Q36 67 58 62", stroke=P.WHITE, width=2, stroke_dasharray="4 3")
    band = solid(rect_d(17, 33, 38, 6, 3), P.WHITE, depth=1.5)
    return loop + ties + solid(body, colour, depth=3, inner=[trim], gloss="M28 18l-1 9") + band + solid(
        pocket, P.WHITE, depth=1.5, inner=[heart])


def chef_hat(tilt: float = 0) -> str:
    """A puffed chef's hat: 72 x 64."""
    puff = smooth_d([(12, 44), (7, 30), (14, 17), (26, 15), (31, 6), (43, 3), (53, 8), (57, 16), (67, 20), (70, 32),
                     (64, 44)], tension=0.8)  # fmt: skip
    pale = P.mix(P.PURPLE, P.WHITE, 0.72)
    folds = [path(f"M{x} 44q{d} -10 0 -18", stroke=P.mix(P.PURPLE, P.WHITE, 0.6), width=1.6) for x, d in
             ((26, -3), (38, 0), (50, 3))]  # fmt: skip
    band = solid(rect_d(11, 42, 54, 16, 5), P.WHITE, depth=2.5, dark=pale)
    body = solid(puff, P.WHITE, depth=4, dark=pale, gloss="M17 26q2 -6 8 -7", inner=folds) + band
    return place(place(body, -36, -32), 36, 32, rotate=tilt) if tilt else body


def spatula_flat(length=66) -> str:
    """The girl's spatula, lying from lower left to upper right: 72 x 72."""
    from . import girl

    return place(girl.spatula(length), 14, 64, rotate=-135)


def knife_flat(length=66) -> str:
    """The girl's kitchen knife, lying from lower left to upper right: 72 x 72."""
    from . import girl

    return place(girl.knife(length), 12, 62, rotate=-140)


# --- level 2: dough ------------------------------------------------------------------------------------------------


def wheat(cx, cy, s=1.0, colour=P.ORANGE) -> str:
    """An ear of wheat: the flour bag's sign."""
    parts = [path(f"M{f(cx)} {f(cy + 12 * s)}V{f(cy - 10 * s)}", stroke=P.shade(colour, 0.3), width=1.6)]
    for i in range(4):
        y = cy - 8 * s + i * 5 * s
        for side in (-1, 1):
            parts.append(path(ellipse_d(cx + side * 3.2 * s, y, 2.6 * s, 4 * s), fill=colour, stroke=P.shade(colour, 0.3),
                              width=1, transform=f"rotate({side * 30} {f(cx + side * 3.2 * s)} {f(y)})"))
    parts.append(path(ellipse_d(cx, cy - 12 * s, 2.4 * s, 3.8 * s), fill=colour, stroke=P.shade(colour, 0.3), width=1))
    return "".join(parts)


def flour_bag(opened: bool = False) -> str:
    """A paper flour sack with an ear of wheat on it: 60 x 80 closed (folded top), 80 x 110 opened (mouth at the
    top, its left lip at (31, 30))."""
    if not opened:
        body = smooth_d([(10, 18), (50, 18), (55, 40), (56, 74), (30, 78), (4, 74), (5, 40)], tension=0.35)
        fold = solid(smooth_d([(9, 8), (51, 8), (52, 20), (30, 23), (8, 20)], tension=0.3), P.mix(P.CREAM, P.TAN, 0.3), depth=2)
        label = solid(ellipse_d(30, 48, 15, 17), P.WHITE, depth=1.5, inner=[wheat(30, 48, 1.0)])
        return solid(body, P.mix(P.CREAM, P.TAN, 0.35), depth=4, gloss="M12 28v18") + fold + label
    body = smooth_d([(10, 30), (36, 34), (70, 30), (75, 60), (76, 102), (40, 107), (4, 102), (5, 60)], tension=0.35)
    inside = path(ellipse_d(40, 31, 30, 7), fill=P.mix(P.TAN, P.OUTLINE, 0.25), width=lw())
    flour = path(smooth_d([(14, 30), (24, 22), (40, 20), (56, 22), (66, 30), (40, 34)], tension=0.7), fill=P.WHITE,
                 width=lw(1.5))  # fmt: skip
    lip_l = solid(smooth_d([(6, 30), (14, 22), (22, 30), (14, 36)], tension=0.6), P.mix(P.CREAM, P.TAN, 0.3), depth=1.5)
    lip_r = solid(smooth_d([(58, 30), (66, 22), (74, 30), (66, 36)], tension=0.6), P.mix(P.CREAM, P.TAN, 0.3), depth=1.5)
    label = solid(ellipse_d(40, 70, 19, 22), P.WHITE, depth=1.5, inner=[wheat(40, 70, 1.3)])
    return solid(body, P.mix(P.CREAM, P.TAN, 0.35), depth=4, gloss="M12 44v24") + inside + flour + lip_l + lip_r + label


def flour_stream(frame: int, w=60, h=130, x0=48, y0=9) -> str:
    """Flour pouring from (x0, y0) straight down: a soft ribbon that widens as it falls, wavering from frame to frame,
    with puffs drifting off it and a cloud where it lands; two frames."""
    n = 7
    left, right = [], []
    for i in range(n + 1):
        t = i / n
        y = y0 - 2 + t * (h - 16 - y0)
        sway = math.sin(t * 5.5 + frame * 2.4) * (1.2 + 2.2 * t)
        half = 4.5 + 6.5 * t
        cx = x0 - 1 - 9 * t + sway
        left.append((cx - half, y))
        right.append((cx + half, y))
    d = smooth_d(right + left[::-1], tension=0.5)
    core = path(smooth_d([((l[0] + r[0]) / 2 - 1, l[1]) for l, r in zip(left, right)][1:-1], closed=False, tension=0.5),
                stroke=P.WHITE, width=2.6, opacity="0.9")  # fmt: skip
    puffs = []
    for i in range(6):
        t = (i + 0.5 * frame + 0.5) / 6.5
        l, r = left[int(t * n)], right[int(t * n)]
        side = 1 if (i + frame) % 2 else -1
        x = (r[0] + 1.5 + t * 3) if side > 0 else (l[0] - 1.5 - t * 3)
        puffs.append(path(circle_d(x, l[1] + 4, 1.6 + t * 2), fill=P.WHITE, stroke=None, opacity="0.85"))
        puffs.append(path(circle_d(x + side * (2.5 + t * 2), l[1] + 9, 0.9 + t), fill=P.WHITE, stroke=None, opacity="0.7"))
    foot = x0 - 10
    cloud = solid(smooth_d([(foot - 16, h - 2), (foot - 15, h - 10), (foot - 7, h - 15 - frame * 2), (foot + 3, h - 17),
                            (foot + 12, h - 12 + frame), (foot + 15, h - 2)], tension=0.8), P.WHITE, depth=1.2,
                  line=lw(1.5))  # fmt: skip
    return solid(d, FLOUR, depth=0, line=lw(1.5), inner=[core]) + "".join(puffs) + cloud


WATER = P.mix(P.BLUE, P.WHITE, 0.35)


def water_bottle(tilted: bool = False, closed: bool = False) -> str:
    """A jug-shaped water bottle with a handle on the right; the neck at x 19: 50 x 120 (closed: 40 x 90 drawing,
    scaled by the caller)."""
    body = smooth_d([(12, 34), (26, 34), (36, 46), (37, 110), (20, 116), (3, 110), (3, 46)], tension=0.35)
    neck = rect_d(12, 12, 14, 24, 3)
    handle = path("M36 50Q50 52 48 74Q46 90 37 92", stroke=P.OUTLINE, width=8) + path(
        "M36 50Q50 52 48 74Q46 90 37 92", stroke=P.mix(P.BLUE, P.WHITE, 0.55), width=4)
    if tilted:  # the water has run to the left side, which is the bottom once the bottle turns
        water = path(smooth_d([(0, 30), (18, 30), (16, 70), (19, 120), (0, 120)], tension=0.3), fill=WATER, stroke=None)
        surface = path("M18 36Q14 76 19 114", stroke=P.WHITE, width=1.8, opacity="0.8")
    else:
        water = path(rect_d(0, 62, 40, 60), fill=WATER, stroke=None)
        surface = path("M6 64Q20 60 34 64", stroke=P.WHITE, width=1.8, opacity="0.8")
    glass = P.mix(P.BLUE, P.WHITE, 0.78)
    bottle = solid(body, glass, depth=3, inner=[water, surface], gloss="M8 52v32")
    label = solid(rect_d(7, 78, 26, 16, 4), P.WHITE, depth=1, inner=[
        path("M20 81q-6 7 -6 9a6 6 0 0 0 12 0q0 -2 -6 -9z", fill=P.BLUE, stroke=None)])
    cap = solid(rect_d(10, 4, 18, 10, 3), P.BLUE, depth=2) if closed else ""
    lip = solid(rect_d(10, 8, 18, 6, 2.5), glass, depth=1)
    return handle + solid(neck, glass, depth=1.5, inner=[path(rect_d(12, 30, 14, 10), fill=WATER, stroke=None)] if tilted else ()) + bottle + label + lip + cap


def water_stream(frame: int, w=30, h=130, x0=15, y0=9) -> str:
    """Water pouring from (x0, y0) straight down: a glossy stream that narrows as it speeds up, ripples running down
    it, and a splash crown with drops at its foot; three frames."""
    n = 8
    left, right = [], []
    for i in range(n + 1):
        t = i / n
        y = y0 - 2 + t * (h - 12 - y0)
        ripple = math.sin(t * 9 + frame * 2.1) * 0.7
        half = 4.2 - 1.6 * t + ripple
        left.append((x0 - half, y))
        right.append((x0 + half, y))
    d = smooth_d(right + left[::-1], tension=0.4)
    glint = path(smooth_d([(x0 - 1.2 + 0.6 * math.sin(t * 7 + frame * 2), y) for t, (_, y) in
                           ((i / n, left[i]) for i in range(1, n))], closed=False, tension=0.5),
                 stroke=P.WHITE, width=1.4, opacity="0.9", stroke_dasharray=f"{8 + frame * 2} 5")  # fmt: skip
    crown = solid(smooth_d([(x0 - 12, h - 4), (x0 - 9, h - 12 - frame), (x0 - 5, h - 8), (x0, h - 14 - frame % 2 * 2),
                            (x0 + 5, h - 8), (x0 + 9, h - 12 - (2 - frame)), (x0 + 12, h - 4)], tension=0.5),
                  WATER, depth=0.8, line=lw(1.2))  # fmt: skip
    pool = solid(ellipse_d(x0, h - 5, 13, 3.6), WATER, depth=0.8, line=lw(1.2))
    drops = []
    for i, (dx, dy) in enumerate(((-10, -16), (9, -19), (-4, -22), (12, -10), (-13, -8))):
        if (i + frame) % 3 != 2:
            k = 1 + 0.2 * ((i + frame) % 3)
            drops.append(solid(circle_d(x0 + dx * k * 0.9, h - 6 + dy * k * 0.7, 1.9), WATER, depth=0.6, line=lw(1.1)))
    return pool + crown + solid(d, WATER, depth=0, line=lw(1.5), inner=[glint]) + "".join(drops)


def salt_shaker(w=50, h=90, working=False) -> str:
    """A glass salt shaker with a steel cap full of holes, upright: 50 x 90 (the cap at the top). Working, it is
    shown upside down, so its salt lies against the cap."""
    body = smooth_d([(10, 26), (40, 26), (44, 44), (42, 84), (25, 88), (8, 84), (6, 44)], tension=0.4)
    top = 26 if working else 50
    salt = path(rect_d(0, top, 50, 40), fill=P.WHITE, stroke=None)
    grains = [path(circle_d(x, y - (24 if working else 0), 0.9), fill=P.mix(P.STEEL, P.OUTLINE, 0.2), stroke=None)
              for x, y in ((14, 56), (22, 62), (32, 58), (28, 70), (16, 74), (36, 76), (24, 80))]  # fmt: skip
    glass = P.mix(P.BLUE, P.WHITE, 0.82)
    cap = smooth_d([(10, 28), (9, 12), (14, 5), (36, 5), (41, 12), (40, 28)], tension=0.4)
    holes = [path(circle_d(x, y, 1.5), fill=P.OUTLINE, stroke=None) for x, y in ((19, 11), (25, 9), (31, 11), (22, 17), (28, 17))]
    ring = solid(rect_d(8, 24, 34, 7, 3), P.STEEL, depth=1.5)
    return solid(body, glass, depth=3, inner=[salt] + grains, gloss="M11 36v22") + solid(
        cap, P.STEEL, depth=3, inner=holes, gloss="M14 12q3 -4 8 -4") + ring


def salt_grains(frame: int, w=50, h=190, cap_y=50) -> str:
    """Salt leaving the holes of an upright shaker's cap, going up from cap_y; two frames."""
    parts = []
    for i in range(16):
        seed = (i * 37 + frame * 17) % 100
        x = 25 + ((seed % 29) - 14) * (0.4 + (i % 4) * 0.2)
        y = cap_y - 4 - ((i * 13 + frame * 7) % 46)
        parts.append(path(rect_d(x - 1.8, y - 1.8, 3.6, 3.6, 0.8), fill=P.WHITE, stroke=P.OUTLINE,
                          width=1, transform=f"rotate({(seed * 7) % 90} {f(x)} {f(y)})"))
    return "".join(parts)


def cheese_block() -> str:
    """A block of holey cheese lying down: 60 x 50."""
    top = polygon_d([(6, 20), (40, 8), (56, 16), (22, 28)])
    front = polygon_d([(6, 20), (22, 28), (22, 46), (6, 38)])
    side = polygon_d([(22, 28), (56, 16), (56, 34), (22, 46)])
    holes = [path(ellipse_d(x, y, r, r * 0.8), fill=P.shade(P.YELLOW, 0.2), stroke=None)
             for x, y, r in ((32, 34, 4), (46, 28, 3), (40, 40, 2.5), (50, 20, 0))]  # fmt: skip
    top_holes = [path(ellipse_d(x, y, r * 1.3, r * 0.6), fill=P.shade(P.YELLOW, 0.15), stroke=None) for x, y, r in ((28, 16, 3), (42, 14, 2))]
    return (solid(side, P.YELLOW, depth=3, inner=holes) + solid(front, P.shade(P.YELLOW, 0.08), depth=2,
            inner=[path(ellipse_d(13, 30, 2.5, 3), fill=P.shade(P.YELLOW, 0.25), stroke=None)])
            + solid(top, P.light(P.YELLOW, 0.35), depth=0, inner=top_holes))  # fmt: skip


MIXER = P.mix(P.RED, P.WHITE, 0.1)


def mixer_body(w=130, h=190, beater_top=120) -> str:
    """The working hand mixer upright: body with its handle on top, the beaters' sockets at the bottom (x 52, 78)."""
    handle = solid(smooth_d([(34, 58), (30, 22), (44, 10), (96, 10), (106, 24), (100, 58), (88, 58), (90, 28), (82, 24),
                             (50, 24), (44, 30), (46, 58)], tension=0.35), MIXER, depth=3, gloss="M40 22q2 -6 8 -7")  # fmt: skip
    body = smooth_d([(24, 60), (106, 58), (112, 86), (100, 118), (30, 118), (18, 88)], tension=0.45)
    vents = [path(f"M{x} 76v14", stroke=P.shade(MIXER, 0.3), width=2.2) for x in (82, 88, 94)]
    button = solid(ellipse_d(44, 82, 8, 6), P.YELLOW, depth=1.5)
    sockets = solid(rect_d(40, 114, 50, 10, 4), P.STEEL, depth=1.5)
    return handle + solid(body, MIXER, depth=4, inner=vents, gloss="M30 74q2 -8 10 -10") + button + sockets


def beaters(frame: int, w=130, h=190, top=122, bottom=184) -> str:
    """The two whisk beaters under the mixer, turning: the wires show at two turns; two frames."""
    parts = []
    for cx in (52, 78):
        parts.append(bar([(cx, top - 4), (cx, top + 24)], 3.5, P.STEEL))
        sway = 7 if frame == 0 else 3
        for k in (-1, 1):
            x = cx + k * sway
            d = f"M{cx} {top + 20}C{f(x + k * 5)} {top + 30} {f(x + k * 6)} {bottom - 8} {cx} {bottom}"
            parts.append(path(d, stroke=P.OUTLINE, width=lw(4.6)) + path(d, stroke=P.STEEL, width=2.2))
        inner = 2 if frame == 0 else 7
        for k in (-1, 1):
            d = f"M{cx} {top + 22}C{f(cx + k * inner)} {top + 34} {f(cx + k * inner)} {bottom - 10} {cx} {bottom - 1}"
            parts.append(path(d, stroke=P.OUTLINE, width=lw(4.2)) + path(d, stroke=P.mix(P.STEEL, P.WHITE, 0.5), width=1.8))
    return "".join(parts)


def hand_mixer_lying() -> str:
    """The hand mixer lying on its side, beaters to the right: 60 x 80 drawn upright and turned by the caller."""
    body = mixer_body()
    return body + beaters(0)


# --- level 5: clearing away ---------------------------------------------------------------------------------------


def ladle(length=70, colour=P.ORANGE) -> str:
    """A soup ladle along +y from its handle's end at (0, 0)."""
    handle = bar([(0, 0), (0, length * 0.7)], 5, colour)
    cup = solid(f"M-13 {f(length * 0.68)}h26q0 {f(length * 0.26)} -13 {f(length * 0.26)}t-13 {f(-length * 0.26)}z",
                P.STEEL, depth=2.5, gloss=f"M-8 {f(length * 0.74)}q1 6 5 8")  # fmt: skip
    hole = path(circle_d(0, 4, 1.6), fill=P.OUTLINE, stroke=None)
    return handle + hole + cup


def wooden_spoon(length=70) -> str:
    """A wooden spatula along +y from its handle's end."""
    wood = P.mix(P.TAN, P.WHITE, 0.2)
    handle = bar([(0, 0), (0, length * 0.6)], 6, wood)
    blade = solid(smooth_d([(-7, length * 0.58), (7, length * 0.58), (10, length * 0.9), (0, length), (-10, length * 0.9)],
                           tension=0.6), wood, depth=2, gloss=f"M-5 {f(length * 0.66)}v8")  # fmt: skip
    grain = path(f"M-1 {f(length * 0.1)}v{f(length * 0.4)}", stroke=P.shade(wood, 0.2), width=1.2)
    return handle + grain + blade


def whisk(length=76) -> str:
    """A balloon whisk along +y from its handle's end."""
    handle = solid(rect_d(-4.5, 0, 9, length * 0.38, 4.5), P.PURPLE, depth=1.5, gloss=f"M-1.5 4v{f(length * 0.2)}")
    wires = []
    top, bottom = length * 0.38, length
    for k in (-12, -6, 0, 6, 12):
        d = f"M0 {f(top)}C{f(k * 1.2)} {f(top + 14)} {f(k * 1.4)} {f(bottom)} 0 {f(bottom)}"
        wires.append(path(d, stroke=P.OUTLINE, width=lw(4.2)) + path(d, stroke=P.STEEL, width=1.8))
    return "".join(wires) + handle


def cup(w=40, h=40, colour=P.BLUE) -> str:
    """An upright cup with a handle on the right, standing on y = h."""
    body = smooth_d([(4, 8), (30, 8), (29, h - 6), (25, h - 1), (9, h - 1), (5, h - 6)], tension=0.25)
    handle = path("M29 14Q40 14 38 24Q36 32 28 32", stroke=P.OUTLINE, width=7.5) + path(
        "M29 14Q40 14 38 24Q36 32 28 32", stroke=colour, width=3.5)
    dots = [path(circle_d(x, y, 2.2), fill=P.WHITE, stroke=None) for x, y in ((12, 20), (22, 26), (13, 32), (23, 15))]
    rim = path(ellipse_d(17, 8, 13, 3.2), fill=P.shade(colour, 0.35), width=lw())
    return handle + solid(body, colour, depth=3, inner=dots, gloss="M8 14v12") + rim


def spray_bottle(squeezed: bool = False, colour=P.GREEN, w=39, h=92) -> str:
    """A detergent trigger sprayer with its nozzle facing left at (19.9, 16) (0.51 w, 0.174 h from the top)."""
    body = smooth_d([(10, 40), (30, 40), (35, 54), (36, 88), (20, 91), (4, 88), (5, 54)], tension=0.35)
    liquid = path(rect_d(0, 58, 40, 40), fill=P.shade(colour, 0.12), stroke=None)
    bubbles = [path(circle_d(x, y, r), fill=P.WHITE, stroke=None, opacity="0.7") for x, y, r in ((12, 66, 2.5), (26, 72, 1.8), (18, 80, 2.2))]
    neck = solid(rect_d(13, 32, 14, 10, 2), P.WHITE, depth=1.5)
    head = solid(smooth_d([(12, 34), (12, 22), (16, 12), (34, 12), (37, 20), (34, 34)], tension=0.3), P.YELLOW, depth=2.5,
                 gloss="M17 16h10")  # fmt: skip
    nozzle = solid(rect_d(9, 12, 12, 8, 2), P.YELLOW, depth=1.5) + path(circle_d(11, 16, 1.6), fill=P.OUTLINE, stroke=None)
    pull = 5 if squeezed else 0
    trigger = solid(smooth_d([(15 + pull, 21), (21 + pull, 21), (19 + pull, 36), (14 + pull, 34)], tension=0.4), P.ORANGE,
                    depth=1.5)  # fmt: skip
    label = solid(ellipse_d(20, 72, 10, 9), P.WHITE, depth=1, inner=[path(circle_d(17, 71, 3), fill=P.mix(P.BLUE, P.WHITE, 0.4), stroke=P.BLUE, width=1),
                                                               path(circle_d(23, 75, 2.2), fill=P.mix(P.BLUE, P.WHITE, 0.4), stroke=P.BLUE, width=1)])  # fmt: skip
    return trigger + solid(body, colour, depth=3, inner=[liquid] + bubbles, gloss="M9 50v18") + label + neck + head + nozzle


def shower_head() -> str:
    """A hand shower aiming down-left, its spray face around (0, 0); about 42 x 42 to the upper right of it."""
    head = solid(smooth_d([(-4, -14), (12, -20), (20, -6), (10, 6), (-6, 4)], tension=0.5), P.STEEL, depth=2.5,
                 gloss="M2 -14q5 -3 10 -2")  # fmt: skip
    face = solid(ellipse_d(0, -4, 5, 10), P.BLUE, depth=1, inner=[path(circle_d(0, y, 1), fill=P.OUTLINE, stroke=None) for y in (-10, -6, -2, 2)])
    grip = bar([(14, -10), (34, -30)], 9, P.BLUE)
    return grip + head + place(face, 0, 0, rotate=-40)


def rag(colour=P.YELLOW, w=60, h=68) -> str:
    """A wiping cloth bunched in a soft heap, stripes across it."""
    d = smooth_d([(10, 22), (22, 8), (40, 6), (54, 18), (56, 40), (50, 60), (30, 64), (10, 58), (4, 40)], tension=0.8)
    stripes = [path(f"M0 {y}Q30 {y - 8} 60 {y}", stroke=P.BLUE, width=3) for y in (24, 38, 52)]
    folds = path("M18 30q10 8 22 2M16 46q12 6 26 0", stroke=P.shade(colour, 0.3), width=1.6)
    return solid(d, colour, depth=4, inner=stripes + [folds], gloss="M14 24q4 -8 12 -12")


def dish_cloth(colour=P.PINK, w=60, h=68) -> str:
    """A soft dish cloth held by one corner: a checked square, its lower corner folded up, its wiping corner at the
    upper left (18, 14)."""
    d = smooth_d([(12, 8), (50, 4), (56, 44), (46, 62), (8, 56), (4, 20)], tension=0.35)
    checks = [path(rect_d(x, y, 6, 6), fill=P.light(colour, 0.55), stroke=None) for x in range(0, 60, 12) for y in range(0, 68, 12)]
    checks += [path(rect_d(x + 6, y + 6, 6, 6), fill=P.light(colour, 0.55), stroke=None) for x in range(0, 60, 12) for y in range(0, 68, 12)]
    hem = path(smooth_d([(14, 12), (47, 9), (51, 42), (43, 56), (12, 51), (9, 22)], tension=0.35), stroke=P.WHITE, width=1.6,
               stroke_dasharray="3 3")  # fmt: skip
    fold = solid(smooth_d([(30, 58), (46, 62), (54, 46), (40, 44)], tension=0.3), P.light(colour, 0.2), depth=1.5)
    return solid(d, colour, depth=3, inner=checks + [hem], gloss="M16 14l10 -1") + fold


def tongs(opened: bool = False, w=40, h=90) -> str:
    """Kitchen tongs tips up; the tips at (20, 2)."""
    spread = 12 if opened else 3
    arms = []
    for k in (-1, 1):
        tip = (20 + k * spread, 6)
        d = smooth_d([(20 + k * 2, 86), (20 + k * 9, 60), (tip[0] + k * 2, 22), tip], closed=False, tension=0.6)
        arms.append(path(d, stroke=P.OUTLINE, width=lw(8.6)) + path(d, stroke=P.STEEL, width=4.6))
        arms.append(solid(rect_d(tip[0] - 4.5, 2, 9, 9, 3), P.ORANGE, depth=1.5))
        grip = smooth_d([(20 + k * 2.5, 84), (20 + k * 9.5, 60)], closed=False)
        arms.append(path(grip, stroke=P.OUTLINE, width=lw(10)) + path(grip, stroke=P.ORANGE, width=6))
    ring = solid(circle_d(20, 84, 5.5), P.STEEL, depth=1.5) + path(circle_d(20, 84, 2.2), fill=P.OUTLINE, stroke=None)
    return "".join(arms) + ring


def glove(colour=P.YELLOW, w=56, h=84) -> str:
    """A rubber glove, fingers up, fingertips reaching the top middle."""
    d = smooth_d([(15, 84), (14, 58), (6, 44), (4, 34), (9, 32), (15, 40), (14, 14), (19, 10), (22, 14), (23, 32),
                  (25, 6), (30, 2), (34, 6), (33, 30), (37, 8), (42, 6), (44, 12), (41, 34), (46, 16), (51, 16),
                  (51, 24), (46, 56), (42, 84)], tension=0.55)  # fmt: skip
    cuff = solid(rect_d(12, 70, 33, 14, 4), P.shade(colour, 0.05), depth=2,
                 inner=[path("M12 76h33", stroke=P.WHITE, width=2, opacity="0.7")])  # fmt: skip
    return solid(d, colour, depth=3.5, gloss="M20 22v14") + cuff


def bin_front(w=200, h=260) -> str:
    """The front wall of a round rubbish bin (the rim band at the top is its front lip)."""
    d = "M14 62Q100 88 186 62L172 250Q100 266 28 250z"
    stripes = [path(f"M{x} 76L{x + (100 - x) * 0.12} 258", stroke=P.shade(P.GREEN, 0.18), width=6) for x in (50, 100, 150)]
    lip = solid("M8 54Q100 84 192 54L190 70Q100 98 10 70z", P.shade(P.GREEN, 0.05), depth=2)
    sign = solid(circle_d(100, 160, 26), P.WHITE, depth=2, inner=[
        path("M88 152l12 -12l12 12M100 140v28", stroke=P.GREEN, width=5),
        path("M86 172h28", stroke=P.GREEN, width=5)])  # fmt: skip
    return solid(d, P.GREEN, depth=5, inner=stripes, gloss="M34 90L40 200") + lip + sign


def bin_back(w=200, h=260) -> str:
    """The inside and back rim of the bin: an open oval mouth."""
    back = solid(ellipse_d(100, 58, 92, 24), P.GREEN, depth=2)
    inside = path(ellipse_d(100, 60, 80, 18), fill=P.shade(P.GREEN, 0.45), width=lw(1.5))
    lower = path("M14 62Q100 88 186 62L172 250Q100 266 28 250z", fill=P.shade(P.GREEN, 0.3), stroke=P.OUTLINE, width=lw())
    return lower + back + inside


def storage_box(w=240, h=200) -> str:
    """An open storage box for the utensils, seen from the front a little from above."""
    inside = path(polygon_d([(28, 40), (212, 40), (226, 70), (14, 70)]), fill=P.shade(P.TAN, 0.4), width=lw())
    back = solid(polygon_d([(28, 20), (212, 20), (212, 42), (28, 42)]), P.TAN, depth=2)
    front = solid(rect_d(12, 66, 216, 126, 8), P.TAN, depth=5, inner=[
        path("M12 104h216M12 146h216", stroke=P.shade(P.TAN, 0.2), width=2)], gloss="M24 80h40")  # fmt: skip
    hole = path(rect_d(96, 84, 48, 14, 7), fill=P.shade(P.TAN, 0.55), width=lw())
    sign = solid(circle_d(120, 150, 18), P.WHITE, depth=1.5, inner=[
        place(ladle(26, P.ORANGE), 112, 136, rotate=-20), place(wooden_spoon(26), 128, 136, rotate=20)])  # fmt: skip
    return inside + back + front + hole + sign


# --- level 6: clothes -----------------------------------------------------------------------------------------------


def insecticide_can(w=51, h=86) -> str:
    """A spray can, nozzle facing left at (36, 14)."""
    body = rect_d(8, 26, 36, 56, 6)
    band = path(rect_d(0, 44, 60, 22), fill=P.WHITE, stroke=None)
    fly_sign = group(path(ellipse_d(26, 55, 5, 6), fill=P.OUTLINE, stroke=None),
                     path(ellipse_d(21, 50, 4, 3), fill=P.mix(P.BLUE, P.WHITE, 0.5), stroke=P.OUTLINE, width=0.8),
                     path(ellipse_d(31, 50, 4, 3), fill=P.mix(P.BLUE, P.WHITE, 0.5), stroke=P.OUTLINE, width=0.8),
                     path("M17 62L35 48", stroke=P.RED, width=3))  # fmt: skip
    shoulder = solid(smooth_d([(10, 28), (16, 18), (36, 18), (42, 28)], tension=0.3), P.STEEL, depth=1.5)
    cap = solid(rect_d(22, 8, 18, 12, 3), P.RED, depth=1.5)
    nozzle = solid(rect_d(30, 11, 9, 6, 2), P.WHITE, depth=1) + path(circle_d(32, 14, 1.3), fill=P.OUTLINE, stroke=None)
    return solid(body, P.GREEN, depth=3, inner=[band, fly_sign], gloss="M13 32v12") + shoulder + cap + nozzle


def mist(frame: int, w=76, h=100) -> str:
    """A soft cloud of spray blowing left from the can's nozzle, in the upper left 50 x 56."""
    parts = []
    puffs = ((40, 22, 7), (30, 18, 9), (20, 24, 10), (12, 16, 8), (26, 32, 8), (10, 34, 7), (36, 34, 5))
    for i, (x, y, r) in enumerate(puffs):
        dx = -3 * frame if i % 2 else 2 * frame
        dy = 2 * frame if i % 3 else -2 * frame
        parts.append(path(circle_d(x + dx, y + dy + 6, r), fill=P.mix(P.GREEN, P.WHITE, 0.75), stroke=P.mix(P.GREEN, P.OUTLINE, 0.2),
                          width=1.2, opacity="0.85"))  # fmt: skip
    dots = [path(circle_d(x - 3 * frame, y, 1.3), fill=P.GREEN, stroke=None) for x, y in ((6, 12), (4, 46), (46, 10), (18, 50))]
    return "".join(parts) + "".join(dots)


def cloth(folded: bool, colour=P.BLUE, w=60, h=80) -> str:
    """A cleaning cloth: folded in a neat square, or opened out while wiping (its wiping corner at 0.53, 0.911)."""
    if folded:
        d = rect_d(8, 26, 44, 44, 6)
        layers = [path("M8 40h44M8 54h44", stroke=P.shade(colour, 0.3), width=1.6)]
        checks = [path(rect_d(x, y, 7, 7), fill=P.light(colour, 0.55), stroke=None)
                  for x in range(8, 52, 14) for y in range(26, 70, 14)]  # fmt: skip
        return solid(d, colour, depth=4, inner=checks + layers, gloss="M13 32h12")
    d = smooth_d([(6, 10), (30, 4), (54, 10), (56, 40), (46, 66), (32, 76), (20, 66), (6, 42)], tension=0.7)
    checks = [path(rect_d(x, y, 7, 7), fill=P.light(colour, 0.55), stroke=None)
              for x in range(0, 60, 14) for y in range(0, 80, 14)]  # fmt: skip
    folds = path("M18 20q8 14 4 34M40 18q-4 16 2 36", stroke=P.shade(colour, 0.3), width=1.6)
    return solid(d, colour, depth=4, inner=checks + [folds], gloss="M12 16q6 -4 12 -6")


def cloth_held(colour=P.BLUE, w=60, h=80) -> str:
    """The cloth opened out and hanging from the corner that wipes, at the top middle (32, 5)."""
    d = smooth_d([(32, 4), (56, 30), (50, 48), (36, 76), (22, 66), (6, 40), (10, 26)], tension=0.45)
    checks = [path(rect_d(x, y, 7, 7), fill=P.light(colour, 0.55), stroke=None, transform="rotate(45 32 40)")
              for x in range(-10, 80, 14) for y in range(-6, 90, 14)]  # fmt: skip
    folds = path("M30 14q-4 22 2 50M40 20q2 18 -2 40", stroke=P.shade(colour, 0.3), width=1.6)
    hem = path(smooth_d([(32, 9), (51, 30), (46, 47), (35, 70), (24, 62), (11, 40), (14, 28)], tension=0.45), stroke=P.WHITE,
               width=1.6, stroke_dasharray="3 3")  # fmt: skip
    return solid(d, colour, depth=4, inner=checks + [folds, hem], gloss="M28 12l-8 10")


def tweezers(lying: bool, w=56, h=68) -> str:
    """Pointed tweezers with pink grips. Lying: tips down at (28, 54). Carried (70 x 92): tips up at (40, 5)."""
    if lying:
        tip = (28, 56)
        top = (28, 6)
    else:
        tip = (40, 5)
        top = (40, 86)
    parts = []
    for k in (-1, 1):
        mid = (top[0] + k * 10, (top[1] + tip[1]) / 2)
        d = smooth_d([top, mid, (tip[0] + k * 1.5, tip[1] + (6 if lying else -6) * -1)], closed=False, tension=0.5)
        d += f"L{f(tip[0] + k * 0.6)} {f(tip[1])}"
        parts.append(path(d, stroke=P.OUTLINE, width=lw(9)) + path(d, stroke=P.STEEL, width=5)
                     + path(d, stroke=P.WHITE, width=1.4, opacity="0.8"))  # fmt: skip
        grip_y = (top[1] * 0.6 + tip[1] * 0.4)
        parts.append(solid(ellipse_d(top[0] + k * 9, grip_y, 4.5, 10), P.PINK, depth=1.5,
                           gloss=f"M{f(top[0] + k * 9 - 1.5)} {f(grip_y - 5)}v5"))  # fmt: skip
    parts.append(solid(circle_d(top[0], top[1], 5.5), P.PINK, depth=1.5))
    return "".join(parts)


def plaster(w=50, h=80) -> str:
    """A sticking plaster standing upright, its pad in the middle."""
    d = rect_d(12, 4, 26, 74, 13)
    holes = [path(circle_d(x, y, 1.1), fill=P.shade(P.SKIN, 0.3), stroke=None) for x in (19, 25, 31) for y in (12, 20, 62, 70)]
    pad = solid(rect_d(15, 28, 20, 26, 3), P.WHITE, depth=1.5, dark=P.mix(P.PINK, P.WHITE, 0.6))
    return solid(d, P.mix(P.SKIN, P.TAN, 0.4), depth=3, inner=holes, gloss="M17 12v10") + pad


def needle(w=78, h=82) -> str:
    """A big sewing needle, its point at the upper left (9, 22), with red thread from its eye to a wooden spool at
    the lower right."""
    px, py = 9, 22
    ex, ey = 54, 50
    a = math.atan2(ey - py, ex - px)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    r = 4.6
    shaft = (f"M{f(px)} {f(py)}L{f(ex - ux * 4 + nx * r)} {f(ey - uy * 4 + ny * r)}"
             f"A{f(r)} {f(r)} 0 0 0 {f(ex - ux * 4 - nx * r)} {f(ey - uy * 4 - ny * r)}z")
    eye_c = (ex - ux * 7, ey - uy * 7)
    eye = path(ellipse_d(eye_c[0], eye_c[1], 5, 1.8), fill=P.OUTLINE, stroke=None,
               transform=f"rotate({f(math.degrees(a))} {f(eye_c[0])} {f(eye_c[1])})")
    gloss = path(f"M{f(px + ux * 14 + nx * 1.4)} {f(py + uy * 14 + ny * 1.4)}l{f(ux * 18)} {f(uy * 18)}", stroke=P.WHITE,
                 width=1.6, opacity="0.9")
    # the spool: two round wooden ends, red thread wound between them
    sx, sy = 60, 66
    wood = P.mix(P.TAN, P.WHITE, 0.2)
    spool = (solid(rect_d(sx - 14, sy - 16, 28, 6, 3), wood, depth=1.5)
             + solid(rect_d(sx - 11, sy - 11, 22, 21, 2), P.RED, depth=2.5,
                     inner=[path(f"M{f(sx - 11)} {f(sy - 6 + k * 5)}l22 -2", stroke=P.shade(P.RED, 0.25), width=1.2)
                            for k in range(4)], gloss=f"M{f(sx - 7)} {f(sy - 7)}v12")
             + solid(rect_d(sx - 14, sy + 10, 28, 6, 3), wood, depth=1.5))  # fmt: skip
    thread_d = f"M{f(eye_c[0])} {f(eye_c[1])}C{f(eye_c[0] + 1)} {f(eye_c[1] + 14)} {f(sx - 18)} {f(sy + 2)} {f(sx - 10)} {f(sy)}"
    back = f"M{f(eye_c[0])} {f(eye_c[1])}C{f(eye_c[0] - 6)} {f(eye_c[1] + 10)} 30 62 22 64"
    thread = "".join(path(d, stroke=P.OUTLINE, width=lw(5.4)) + path(d, stroke=P.RED, width=2.6) for d in (back, thread_d))
    return spool + thread + solid(shaft, P.STEEL, depth=1.4) + eye + gloss


def fly(frame: int, w=24, h=24) -> str:
    """A round little fly facing right; frame 0 wings up, 1 wings down, 2 stunned on its back."""
    wing = P.mix(P.BLUE, P.WHITE, 0.6)
    if frame == 2:
        legs = path("M8 12l-3 -6M12 11l0 -7M16 12l3 -6", stroke=P.OUTLINE, width=1.4)
        body = solid(ellipse_d(12, 15, 8, 6), P.mix(P.OUTLINE, P.PURPLE, 0.25), depth=1.2)
        eyes = path("M15 15l3 3M18 15l-3 3", stroke=P.WHITE, width=1.2)
        wings = path(ellipse_d(7, 20, 5, 3), fill=wing, stroke=P.OUTLINE, width=1.2) + path(
            ellipse_d(17, 21, 5, 3), fill=wing, stroke=P.OUTLINE, width=1.2)
        return legs + wings + body + eyes
    wy = 4 if frame == 0 else 11
    wings = path(ellipse_d(9, wy + 2, 4.5, 5.5), fill=wing, stroke=P.OUTLINE, width=1.2, opacity="0.95",
                 transform=f"rotate({-25 if frame == 0 else 35} 9 {wy + 2})") + path(
        ellipse_d(13, wy + 1, 4, 5), fill=wing, stroke=P.OUTLINE, width=1.2, opacity="0.95",
        transform=f"rotate({15 if frame == 0 else 55} 13 {wy + 1})")
    legs = path("M9 17l-2 4M12 18l0 4M15 17l2 4", stroke=P.OUTLINE, width=1.2)
    body = solid(ellipse_d(11, 14, 7.5, 5.5), P.mix(P.OUTLINE, P.PURPLE, 0.25), depth=1.2)
    head = solid(circle_d(18, 13, 4), P.mix(P.OUTLINE, P.PURPLE, 0.2), depth=0.8) + path(
        circle_d(19, 12, 1.8), fill=P.RED, stroke=None) + path(circle_d(19.5, 11.5, 0.6), fill=P.WHITE, stroke=None)
    return legs + body + head + wings


def dress(colour=P.PURPLE, w=60, h=70) -> str:
    """A party dress with a bow: for the dress-up level's icons."""
    d = smooth_d([(22, 6), (38, 6), (42, 22), (38, 30), (54, 62), (30, 66), (6, 62), (22, 30), (18, 22)], tension=0.4)
    dots = [path(circle_d(x, y, 2), fill=P.WHITE, stroke=None, opacity="0.8") for x, y in ((22, 44), (34, 50), (28, 58), (40, 60), (16, 58))]
    bow = solid("M30 30L22 25L22 35zM30 30L38 25L38 35z", P.PINK, depth=1) + solid(circle_d(30, 30, 2.5), P.PINK, depth=0.5)
    return solid(d, colour, depth=3, inner=dots, gloss="M24 12v10") + bow


# --- the mixing bowl of the dough level: back and front are 284 x 170, the contents 236 x 90 (offset 24, 40) ---------

BOWL = P.mix(P.BLUE, P.WHITE, 0.15)
RIM = (142, 52, 136, 30)  # centre and radii of the rim's outer edge
INNER = (142, 52, 127, 25)


def _arc(cx, cy, rx, ry, a0, a1, steps=24):
    return [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))
            for a in (a0 + (a1 - a0) * i / steps for i in range(steps + 1))]  # fmt: skip


def bowl_back() -> str:
    """The bowl's inside and its rim all round (the front wall covers the near half): a pale glazed inside, shaded
    under the far rim, with a glint on the far wall."""
    cx, cy, rx, ry = RIM
    icx, icy, irx, iry = INNER
    inside = path(ellipse_d(*INNER), fill=P.mix(BOWL, P.WHITE, 0.25), stroke=None)
    lit = clipped(ellipse_d(*INNER), path(ellipse_d(icx, icy + 9, irx - 3, iry + 2), fill=P.mix(BOWL, P.WHITE, 0.55),
                                          stroke=None))  # fmt: skip
    floor = clipped(ellipse_d(*INNER), path(ellipse_d(icx, icy + 14, irx * 0.55, iry * 0.45), fill=P.mix(BOWL, P.WHITE, 0.68),
                                            stroke=None))  # fmt: skip
    glint = path(line_d(_arc(icx, icy, irx - 14, iry - 6, 290, 320)), stroke=P.WHITE, width=2.6, opacity="0.85")
    ring = path(ellipse_d(cx, cy, rx, ry) + ellipse_d(*INNER), fill=BOWL, fill_rule="evenodd", stroke=P.OUTLINE, width=lw())
    inner_edge = path(ellipse_d(*INNER), stroke=P.shade(BOWL, 0.25), width=lw(1.2))
    gloss = path(line_d(_arc(cx, cy, rx - 4, ry - 2.5, 200, 250)), stroke=P.WHITE, width=2.2, opacity="0.8")
    return inside + lit + floor + glint + ring + inner_edge + gloss


def bowl_front() -> str:
    """The near wall of the bowl with the near half of its rim; clear above the rim so the contents show."""
    cx, cy, rx, ry = RIM
    near_inner = [(cx + INNER[2] * math.cos(math.radians(a)), cy + INNER[3] * math.sin(math.radians(a)))
                  for a in (i * 180 / 32 for i in range(33))]  # right (0 deg) round the near side to the left (180 deg)
    d = f"M{f(cx - rx)} {f(cy)}"
    d += f"C{f(cx - rx)} {f(cy + 70)} {f(cx - 70)} {f(cy + 104)} {f(cx - 48)} {f(cy + 106)}"
    d += f"H{f(cx + 48)}C{f(cx + 70)} {f(cy + 104)} {f(cx + rx)} {f(cy + 70)} {f(cx + rx)} {f(cy)}"
    d += "".join(f"L{f(x)} {f(y)}" for x, y in near_inner) + "z"
    foot = solid(rect_d(cx - 52, cy + 100, 104, 14, 6), P.shade(BOWL, 0.1), depth=2)
    stripe = path(line_d(_arc(cx, cy + 22, rx - 12, ry + 14, 20, 160)), stroke=P.WHITE, width=5, opacity="0.55")
    dots = [path(circle_d(x, y, 3.2), fill=P.WHITE, stroke=None, opacity="0.85") for x, y in
            ((60, 110), (100, 124), (142, 128), (184, 124), (224, 110), (80, 96), (204, 96))]  # fmt: skip
    rim_near = path(line_d(_arc(cx, cy, rx, ry, 0, 180)), stroke=P.OUTLINE, width=lw())
    gloss = path(f"M{f(cx - rx + 16)} {f(cy + 22)}Q{f(cx - rx + 24)} {f(cy + 56)} {f(cx - 80)} {f(cy + 76)}", stroke=P.WHITE,
                 width=3, opacity="0.75")  # fmt: skip
    return foot + solid(d, BOWL, depth=5, inner=[stripe] + dots) + rim_near + gloss


DOUGH = "#f6dfae"  # the same dough as the pizza base it becomes in the next level
FLOUR = P.mix(P.WHITE, P.CREAM, 0.6)


def flour_heap() -> str:
    """A soft mound of flour with a peak where the stream lands, a shaded flank, puffs and a dusting round its foot."""
    d = smooth_d([(26, 62), (40, 34), (62, 20), (88, 14), (104, 6), (122, 2), (140, 8), (164, 16), (188, 28), (210, 62)],
                 tension=0.6)  # fmt: skip
    dusting = path(smooth_d([(18, 62), (40, 50), (118, 44), (196, 50), (218, 62)], tension=0.8),
                   fill=P.mix(FLOUR, P.TAN, 0.12), stroke=P.mix(P.OUTLINE, P.WHITE, 0.35), width=lw(1.2))  # fmt: skip
    flank = path(smooth_d([(132, 6), (160, 20), (196, 40), (208, 62), (150, 62), (140, 36)], tension=0.7),
                 fill=P.mix(FLOUR, P.TAN, 0.22), stroke=None)  # fmt: skip
    dents = [path(d2, stroke=P.mix(FLOUR, P.TAN, 0.45), width=1.6) for d2 in
             ("M70 34q10 -6 22 -4", "M112 22q8 -5 16 -2", "M150 36q10 -4 20 2", "M88 48q12 -5 24 -2")]  # fmt: skip
    specks = [path(circle_d(x, y, 1.1), fill=P.mix(P.TAN, P.WHITE, 0.25), stroke=None)
              for x, y in ((80, 26), (110, 14), (142, 22), (162, 32), (96, 38), (126, 44), (60, 44), (176, 48))]  # fmt: skip
    puffs = "".join(solid(circle_d(x, y, r), P.WHITE, depth=0.8, line=lw(1.2)) for x, y, r in
                    ((116, 0 + 4, 3.2), (128, 3, 2.4), (106, 8, 2.2)))  # fmt: skip
    heap = solid(d, FLOUR, depth=3, dark=P.mix(FLOUR, P.TAN, 0.35), inner=[flank] + dents + specks,
                 gloss="M62 30q16 -14 36 -16")  # fmt: skip
    return dusting + heap + puffs


def water_pool() -> str:
    """Water soaking into the flour: a pool with ripple rings round where the stream lands, and a glint."""
    d = smooth_d([(60, 24), (84, 12), (122, 8), (162, 12), (182, 24), (156, 34), (112, 36), (74, 32)], tension=0.8)
    ripples = [path(ellipse_d(122, 20, rx, ry), stroke=P.WHITE, width=1.4, opacity=op)
               for rx, ry, op in ((12, 4, "0.9"), (24, 8, "0.7"), (40, 12, "0.45"))]  # fmt: skip
    wet = path(smooth_d([(54, 28), (82, 16), (122, 13), (166, 16), (190, 28), (160, 40), (112, 42), (70, 38)], tension=0.8),
               fill=P.mix(FLOUR, P.TAN, 0.3), stroke=None, opacity="0.8")  # fmt: skip
    return wet + solid(d, WATER, depth=1.5, inner=ripples, gloss="M90 18q12 -5 24 -5", line=lw(1.6))


def salt_on_heap() -> str:
    parts = []
    for i in range(26):
        x = 62 + (i * 41) % 112
        y = 10 + (i * 17) % 24 + (6 if x < 80 or x > 160 else 0)
        parts.append(path(rect_d(x - 1.6, y - 1.6, 3.2, 3.2, 0.8), fill=P.WHITE, stroke=P.OUTLINE, width=0.9,
                          transform=f"rotate({(i * 37) % 90} {f(x)} {f(y)})"))
    return "".join(parts)


def cheese_bits() -> str:
    parts = []
    for x, y, a in ((74, 22, 10), (96, 12, -20), (122, 8, 30), (146, 14, 5), (168, 24, -30), (108, 24, 45), (136, 26, -10),
                    (84, 32, 60), (156, 32, 20)):
        parts.append(place(solid(rect_d(-5, -4, 10, 8, 2), P.YELLOW, depth=1.5, line=lw(1.6)), x, y, rotate=a))
    return "".join(parts)


def dough_swirl(frame: int) -> str:
    """The dough turning under the beaters: lumpy at first, a smooth round ball at the end (frames 0 .. 4)."""
    t = frame / 4
    lump = 5 * (1 - t)
    pts = []
    for i in range(14):
        a = math.radians(180 + i * 180 / 13)
        r = 1 + (lump / 90) * math.sin(i * 2.3 + frame)
        pts.append((118 + 92 * r * math.cos(a) * (0.9 + 0.1 * t), 40 + 38 * r * math.sin(a)))
    pts += [(206, 60), (30, 60)]
    d = smooth_d(pts, tension=0.8)
    turn = frame * 40
    swirl = []
    for k in range(3):
        a0 = turn + k * 120
        arc = [(118 + (14 + j * 5) * math.cos(math.radians(a0 + j * 40)), 24 + (5 + j * 1.8) * math.sin(math.radians(a0 + j * 40)))
               for j in range(9)]  # fmt: skip
        swirl.append(path(smooth_d(arc, closed=False, tension=0.6), stroke=P.shade(DOUGH, 0.22), width=2))
    bits = []
    if frame < 4:
        for i in range(6 - frame):
            x = 70 + ((i * 53 + frame * 31) % 96)
            y = 14 + ((i * 23 + frame * 7) % 18)
            bits.append(path(rect_d(x - 3.5, y - 3, 7, 6, 1.5), fill=P.YELLOW, stroke=P.OUTLINE, width=1.2))
        for i in range(5 - frame):
            x = 60 + ((i * 37 + frame * 19) % 116)
            bits.append(path(circle_d(x, 20 + (i * 11) % 16, 3), fill=FLOUR, stroke=None))
    return solid(d, DOUGH, depth=4, dark=P.mix(DOUGH, P.TAN, 0.55), inner=swirl, gloss="M64 22q16 -14 40 -16") + "".join(bits)
