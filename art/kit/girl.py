"""The little cook, drawn once on the 320 x 480 design (y down) and cut into the layers the levels stack.

Every layer is drawn whole at its place on the design; a packaged piece is a window onto its layer (see `PIECES`),
so pieces meet exactly where they overlap. The pose is set by the joints below.
"""

from __future__ import annotations

import math

from workshop import new_id

from . import palette as P
from .shapes import (
    circle_d, clipped, ellipse_d, f, group, line_d, path, place, rect_d, smooth_d, solid,
)  # fmt: skip

# Packaged piece -> (left, top, width, height) on the design, y down. Levels place a piece by its top-left corner.
PIECES = {
    "body_body.png": (98, 72, 124, 350),
    "body_yy.png": (94, 403, 132, 26),
    "gys_xzt_sz_sz_0.png": (106, 146, 108, 100),
    "gys_xzt_qk_qk_0.png": (106, 220, 108, 150),
    "gys_xzt_cq_cq_0.png": (94, 150, 132, 240),
    "gys_xzt_xz_xz_0.png": (108, 388, 104, 36),
    "gys_xzt_bb_bb_0.png": (66, 128, 140, 210),
    "body_zs_1.png": (108, 249, 32, 40),
    "body_zs_2.png": (108, 249, 32, 40),
    "body_ys_1.png": (178, 208, 34, 50),
    "body_ys_2.png": (178, 208, 34, 50),
    "hyf_tool_wq.png": (112, 153, 96, 175),
    "hyf_tool_cm.png": (126, 48, 70, 56),
    "hyf_tool_mc.png": (90, 260, 50, 80),
    "hyf_tool_cd.png": (178, 227, 50, 70),
}

# Stacking order of level 1, bottom first: the order the composite check uses.
LEVEL_ONE = [
    "body_yy.png", "body_body.png", "gys_xzt_qk_qk_0.png", "gys_xzt_sz_sz_0.png", "hyf_tool_wq.png",
    "body_zs_2.png", "body_ys_2.png", "hyf_tool_cm.png", "hyf_tool_mc.png", "hyf_tool_cd.png",
]  # fmt: skip

CX = 160
HEAD = (160, 112, 40, 36)  # face ellipse: centre x, y, radii
SHOULDERS = ((134, 162), (186, 162))
LEFT_ARM = ((134, 162), (117, 211), (120, 258))  # screen-left: shoulder, elbow, wrist
RIGHT_ARM = ((186, 162), (202, 202), (194, 229))
ARM = 14  # thickness of an arm
WAIST = 226
HEM = 345  # starting skirt
FEET = ((145, 413), (175, 413))

SHIRT = P.CREAM
LEGGINGS = P.mix(P.PURPLE, P.WHITE, 0.25)
SOCKS = P.WHITE
TOP = P.YELLOW
SKIRT = P.BLUE
APRON = P.PINK


def _direction(a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = math.hypot(dx, dy)
    return dx / length, dy / length


def _angle(a, b) -> float:
    """SVG rotation turning the local downward axis toward b seen from a."""
    dx, dy = _direction(a, b)
    return -math.degrees(math.atan2(dx, dy))


def tube(points, width, colour, line=2.0) -> str:
    """A limb: a round-capped stroke with an outline."""
    d = line_d(points)
    return path(d, stroke=P.OUTLINE, width=width + 2 * line) + path(d, stroke=colour, width=width)


# --- head --------------------------------------------------------------------------------------------------------


def eye(cx, cy, scale=1.0, lash: int = 0) -> str:
    """A big shiny eye; `lash` -1 or 1 adds a little lash at that side."""
    lashes = ""
    if lash:
        x, y = cx + lash * 5.5 * scale, cy - 5.5 * scale
        lashes = path(f"M{f(x)} {f(y)}l{f(lash * 3.2 * scale)} {f(-2.2 * scale)}", width=1.6 * scale)
    return lashes + (
        path(ellipse_d(cx, cy, 6.5 * scale, 8 * scale), fill=P.EYE, stroke=None)
        + path(circle_d(cx - 2 * scale, cy - 3 * scale, 2.6 * scale), fill=P.WHITE, stroke=None)
        + path(circle_d(cx + 2.4 * scale, cy + 3 * scale, 1.2 * scale), fill=P.WHITE, stroke=None)
    )


def face(cx=HEAD[0], cy=HEAD[1], rx=HEAD[2], ry=HEAD[3], mood="happy") -> str:
    """Face, ears and features. Moods: happy (open smile), smile, surprised."""
    parts = [
        solid(ellipse_d(cx - rx + 1, cy + 4, 6, 8), P.SKIN, depth=1.5),
        solid(ellipse_d(cx + rx - 1, cy + 4, 6, 8), P.SKIN, depth=1.5),
        solid(ellipse_d(cx, cy, rx, ry), P.SKIN, depth=2.5),
        eye(cx - 15, cy + 7, lash=-1), eye(cx + 15, cy + 7, lash=1),
        path(ellipse_d(cx - 25, cy + 19, 7, 4), fill=P.CHEEK, stroke=None, opacity="0.6"),
        path(ellipse_d(cx + 25, cy + 19, 7, 4), fill=P.CHEEK, stroke=None, opacity="0.6"),
        path(f"M{f(cx - 2)} {f(cy + 15)}q2 1.5 4 0", width=1.5),
    ]
    if mood == "happy":
        mouth = f"M{f(cx - 8)} {f(cy + 20)}h16q-1 11 -8 11t-8 -11z"
        parts.append(path(mouth, fill=P.ROSE, width=1.6))
        parts.append(clipped(mouth, path(ellipse_d(cx, cy + 31, 6, 5), fill=P.mix(P.PINK, P.WHITE, 0.2), stroke=None)))
    elif mood == "surprised":
        parts.append(path(ellipse_d(cx, cy + 24, 4.5, 5.5), fill=P.ROSE, width=1.6))
    else:
        parts.append(path(f"M{f(cx - 7)} {f(cy + 21)}q7 7 14 0", width=1.8))
    return "".join(parts)


def hair_back(cx=HEAD[0], cy=HEAD[1]) -> str:
    """The hair behind the face and the two pigtails with their ties."""
    back = smooth_d([(cx, cy - 38), (cx + 40, cy - 26), (cx + 45, cy + 6), (cx + 36, cy + 30), (cx, cy + 24),
                     (cx - 36, cy + 30), (cx - 45, cy + 6), (cx - 40, cy - 26)])  # fmt: skip
    parts = [solid(back, P.HAIR, depth=3)]
    for side in (-1, 1):
        tail = smooth_d([(cx + side * 40, cy - 6), (cx + side * 60, cy + 6), (cx + side * 60, cy + 34),
                         (cx + side * 52, cy + 52), (cx + side * 50, cy + 30), (cx + side * 41, cy + 14)])  # fmt: skip
        parts.append(solid(tail, P.HAIR, depth=3, gloss=line_d([(cx + side * 52, cy + 8), (cx + side * 56, cy + 22)])))
    return "".join(parts)


def hair_ties(cx=HEAD[0], cy=HEAD[1]) -> str:
    """The round pink ties where the pigtails start."""
    return "".join(solid(ellipse_d(cx + side * 44, cy - 3, 5, 6.5), P.PINK, depth=1.5, gloss=None) for side in (-1, 1))


def hair_front(cx=HEAD[0], cy=HEAD[1]) -> str:
    """The fringe over the forehead, in soft waves."""
    d = smooth_d([(cx - 41, cy + 4), (cx - 40, cy - 22), (cx - 20, cy - 37), (cx + 8, cy - 38), (cx + 32, cy - 28),
                  (cx + 42, cy - 6), (cx + 41, cy + 6), (cx + 33, cy - 8), (cx + 26, cy - 2), (cx + 18, cy - 15),
                  (cx + 6, cy - 9), (cx - 4, cy - 18), (cx - 14, cy - 9), (cx - 24, cy - 17), (cx - 33, cy - 4)],
                 tension=0.8)  # fmt: skip
    gloss = line_d([(cx - 26, cy - 26), (cx - 12, cy - 32)])
    return solid(d, P.HAIR, depth=3, gloss=gloss) + hair_ties(cx, cy)


def head(mood="happy") -> str:
    return hair_back() + face(mood=mood) + hair_front()


# --- body ----------------------------------------------------------------------------------------------------------


def torso_d(grow: float = 0, hem: float = 232) -> str:
    """The shirt's outline without sleeves: shoulders to hem; `grow` widens it (a garment over another)."""
    g = grow
    return smooth_d([(CX - 14, 150 - g), (CX + 14, 150 - g), (CX + 27 + g, 157 - g), (CX + 29 + g, 175),
                     (CX + 25 + g, 205), (CX + 27 + g, hem), (CX, hem + 3 + g), (CX - 27 - g, hem),
                     (CX - 25 - g, 205), (CX - 29 - g, 175), (CX - 27 - g, 157 - g)], tension=0.6)  # fmt: skip


def sleeve_d(side: int, grow: float = 0, length: float = 28) -> str:
    """A short sleeve over the upper arm of one side (-1 screen-left, 1 screen-right)."""
    shoulder, elbow = (LEFT_ARM if side < 0 else RIGHT_ARM)[:2]
    ux, uy = _direction(shoulder, elbow)
    nx, ny = -uy, ux
    top = (shoulder[0] - ux * 4, shoulder[1] - uy * 4 - 3)
    end = (shoulder[0] + ux * length, shoulder[1] + uy * length)
    w = ARM / 2 + 4 + grow
    return smooth_d([(top[0] - nx * (w - 2), top[1] - ny * (w - 2)), (top[0] + nx * (w - 2), top[1] + ny * (w - 2)),
                     (end[0] + nx * w, end[1] + ny * w), (end[0] - nx * w, end[1] - ny * w)], tension=0.35)  # fmt: skip


def shirt(colour, grow=0.0, hem=232, collar=True) -> str:
    """A T-shirt: body, sleeves, collar. The plain one is part of the girl; tops are drawn with it, grown a little."""
    parts = [solid(sleeve_d(-1, grow), colour, depth=3), solid(sleeve_d(1, grow), colour, depth=3),
             solid(torso_d(grow, hem), colour, depth=4)]  # fmt: skip
    if collar:
        parts.append(path(f"M{f(CX - 12)} {f(151 - grow)}q12 12 24 0", fill=P.shade(colour, 0.12), width=2))
    return "".join(parts)


def legs() -> str:
    """Leggings from the waist down to socked feet."""
    parts = []
    hips = smooth_d([(CX - 25, WAIST - 4), (CX + 25, WAIST - 4), (CX + 26, 262), (CX, 268), (CX - 26, 262)], tension=0.4)
    for (fx, fy), knee in zip(FEET, (CX - 14, CX + 14)):
        leg = [(knee, 250), (fx + (1 if fx < CX else -1), 340), (fx, fy - 14)]
        parts.append(tube(leg, 20, LEGGINGS))
    parts.append(solid(hips, LEGGINGS, depth=3))
    for (fx, fy) in FEET:
        toe = -1 if fx < CX else 1
        sock = rect_d(fx - 10, 384, 20, fy - 384 - 4, 3)
        parts.append(solid(sock, SOCKS, depth=2, inner=[path(rect_d(fx - 12, 386, 24, 4), fill=P.RED, stroke=None)]))
        parts.append(solid(ellipse_d(fx + toe * 3, fy, 14, 8.5), SOCKS, depth=2.5))
    return "".join(parts)


def arm(joints) -> str:
    return tube(joints, ARM, P.SKIN)


def body_layer(mood="happy") -> str:
    """The girl without hands: hair, face, plain shirt, leggings and socks."""
    neck = solid(rect_d(CX - 8, 138, 16, 20, 4), P.SKIN, depth=2)
    return hair_back() + legs() + arm(LEFT_ARM) + arm(RIGHT_ARM) + neck + shirt(SHIRT) + face(mood=mood) + hair_front()


def shadow_layer() -> str:
    return path(ellipse_d(CX, 416, 63, 10), fill=P.OUTLINE, stroke=None, opacity="0.2")


# --- hands -------------------------------------------------------------------------------------------------------
# Drawn with the wrist at (0, 0) and the hand hanging toward +y, thumb toward +x; then turned along the forearm.


OPEN_HAND = [(-6.5, -1), (-8.5, 7), (-9, 14), (-7.5, 20), (-4.5, 23.5), (-1, 24.5), (2.5, 24), (5.5, 21.5),
             (7, 15), (9.5, 12.5), (12.5, 8.5), (12, 5), (8.5, 4.5), (6.5, -1)]  # fmt: skip
FIST = [(-6.5, -1), (-9.5, 5), (-10, 13), (-7, 19.5), (0, 21.5), (7, 19.5), (10, 13), (10, 5.5), (6.5, -1)]
OPEN_HAND = [(x * 1.08, y * 1.08) for x, y in OPEN_HAND]
FIST = [(x * 1.08, y * 1.08) for x, y in FIST]


def _hand_local(kind: str) -> str:
    if kind == "open":
        d = smooth_d(OPEN_HAND, tension=0.75)
        lines = [path("M-4.5 16v5M-0.8 17v6M2.8 16.5v5", width=1.3)]
    else:
        d = smooth_d(FIST, tension=0.8)
        lines = [path("M-8 10.5q4 2 8 0q4 2 8 0M-7.5 15.5q3.5 2 7.5 0q3.8 2 7 0", width=1.3),
                 solid(smooth_d([(0, 3), (9, 3.5), (10.5, 7.5), (6, 9), (0, 7.5)], tension=0.7), P.SKIN, depth=1)]  # fmt: skip
    wrist = path(rect_d(-ARM / 2 + 0.4, -6, ARM - 0.8, 7), fill=P.SKIN, stroke=None)  # no line across the wrist
    return solid(d, P.SKIN, depth=2) + wrist + "".join(lines)


def hand_shape(kind: str = "open") -> str:
    """A hand alone, open or a fist, the wrist at (0, 0) and the fingers toward +y, the thumb toward +x; for
    figures that place their hands themselves."""
    return _hand_local(kind)


def _hand_place(side: int):
    joints = LEFT_ARM if side < 0 else RIGHT_ARM
    elbow, wrist = joints[1], joints[2]
    return wrist, _angle(elbow, wrist), side < 0  # the left hand's thumb points to +x (the middle)


def hand_layer(side: int, kind: str = "open") -> str:
    """A forearm from the elbow and its hand, open or closed; side -1 is the screen-left hand."""
    joints = LEFT_ARM if side < 0 else RIGHT_ARM
    (wx, wy), angle, thumb_right = _hand_place(side)
    return arm(joints[1:]) + place(_hand_local(kind), wx, wy, rotate=angle, flip=not thumb_right)


def _fist_mask(side: int) -> tuple[str, str]:
    """A mask that hides what lies inside the closed hand, so a held tool seems to pass through the fingers."""
    (wx, wy), angle, thumb_right = _hand_place(side)
    key = new_id("grip")
    shape = place(path(smooth_d(FIST, tension=0.8), fill="#000", stroke="#000", width=2), wx, wy, rotate=angle,
                  flip=not thumb_right)  # fmt: skip
    mask = (f'<mask id="{key}" maskUnits="userSpaceOnUse" x="0" y="0" width="320" height="480">'
            f'<rect width="320" height="480" fill="#fff"/>{shape}</mask>')  # fmt: skip
    return mask, f"url(#{key})"


def fist_centre(side: int) -> tuple[float, float]:
    (wx, wy), angle, _ = _hand_place(side)
    a = math.radians(angle)
    return wx - 11 * math.sin(a), wy + 11 * math.cos(a)


# --- garments ----------------------------------------------------------------------------------------------------


def top_layer(colour=TOP) -> str:
    """The starting top: a T-shirt a little larger than the plain one, with a round collar."""
    return shirt(colour, grow=1.5, hem=241)


def skirt_layer(colour=SKIRT) -> str:
    """The starting skirt: an A-line with soft pleats."""
    d = smooth_d([(CX - 26, WAIST - 3), (CX + 26, WAIST - 3), (CX + 34, 262), (CX + 46, HEM - 6), (CX + 30, HEM),
                  (CX, HEM + 2), (CX - 30, HEM), (CX - 46, HEM - 6), (CX - 34, 262)], tension=0.55)  # fmt: skip
    pleats = [path(f"M{f(CX + x * 0.4)} 250L{f(CX + x)} {f(HEM - 2)}", stroke=P.shade(colour, 0.25), width=1.6)
              for x in (-24, 0, 24)]  # fmt: skip
    hem = path(f"M{f(CX - 44)} {f(HEM - 9)}Q{f(CX)} {f(HEM + 1)} {f(CX + 44)} {f(HEM - 9)}", stroke=P.WHITE, width=2,
               stroke_dasharray="4 4", opacity="0.8")  # fmt: skip
    return solid(d, colour, depth=4, inner=pleats + [hem])


def shoes_layer(colour=P.RED) -> str:
    """The starting shoes: round-toed strap shoes on white soles, over the socks."""
    parts = []
    for fx, fy in FEET:
        toe = -1 if fx < CX else 1
        x = fx + toe * 3
        sole = solid(rect_d(x - 16, fy + 3, 32, 8, 4), P.WHITE, depth=1.5)
        shoe = smooth_d([(x - 16, fy + 5), (x - 14, fy - 4), (x - 7, fy - 9), (x + 7, fy - 9), (x + 14, fy - 4),
                         (x + 16, fy + 5)], tension=0.6)  # fmt: skip
        opening = path(ellipse_d(fx, fy - 8, 9, 3), fill=P.shade(colour, 0.45), width=1.5)
        strap = path(f"M{f(fx - 10)} {f(fy - 6)}Q{f(fx)} {f(fy - 1)} {f(fx + 10)} {f(fy - 6)}", stroke=P.OUTLINE,
                     width=5) + path(f"M{f(fx - 10)} {f(fy - 6)}Q{f(fx)} {f(fy - 1)} {f(fx + 10)} {f(fy - 6)}",
                                     stroke=P.shade(colour, 0.2), width=2.5)  # fmt: skip
        button = solid(circle_d(fx - toe * 8, fy - 5.5, 2.2), P.YELLOW, depth=0.8)
        parts.append(sole + solid(shoe, colour, depth=3, gloss=f"M{f(x - 9)} {f(fy - 1)}q2 -3 5 -4") + opening
                     + strap + button)  # fmt: skip
    return "".join(parts)


def apron_layer(colour=APRON) -> str:
    """The apron: neck strap, wide bib, white waistband and a pocket with a heart."""
    trim = P.WHITE
    body = smooth_d([(CX - 22, 161), (CX + 22, 161), (CX + 28, 190), (CX + 30, 220), (CX + 31, 250), (CX + 38, 275),
                     (CX + 46, 318), (CX + 26, 325), (CX, 326), (CX - 26, 325), (CX - 46, 318), (CX - 39, 275),
                     (CX - 31, 250), (CX - 30, 220), (CX - 28, 190)], tension=0.45)  # fmt: skip
    straps = path(f"M{f(CX - 17)} 162L{f(CX - 9)} 152M{f(CX + 17)} 162L{f(CX + 9)} 152", stroke=P.OUTLINE, width=7) + path(
        f"M{f(CX - 17)} 162L{f(CX - 9)} 152M{f(CX + 17)} 162L{f(CX + 9)} 152", stroke=colour, width=3.5
    )
    side_shade = path(f"M{f(CX + 22)} 228Q{f(CX + 34)} 280 {f(CX + 40)} 324L{f(CX + 60)} 324L{f(CX + 60)} 228z",
                      fill=P.shade(colour, 0.12), stroke=None)  # fmt: skip
    hem_trim = path(f"M{f(CX - 46)} 314Q{f(CX)} 326 {f(CX + 46)} 314", stroke=trim, width=2.5, stroke_dasharray="5 4")
    band = solid(rect_d(CX - 32, 214, 64, 9, 4), trim, depth=2)
    pocket_d = f"M{f(CX - 16)} 256h32v12q0 14 -16 14t-16 -14z"
    heart = path(f"M{f(CX)} 276q-12 -8 -6 -14q4 -3 6 2q2 -5 6 -2q6 6 -6 14z", fill=P.RED, stroke=None)
    pocket = solid(pocket_d, trim, depth=2, inner=[heart])
    bib_trim = path(f"M{f(CX - 20)} 166h40", stroke=trim, width=2.5, stroke_dasharray="5 4")
    return straps + solid(body, colour, depth=4, inner=[side_shade, hem_trim, bib_trim]) + band + pocket


def chef_hat_layer() -> str:
    """A tall puffed chef's hat sitting on the crown."""
    puff = smooth_d([(131, 90), (127, 76), (133, 64), (145, 62), (150, 52), (162, 47), (174, 52), (179, 61),
                     (189, 63), (195, 75), (191, 90)], tension=0.8)  # fmt: skip
    folds = [path(f"M{f(x)} 88q{f(d)} -10 0 -18", stroke=P.mix(P.PURPLE, P.WHITE, 0.65), width=1.8) for x, d in
             ((146, -3), (161, 0), (176, 3))]  # fmt: skip
    band = solid(rect_d(128, 87, 66, 16, 5), P.WHITE, depth=2.5,
                 dark=P.mix(P.PURPLE, P.WHITE, 0.72))  # fmt: skip
    return solid(puff, P.WHITE, depth=4, dark=P.mix(P.PURPLE, P.WHITE, 0.72), gloss="M138 70q2 -6 8 -7",
                 inner=folds) + band  # fmt: skip


# --- tools in the hands ------------------------------------------------------------------------------------------


def spatula(length: float = 72, red=P.RED) -> str:
    """A kitchen turner lying along +y from its handle's end at (0, 0)."""
    handle = solid(rect_d(-3.5, 0, 7, length * 0.42, 3.5), red, depth=1.5, gloss=f"M-1 4v{f(length * 0.25)}")
    neck = path(f"M0 {f(length * 0.4)}v{f(length * 0.12)}", stroke=P.OUTLINE, width=5) + path(
        f"M0 {f(length * 0.4)}v{f(length * 0.12)}", stroke=P.mix(P.STEEL, P.OUTLINE, 0.2), width=2)
    top, bottom = length * 0.5, length
    blade = f"M-6 {f(top)}L6 {f(top)}L11 {f(bottom - 4)}Q0 {f(bottom + 2)} -11 {f(bottom - 4)}z"
    slots = [path(f"M{f(x)} {f(top + 7)}L{f(x * 1.4)} {f(bottom - 8)}", width=1.6) for x in (-3.5, 0, 3.5)]
    return neck + handle + solid(blade, P.STEEL, depth=2, gloss=f"M-5 {f(top + 5)}l-1 8") + "".join(slots)


def knife(length: float = 70, blue=P.BLUE) -> str:
    """A kitchen knife lying along +y from its handle's end at (0, 0), the edge toward +x."""
    grip = length * 0.45
    handle = solid(rect_d(-4, 0, 8, grip, 4), blue, depth=1.5, gloss=f"M-1.5 4v{f(grip * 0.55)}")
    rivets = path(circle_d(0, grip * 0.3, 1.2), fill=P.WHITE, stroke=None) + path(
        circle_d(0, grip * 0.7, 1.2), fill=P.WHITE, stroke=None)
    blade = f"M-4 {f(grip)}L9 {f(grip)}Q10 {f(length * 0.8)} 0 {f(length)}Q-5 {f(length * 0.8)} -4 {f(grip)}z"
    shine_line = path(f"M4 {f(grip + 5)}Q5 {f(length * 0.72)} 1 {f(length * 0.88)}", stroke=P.WHITE, width=2)
    return solid(blade, P.STEEL, depth=2) + shine_line + handle + rivets


def held(tool: str, side: int, angle: float, back: float) -> str:
    """A tool in a closed hand: it runs through the fist, the fingers hiding what lies inside them.
    `angle` turns it from hanging straight down; `back` is how far its end sticks out above the fist."""
    cx, cy = fist_centre(side)
    a = math.radians(angle)
    x, y = cx + back * math.sin(a), cy - back * math.cos(a)
    mask, ref = _fist_mask(side)
    return mask + group(place(tool, x, y, rotate=angle), mask=ref)


def spatula_layer() -> str:
    return held(spatula(), -1, 15, 9)


def knife_layer() -> str:
    return held(knife(), 1, -24, 11)


# --- the whole girl, for titles and tip cards ----------------------------------------------------------------------


def figure(dressed: bool = True, tools: bool = True, mood: str = "happy") -> str:
    """The girl as level 1 ends: every layer in its stacking order, on the design's coordinates (x 94..228)."""
    parts = [shadow_layer(), body_layer(mood), skirt_layer(), top_layer()]
    if dressed:
        parts.append(apron_layer())
    closed = tools
    parts += [hand_layer(-1, "fist" if closed else "open"), hand_layer(1, "fist" if closed else "open")]
    if dressed:
        parts.append(chef_hat_layer())
    if tools:
        parts += [spatula_layer(), knife_layer()]
    return "".join(parts)
