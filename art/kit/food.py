"""Food that several games share. Each is drawn in a 100-unit box centred on (0, 0) and called as
`name(cx, cy, size, ...)` (see `shapes.item`)."""

from __future__ import annotations

from . import palette as P
import math

from .shapes import circle_d, clipped, ellipse_d, item, path, place, polygon_d, rect_d, smooth_d, solid, star_points


def _leafy_cap(cx, cy, r, colour=P.GREEN):
    """The star of sepals on top of a tomato or strawberry."""
    pts = star_points(cx, cy, r, 0.38, 5)
    return solid(smooth_d(pts, tension=0.3), colour, depth=2)


@item
def tomato(colour=P.RED):
    body = smooth_d([(0, -34), (26, -38), (46, -14), (44, 18), (22, 40), (0, 44), (-22, 40), (-44, 18), (-46, -14),
                     (-26, -38)], tension=0.9)  # fmt: skip
    return (solid(body, colour, depth=8, gloss="M-30 -12Q-28 -24 -18 -28")
            + _leafy_cap(0, -34, 20) + path("M0 -36q2 -10 8 -14", width=None, stroke=P.OUTLINE))  # fmt: skip


@item
def tomato_slice():
    """A round slice with its seed chambers."""
    inner = [path(circle_d(0, 0, 34), fill=P.light(P.RED, 0.35), stroke=None)]
    for i in range(5):
        a = math.radians(90 + i * 72)
        x, y = 20 * math.cos(a), 20 * math.sin(a)
        inner.append(path(ellipse_d(x, y, 8, 8), fill=P.RED, stroke=None))
        inner.append(path(ellipse_d(x, y, 2.5, 4), fill=P.YELLOW, stroke=None))
    return solid(circle_d(0, 0, 46), P.RED, depth=5, inner=inner)


@item
def pepper(colour=P.GREEN):
    """A bell pepper with its stalk."""
    body = smooth_d([(0, -28), (20, -38), (40, -24), (42, 10), (30, 40), (12, 44), (0, 36), (-12, 44), (-30, 40),
                     (-42, 10), (-40, -24), (-20, -38)], tension=0.8)  # fmt: skip
    grooves = [path("M0 -20Q-4 10 0 34", stroke=P.shade(colour, 0.3), width=2.5),
               path("M-22 -24Q-30 10 -20 38", stroke=P.shade(colour, 0.2), width=2)]  # fmt: skip
    stalk = solid("M-4 -30C-6 -44 4 -50 12 -48L12 -42C6 -42 4 -38 5 -30z", P.DEEP_GREEN, depth=1.5)
    return solid(body, colour, depth=7, inner=grooves, gloss="M28 -22Q34 -12 33 0") + stalk


@item
def pepper_ring(colour=P.GREEN):
    d = smooth_d([(0, -40), (28, -36), (42, -8), (32, 30), (0, 42), (-32, 30), (-42, -8), (-28, -36)], tension=0.8)
    hole = smooth_d([(0, -28), (20, -25), (30, -6), (22, 20), (0, 30), (-22, 20), (-30, -6), (-20, -25)], tension=0.8)
    return path(d + hole, fill=colour, fill_rule="evenodd", width=None)


@item
def mushroom(cap=P.TAN):
    stem = smooth_d([(-12, 0), (12, 0), (16, 34), (0, 42), (-16, 34)], tension=0.5)
    cap_d = smooth_d([(-46, 6), (-40, -22), (-18, -40), (18, -40), (40, -22), (46, 6), (0, 12)], tension=0.8)
    spots = [path(circle_d(x, y, r), fill=P.CREAM, stroke=None) for x, y, r in ((-18, -18, 7), (8, -28, 5.5), (24, -10, 5))]
    return solid(stem, P.CREAM, depth=4) + solid(cap_d, cap, depth=6, inner=spots)


@item
def mushroom_slice(cap=P.TAN):
    d = smooth_d([(-42, -2), (-34, -28), (0, -40), (34, -28), (42, -2), (14, 4), (12, 38), (-12, 38), (-14, 4)],
                 tension=0.6)  # fmt: skip
    inside = path(smooth_d([(-32, -6), (-26, -22), (0, -30), (26, -22), (32, -6), (8, -2), (6, 30), (-6, 30), (-8, -2)],
                           tension=0.6), fill=P.CREAM, stroke=None)  # fmt: skip
    return solid(d, cap, depth=4, inner=[inside])


@item
def cheese():
    """A wedge of holey cheese."""
    top = polygon_d([(-44, -6), (30, -34), (46, -10)])
    front = polygon_d([(-44, -6), (46, -10), (46, 30), (-44, 32)])
    holes = [path(ellipse_d(x, y, r, r * 0.85), fill=P.shade(P.YELLOW, 0.18), stroke=None)
             for x, y, r in ((-20, 12, 7), (8, 20, 5), (28, 6, 6), (18, 24, 3.5))]  # fmt: skip
    return solid(front, P.YELLOW, depth=5, inner=holes) + solid(top, P.light(P.YELLOW, 0.35), depth=0)


@item
def cheese_shreds():
    shred = solid(rect_d(-16, -4, 32, 8, 4), P.YELLOW, depth=1.5)
    spots = ((-20, -14, -30), (10, -20, 20), (-4, 4, 70), (22, 8, -10), (-26, 16, 15), (6, 24, 50))
    return "".join(place(shred, x, y, rotate=a) for x, y, a in spots)


@item
def pizza_slice(toppings=True):
    crust = smooth_d([(-44, -30), (-20, -44), (20, -44), (44, -30), (40, -20), (0, -30), (-40, -20)], tension=0.6)
    cheese_d = polygon_d([(-42, -26), (42, -26), (0, 48)])
    dots = []
    if toppings:
        dots = [path(circle_d(x, y, r), fill=P.RED, width=None) for x, y, r in ((-14, -10, 8), (12, -14, 6.5), (2, 16, 6))]
        dots.append(path("M18 0q8 -3 9 5", stroke=P.DEEP_GREEN, width=4))
    return solid(cheese_d, P.YELLOW, depth=5, inner=dots) + solid(crust, P.TAN, depth=4)


@item
def pizza(toppings=True):
    """A whole round pizza with tomato, cheese and toppings."""
    parts = [solid(circle_d(0, 0, 47), P.TAN, depth=5)]
    inner = [path(circle_d(0, 0, 38), fill=P.YELLOW, stroke=None)]
    if toppings:
        for x, y in ((-16, -18), (18, -14), (0, 4), (-20, 16), (20, 20), (0, -30)):
            inner.append(path(circle_d(x, y, 7), fill=P.RED, width=None))
        for x, y in ((-2, -16), (-28, 0), (10, 26), (28, 2)):
            inner.append(path(f"M{x} {y}q5 -3 7 2", stroke=P.DEEP_GREEN, width=3))
    parts.append(path(circle_d(0, 0, 38), fill="none", width=None))
    return parts[0] + clipped(circle_d(0, 0, 38), *inner) + parts[1]


@item
def apple(colour=P.RED):
    body = smooth_d([(0, -26), (22, -36), (44, -16), (40, 20), (20, 42), (0, 36), (-20, 42), (-40, 20), (-44, -16),
                     (-22, -36)], tension=0.85)  # fmt: skip
    stalk = path("M0 -26q-2 -14 6 -20", width=5) + path("M0 -26q-2 -14 6 -20", stroke=P.TAN, width=2)
    leaf = solid("M4 -38Q16 -52 30 -44Q20 -32 4 -38z", P.GREEN, depth=1.5)
    return stalk + solid(body, colour, depth=7, gloss="M-30 -8Q-28 -22 -16 -26") + leaf


@item
def banana():
    d = smooth_d([(-40, -30), (-34, -38), (-28, -20), (-10, 4), (18, 12), (44, 8), (40, 22), (12, 34), (-20, 24),
                  (-38, 0)], tension=0.6)  # fmt: skip
    tip = solid("M-40 -30l-2 -10l8 2z", P.OUTLINE, depth=0)
    line = path("M-30 -16Q-18 12 24 22", stroke=P.shade(P.YELLOW, 0.3), width=2)
    return solid(d, P.YELLOW, depth=5, inner=[line]) + tip + solid("M44 8l6 -2l-2 10l-8 6z", P.TAN, depth=0)


@item
def strawberry():
    body = smooth_d([(0, -30), (30, -34), (40, -12), (26, 22), (0, 44), (-26, 22), (-40, -12), (-30, -34)], tension=0.8)
    seeds = [path(ellipse_d(x, y, 1.8, 2.8), fill=P.YELLOW, stroke=None)
             for x, y in ((-20, -14), (0, -16), (20, -14), (-12, 4), (10, 4), (-2, 22), (24, 0), (-26, 0), (0, 2))]  # fmt: skip
    return solid(body, P.RED, depth=6, inner=seeds, gloss="M-28 -16Q-26 -24 -18 -26") + _leafy_cap(0, -32, 22)


@item
def ice_cream(scoops=(P.PINK, P.CREAM), cone=P.TAN):
    """A cone with round scoops stacked on it (first scoop lowest)."""
    cone_d = polygon_d([(-24, -2), (24, -2), (0, 50)])
    grid = [path(f"M{x} -4L{x + 30} 52", stroke=P.shade(cone, 0.3), width=1.6) for x in (-30, -16, -2)]
    grid += [path(f"M{x} -4L{x - 30} 52", stroke=P.shade(cone, 0.3), width=1.6) for x in (30, 16, 2)]
    parts = [solid(cone_d, cone, depth=4, inner=grid)]
    step = 52 / max(2, len(scoops))
    y = -8
    for i, colour in enumerate(scoops):
        y = -8 - i * step
        parts.append(solid(smooth_d([(-26, y + 4), (-24, y - 16), (0, y - 26), (24, y - 16), (26, y + 4), (14, y),
                                     (4, y + 6), (-8, y), (-18, y + 6)], tension=0.8), colour, depth=4,
                           gloss=f"M-16 {y - 12}q4 -6 10 -7"))  # fmt: skip
    parts.append(solid(circle_d(4, y - 30, 6), P.RED, depth=1.5))
    return "".join(parts)


@item
def cake(colour=P.PINK):
    """A round layer cake with icing and a cherry."""
    body = rect_d(-40, -10, 80, 50, 8)
    layers = [path("M-44 12h88", stroke=P.CREAM, width=6), path("M-44 12h88", stroke=P.OUTLINE, width=0.01)]
    icing = smooth_d([(-42, -6), (-40, -22), (0, -28), (40, -22), (42, -6), (34, 2), (26, -4), (16, 4), (4, -4),
                      (-8, 4), (-20, -4), (-32, 4)], tension=0.6)  # fmt: skip
    cherry = solid(circle_d(0, -34, 8), P.RED, depth=2, gloss="M-4 -36l2 -3") + path("M2 -42q4 -8 10 -8", width=None)
    return (solid(body, P.TAN, depth=5, inner=layers) + solid(icing, colour, depth=3, gloss="M-30 -16q8 -5 16 -5")
            + cherry)  # fmt: skip


@item
def carrot():
    d = smooth_d([(-10, -30), (10, -30), (12, -6), (4, 36), (0, 44), (-4, 36), (-12, -6)], tension=0.5)
    rings = [path(f"M{-9 + i} {y}h{6 - i}", stroke=P.shade(P.ORANGE, 0.3), width=2) for i, y in ((0, -12), (2, 6), (4, 22))]
    leaves = "".join(solid(f"M0 -28Q{x} -58 {x * 1.3} -48Q{x * 0.5} -40 0 -28z", P.GREEN, depth=1.5) for x in (-14, 0, 14))
    return leaves + solid(d, P.ORANGE, depth=3, inner=rings)


@item
def onion():
    d = smooth_d([(0, -40), (10, -24), (36, -6), (34, 26), (0, 42), (-34, 26), (-36, -6), (-10, -24)], tension=0.7)
    lines = [path(f"M0 -30Q{x} 0 0 40", stroke=P.shade(P.PURPLE, 0.2), width=1.6) for x in (-28, 28, -12, 12)]
    return solid(d, P.PURPLE, depth=5, inner=lines, gloss="M-24 -4q2 -10 10 -16")


@item
def sausage_slice():
    inner = [path(circle_d(x, y, 3.5), fill=P.light(P.RED, 0.55), stroke=None)
             for x, y in ((-14, -12), (12, -16), (16, 10), (-10, 14), (0, -2), (-22, 4))]  # fmt: skip
    return solid(circle_d(0, 0, 44), P.shade(P.RED, 0.1), depth=5, inner=inner)


@item
def olive_slice():
    return path(circle_d(0, 0, 40) + circle_d(0, 0, 16), fill="#4d3b48", fill_rule="evenodd", width=None)


@item
def egg(cracked=False):
    d = smooth_d([(0, -44), (30, -24), (36, 10), (20, 40), (0, 44), (-20, 40), (-36, 10), (-30, -24)], tension=0.8)
    return solid(d, P.CREAM, depth=5, gloss="M-20 -18Q-16 -30 -6 -34")


@item
def cherry():
    stems = path("M-14 4Q-6 -30 8 -44M16 8Q16 -24 8 -44", width=3)
    return stems + solid(circle_d(-18, 20, 18), P.RED, depth=4, gloss="M-28 14q2 -6 6 -8") + solid(
        circle_d(18, 24, 18), P.RED, depth=4, gloss="M8 18q2 -6 6 -8")


@item
def donut(icing=P.PINK):
    ring = circle_d(0, 0, 44) + circle_d(0, 0, 14)
    icing_d = smooth_d([(-38, -4), (-30, -28), (0, -38), (30, -28), (38, -4), (30, 14), (18, 8), (8, 24), (-6, 14),
                        (-20, 24), (-32, 10)], tension=0.7) + circle_d(0, 0, 15)  # fmt: skip
    sprinkles = [path(f"M{x} {y}l4 3", stroke=c, width=3) for x, y, c in ((-20, -20, P.BLUE), (10, -28, P.YELLOW),
                                                                          (24, -10, P.GREEN), (-28, 2, P.WHITE))]  # fmt: skip
    return (path(ring, fill=P.TAN, fill_rule="evenodd", width=None)
            + path(icing_d, fill=icing, fill_rule="evenodd", width=None) + "".join(sprinkles))  # fmt: skip


@item
def lollipop(colour=P.PINK):
    stick = solid(rect_d(-3, 0, 6, 50, 3), P.WHITE, depth=1)
    swirl = path("M0 -20a6 6 0 1 1 -6 6a12 12 0 1 1 12 12a18 18 0 1 1 -18 -18", stroke=P.WHITE, width=5, opacity="0.9")
    return stick + solid(circle_d(0, -20, 28), colour, depth=4, inner=[swirl])


@item
def candy(colour=P.PURPLE):
    ends = solid("M-24 0L-46 -16L-42 16z", colour, depth=2) + solid("M24 0L46 -16L42 16z", colour, depth=2)
    stripes = [path(f"M{x} -24L{x + 12} 24", stroke=P.WHITE, width=4, opacity="0.8") for x in (-16, 0)]
    return ends + solid(ellipse_d(0, 0, 28, 22), colour, depth=4, inner=stripes)
