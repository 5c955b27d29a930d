"""Pieces that the cutting, oven and race levels share: race and score bars, head icons, pop-up messages, big
words and a few symbols. Points, y down."""

from __future__ import annotations

import math

from . import girl
from . import palette as P
from .mini import lettering, scaled
from .shapes import circle_d, ellipse_d, f, group, line_width, path, polygon_d, rect_d, smooth_d, solid, star_d
from .ui import curved_arrow


def bar_rim(w, h, colour=P.ORANGE, window=(7, 7, 7, 6)) -> str:
    """A pill-shaped rim with a clear window (left, top, right, bottom insets) through which a bar shows."""
    l, t, r, b = window
    outer = rect_d(2, 2, w - 4, h - 4, (h - 4) / 2)
    inner = rect_d(l, t, w - l - r, h - t - b, (h - t - b) / 2)
    ring = outer + inner
    body = path(ring, fill=P.shade(colour, 0.25), stroke=None, fill_rule="evenodd")
    face = group(path(ring, fill=colour, stroke=None, fill_rule="evenodd"), transform="translate(-0.5 -1.5)")
    gloss = path(f"M{f(h / 2)} {f(t * 0.45 + 1)}H{f(w * 0.4)}", stroke=P.WHITE, width=2, opacity="0.75")
    lines = path(outer, stroke=P.OUTLINE, width=2) + path(inner, stroke=P.OUTLINE, width=1.6)
    return body + face + gloss + lines


def bar_fill(w, h, colour, stripe=P.WHITE) -> str:
    """The coloured fill of a bar: candy stripes and a shine, filling the canvas (the rim hides its ends)."""
    d = rect_d(0, 0, w, h, 0)
    parts = [path(d, fill=colour, stroke=None)]
    for x in range(-int(h), int(w) + int(h), 14):
        parts.append(path(polygon_d([(x, h), (x + 7, h), (x + 7 + h * 0.6, 0), (x + h * 0.6, 0)]), fill=stripe, stroke=None,
                          opacity="0.28"))  # fmt: skip
    parts.append(path(rect_d(0, h * 0.62, w, h * 0.38), fill=P.shade(colour, 0.2), stroke=None, opacity="0.8"))
    parts.append(path(f"M0 {f(h * 0.22)}H{f(w)}", stroke=P.WHITE, width=h * 0.13, opacity="0.5"))
    return "".join(parts)


def bar_trough(w, h) -> str:
    return path(rect_d(0, 0, w, h), fill=P.mix(P.TAN, P.OUTLINE, 0.3), stroke=None) + path(
        rect_d(0, h * 0.55, w, h * 0.45), fill=P.mix(P.TAN, P.OUTLINE, 0.2), stroke=None)


def strip(w, h, colour=P.TAN) -> str:
    """The band behind the bars: a wooden shelf with a rounded front edge."""
    top = rect_d(-4, 1, w + 8, h - 6, 6)
    grain = [path(f"M{x} {y}h{l}", stroke=P.shade(colour, 0.15), width=1.2) for x, y, l in
             ((16, 10, 50), (110, 16, 70), (220, 9, 46), (60, 25, 40), (262, 24, 40))]  # fmt: skip
    return solid(top, P.light(colour, 0.3), depth=4, inner=grain, gloss=f"M12 6H{f(w * 0.3)}")


def girl_head(cx, cy, height) -> str:
    """The girl's head (hair, face and pigtails) about `height` points tall, centred on (cx, cy)."""
    hx, hy = girl.HEAD[0], girl.HEAD[1] + 5
    k = height / 92
    return scaled(lambda: girl.hair_back() + girl.face() + girl.hair_front(), cx - hx * k, cy - hy * k, k)


def message(value, w, h, fill, deco=None, colour2=None) -> str:
    """A pop-up message: big outlined lettering with a small picture on each side (stars, hearts...)."""
    parts = []
    side = h * 0.22
    if deco:
        parts.append(deco(side * 1.05, h * 0.5, side))
        parts.append(deco(w - side * 1.05, h * 0.5, side))
    pad = side * 2.1 if deco else 4
    parts.append(lettering(value, pad, h * 0.08, w - 2 * pad, h * 0.84, fill))
    return "".join(parts)


def star_deco(cx, cy, r, colour=P.YELLOW) -> str:
    return solid(star_d(cx, cy, r, 0.5), colour, depth=r * 0.12, gloss=f"M{f(cx - r * 0.35)} {f(cy - r * 0.1)}l{f(r * 0.2)} {f(-r * 0.25)}")


def heart_d(cx, cy, r) -> str:
    return (f"M{f(cx)} {f(cy + r * 0.9)}C{f(cx - r * 1.6)} {f(cy - r * 0.1)} {f(cx - r * 0.7)} {f(cy - r * 1.2)} {f(cx)} "
            f"{f(cy - r * 0.35)}C{f(cx + r * 0.7)} {f(cy - r * 1.2)} {f(cx + r * 1.6)} {f(cy - r * 0.1)} {f(cx)} {f(cy + r * 0.9)}z")


def drop_deco(cx, cy, r, colour=P.BLUE) -> str:
    """A teardrop: the picture beside a lost game's message."""
    d = f"M{f(cx)} {f(cy - r)}C{f(cx + r * 0.2)} {f(cy - r * 0.5)} {f(cx + r * 0.75)} {f(cy)} {f(cx + r * 0.75)} {f(cy + r * 0.35)}" \
        f"A{f(r * 0.75)} {f(r * 0.75)} 0 0 1 {f(cx - r * 0.75)} {f(cy + r * 0.35)}C{f(cx - r * 0.75)} {f(cy)} {f(cx - r * 0.2)} " \
        f"{f(cy - r * 0.5)} {f(cx)} {f(cy - r)}z"
    return solid(d, P.light(colour, 0.2), depth=r * 0.12, gloss=f"M{f(cx - r * 0.35)} {f(cy + r * 0.1)}q0 {f(-r * 0.3)} {f(r * 0.2)} {f(-r * 0.45)}")


def symbol_retry(cx, cy, s, colour=P.WHITE) -> str:
    """A round arrow going all the way back round: play again."""
    r = s / 2
    return curved_arrow(cx, cy, r * 0.55, -60, 240, colour, r * 0.32)


def symbol_map(cx, cy, s, colour=P.WHITE) -> str:
    """A folded map with a red pin: back to the level map."""
    r = s / 2
    pts = [(-0.75, -0.5), (-0.25, -0.65), (0.25, -0.5), (0.75, -0.65), (0.75, 0.55), (0.25, 0.7), (-0.25, 0.55),
           (-0.75, 0.7)]  # fmt: skip
    sheet = path(polygon_d([(cx + x * r, cy + y * r) for x, y in pts]), fill=colour)
    folds = path(f"M{f(cx - r * 0.25)} {f(cy - r * 0.65)}V{f(cy + r * 0.55)}M{f(cx + r * 0.25)} {f(cy - r * 0.5)}V{f(cy + r * 0.7)}",
                 width=line_width(1.4))  # fmt: skip
    road = path(f"M{f(cx - r * 0.6)} {f(cy + r * 0.4)}Q{f(cx - r * 0.1)} {f(cy - r * 0.2)} {f(cx + r * 0.5)} {f(cy + r * 0.1)}",
                stroke=P.mix(P.TAN, P.OUTLINE, 0.2), width=line_width(1.6), stroke_dasharray="3 2")  # fmt: skip
    pin = (path(f"M{f(cx + r * 0.3)} {f(cy - r * 0.05)}l{f(-r * 0.2)} {f(-r * 0.3)}a{f(r * 0.22)} {f(r * 0.22)} 0 1 1 {f(r * 0.4)} 0z",
                fill=P.RED, width=line_width(1.4))
           + path(circle_d(cx + r * 0.3, cy - r * 0.4, r * 0.08), fill=P.WHITE, stroke=None))  # fmt: skip
    return sheet + folds + road + pin


def alarm_clock(cx, cy, r, colour=P.RED, hands=(0, 120)) -> str:
    """A round alarm clock with two bells, feet and hands at the given angles (degrees, 0 = up)."""
    bells = "".join(place_bell(cx, cy, r, s, colour) for s in (-1, 1))
    feet = path(f"M{f(cx - r * 0.55)} {f(cy + r * 0.8)}l{f(-r * 0.2)} {f(r * 0.25)}M{f(cx + r * 0.55)} {f(cy + r * 0.8)}l{f(r * 0.2)} {f(r * 0.25)}",
                width=line_width(3))  # fmt: skip
    body = solid(circle_d(cx, cy, r), colour, depth=r * 0.12)
    face = path(circle_d(cx, cy, r * 0.72), fill=P.WHITE, width=line_width(1.5))
    ticks = "".join(path(f"M{f(cx + r * 0.6 * math.sin(math.radians(a)))} {f(cy - r * 0.6 * math.cos(math.radians(a)))}"
                         f"L{f(cx + r * 0.5 * math.sin(math.radians(a)))} {f(cy - r * 0.5 * math.cos(math.radians(a)))}",
                         width=line_width(1.4)) for a in range(0, 360, 90))  # fmt: skip
    arms = "".join(path(f"M{f(cx)} {f(cy)}L{f(cx + l * math.sin(math.radians(a)))} {f(cy - l * math.cos(math.radians(a)))}",
                        width=line_width(2.2)) for a, l in zip(hands, (r * 0.45, r * 0.32)))  # fmt: skip
    return bells + feet + body + face + ticks + arms + path(circle_d(cx, cy, r * 0.08), fill=P.OUTLINE, stroke=None)


def place_bell(cx, cy, r, side, colour) -> str:
    bx, by = cx + side * r * 0.62, cy - r * 0.82
    return solid(ellipse_d(bx, by, r * 0.32, r * 0.24), colour, depth=1) + path(
        f"M{f(cx + side * r * 0.42)} {f(cy - r * 0.72)}L{f(bx + side * r * 0.05)} {f(by)}", width=line_width(1.6))
