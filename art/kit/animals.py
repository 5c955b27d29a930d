"""Animals and friendly creatures, drawn in a 100-unit box centred on (0, 0), facing right unless flipped."""

from __future__ import annotations

from . import palette as P
from .shapes import circle_d, ellipse_d, item, path, smooth_d, solid


def _eye(x, y, r=5.5):
    return (path(ellipse_d(x, y, r, r * 1.2), fill=P.EYE, stroke=None)
            + path(circle_d(x - r * 0.3, y - r * 0.45, r * 0.38), fill=P.WHITE, stroke=None))  # fmt: skip


@item
def fish(colour=P.ORANGE, fin=P.YELLOW, stripe=P.WHITE):
    """A round little fish facing left, as the fishing game wants them."""
    tail = solid(smooth_d([(26, 0), (48, -22), (44, 0), (48, 22)], tension=0.4), fin, depth=2)
    body_d = ellipse_d(-6, 0, 36, 26)
    inner = [path("M6 -30Q16 0 6 30", stroke=stripe, width=7)] if stripe else []
    top_fin = solid("M-16 -22Q-4 -40 14 -22z", fin, depth=1.5)
    return (tail + top_fin + solid(body_d, colour, depth=5, inner=inner, gloss="M-30 -12q6 -8 14 -10")
            + _eye(-22, -5) + path("M-38 8q5 4 10 1", width=None))  # fmt: skip


@item
def bird(colour=P.BLUE, wings_up=True):
    """A round bird facing right; the wing is up or down (two frames of flight)."""
    belly = P.light(colour, 0.6)
    body = solid(ellipse_d(-4, 4, 40, 34), colour, depth=5,
                 inner=[path(ellipse_d(-2, 22, 26, 18), fill=belly, stroke=None)], gloss="M-30 -8q4 -12 16 -16")
    tail = solid("M-36 0L-54 -14L-50 10z", colour, depth=2)
    beak = solid("M32 -2L48 4L32 12z", P.ORANGE, depth=1.5)
    wing = ("M-16 0Q-20 -40 10 -44Q6 -16 -16 0z" if wings_up else "M-18 6Q-16 40 12 38Q6 14 -18 6z")
    return tail + body + beak + _eye(16, -6, 5) + solid(wing, P.shade(colour, 0.1), depth=2)


@item
def ghost(colour=P.WHITE, mood="boo"):
    """A soft friendly ghost with a wavy hem."""
    d = smooth_d([(0, -44), (30, -34), (38, -4), (40, 30), (30, 42), (20, 32), (8, 44), (-4, 32), (-16, 44),
                  (-28, 32), (-40, 40), (-38, -4), (-30, -34)], tension=0.75)  # fmt: skip
    face = _eye(-12, -10, 5.5) + _eye(12, -10, 5.5)
    mouth = (path(ellipse_d(0, 8, 6, 7.5), fill=P.ROSE, width=None) if mood == "boo"
             else path("M-7 6q7 7 14 0", width=None))  # fmt: skip
    cheeks = path(ellipse_d(-22, 2, 5, 3), fill=P.PINK, stroke=None, opacity="0.6") + path(
        ellipse_d(22, 2, 5, 3), fill=P.PINK, stroke=None, opacity="0.6")
    return solid(d, colour, depth=5, dark=P.mix(P.PURPLE, P.WHITE, 0.75), gloss="M-24 -24q6 -10 16 -12") + face + mouth + cheeks


@item
def chick():
    body = solid(ellipse_d(0, 8, 36, 34), P.YELLOW, depth=5, gloss="M-22 -6q4 -12 14 -16")
    tuft = solid("M-2 -24q-4 -14 4 -16q-2 8 6 8q-4 6 -10 8z", P.YELLOW, depth=1)
    wing = solid("M14 8q18 2 14 20q-12 2 -14 -20z", P.shade(P.YELLOW, 0.1), depth=1.5)
    return tuft + body + wing + _eye(-10, -2, 4.5) + _eye(12, -2, 4.5) + solid("M-4 8L4 8L0 15z", P.ORANGE, depth=0.8)
