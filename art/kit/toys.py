"""Toys and tokens: gift box, ball, star, coin, balloon, teddy."""

from __future__ import annotations

from . import palette as P
from .shapes import circle_d, ellipse_d, f, item, path, polygon_d, rect_d, shine, smooth_d, solid, star_d


@item
def gift_box(colour=P.RED, ribbon=P.YELLOW, open_lid=0.0):
    """A wrapped present with a bow; open_lid lifts the lid by that many units."""
    lid_y = -18 - open_lid
    box = solid(rect_d(-38, -12, 76, 56, 6), colour, depth=6, inner=[path(rect_d(-8, -20, 16, 70), fill=ribbon, stroke=None)])
    lid = solid(rect_d(-44, lid_y, 88, 20, 6), colour, depth=4,
                inner=[path(rect_d(-9, lid_y - 2, 18, 24), fill=ribbon, stroke=None)])  # fmt: skip
    bow_y = lid_y
    loops = (
        solid(smooth_d([(0, bow_y), (-30, bow_y - 26), (-32, bow_y - 6)], tension=0.9), ribbon, depth=3)
        + solid(smooth_d([(0, bow_y), (30, bow_y - 26), (32, bow_y - 6)], tension=0.9), ribbon, depth=3)
        + solid(circle_d(0, bow_y - 3, 8), ribbon, depth=2)
    )
    return box + lid + loops


def gift_button(cx, cy, size, pressed=False):
    """The gift box as a button: pressed, it sinks and squashes a little."""
    sink = size * 0.06 if pressed else 0
    body = gift_box(cx, cy + sink + size * 0.03, size * (0.92 if pressed else 1.0),
                    P.shade(P.RED, 0.1) if pressed else P.RED)  # fmt: skip
    return body


@item
def ball(colour=P.RED, band=P.YELLOW):
    """A beach ball."""
    d = circle_d(0, 0, 46)
    bands = [path("M-10 -50Q-34 0 -10 50L10 50Q-12 0 10 -50z", fill=band, stroke=None),
             path("M-50 -6Q0 -26 50 -6L50 10Q0 -10 -50 10z", fill=P.WHITE, stroke=None)]  # fmt: skip
    return solid(d, colour, depth=8, inner=bands, gloss=shine(0, 0, 46, 46))


@item
def star(colour=P.YELLOW, face=False):
    d = star_d(0, 4, 50, 0.5)
    parts = [solid(d, colour, depth=7, gloss="M-22 -2L-12 -10")]
    if face:
        parts += [path(ellipse_d(-9, 6, 3.5, 5), fill=P.EYE, stroke=None), path(ellipse_d(9, 6, 3.5, 5), fill=P.EYE, stroke=None),
                  path("M-6 16Q0 22 6 16", width=2.5)]  # fmt: skip
    return "".join(parts)


@item
def coin(colour=P.YELLOW, mark="star"):
    """A round coin with a raised rim and a star on it."""
    rim = solid(circle_d(0, 0, 46), colour, depth=7)
    face = path(circle_d(-2, -2, 33), fill=P.light(colour, 0.25), width=None)
    sign = path(star_d(-2, -2, 20, 0.5), fill=P.shade(colour, 0.15), stroke=None)
    gloss = path("M-28 -18Q-22 -30 -8 -34", stroke=P.WHITE, width=5, opacity="0.75")
    return rim + face + sign + gloss


@item
def balloon(colour=P.RED, sway=0.0):
    """A party balloon on its string; `sway` (-1 .. 1) bends the string."""
    body = solid(smooth_d([(0, -96), (30, -80), (34, -46), (14, -14), (0, -8), (-14, -14), (-34, -46), (-30, -80)]),
                 colour, depth=7, gloss="M-20 -72Q-16 -84 -6 -88")  # fmt: skip
    knot = solid(polygon_d([(0, -9), (7, 0), (-7, 0)]), colour, depth=1.5)
    s = sway * 16
    string = path(f"M0 0C{f(s)} 24 {f(-s * 1.2)} 56 {f(s * 0.3)} 96", width=None)
    return string + body + knot


@item
def teddy(colour=P.TAN):
    """A sitting teddy bear."""
    light = P.light(colour, 0.45)
    parts = [
        solid(ellipse_d(-26, 38, 16, 12), colour, depth=3), solid(ellipse_d(26, 38, 16, 12), colour, depth=3),
        solid(ellipse_d(0, 18, 32, 30), colour, depth=6, inner=[path(ellipse_d(0, 24, 17, 16), fill=light, stroke=None)]),
        solid(ellipse_d(-32, 10, 10, 15), colour, depth=3), solid(ellipse_d(32, 10, 10, 15), colour, depth=3),
        solid(circle_d(-24, -42, 12), colour, depth=3, inner=[path(circle_d(-24, -42, 6), fill=light, stroke=None)]),
        solid(circle_d(24, -42, 12), colour, depth=3, inner=[path(circle_d(24, -42, 6), fill=light, stroke=None)]),
        solid(ellipse_d(0, -22, 30, 26), colour, depth=5, gloss=shine(0, -22, 30, 26)),
        path(ellipse_d(0, -12, 13, 10), fill=light, width=None),
        path(ellipse_d(0, -16, 5, 3.5), fill=P.EYE, stroke=None),
        path("M0 -12v4M-5 -8Q0 -4 5 -8", width=None),
        path(circle_d(-11, -27, 3.5), fill=P.EYE, stroke=None), path(circle_d(11, -27, 3.5), fill=P.EYE, stroke=None),
        path(smooth_d([(0, 2), (-9, -6), (0, -6)], tension=0.5), fill=P.RED, stroke=None),
    ]
    bow = solid("M0 2L-14 -6L-14 10zM0 2L14 -6L14 10z", P.RED, depth=1.5)
    return "".join(parts[:-1]) + bow
