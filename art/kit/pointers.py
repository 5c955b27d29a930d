"""The pointing hand of the tip cards and the hints."""

from __future__ import annotations

from . import palette as P
from .shapes import item, path, rect_d, smooth_d, solid


@item
def pointing_hand(pressing=False):
    """A hand with its index finger pointing up; the fingertip is at (0, -46). Pressing bends it a little."""
    finger = smooth_d([(-7, -46), (7, -46), (8, -6), (-8, -6)], tension=0.3)
    fist = smooth_d([(-12, -12), (14, -14), (26, -6), (28, 16), (18, 34), (-8, 36), (-22, 24), (-24, 2)], tension=0.7)
    knuckles = path("M8 -4q6 3 12 0M10 8q6 3 12 0M10 20q5 3 10 0", width=None)
    thumb = solid(smooth_d([(-22, 4), (-32, -8), (-26, -16), (-12, -6)], tension=0.7), P.SKIN, depth=1.5)
    cuff = solid(rect_d(-16, 32, 36, 16, 5), P.WHITE, depth=2, dark=P.mix(P.BLUE, P.WHITE, 0.7))
    hand = solid(fist, P.SKIN, depth=3) + knuckles + thumb + solid(finger, P.SKIN, depth=2) + path(
        "M-3 -40q3 -2 6 0", stroke=P.WHITE, width=2, opacity="0.7")
    return cuff + (f'<g transform="translate(0 3) scale(1 0.94)">{hand}</g>' if pressing else hand)
