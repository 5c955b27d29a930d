"""Animal faces for the odd-one-out game. Each face takes two switches: the clear difference (a big shape: a bow, a
patch, a folded ear, glasses, a flower, a crown, a leaf, an eggshell) and the slight one (a smaller but plain shape:
closed eyes, a tongue, an open mouth, a tuft, floppy ears, a wink, a grin, an open beak). The odd face has both as
drawn here by default; its neighbours change one. Drawn in a 100-unit box centred on (0, 0) (see `shapes.item`)."""

from __future__ import annotations

from . import palette as P
from .shapes import circle_d, ellipse_d, item, line_width, path, polygon_d, rect_d, smooth_d, solid, star_d

LINE = P.OUTLINE


def eye(x, y, r=5.5, closed=False):
    if closed:
        return path(f"M{x - r * 1.1} {y + r * 0.2}Q{x} {y - r * 1.3} {x + r * 1.1} {y + r * 0.2}", width=line_width(2.6))
    return (path(ellipse_d(x, y, r, r * 1.2), fill=P.EYE, stroke=None)
            + path(circle_d(x - r * 0.3, y - r * 0.45, r * 0.4), fill=P.WHITE, stroke=None))  # fmt: skip


def cheeks(y, dx, colour=P.PINK):
    return "".join(path(ellipse_d(x, y, 6, 3.6), fill=colour, stroke=None, opacity="0.6") for x in (-dx, dx))


def smile(x, y, w=7):
    return path(f"M{x - w} {y}q{w / 2} {w * 0.7} {w} 0q{w / 2} {w * 0.7} {w} 0", width=line_width(2))


def open_mouth(x, y, r=6):
    return solid(ellipse_d(x, y + r * 0.5, r, r * 1.1), P.ROSE, depth=1, dark=P.mix(P.ROSE, P.OUTLINE, 0.4))


def tongue(x, y):
    return solid(f"M{x - 6} {y}h12v6a6 6 0 0 1 -12 0z", P.PINK, depth=1) + path(f"M{x} {y + 1}v5", stroke=P.ROSE,
                                                                                  width=line_width(1.2))


def bow(x, y, colour=P.PINK, turn=0):
    d = f"M{x} {y}L{x - 14} {y - 9}L{x - 14} {y + 9}zM{x} {y}L{x + 14} {y - 9}L{x + 14} {y + 9}z"
    return f'<g transform="rotate({turn} {x} {y})">' + solid(d, colour, depth=1.5) + solid(circle_d(x, y, 4.5), colour,
                                                                                           depth=1) + "</g>"


@item
def cat(bow_on=True, eyes_open=True):
    colour = P.ORANGE
    ears = solid("M-36 -14L-34 -46L-10 -30z", colour, depth=2) + solid("M36 -14L34 -46L10 -30z", colour, depth=2)
    inner = path("M-31 -20L-30 -38L-17 -29z", fill=P.PINK, stroke=None) + path("M31 -20L30 -38L17 -29z", fill=P.PINK,
                                                                                stroke=None)  # fmt: skip
    stripes = [path("M-6 -34v8M0 -35v10M6 -34v8", stroke=P.shade(colour, 0.25), width=line_width(2.2))]
    head = solid(ellipse_d(0, 2, 40, 34), colour, depth=4, inner=stripes, gloss="M-28 -12q4 -10 14 -14")
    muzzle = path(ellipse_d(0, 14, 14, 9), fill=P.light(colour, 0.65), stroke=None)
    nose = path("M-4 8h8l-4 5z", fill=P.ROSE, width=line_width(1.2))
    whiskers = path("M-16 14h-16M-16 19l-14 4M16 14h16M16 19l14 4", width=line_width(1.4))
    face = eye(-14, -2, 5.5, not eyes_open) + eye(14, -2, 5.5, not eyes_open) + cheeks(12, 24)
    parts = [ears, inner, head, muzzle, nose, smile(0, 14, 4.5), whiskers, face]
    if bow_on:
        parts.append(bow(26, -32, P.PINK, 20))
    return "".join(parts)


@item
def dog(patch=True, tongue_out=True):
    colour = P.mix(P.TAN, P.WHITE, 0.35)
    brown = P.mix(P.TAN, P.OUTLINE, 0.35)
    ears = (solid(smooth_d([(-28, -30), (-46, -24), (-46, 10), (-36, 16), (-26, -10)], tension=0.6), brown, depth=2)
            + solid(smooth_d([(28, -30), (46, -24), (46, 10), (36, 16), (26, -10)], tension=0.6), brown, depth=2))  # fmt: skip
    inner = [path(smooth_d([(-22, -20), (-4, -26), (-2, -6), (-16, 2), (-26, -6)], tension=0.7), fill=brown, stroke=None)] if patch else []
    head = solid(ellipse_d(0, 0, 34, 34), colour, depth=4, inner=inner, gloss="M-24 -16q4 -8 12 -12")
    muzzle = solid(ellipse_d(0, 16, 16, 12), P.light(colour, 0.5), depth=1.5)
    nose = solid(ellipse_d(0, 10, 6.5, 4.5), P.EYE, depth=0)
    mouth = path("M0 14v4M-7 18q7 6 14 0", width=line_width(1.6))
    parts = [ears, head, muzzle]
    if tongue_out:
        parts.append(tongue(0, 20))
    parts += [nose, mouth, eye(-13, -6, 5.5), eye(13, -6, 5.5), cheeks(10, 24)]
    return "".join(parts)


@item
def rabbit(ear_folded=True, mouth_open=False):
    colour = P.WHITE
    dark = P.mix(P.PURPLE, P.WHITE, 0.7)
    left = solid(rect_d(-24, -48, 16, 40, 8), colour, depth=2, dark=dark, inner=[path(rect_d(-20, -43, 8, 30, 4), fill=P.PINK, stroke=None)])
    if ear_folded:
        right = solid(smooth_d([(8, -22), (12, -44), (30, -50), (46, -40), (40, -34), (26, -38), (22, -22)], tension=0.5),
                      colour, depth=2, dark=dark)  # fmt: skip
    else:
        right = solid(rect_d(8, -48, 16, 40, 8), colour, depth=2, dark=dark, inner=[path(rect_d(12, -43, 8, 30, 4), fill=P.PINK, stroke=None)])
    head = solid(ellipse_d(0, 8, 36, 30), colour, depth=4, dark=dark, gloss="M-24 -4q4 -8 12 -10")
    nose = path(ellipse_d(0, 12, 4, 3), fill=P.PINK, width=line_width(1.2))
    mouth = open_mouth(0, 17, 5) if mouth_open else path("M0 15v3M-6 18q3 4 6 0q3 4 6 0", width=line_width(1.6))
    return left + right + head + nose + mouth + eye(-13, 4, 5) + eye(13, 4, 5) + cheeks(16, 22)


@item
def bear(glasses=True, tuft=False):
    colour = P.mix(P.TAN, P.OUTLINE, 0.2)
    light = P.light(colour, 0.55)
    ears = "".join(solid(circle_d(x, -28, 12), colour, depth=2, inner=[path(circle_d(x, -28, 6), fill=light, stroke=None)])
                   for x in (-28, 28))  # fmt: skip
    head = solid(ellipse_d(0, 4, 38, 34), colour, depth=4, gloss="M-26 -10q4 -10 14 -14")
    muzzle = solid(ellipse_d(0, 16, 15, 11), light, depth=1.5)
    nose = solid(ellipse_d(0, 11, 6, 4), P.EYE, depth=0)
    parts = [ears, head, muzzle, nose, path("M0 14v4M-6 18q6 5 12 0", width=line_width(1.6)), eye(-14, -2, 5), eye(14, -2, 5)]
    if tuft:
        parts.insert(1, solid("M-8 -28Q-8 -46 2 -44Q-4 -38 4 -30Q10 -42 16 -36Q8 -32 6 -26z", colour, depth=1.5))
    if glasses:
        rims = path(circle_d(-14, -2, 11) + circle_d(14, -2, 11), stroke=P.BLUE, width=line_width(3))
        parts.append(path(circle_d(-14, -2, 11) + circle_d(14, -2, 11), stroke=LINE, width=line_width(5)) + rims)
        parts.append(path("M-3 -3q3 -3 6 0", stroke=LINE, width=line_width(3)))
        parts.append(path("M-25 -4l-10 -4M25 -4l10 -4", stroke=LINE, width=line_width(3)))
    return "".join(parts)


def flower(x, y, colour=P.YELLOW):
    petals = "".join(solid(circle_d(x + 7 * dx, y + 7 * dy, 5.5), colour, depth=1)
                     for dx, dy in ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3)))  # fmt: skip
    return petals + solid(circle_d(x, y, 4.5), P.ORANGE, depth=1)


@item
def pig(flower_on=True, ears_floppy=False):
    colour = P.PINK
    front = ""
    if ears_floppy:
        ears = ""
        front = (solid(smooth_d([(-14, -30), (-34, -34), (-46, -12), (-40, 2), (-30, -12), (-18, -16)], tension=0.5),
                       P.shade(colour, 0.08), depth=2)
                 + solid(smooth_d([(14, -30), (34, -34), (46, -12), (40, 2), (30, -12), (18, -16)], tension=0.5),
                         P.shade(colour, 0.08), depth=2))  # fmt: skip
    else:
        ears = solid("M-36 -16L-32 -50L-10 -30z", colour, depth=2) + solid("M36 -16L32 -50L10 -30z", colour, depth=2)
    head = solid(ellipse_d(0, 4, 40, 34), colour, depth=4, gloss="M-28 -10q4 -10 14 -14")
    snout = solid(ellipse_d(0, 12, 14, 10), P.light(colour, 0.3), depth=1.5) + path(
        ellipse_d(-5, 12, 2.6, 3.6) + ellipse_d(5, 12, 2.6, 3.6), fill=P.ROSE, stroke=None)
    parts = [ears, head, front, snout, eye(-16, -4, 5), eye(16, -4, 5), smile(0, 25, 4), cheeks(12, 28, P.ROSE)]
    if flower_on:
        parts.append(flower(0, -28, P.YELLOW))
    return "".join(parts)


@item
def frog(crown=True, wink=False):
    colour = P.GREEN
    bumps = "".join(solid(circle_d(x, -22, 14), colour, depth=2) for x in (-20, 20))
    head = solid(smooth_d([(-42, 6), (-30, -18), (0, -22), (30, -18), (42, 6), (30, 30), (0, 34), (-30, 30)], tension=0.8),
                 colour, depth=4, inner=[path(ellipse_d(0, 22, 28, 10), fill=P.light(colour, 0.5), stroke=None)])  # fmt: skip
    whites = "".join(path(circle_d(x, -22, 9), fill=P.WHITE, width=line_width(1.4)) for x in (-20, 20))
    eyes = eye(-20, -21, 5) + eye(20, -21, 5, closed=wink)
    mouth = path("M-22 8Q0 24 22 8", width=line_width(2.2))
    parts = [bumps, head, whites, eyes, mouth, cheeks(10, 30, P.PINK),
             path("M-4 -4h0.1M4 -4h0.1", stroke=P.shade(colour, 0.5), width=line_width(2.6))]  # fmt: skip
    if crown:
        d = polygon_d([(-14, -30), (-16, -48), (-7, -39), (0, -50), (7, -39), (16, -48), (14, -30)])
        parts.insert(0, solid(d, P.YELLOW, depth=2, inner=[path(circle_d(0, -36, 2.6), fill=P.RED, stroke=None)]))
    return "".join(parts)


@item
def panda(leaf=True, grin=False):
    black = P.mix(P.EYE, P.PURPLE, 0.15)
    ears = "".join(solid(circle_d(x, -28, 12), black, depth=1.5) for x in (-28, 28))
    patches = "".join(path(f'M{x} -14C{x - 12 * s} -16 {x - 16 * s} 2 {x - 6 * s} 6C{x + 4 * s} 8 {x + 10 * s} -12 {x} -14z',
                           fill=black, stroke=None) for x, s in ((-13, 1), (13, -1)))  # fmt: skip
    head = solid(ellipse_d(0, 4, 38, 34), P.WHITE, depth=4, dark=P.mix(P.BLUE, P.WHITE, 0.7), gloss="M-26 -10q4 -10 14 -14")
    nose = solid(ellipse_d(0, 10, 5.5, 3.6), black, depth=0)
    eyes = path(circle_d(-12, -5, 3.2) + circle_d(12, -5, 3.2), fill=P.WHITE, stroke=None)
    mouth = (solid("M-9 14h18q0 10 -9 10q-9 0 -9 -10z", P.ROSE, depth=1) if grin
             else path("M0 12v4M-6 16q6 5 12 0", width=line_width(1.6)))  # fmt: skip
    parts = [ears, head, patches, eyes, nose, mouth, cheeks(14, 24)]
    if leaf:
        parts.append(path("M8 18L34 34", stroke=P.DEEP_GREEN, width=line_width(4)))
        parts.append(solid(smooth_d([(20, 24), (34, 8), (46, 12), (32, 28)], tension=0.6), P.GREEN, depth=1.5))
        parts.append(solid(smooth_d([(26, 30), (44, 26), (48, 38), (30, 36)], tension=0.6), P.GREEN, depth=1.5))
    return "".join(parts)


@item
def chick(shell=True, beak_open=False):
    colour = P.YELLOW
    tuft = solid("M-2 -30q-6 -14 2 -16q-2 8 8 6q-4 8 -10 10z", colour, depth=1)
    head = solid(ellipse_d(0, 6, 38, 34), colour, depth=4, gloss="M-26 -8q4 -10 14 -14")
    if beak_open:
        beak = solid("M-8 8L8 8L0 14z", P.ORANGE, depth=0.8) + solid("M-7 16L7 16L0 24z", P.ORANGE, depth=0.8)
        beak = solid("M-9 6L9 6L0 13z", P.ORANGE, depth=0.8) + path("M-6 15Q0 26 6 15z", fill=P.ROSE, width=line_width(1.4)) + beak
    else:
        beak = solid("M-9 8L9 8L0 18z", P.ORANGE, depth=0.8)
    wings = (solid("M-36 12q-12 4 -8 18q8 -2 10 -12z", P.shade(colour, 0.08), depth=1)
             + solid("M36 12q12 4 8 18q-8 -2 -10 -12z", P.shade(colour, 0.08), depth=1))  # fmt: skip
    parts = [tuft, wings, head, beak, eye(-14, -2, 5), eye(14, -2, 5), cheeks(12, 26, P.PINK)]
    if shell:
        d = "M-30 -16Q-30 -46 0 -46Q30 -46 30 -16L22 -24L14 -14L6 -24L-2 -14L-10 -24L-18 -14z"
        parts[0] = ""
        parts.append(solid(d, P.WHITE, depth=2, dark=P.mix(P.TAN, P.WHITE, 0.6),
                           inner=[path(circle_d(-12, -34, 3), fill=P.mix(P.TAN, P.WHITE, 0.5), stroke=None),
                                  path(circle_d(10, -38, 2.4), fill=P.mix(P.TAN, P.WHITE, 0.5), stroke=None)]))  # fmt: skip
    return "".join(parts)


# family -> (drawing, the clear feature's switch, the slight feature's switch and its value on the odd face)
FAMILIES = [
    (cat, "bow_on", ("eyes_open", True)),
    (dog, "patch", ("tongue_out", True)),
    (rabbit, "ear_folded", ("mouth_open", False)),
    (bear, "glasses", ("tuft", False)),
    (pig, "flower_on", ("ears_floppy", False)),
    (frog, "crown", ("wink", False)),
    (panda, "leaf", ("grin", False)),
    (chick, "shell", ("beak_open", False)),
]

TILES = [P.ORANGE, P.TAN, P.PINK, P.BLUE, P.PINK, P.GREEN, P.PURPLE, P.YELLOW]
