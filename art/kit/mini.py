"""Things the mini-games share: the tapping hand, bombs and their blast, clouds, plates and the food served on them,
lettering, and the small props the instructions pictures show. Items are drawn in a 100-unit box centred on (0, 0)
(see `shapes.item`); the rest take points."""

from __future__ import annotations

import math

from . import palette as P
from . import shapes
from .shapes import (
    circle_d, clipped, ellipse_d, f, group, item, line_d, path, place, polygon_d, rect_d, shine, smooth_d, solid,
    star_d, star_points,
)  # fmt: skip
from .ui import arrow_shape, curved_arrow, fitted_text, measure

PALE_LINE = P.mix(P.OUTLINE, P.PAPER, 0.55)
BOMB = "#4d4458"


def scaled(draw, x: float, y: float, s: float, flip: bool = False) -> str:
    """A drawing made on its own coordinates, moved to (x, y) and scaled by s with its outlines kept 2 points."""
    shapes._scales.append(shapes._scales[-1] * s)
    try:
        body = draw()
    finally:
        shapes._scales.pop()
    return place(body, x, y, s, flip=flip)


def wash(x, y, w, h, amount=0.5, colour=P.PAPER) -> str:
    """Paper laid thinly over a finished drawing: what is under it turns pale, its outlines too."""
    return path(rect_d(x, y, w, h), fill=colour, stroke=None, opacity=f"{amount:.2f}")


# --- the hand ----------------------------------------------------------------------------------------------------


@item
def tap_hand(pressing=False):
    """A hand pointing with its index finger, thumb beside it and the other fingers curled; the fingertip is at
    (-4, -46). Pressing, the finger bends down a little and the hand drops."""
    drop = 6 if pressing else 0
    finger_top = -46 + drop + (4 if pressing else 0)
    finger = smooth_d([(-12, finger_top + 6), (-4, finger_top), (4, finger_top + 6), (4, -2), (-12, -2)], tension=0.35)
    palm = smooth_d([(-16, -8 + drop), (2, -12 + drop), (26, -10 + drop), (32, 4 + drop), (28, 26 + drop),
                     (14, 34 + drop), (-8, 32 + drop), (-18, 18 + drop)], tension=0.7)  # fmt: skip
    curls = "".join(solid(ellipse_d(x, -6 + drop, 7, 8), P.SKIN, depth=1.5) for x in (8, 21))
    thumb = solid(smooth_d([(-18, 6 + drop), (-26, -4 + drop), (-20, -10 + drop), (-4, 2 + drop), (4, 12 + drop),
                            (-6, 16 + drop)], tension=0.7), P.SKIN, depth=1.5)  # fmt: skip
    nail = path(f"M{f(-8)} {f(finger_top + 5)}q4 -3 8 0", stroke=P.WHITE, width=2.2, opacity="0.8")
    cuff = solid(rect_d(-14, 30 + drop, 40, 16, 6), P.BLUE, depth=2, gloss=f"M-8 {36 + drop}h12")
    return (cuff + solid(finger, P.SKIN, depth=2) + nail + solid(palm, P.SKIN, depth=3) + curls + thumb
            + path(f"M10 {14 + drop}q7 3 14 0", width=None))  # fmt: skip


def tap_rings(cx, cy, r, colour=P.YELLOW) -> str:
    """Two short arcs around a touched point: the tap itself."""
    return "".join(
        path(line_d([(cx + rr * math.cos(math.radians(a)), cy + rr * math.sin(math.radians(a))) for a in range(a0, a1, 8)]),
             stroke=colour, width=3) for rr in (r, r * 1.55) for a0, a1 in ((200, 260), (280, 340)))  # fmt: skip


# --- lettering ---------------------------------------------------------------------------------------------------


def lettering(value, x, y, w, h, fill=P.YELLOW, outline=P.OUTLINE, ratio=0.18, size=None) -> str:
    """Outlined lettering with a soft drop shade below, as large as fits the box."""
    drop = h * 0.06
    left, top, right, bottom = measure(value)
    if size is None:
        size = min(w / (right - left + ratio), (h - drop) / (bottom - top + ratio))
    under = fitted_text(value, x, y + drop, w, h - drop, P.shade(outline, 0.0), outline, size=size, outline_ratio=ratio)
    return group(under, opacity="0.35") + fitted_text(value, x, y, w, h - drop, fill, outline, size=size, outline_ratio=ratio)


# --- bombs, blasts, clouds ---------------------------------------------------------------------------------------


@item
def bomb(spark=True):
    """A round cartoon bomb with a capped fuse and a spark."""
    body = solid(circle_d(-4, 8, 36), BOMB, depth=6, gloss="M-26 -6q4 -14 18 -18")
    cap = place(solid(rect_d(-9, -7, 18, 14, 3), P.mix(BOMB, P.WHITE, 0.3), depth=2), 19, -21, rotate=40)
    fuse = path("M24 -26Q30 -40 22 -48", width=5) + path("M24 -26Q30 -40 22 -48", stroke=P.TAN, width=2.5)
    parts = [fuse, cap, body]
    if spark:
        parts.append(path(star_d(22, -50, 13, 0.42, 8), fill=P.YELLOW, stroke=P.ORANGE, width=2))
        parts.append(path(circle_d(22, -50, 4), fill=P.WHITE, stroke=None))
    face = (path(ellipse_d(-16, 4, 4, 5.5), fill=P.WHITE, stroke=None) + path(ellipse_d(6, 4, 4, 5.5), fill=P.WHITE, stroke=None)
            + path("M-12 20q7 -5 14 0", stroke=P.WHITE, width=2.5))  # fmt: skip
    parts.append(face)
    return "".join(parts)


@item
def blast(frame=1):
    """A cartoon explosion in three moments: 1 a white-hot flash, 2 a full orange burst, 3 a cloud of smoke."""
    if frame == 1:
        outer = solid(star_d(0, 0, 34, 0.5, 8), P.YELLOW, depth=3, dark=P.ORANGE)
        core = path(star_d(0, 0, 18, 0.5, 8, turn=22), fill=P.WHITE, stroke=None)
        bits = "".join(solid(circle_d(44 * math.cos(math.radians(a)), 44 * math.sin(math.radians(a)), 4), P.YELLOW, depth=1)
                       for a in range(20, 360, 60))  # fmt: skip
        return outer + core + bits
    if frame == 2:
        outer = solid(star_d(0, 0, 50, 0.62, 11), P.RED, depth=4)
        middle = path(star_d(0, 0, 36, 0.62, 11, turn=16), fill=P.ORANGE, width=None)
        inner = path(star_d(0, 0, 22, 0.6, 9, turn=5), fill=P.YELLOW, stroke=None)
        return outer + middle + inner + path(circle_d(0, 0, 8), fill=P.WHITE, stroke=None)
    grey = P.mix(P.STEEL, P.PURPLE, 0.2)
    puffs = [(-22, 10, 18), (20, 12, 17), (0, -14, 20), (-26, -18, 11), (28, -16, 12), (2, 24, 14)]
    smoke = "".join(solid(circle_d(x, y, r), grey, depth=3, gloss=f"M{x - r * 0.5} {y - r * 0.2}q2 -5 6 -6")
                    for x, y, r in puffs)  # fmt: skip
    embers = "".join(solid(circle_d(x, y, 3.5), P.ORANGE, depth=1) for x, y in ((-40, 30), (42, 28), (-36, -40), (38, -38)))
    return smoke + embers


CLOUD_PUFFS = {
    1: [(-0.26, 0.08, 0.3), (0.02, -0.12, 0.42), (0.3, 0.1, 0.3)],
    2: [(-0.32, 0.12, 0.26), (-0.1, -0.06, 0.36), (0.16, -0.1, 0.36), (0.36, 0.14, 0.24)],
    3: [(-0.24, -0.02, 0.38), (0.16, -0.1, 0.44), (0.38, 0.16, 0.22)],
    4: [(-0.36, 0.16, 0.22), (-0.16, -0.04, 0.32), (0.08, 0.06, 0.28), (0.28, -0.1, 0.36)],
}


def blob(shapes, colour, depth=3.0, dark=None, gloss=None, line=None) -> str:
    """The toy look for a union of shapes (path data each): one outline around them all, one shade, one highlight."""
    from workshop import new_id

    line = shapes_line() if line is None else line
    outline = "".join(path(d, fill=P.OUTLINE, stroke=P.OUTLINE, width=2 * line) for d in shapes)
    base = "".join(path(d, fill=dark or P.shade(colour), stroke=None) for d in shapes)
    key = new_id("blob")
    clip = f'<clipPath id="{key}">' + "".join(f'<path d="{d}"/>' for d in shapes) + "</clipPath>"
    face = group([path(d, fill=colour, stroke=None, transform=f"translate({f(-depth * 0.35)} {f(-depth)})") for d in shapes],
                 clip_path=f"url(#{key})")  # fmt: skip
    parts = [outline, base, clip, face]
    if gloss:
        parts.append(path(gloss, stroke=P.WHITE, width=max(1.2, depth * 0.8), opacity="0.75"))
    return "".join(parts)


def shapes_line():
    return shapes.line_width()


def cloud(cx, cy, w, h, shape=1, colour=P.WHITE, dark=None) -> str:
    """A flat-bottomed cloud of round puffs; `shape` 1..4 picks the row of puffs."""
    shapes_d = [rect_d(cx - w * 0.46, cy, w * 0.92, h * 0.48, h * 0.24)]
    top = cy + h * 0.5
    for px, py, pr in CLOUD_PUFFS[shape]:
        r = pr * h * 1.05
        shapes_d.append(circle_d(cx + px * w, min(cy + py * h, top - r * 0.6), r))
    x0, y0, r0 = CLOUD_PUFFS[shape][0]
    gloss = f"M{f(cx + x0 * w - r0 * h * 0.6)} {f(cy + y0 * h - r0 * h * 0.1)}q{f(r0 * h * 0.2)} {f(-r0 * h * 0.6)} {f(r0 * h * 0.7)} {f(-r0 * h * 0.75)}"
    return blob(shapes_d, colour, depth=h * 0.13, dark=dark or P.mix(P.BLUE, P.WHITE, 0.55), gloss=gloss)


def soft_cloud(cx, cy, w, h, shape=1, colour=P.WHITE, opacity=0.8) -> str:
    """A far-away cloud: the same puffs, flat and without an outline."""
    shapes_d = [rect_d(cx - w * 0.46, cy, w * 0.92, h * 0.48, h * 0.24)]
    for px, py, pr in CLOUD_PUFFS[shape]:
        r = pr * h * 1.05
        shapes_d.append(circle_d(cx + px * w, min(cy + py * h, cy + h * 0.5 - r * 0.6), r))
    return group([path(d, fill=colour, stroke=None) for d in shapes_d], opacity=f"{opacity:.2f}")


def storm_cloud(cx, cy, w, h) -> str:
    """A dark cloud with a lightning bolt under it."""
    bolt = solid(polygon_d([(cx - w * 0.02, cy + h * 0.3), (cx + w * 0.14, cy + h * 0.3), (cx + w * 0.04, cy + h * 0.62),
                            (cx + w * 0.16, cy + h * 0.62), (cx - w * 0.1, cy + h * 1.05), (cx - w * 0.02, cy + h * 0.7),
                            (cx - w * 0.14, cy + h * 0.7)]), P.YELLOW, depth=1.5)  # fmt: skip
    return bolt + cloud(cx, cy, w, h, 2, P.mix(P.PURPLE, P.OUTLINE, 0.45), dark=P.mix(P.PURPLE, P.OUTLINE, 0.7))


# --- plates and food -----------------------------------------------------------------------------------------------


@item
def plate(glow=False):
    """A round plate seen from above: a wide rim around a sunk middle."""
    rim = solid(circle_d(0, 0, 47), P.WHITE, depth=4, dark=P.mix(P.BLUE, P.WHITE, 0.7))
    well = path(circle_d(1, 1, 31), fill=P.mix(P.BLUE, P.WHITE, 0.88), stroke=P.mix(P.BLUE, P.OUTLINE, 0.25), width=1.5)
    band = path(circle_d(0, 0, 40), stroke=P.mix(P.BLUE, P.WHITE, 0.35), width=2, stroke_dasharray="5 5")
    return rim + well + band + path(shine(0, 0, 44, 44, 200, 250), stroke=P.WHITE, width=4, opacity="0.9")


@item
def burger():
    bun_top = smooth_d([(-42, -2), (-38, -26), (0, -40), (38, -26), (42, -2)], tension=0.7)
    seeds = [path(ellipse_d(x, y, 3, 1.8), fill=P.CREAM, stroke=None) for x, y in ((-18, -22), (0, -30), (18, -22), (-4, -14), (12, -10))]
    lettuce = solid(smooth_d([(-46, 2), (-34, -4), (-22, 4), (-10, -4), (2, 4), (14, -4), (26, 4), (38, -4), (46, 4),
                              (40, 12), (-40, 12)], tension=0.5), P.GREEN, depth=1.5)  # fmt: skip
    patty = solid(rect_d(-42, 8, 84, 14, 7), P.mix(P.TAN, P.OUTLINE, 0.45), depth=2)
    cheese = solid("M-40 6L40 6L30 16L20 8L10 16L0 8L-10 16L-20 8L-30 16z", P.YELLOW, depth=1)
    bottom = solid(rect_d(-40, 20, 80, 16, 8), P.TAN, depth=3)
    return bottom + patty + cheese + lettuce + solid(bun_top + "z", P.TAN, depth=4, inner=seeds, gloss="M-28 -16q8 -10 20 -12")


@item
def drumstick():
    """A roast chicken leg with its white bone end."""
    meat = smooth_d([(-40, 24), (-44, 0), (-30, -24), (-4, -30), (14, -16), (16, 4), (2, 26), (-20, 36)], tension=0.8)
    bone = solid(rect_d(6, -6, 30, 12, 6), P.CREAM, depth=1.5)
    bone = place(bone, 0, 0, rotate=-35)
    knob = solid(circle_d(34, -30, 8), P.CREAM, depth=1.5) + solid(circle_d(26, -38, 8), P.CREAM, depth=1.5)
    return (bone + knob + solid(meat, P.mix(P.TAN, P.ORANGE, 0.4), depth=5, dark=P.mix(P.TAN, P.OUTLINE, 0.4),
                                gloss="M-32 -6q6 -14 20 -18"))  # fmt: skip


@item
def cake_slice(colour=P.PINK):
    """A wedge of layer cake with cream on top and a strawberry."""
    side = polygon_d([(-42, -4), (34, -22), (34, 30), (-42, 34)])
    layers = [path("M-46 14L40 6", stroke=P.CREAM, width=6), path("M-46 14L40 6", stroke=colour, width=2)]
    top = smooth_d([(-44, -6), (30, -28), (42, -20), (36, -14), (26, -18), (16, -10), (4, -14), (-8, -6), (-20, -10),
                    (-32, -2)], tension=0.5)  # fmt: skip
    berry = solid(smooth_d([(24, -34), (34, -28), (26, -14), (16, -26)], tension=0.8), P.RED, depth=1.5)
    return solid(side, P.mix(P.TAN, P.CREAM, 0.35), depth=4, inner=layers) + solid(top, colour, depth=2) + berry


# --- padlock, magic star, heart, coin ----------------------------------------------------------------------------


@item
def padlock(open_=False):
    shackle_y = -34 if open_ else -22
    shackle = path(f"M-16 0V{shackle_y + 16}a16 16 0 0 1 32 0V{-2 if not open_ else shackle_y + 16}", width=12) + path(
        f"M-16 0V{shackle_y + 16}a16 16 0 0 1 32 0V{-2 if not open_ else shackle_y + 16}", stroke=P.STEEL, width=7)
    body = solid(rect_d(-28, -6, 56, 46, 10), P.YELLOW, depth=5, gloss="M-20 2h14")
    hole = path("M0 8a6 6 0 1 1 -0.1 0zM-3 16h6l2 12h-10z", fill=P.OUTLINE, stroke=None)
    return shackle + body + hole


@item
def heart(colour=P.RED):
    d = "M0 40C-30 18 -46 2 -46 -16C-46 -32 -34 -42 -22 -42C-10 -42 -4 -34 0 -26C4 -34 10 -42 22 -42C34 -42 46 -32 46 -16C46 2 30 18 0 40z"
    return solid(d, colour, depth=5, gloss="M-32 -22q2 -8 10 -10")


@item
def magic_star():
    """A shining star with a wand's sparkle trail: the tile that solves the board."""
    glow = path(star_d(0, 2, 50, 0.5, 8, turn=22), fill=P.light(P.YELLOW, 0.5), stroke=None, opacity="0.7")
    body = solid(star_d(0, 4, 40, 0.5), P.YELLOW, depth=5, dark=P.ORANGE, gloss="M-16 -2l8 -6")
    face = (path(ellipse_d(-8, 6, 3, 4.2), fill=P.EYE, stroke=None) + path(ellipse_d(8, 6, 3, 4.2), fill=P.EYE, stroke=None)
            + path("M-5 15q5 5 10 0", width=None))  # fmt: skip
    sparks = "".join(path(star_d(x, y, r, 0.35, 4), fill=P.WHITE, stroke=P.ORANGE, width=1.5)
                     for x, y, r in ((-38, -34, 9), (38, -30, 7), (36, 38, 8)))  # fmt: skip
    return glow + body + face + sparks


# --- props of the instructions pictures ----------------------------------------------------------------------------


@item
def pan(flame=True):
    """A frying pan seen from the front, standing on a small fire."""
    parts = []
    if flame:
        for x, s in ((-22, 0.8), (0, 1.0), (22, 0.8)):
            d = smooth_d([(x, 44 - 34 * s), (x + 10 * s, 28), (x + 8 * s, 44), (x - 8 * s, 44), (x - 10 * s, 28)], tension=0.6)
            parts.append(solid(d, P.ORANGE, depth=2, dark=P.RED))
    parts.append(solid(rect_d(32, -2, 20, 8, 4), P.mix(P.TAN, P.OUTLINE, 0.3), depth=1.5))
    parts.append(solid(smooth_d([(-44, -6), (44, -6), (36, 10), (-36, 10)], tension=0.3), P.mix(P.STEEL, P.PURPLE, 0.25), depth=3))
    return "".join(parts)


@item
def steak(flip=0):
    """A piece of meat with grill marks; flip turns it over for a frame of a toss."""
    d = smooth_d([(-40, 0), (-30, -18), (0, -22), (34, -14), (42, 4), (26, 18), (-8, 20), (-32, 14)], tension=0.8)
    marks = [path(f"M{x} -16L{x + 14} 16", stroke=P.mix(P.TAN, P.OUTLINE, 0.55), width=4) for x in (-22, -4, 14)]
    fat = path("M-36 2Q-30 -14 0 -18", stroke=P.CREAM, width=4)
    return solid(d, P.mix(P.RED, P.TAN, 0.5), depth=4, inner=marks + [fat])


@item
def boat():
    hull = smooth_d([(-48, -4), (48, -4), (36, 22), (-36, 22)], tension=0.25)
    stripe = path("M-46 4H46", stroke=P.WHITE, width=5)
    mast = solid(rect_d(-4, -46, 6, 44, 2), P.TAN, depth=1)
    sail = solid("M4 -44L36 -10L4 -10z", P.CREAM, depth=2)
    return mast + sail + solid(hull, P.RED, depth=4, inner=[stripe])


@item
def hook():
    return path("M0 -40V10a12 12 0 0 1 -24 0", width=6) + path("M0 -40V10a12 12 0 0 1 -24 0", stroke=P.STEEL, width=3) + path(
        "M-24 10l-6 -10l10 4z", fill=P.STEEL, width=None)


@item
def brick(colour=P.RED):
    return solid(rect_d(-46, -22, 92, 44, 8), colour, depth=6, gloss="M-34 -10h24")


@item
def paddle(colour=P.BLUE):
    return solid(rect_d(-48, -12, 96, 24, 12), colour, depth=5, gloss="M-36 -4h30")


# --- ice cream -----------------------------------------------------------------------------------------------------

FLAVOURS = {
    "strawberry": (P.PINK, P.RED),
    "vanilla": (P.CREAM, P.mix(P.TAN, P.OUTLINE, 0.35)),
    "chocolate": (P.mix(P.TAN, P.OUTLINE, 0.55), P.WHITE),
}


@item
def scoop(flavour="strawberry"):
    """One scoop of ice cream with a drippy lower edge: strawberry with berry bits, vanilla with its seeds, chocolate
    with sprinkles. It fills a box 100 wide and 84 tall."""
    colour, speck = FLAVOURS[flavour]
    d = smooth_d([(-46, 20), (-44, -8), (-28, -34), (0, -40), (28, -34), (44, -8), (46, 20), (38, 34), (30, 26),
                  (20, 38), (8, 28), (-4, 40), (-16, 28), (-28, 38), (-38, 28)], tension=0.75)  # fmt: skip
    if flavour == "strawberry":
        bits = [path(smooth_d([(x, y - 4), (x + 4, y), (x, y + 5), (x - 4, y)], tension=0.6), fill=speck, stroke=None)
                for x, y in ((-22, -8), (4, -20), (22, 2), (-6, 10), (30, -16))]  # fmt: skip
    elif flavour == "vanilla":
        bits = [path(ellipse_d(x, y, 2, 1.4), fill=speck, stroke=None)
                for x, y in ((-24, -4), (-8, -22), (10, -12), (26, -2), (-2, 8), (16, 14), (-20, 14), (30, -18))]  # fmt: skip
    else:
        colours = [P.YELLOW, P.PINK, P.BLUE, P.GREEN, P.WHITE]
        bits = [place(path(rect_d(-5, -1.8, 10, 3.6, 1.8), fill=colours[i % 5], stroke=None), x, y, rotate=a)
                for i, (x, y, a) in enumerate(((-24, -6, 30), (-8, -24, -20), (10, -14, 60), (26, -2, -40), (-2, 6, 10),
                                               (16, 12, 80), (-22, 14, -60), (30, -20, 20)))]  # fmt: skip
    return solid(d, colour, depth=6, inner=bits, gloss="M-32 -10q6 -16 20 -20")


@item
def cone():
    """A waffle cone, its mouth along the top (y -40) and its point at the bottom."""
    d = smooth_d([(-34, -40), (34, -40), (4, 46), (-4, 46)], tension=0.15)
    grid = [path(f"M{x} -44L{x + 40} 50", stroke=P.shade(P.TAN, 0.3), width=2) for x in (-44, -28, -12, 4)]
    grid += [path(f"M{x} -44L{x - 40} 50", stroke=P.shade(P.TAN, 0.3), width=2) for x in (44, 28, 12, -4)]
    rim = solid(rect_d(-38, -46, 76, 12, 6), P.light(P.TAN, 0.2), depth=2)
    return solid(d, P.TAN, depth=4, inner=grid) + rim


# --- the little jumper of the cloud ladder ------------------------------------------------------------------------

JUMPER_POSES = {
    # body lift, squash, arm angles (from straight down, toward +x forward), leg bends
    "stand": dict(lift=0, squash=1.0, arms=(-12, 12), knees=(0, 0), spread=4),
    "crouch": dict(lift=0, squash=0.84, arms=(-55, -40), knees=(7, 7), spread=5),
    "air": dict(lift=-2, squash=1.04, arms=(-140, 118), knees=(-8, 10), spread=3),
    "land": dict(lift=0, squash=0.92, arms=(-95, 85), knees=(5, 5), spread=9),
}


def jumper(pose="stand", fx=26.4, fy=60.0) -> str:
    """A little kid in a red cap facing right, feet on (fx, fy); drawn on the points of a 44 x 60 picture."""
    from .girl import tube

    p = JUMPER_POSES[pose]
    s = p["squash"]
    hip_y = fy - 16 * s + p["lift"]
    body_top = hip_y - 18 * s
    head_cy = body_top - 11
    cx = fx - 2
    parts = []
    # legs
    for side in (-1, 1):
        foot_x = fx + side * p["spread"] - 1
        knee_dx = p["knees"][0 if side < 0 else 1]
        knee = (cx + side * 3 + knee_dx * 0.8, (hip_y + fy) / 2 - abs(knee_dx) * 0.15)
        foot_y = fy - 3 + (min(0, -abs(knee_dx) * 0.5) if pose == "air" else 0)
        parts.append(tube([(cx + side * 3, hip_y), knee, (foot_x, foot_y)], 6, P.BLUE, 2))
        parts.append(solid(ellipse_d(foot_x + 2.5, foot_y + 0.5, 5, 3), P.RED, depth=1))
    # back arm, body, front arm
    def limb(angle, side):
        a = math.radians(angle)
        sx, sy = cx + side * 1.5, body_top + 4
        ex, ey = sx + math.sin(a) * 7, sy + math.cos(a) * 7
        hx, hy = ex + math.sin(a + 0.3 * side) * 7, ey + math.cos(a + 0.3 * side) * 7
        return tube([(sx, sy), (ex, ey), (hx, hy)], 5, P.YELLOW, 2) + solid(circle_d(hx, hy, 3), P.SKIN, depth=0.8)

    parts.append(limb(p["arms"][0], -1))
    parts.append(solid(rect_d(cx - 8, body_top, 16, hip_y - body_top + 3, 6), P.YELLOW, depth=2,
                       inner=[path(rect_d(cx - 9, hip_y - 3, 18, 8), fill=P.BLUE, stroke=None)]))  # fmt: skip
    # head facing right: ear, face, eye, nose, cap with its peak forward
    parts.append(solid(circle_d(cx + 1, head_cy, 11), P.SKIN, depth=1.5))
    parts.append(path(circle_d(cx + 6.5, head_cy + 1, 2), fill=P.EYE, stroke=None))
    parts.append(path(circle_d(cx + 6, head_cy + 0.2, 0.7), fill=P.WHITE, stroke=None))
    parts.append(path(ellipse_d(cx + 4, head_cy + 5, 2.6, 1.6), fill=P.CHEEK, stroke=None, opacity="0.7"))
    parts.append(path(f"M{f(cx + 6)} {f(head_cy + 6.5)}q2 1.5 4 -0.5", width=1.3))
    parts.append(solid(ellipse_d(cx - 4, head_cy + 1, 2.4, 3), P.SKIN, depth=0.8))
    cap = f"M{f(cx - 10)} {f(head_cy - 2)}Q{f(cx - 9)} {f(head_cy - 13)} {f(cx + 1)} {f(head_cy - 12)}Q{f(cx + 10)} {f(head_cy - 11)} {f(cx + 11)} {f(head_cy - 3)}z"
    parts.append(solid(cap, P.RED, depth=1.5, gloss=f"M{f(cx - 5)} {f(head_cy - 8)}q3 -2 6 -2"))
    parts.append(solid(rect_d(cx + 6, head_cy - 4.5, 10, 3.5, 1.7), P.RED, depth=0.8))
    parts.append(limb(p["arms"][1], 1))
    return "".join(parts)


def grab_symbol(side):
    """A flat hand reaching out to its side (-1 left, 1 right), fingers first, with an arrow under it: the grab
    buttons' symbol."""

    def left(cx, cy, s, colour=P.WHITE):
        r = s / 2
        y0 = cy - r * 0.2
        h = r * 0.27
        fingers = "".join(path(rect_d(cx - r * (0.95 - 0.1 * abs(k - 1.5)), y0 + (k - 1.5) * r * 0.22 - h / 2,
                                      r * 1.0, h, h / 2), fill=colour) for k in range(4))  # fmt: skip
        thumb = place(path(rect_d(-h / 2, -r * 0.5, h, r * 0.55, h / 2), fill=colour), cx + r * 0.05, y0 - r * 0.3,
                      rotate=-50)
        palm = path(smooth_d([(cx - r * 0.1, y0 - r * 0.42), (cx + r * 0.45, y0 - r * 0.36), (cx + r * 0.62, y0),
                              (cx + r * 0.45, y0 + r * 0.4), (cx - r * 0.1, y0 + r * 0.42)], tension=0.7), fill=colour)
        cuff = path(rect_d(cx + r * 0.56, y0 - r * 0.34, r * 0.3, r * 0.68, r * 0.1), fill=P.mix(colour, P.BLUE, 0.5))
        arrow = arrow_shape(cx + r * 0.45, cy + r * 0.72, cx - r * 0.9, cy + r * 0.72, r * 0.26, P.YELLOW)
        return thumb + fingers + cuff + palm + arrow

    if side < 0:
        return left
    return lambda cx, cy, s, colour=P.WHITE: f'<g transform="translate({2 * cx} 0) scale(-1 1)">{left(cx, cy, s, colour)}</g>'


def hop_symbol(hops):
    """Little clouds in a row and the arc of a jump over one or two of them: the jump buttons' symbol, drawn in a
    box w x h centred on (cx, cy)."""

    def draw(cx, cy, w, h):
        parts = []
        step = w / (hops + 1)
        x0 = cx - w / 2 + step / 2
        for k in range(hops + 1):
            parts.append(cloud(x0 + k * step, cy + h * 0.3, step * 0.8, h * 0.3, k % 4 + 1))
        r = hops * step / 2
        parts.append(curved_arrow(x0 + r, cy + h * 0.12, r, 192, 348, P.YELLOW, h * 0.16))
        return "".join(parts)

    return draw


def drop_symbol(cx, cy, s):
    """A scoop with an arrow pointing down beside it: the drop-a-scoop button's symbol."""
    r = s / 2
    return scoop(cx - r * 0.35, cy - r * 0.15, s * 0.62, "strawberry") + arrow_shape(
        cx + r * 0.55, cy - r * 0.6, cx + r * 0.55, cy + r * 0.7, r * 0.34, P.WHITE)
