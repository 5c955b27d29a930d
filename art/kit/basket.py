"""The fruit basket of the sorting, jumping and memory games: six more fruits beside the kit's ten, each a shape of its
own, and every memory fruit both whole and cut open. Drawn in a 100-unit box centred on (0, 0) (see `shapes.item`)."""

from __future__ import annotations

import math

from . import palette as P
from .food import apple, banana, cherry, strawberry
from .fruit import _leaf, blueberries, grapes, orange_half, pear, pineapple, watermelon
from .shapes import circle_d, clipped, ellipse_d, item, path, place, polygon_d, rect_d, smooth_d, solid

SEED = P.EYE
FLESH = P.mix(P.YELLOW, P.WHITE, 0.7)


def _stalk(d):
    return path(d, width=5) + path(d, stroke=P.TAN, width=2)


# --- six more fruits ------------------------------------------------------------------------------------------------


@item
def lemon():
    """A lemon lying on its side: an oval with a little nipple at each end."""
    d = smooth_d([(-46, 0), (-38, -10), (-20, -26), (8, -30), (30, -22), (40, -10), (47, -2), (40, 8), (28, 22), (0, 30),
                  (-24, 24), (-38, 10)], tension=0.7)  # fmt: skip
    dots = [path(circle_d(x, y, 1.6), fill=P.shade(P.YELLOW, 0.18), stroke=None)
            for x, y in ((-20, -6), (0, -14), (18, 4), (-6, 12), (22, -10), (-26, 8))]  # fmt: skip
    return solid(d, P.YELLOW, depth=5, inner=dots, gloss="M-28 -10Q-18 -22 -2 -24") + _leaf(22, -26, -40, 22)


@item
def peach():
    """A peach: a round fruit with a pointed tip, the groove down one side and two leaves."""
    body = smooth_d([(2, -30), (24, -38), (42, -18), (42, 14), (24, 38), (0, 44), (-24, 38), (-42, 14), (-42, -18),
                     (-22, -36)], tension=0.85)  # fmt: skip
    colour = P.mix(P.PINK, P.ORANGE, 0.45)
    blush = path(ellipse_d(14, 10, 22, 26), fill=P.mix(colour, P.RED, 0.35), stroke=None, opacity="0.6")
    groove = path("M2 -30Q-16 0 -4 40", stroke=P.shade(colour, 0.3), width=2.5)
    return (_stalk("M2 -30q0 -8 4 -12") + solid(body, colour, depth=6, inner=[blush, groove],
                                                 gloss="M-30 -10Q-28 -24 -16 -28")
            + _leaf(4, -38, -25, 26) + _leaf(2, -38, 200, 20))  # fmt: skip


@item
def kiwi():
    """A brown fuzzy kiwi with a green slice leaning on it: a ring of black seeds round a pale heart."""
    whole = smooth_d([(-44, -6), (-36, -24), (-10, -32), (14, -26), (20, -8), (12, 14), (-14, 22), (-38, 14)], tension=0.8)
    fuzz = [path(f"M{x} {y}l2 -2", stroke=P.shade(P.TAN, 0.35), width=1.6) for x, y in ((-30, -12), (-18, -22), (-6, -14),
                                                                                      (-22, 4), (4, -20), (-34, 2))]  # fmt: skip
    slice_d = ellipse_d(14, 14, 32, 30)
    seeds = []
    for i in range(12):
        a = math.radians(i * 30)
        seeds.append(path(ellipse_d(14 + 15 * math.cos(a), 14 + 14 * math.sin(a), 1.8, 3.2), fill=SEED, stroke=None,
                          transform=f"rotate({i * 30 + 90} {14 + 15 * math.cos(a):.1f} {14 + 14 * math.sin(a):.1f})"))
    inner = [path(ellipse_d(14, 14, 26, 24), fill=P.GREEN, stroke=None),
             path(ellipse_d(14, 14, 9, 8), fill=P.mix(P.GREEN, P.WHITE, 0.7), stroke=None)] + seeds  # fmt: skip
    return (solid(whole, P.mix(P.TAN, P.OUTLINE, 0.3), depth=4, inner=fuzz)
            + solid(slice_d, P.mix(P.TAN, P.GREEN, 0.3), depth=3, inner=inner,
                    gloss="M-8 2Q-4 -10 6 -14"))  # fmt: skip


@item
def plum():
    """A plum: an upright egg with a seam down its front, a short stalk and no leaf."""
    colour = P.mix(P.PURPLE, P.RED, 0.25)
    body = smooth_d([(0, -34), (22, -40), (38, -16), (36, 16), (20, 40), (0, 46), (-20, 40), (-36, 16), (-38, -16),
                     (-22, -40)], tension=0.85)  # fmt: skip
    seam = path("M0 -34Q12 4 2 44", stroke=P.shade(colour, 0.35), width=2.5)
    bloom = path(ellipse_d(-14, -4, 10, 18), fill=P.WHITE, stroke=None, opacity="0.25")
    return _stalk("M0 -34q2 -10 -4 -16") + solid(body, colour, depth=6, inner=[seam, bloom],
                                                 gloss="M-26 -14Q-24 -28 -12 -32")  # fmt: skip


@item
def coconut():
    """Half a coconut: a brown hairy bowl full of white flesh, with a little straw-free round of milk."""
    shell = smooth_d([(-46, -8), (46, -8), (40, 18), (20, 36), (0, 40), (-20, 36), (-40, 18)], tension=0.6)
    hair = [path(f"M{x} {y}l6 3", stroke=P.shade(P.TAN, 0.5), width=2) for x, y in ((-30, 6), (-12, 18), (8, 12), (24, 22),
                                                                                  (-22, 26), (30, 4), (-2, 30))]  # fmt: skip
    flesh = ellipse_d(0, -8, 44, 16)
    milk = path(ellipse_d(2, -9, 32, 10), fill=P.mix(P.BLUE, P.WHITE, 0.85), stroke=P.mix(P.TAN, P.PAPER, 0.3), width=1.5)
    whole = smooth_d([(-20, -20), (-10, -44), (18, -46), (34, -30), (30, -16)], tension=0.8)
    eyes = [path(circle_d(x, y, 3), fill=P.shade(P.TAN, 0.6), stroke=None) for x, y in ((4, -36), (14, -32), (8, -26))]
    return (solid(whole, P.mix(P.TAN, P.OUTLINE, 0.4), depth=3, inner=eyes)
            + solid(shell, P.mix(P.TAN, P.OUTLINE, 0.4), depth=5, inner=hair)
            + solid(flesh, P.WHITE, depth=2, dark=P.mix(P.TAN, P.WHITE, 0.6)) + milk)  # fmt: skip


@item
def avocado():
    """Half an avocado: a dark green skin round pale flesh and a big round brown stone."""
    d = smooth_d([(0, -46), (14, -40), (20, -18), (36, 8), (34, 32), (0, 46), (-34, 32), (-36, 8), (-20, -18), (-14, -40)],
                 tension=0.8)  # fmt: skip
    inner_d = smooth_d([(0, -38), (9, -33), (14, -14), (28, 8), (26, 28), (0, 38), (-26, 28), (-28, 8), (-14, -14),
                        (-9, -33)], tension=0.8)  # fmt: skip
    flesh = [path(inner_d, fill=P.mix(P.GREEN, P.YELLOW, 0.55), stroke=None),
             path(ellipse_d(0, 16, 22, 20), fill=P.mix(P.YELLOW, P.WHITE, 0.45), stroke=None)]  # fmt: skip
    stone = solid(circle_d(0, 14, 15), P.mix(P.TAN, P.OUTLINE, 0.35), depth=3, gloss="M-8 8q2 -5 7 -6")
    return solid(d, P.DEEP_GREEN, depth=4, inner=flesh) + path(inner_d, width=1.4) + stone


@item
def orange():
    """A whole orange with a dimpled skin, a stalk end and a leaf."""
    dots = [path(circle_d(x, y, 1.5), fill=P.shade(P.ORANGE, 0.15), stroke=None)
            for x, y in ((-22, -4), (-4, -18), (16, -8), (-12, 14), (10, 18), (26, 10), (-28, 18), (0, 2))]  # fmt: skip
    star = path("M-3 -38l3 3l3 -3M0 -35v4", stroke=P.DEEP_GREEN, width=2)
    return solid(circle_d(0, 4, 42), P.ORANGE, depth=6, inner=dots, gloss="M-30 -8Q-26 -24 -12 -30") + star + _leaf(
        2, -37, -30, 24)


# --- cut open --------------------------------------------------------------------------------------------------------


@item
def apple_cut():
    """An apple cut in half: white flesh in a red rim, the core a star of brown pips."""
    body = smooth_d([(0, -26), (22, -36), (44, -16), (40, 20), (20, 42), (0, 36), (-20, 42), (-40, 20), (-44, -16),
                     (-22, -36)], tension=0.85)  # fmt: skip
    inner = smooth_d([(0, -19), (19, -29), (37, -13), (33, 17), (17, 35), (0, 29), (-17, 35), (-33, 17), (-37, -13),
                      (-19, -29)], tension=0.85)  # fmt: skip
    core = path(smooth_d([(0, -14), (8, 0), (4, 18), (0, 22), (-4, 18), (-8, 0)], tension=0.7), fill=P.light(P.YELLOW, 0.4),
                stroke=P.shade(P.YELLOW, 0.2), width=1.4)  # fmt: skip
    pips = [path(ellipse_d(x, 4, 2.6, 4.2), fill=P.mix(P.TAN, P.OUTLINE, 0.5), stroke=None,
                 transform=f"rotate({a} {x} 4)") for x, a in ((-3.5, 15), (3.5, -15))]  # fmt: skip
    return (_stalk("M0 -26q-2 -14 6 -20") + solid(body, P.RED, depth=5)
            + path(inner, fill=P.mix(P.YELLOW, P.WHITE, 0.75), width=1.4) + core + "".join(pips))  # fmt: skip


@item
def banana_peeled():
    """A banana with its peel pulled half down in three flaps, the pale fruit standing out of it."""
    fruit_d = smooth_d([(-10, -44), (4, -46), (12, -20), (12, 4), (-12, 4), (-14, -24)], tension=0.7)
    flaps = [
        smooth_d([(-12, 0), (-36, 18), (-44, 40), (-34, 36), (-20, 20), (-8, 12)], tension=0.6),
        smooth_d([(12, 0), (34, 16), (44, 38), (34, 34), (20, 20), (8, 12)], tension=0.6),
    ]
    body = smooth_d([(-14, -2), (14, -2), (16, 30), (8, 46), (-8, 46), (-16, 30)], tension=0.6)
    lines = [path("M0 0V40", stroke=P.shade(P.YELLOW, 0.3), width=2)]
    return (solid(fruit_d, P.mix(P.YELLOW, P.WHITE, 0.65), depth=3, gloss="M-6 -34q0 -6 4 -8")
            + solid(body, P.YELLOW, depth=4, inner=lines) + solid(flaps[0], P.YELLOW, depth=3)
            + solid(flaps[1], P.YELLOW, depth=3) + solid("M-4 46h8l-1 6h-6z", P.TAN, depth=0))  # fmt: skip


@item
def grapes_cut():
    """Three grapes on a twig, the front one cut in half: pale green flesh with two seeds."""
    colour = P.PURPLE
    parts = [_stalk("M-20 -30Q0 -44 24 -34")]
    parts.append(solid(circle_d(-18, -8, 20), colour, depth=4, gloss="M-30 -14q2 -7 8 -9"))
    parts.append(solid(circle_d(22, -6, 20), colour, depth=4, gloss="M10 -12q2 -7 8 -9"))
    inner = [path(circle_d(2, 20, 20), fill=P.mix(P.GREEN, P.WHITE, 0.55), stroke=None)]
    inner += [path(ellipse_d(x, 22, 3.5, 6), fill=P.mix(P.TAN, P.OUTLINE, 0.3), stroke=None,
                   transform=f"rotate({a} {x} 22)") for x, a in ((-5, 20), (9, -20))]  # fmt: skip
    parts.append(solid(circle_d(2, 20, 25), colour, depth=3, inner=inner))
    return "".join(parts)


@item
def strawberry_cut():
    """A strawberry cut from top to tip: red rim, a pale heart, the green cap on top."""
    body = smooth_d([(0, -30), (30, -34), (40, -12), (26, 22), (0, 44), (-26, 22), (-40, -12), (-30, -34)], tension=0.8)
    heart = smooth_d([(0, -18), (18, -20), (24, -6), (14, 16), (0, 30), (-14, 16), (-24, -6), (-18, -20)], tension=0.8)
    streaks = [path(f"M0 -16Q{x} 6 {x * 0.5} 26", stroke=P.light(P.RED, 0.3), width=2.5) for x in (-14, 0, 14)]
    from .food import _leafy_cap

    return solid(body, P.RED, depth=5, inner=[path(heart, fill=P.mix(P.PINK, P.WHITE, 0.5), stroke=None)] + streaks) + _leafy_cap(
        0, -32, 22)


@item
def pear_cut():
    """A pear cut in half: cream flesh in a green skin, the core a teardrop with two pips."""
    body = smooth_d([(0, -36), (12, -30), (16, -10), (34, 14), (30, 38), (0, 46), (-30, 38), (-34, 14), (-16, -10),
                     (-12, -30)], tension=0.8)  # fmt: skip
    inner = smooth_d([(0, -30), (7, -26), (11, -8), (28, 14), (25, 34), (0, 40), (-25, 34), (-28, 14), (-11, -8),
                      (-7, -26)], tension=0.8)  # fmt: skip
    colour = P.mix(P.GREEN, P.YELLOW, 0.45)
    core = path(smooth_d([(0, 4), (10, 18), (6, 30), (-6, 30), (-10, 18)], tension=0.7), fill=P.light(P.YELLOW, 0.3),
                stroke=P.shade(P.YELLOW, 0.2), width=1.4)  # fmt: skip
    pips = "".join(path(ellipse_d(x, 22, 2.4, 4), fill=P.mix(P.TAN, P.OUTLINE, 0.5), stroke=None) for x in (-3.5, 3.5))
    line = path("M0 -26V6", stroke=P.shade(P.YELLOW, 0.15), width=1.5)
    return (_stalk("M0 -34q0 -10 -6 -14") + solid(body, colour, depth=5)
            + path(inner, fill=P.mix(P.YELLOW, P.WHITE, 0.72), width=1.4) + line + core + pips)  # fmt: skip


@item
def watermelon_whole():
    """A whole watermelon: a big striped green oval with a curly stalk."""
    d = ellipse_d(0, 4, 46, 36)
    stripes = [path(f"M{x} -36Q{x * 1.4 + 4} 4 {x} 44", stroke=P.DEEP_GREEN, width=6) for x in (-30, -10, 10, 30)]
    return solid(d, P.GREEN, depth=6, inner=stripes, gloss="M-34 -10Q-28 -24 -12 -28") + path(
        "M0 -32q-2 -8 4 -10q6 -2 4 4", width=2.5)


@item
def cherry_cut():
    """Two cherries on their stalks, the front one cut open to show its stone."""
    stems = path("M-14 4Q-6 -30 8 -44M16 8Q16 -24 8 -44", width=3)
    back = solid(circle_d(-18, 16, 18), P.RED, depth=4, gloss="M-28 10q2 -6 6 -8")
    inner = [path(circle_d(16, 24, 16), fill=P.mix(P.RED, P.PINK, 0.5), stroke=None),
             solid(ellipse_d(16, 24, 7, 9), P.mix(P.TAN, P.CREAM, 0.4), depth=1.5)]  # fmt: skip
    front = solid(circle_d(16, 24, 21), P.shade(P.RED, 0.15), depth=3, inner=inner)
    return stems + back + front


@item
def pineapple_ring():
    """A round slice of pineapple: a yellow ring with a hole, its rind a criss-cross brown band."""
    ring = circle_d(0, 0, 46) + circle_d(0, 0, 12)
    rays = [path(f"M{14 * math.cos(math.radians(a)):.1f} {14 * math.sin(math.radians(a)):.1f}"
                 f"L{34 * math.cos(math.radians(a)):.1f} {34 * math.sin(math.radians(a)):.1f}",
                 stroke=P.shade(P.YELLOW, 0.15), width=2) for a in range(0, 360, 30)]  # fmt: skip
    inner = [path(circle_d(0, 0, 46), fill=P.mix(P.TAN, P.YELLOW, 0.4), stroke=None),
             path(circle_d(0, 0, 38), fill=P.YELLOW, stroke=P.shade(P.TAN, 0.2), width=2),
             path(circle_d(0, 0, 18), fill=P.light(P.YELLOW, 0.5), stroke=None)] + rays  # fmt: skip
    return solid(ring, P.YELLOW, depth=4, inner=inner) + path(ring, fill="none")


# The sixteen fruits of the sorting and jumping games, in their numbering: the kit's ten (with a whole orange, so
# that no two are round slices) and six more.
SIXTEEN = [apple, banana, grapes, orange, strawberry, pear, watermelon, cherry, pineapple, blueberries, lemon, peach, kiwi,
           plum, coconut, avocado]  # fmt: skip

# The nine memory fruits, whole and cut open.
WHOLE_AND_CUT = [(apple, apple_cut), (banana, banana_peeled), (grapes, grapes_cut), (orange, orange_half),
                 (strawberry, strawberry_cut), (pear, pear_cut), (watermelon_whole, watermelon),
                 (cherry, cherry_cut), (pineapple, pineapple_ring)]  # fmt: skip
