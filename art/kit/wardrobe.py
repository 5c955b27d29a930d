"""The dress-up wardrobe: eight tops, skirts, dresses, shoes and bags, drawn on the girl's own body shape.

Every garment is drawn whole on the 320 x 480 design (y down) over the girl of `kit.girl`, so that any top meets any
skirt, and every piece stays clear of her forearms where the body picture shows them. A garment is a function
without arguments returning SVG on the design; the dress-up level cuts it into its window and into a thumbnail.

Rules the shapes keep (design points):
- tops reach below y 236 and cover the plain shirt's sleeves (28 along the upper arm);
- skirts start at the waist (y 223), under every top's hem;
- nothing is wider than 30 either side of the middle above y 249 (the screen-left forearm lies there on the body);
- dresses cover the plain shirt like the tops; shoes cover the socked feet below y 388.
"""

from __future__ import annotations

import math

from workshop import new_id

from . import girl
from . import palette as P
from .shapes import (
    circle_d, clipped, ellipse_d, f, group, line_d, line_width, path, place, polygon_d, rect_d, smooth_d, solid,
    star_d,
)  # fmt: skip

CX = girl.CX
WAIST = girl.WAIST - 3  # where every skirt starts
HIP = 249  # above this, garments stay within 30 of the middle


# --- patterns: painted inside a garment through `solid(..., inner=...)` ---------------------------------------------


def dots(x0, y0, x1, y1, r, step, colour, offset=True, opacity=None):
    out = []
    row = 0
    y = y0
    while y <= y1:
        x = x0 + (step / 2 if offset and row % 2 else 0)
        while x <= x1:
            out.append(path(circle_d(x, y, r), fill=colour, stroke=None, opacity=opacity))
            x += step
        y += step * 0.87
        row += 1
    return out


def hstripes(x0, x1, y0, y1, step, width, colour):
    return [path(rect_d(x0, y, x1 - x0, width), fill=colour, stroke=None) for y in _range(y0, y1, step)]


def vstripes(x0, x1, y0, y1, step, width, colour):
    return [path(rect_d(x, y0, width, y1 - y0), fill=colour, stroke=None) for x in _range(x0, x1, step)]


def checks(x0, x1, y0, y1, step, colour, opacity="0.45"):
    """Gingham: see-through bands both ways, darker where they cross."""
    bands = vstripes(x0, x1, y0, y1, step * 2, step, colour) + hstripes(x0, x1, y0, y1, step * 2, step, colour)
    return [group(bands, opacity=opacity)]


def tartan(x0, x1, y0, y1, colour):
    dark = P.shade(colour, 0.45)
    parts = [group(vstripes(x0, x1, y0, y1, 16, 7, dark) + hstripes(x0, x1, y0, y1, 16, 7, dark), opacity="0.5")]
    parts += [path(f"M{f(x)} {f(y0)}V{f(y1)}", stroke=P.YELLOW, width=1.2) for x in _range(x0 + 11, x1, 16)]
    parts += [path(f"M{f(x0)} {f(y)}H{f(x1)}", stroke=P.YELLOW, width=1.2) for y in _range(y0 + 11, y1, 16)]
    return parts


def motifs(draw, x0, y0, x1, y1, step, offset=True):
    """A motif (draw(x, y) -> svg) repeated on a staggered grid."""
    out = []
    row = 0
    for y in _range(y0, y1, step * 0.87):
        for x in _range(x0 + (step / 2 if offset and row % 2 else 0), x1, step):
            out.append(draw(x, y))
        row += 1
    return out


def _range(a, b, step):
    values = []
    v = a
    while v <= b + 1e-6:
        values.append(v)
        v += step
    return values


def heart_d(x, y, r):
    """A heart centred on (x, y), r across its half width."""
    return (f"M{f(x)} {f(y + r * 0.9)}C{f(x - r * 1.6)} {f(y - r * 0.1)} {f(x - r * 0.7)} {f(y - r * 1.2)} {f(x)} "
            f"{f(y - r * 0.35)}C{f(x + r * 0.7)} {f(y - r * 1.2)} {f(x + r * 1.6)} {f(y - r * 0.1)} {f(x)} {f(y + r * 0.9)}z")


def flower(x, y, r, petals=P.WHITE, middle=P.YELLOW, line=False):
    parts = []
    for i in range(5):
        a = math.radians(i * 72 - 90)
        parts.append(path(circle_d(x + r * 0.55 * math.cos(a), y + r * 0.55 * math.sin(a), r * 0.45), fill=petals,
                          stroke=P.OUTLINE if line else None, width=1.0 if line else None))  # fmt: skip
    parts.append(path(circle_d(x, y, r * 0.32), fill=middle, stroke=P.OUTLINE if line else None, width=1.0 if line else None))
    return "".join(parts)


def little_star(x, y, r, colour=P.YELLOW):
    return path(star_d(x, y, r, 0.5), fill=colour, stroke=None)


def stitches(d, colour=P.WHITE, width=1.4, dash="3 3", opacity="0.9"):
    return path(d, stroke=colour, width=width, stroke_dasharray=dash, opacity=opacity)


# --- sleeves and bodies -----------------------------------------------------------------------------------------


def _arm_frame(side):
    shoulder, elbow = (girl.LEFT_ARM if side < 0 else girl.RIGHT_ARM)[:2]
    dx, dy = elbow[0] - shoulder[0], elbow[1] - shoulder[1]
    length = math.hypot(dx, dy)
    u = (dx / length, dy / length)
    n = (-u[1], u[0])
    return shoulder, u, n


def _on_arm(side, t, w):
    """The point t along the upper arm from the shoulder and w across it."""
    (sx, sy), u, n = _arm_frame(side)
    return sx + u[0] * t + n[0] * w, sy + u[1] * t + n[1] * w - (3 if t < 0 else 0)


def sleeve(side, colour, length=31, style="plain", grow=2.0, inner=(), cuff=None):
    """A sleeve over the upper arm: plain, puff (gathered balloon) or flutter (wavy, widening)."""
    w = girl.ARM / 2 + 4 + grow
    if style == "puff":
        pts = [(-5, -(w - 3)), (-5, w - 3), (length * 0.45, w + 4), (length, w - 1), (length + 1, 0), (length, -(w - 1)),
               (length * 0.45, -(w + 4))]  # fmt: skip
        d = smooth_d([_on_arm(side, t, x) for t, x in pts], tension=0.7)
        gathers = [path(line_d([_on_arm(side, length - 1, x), _on_arm(side, length - 6, x * 0.9)]),
                        stroke=P.shade(colour, 0.3), width=1.3) for x in (-6, 0, 6)]  # fmt: skip
        parts = solid(d, colour, depth=3, inner=list(inner) + gathers)
    elif style == "flutter":
        pts = [(-5, -(w - 3)), (-5, w - 3), (length - 2, w + 6)]
        edge = []
        for i in range(7):
            x = (w + 6) - i * (2 * (w + 6)) / 6
            edge.append((length + (3 if i % 2 else -1), x))
        pts += edge[1:]
        d = smooth_d([_on_arm(side, t, x) for t, x in pts], tension=0.5)
        parts = solid(d, colour, depth=3, inner=list(inner))
    else:
        pts = [(-5, -(w - 2)), (-5, w - 2), (length, w), (length, -w)]
        d = smooth_d([_on_arm(side, t, x) for t, x in pts], tension=0.35)
        extra = []
        if cuff:
            band = polygon_d([_on_arm(side, length - 5, w + 2), _on_arm(side, length + 2, w + 2),
                              _on_arm(side, length + 2, -w - 2), _on_arm(side, length - 5, -w - 2)])  # fmt: skip
            extra.append(path(band, fill=cuff, stroke=None))
            extra.append(path(line_d([_on_arm(side, length - 5, w), _on_arm(side, length - 5, -w)]), width=1.3))
        parts = solid(d, colour, depth=3, inner=list(inner) + extra)
    return parts


def bodice_d(grow=2.0, hem=241, flare=0.0):
    """The body of a top or dress from the neck to the hem; `flare` widens the hem."""
    g = grow
    return smooth_d([(CX - 14, 150 - g), (CX + 14, 150 - g), (CX + 27 + g, 157 - g), (CX + 29 + g, 175),
                     (CX + 25 + g, 205), (CX + 27 + g + flare * 0.4, hem - 10), (CX + 28 + g + flare, hem),
                     (CX, hem + 3 + g), (CX - 28 - g - flare, hem), (CX - 27 - g - flare * 0.4, hem - 10),
                     (CX - 25 - g, 205), (CX - 29 - g, 175), (CX - 27 - g, 157 - g)], tension=0.6)  # fmt: skip


def round_collar(colour, grow=2.0):
    return path(f"M{f(CX - 13)} {f(151 - grow)}q13 13 26 0", fill=colour, width=line_width(1.8))


def skirt_d(hem, width, waist=26.0, shape="a"):
    """A skirt outline from the waist down: 'a' (A-line), 'straight', 'bubble' (balloon tucked in at the hem)."""
    top = WAIST
    if shape == "bubble":
        pts = [(CX - waist, top), (CX + waist, top), (CX + 30, HIP), (CX + width, hem - 14), (CX + width - 8, hem),
               (CX, hem + 2), (CX - width + 8, hem), (CX - width, hem - 14), (CX - 30, HIP)]  # fmt: skip
        return smooth_d(pts, tension=0.55)
    if shape == "straight":
        pts = [(CX - waist, top), (CX + waist, top), (CX + 30, HIP), (CX + width, hem - 2), (CX, hem + 1),
               (CX - width, hem - 2), (CX - 30, HIP)]  # fmt: skip
        return smooth_d(pts, tension=0.3)
    mid = HIP + (hem - HIP) * 0.45
    pts = [(CX - waist, top), (CX + waist, top), (CX + 30, HIP), (CX + 30 + (width - 30) * 0.6, mid),
           (CX + width, hem - 6), (CX + width * 0.66, hem), (CX, hem + 2), (CX - width * 0.66, hem),
           (CX - width, hem - 6), (CX - 30 - (width - 30) * 0.6, mid), (CX - 30, HIP)]  # fmt: skip
    return smooth_d(pts, tension=0.55)


def scallop_hem_d(y, x0, x1, count, depth, top):
    """A band from `top` down to a scalloped edge at y."""
    step = (x1 - x0) / count
    d = f"M{f(x0)} {f(top)}H{f(x1)}V{f(y - depth)}"
    x = x1
    for _ in range(count):
        d += f"Q{f(x - step / 2)} {f(y + depth)} {f(x - step)} {f(y - depth)}"
        x -= step
    return d + "z"


def zigzag_d(y_top, y_bottom, x0, x1, count):
    step = (x1 - x0) / count
    pts = [(x0, y_top), (x1, y_top)]
    x = x1
    for i in range(count):
        pts.append((x - step / 2, y_bottom))
        pts.append((x - step, y_bottom - (y_bottom - y_top) * 0.35))
        x -= step
    return polygon_d(pts[:-1] + [(x0, y_bottom - (y_bottom - y_top) * 0.35)])


def tier_d(y0, y1, half0, half1, wave=4.0, count=6):
    """One ruffle tier of a tiered skirt: a trapezoid whose lower edge waves."""
    d = f"M{f(CX - half0)} {f(y0)}H{f(CX + half0)}L{f(CX + half1)} {f(y1 - wave)}"
    step = 2 * half1 / count
    x = CX + half1
    for _ in range(count):
        d += f"Q{f(x - step / 2)} {f(y1 + wave)} {f(x - step)} {f(y1 - wave)}"
        x -= step
    return d + "z"


def bow(x, y, size, colour):
    w = size
    loops = (f"M{f(x)} {f(y)}C{f(x - w * 0.5)} {f(y - w * 0.6)} {f(x - w * 1.1)} {f(y - w * 0.4)} {f(x - w)} {f(y + w * 0.1)}"
             f"C{f(x - w * 0.9)} {f(y + w * 0.55)} {f(x - w * 0.4)} {f(y + w * 0.35)} {f(x)} {f(y)}z"
             f"M{f(x)} {f(y)}C{f(x + w * 0.5)} {f(y - w * 0.6)} {f(x + w * 1.1)} {f(y - w * 0.4)} {f(x + w)} {f(y + w * 0.1)}"
             f"C{f(x + w * 0.9)} {f(y + w * 0.55)} {f(x + w * 0.4)} {f(y + w * 0.35)} {f(x)} {f(y)}z")
    tails = (f"M{f(x - 2)} {f(y + 1)}L{f(x - w * 0.55)} {f(y + w * 0.95)}L{f(x - w * 0.2)} {f(y + w * 0.8)}z"
             f"M{f(x + 2)} {f(y + 1)}L{f(x + w * 0.55)} {f(y + w * 0.95)}L{f(x + w * 0.2)} {f(y + w * 0.8)}z")
    return (solid(tails, colour, depth=1) + solid(loops, colour, depth=1.5)
            + solid(ellipse_d(x, y, w * 0.22, w * 0.26), P.shade(colour, 0.1), depth=0.8))  # fmt: skip


def buttons_row(x, ys, r=2.2, colour=P.WHITE):
    return "".join(solid(circle_d(x, y, r), colour, depth=0.6, line=line_width(1.2)) for y in ys)


# --- tops (drawn over the plain shirt; hem below 236) --------------------------------------------------------------


def _top(colour, inner=(), sleeves="plain", length=31, hem=241, flare=0.0, cuff=None, sleeve_inner=None, extra=()):
    sleeve_inner = inner if sleeve_inner is None else sleeve_inner
    parts = [sleeve(-1, colour, length, sleeves, inner=sleeve_inner, cuff=cuff),
             sleeve(1, colour, length, sleeves, inner=sleeve_inner, cuff=cuff),
             solid(bodice_d(2.0, hem, flare), colour, depth=4, inner=list(inner))]  # fmt: skip
    return "".join(parts) + "".join(extra)


def top_stripes():
    """A sailor-striped T-shirt: red and white bands, round collar."""
    stripes = hstripes(90, 230, 150, 250, 10, 5, P.RED)
    return _top(P.WHITE, stripes, extra=[round_collar(P.RED)])


def top_puff_blouse():
    """A pink blouse with puffed sleeves, a white rounded collar and three buttons."""
    collar = (solid(f"M{f(CX)} 152C{f(CX - 6)} 164 {f(CX - 20)} 166 {f(CX - 22)} 154C{f(CX - 18)} 149 {f(CX - 8)} 149 {f(CX)} 152z",
                    P.WHITE, depth=1.5)
              + solid(f"M{f(CX)} 152C{f(CX + 6)} 164 {f(CX + 20)} 166 {f(CX + 22)} 154C{f(CX + 18)} 149 {f(CX + 8)} 149 {f(CX)} 152z",
                      P.WHITE, depth=1.5))  # fmt: skip
    return _top(P.PINK, sleeves="puff", length=32, hem=242,
                extra=[collar, buttons_row(CX, (176, 196, 216))])  # fmt: skip


def top_heart_sweater():
    """A purple sweater with elbow sleeves, ribbed cuffs and hem, and a big heart on the front."""
    rib = P.shade(P.PURPLE, 0.18)
    hem_band = [path(rect_d(120, 234, 80, 12), fill=rib, stroke=None)]
    hem_band += [path(f"M{f(x)} 234v12", stroke=P.shade(P.PURPLE, 0.35), width=1.1) for x in _range(124, 198, 5)]
    heart = solid(heart_d(CX, 196, 13), P.RED, depth=2, gloss=f"M{f(CX - 12)} 192q2 -5 6 -6")
    collar = path(f"M{f(CX - 14)} {f(148)}q14 14 28 0", fill=rib, width=line_width(1.8))
    return _top(P.PURPLE, hem_band, length=42, hem=245, cuff=rib, sleeve_inner=[], extra=[collar, heart])


def top_sailor():
    """A white sailor top: square blue collar with white trim, red tie, blue cuffs."""
    collar_d = (f"M{f(CX - 16)} 148L{f(CX - 29)} 158L{f(CX - 24)} 172L{f(CX)} 196L{f(CX + 24)} 172L{f(CX + 29)} 158"
                f"L{f(CX + 16)} 148L{f(CX)} 178z")
    trim = stitches(f"M{f(CX - 24)} 160L{f(CX - 21)} 170L{f(CX)} 190L{f(CX + 21)} 170L{f(CX + 24)} 160", P.WHITE, 1.6, "0")
    tie = solid(f"M{f(CX)} 188l-9 -5l-2 14zM{f(CX)} 188l9 -5l2 14z", P.RED, depth=1) + solid(circle_d(CX, 188, 3.2), P.RED, depth=0.8)
    return _top(P.WHITE, length=31, hem=241, cuff=P.BLUE,
                extra=[solid(collar_d, P.BLUE, depth=2, inner=[trim]), tie])  # fmt: skip


def top_dot_flutter():
    """A blue top with white polka dots and fluttering wavy sleeves."""
    spots = dots(100, 150, 222, 250, 2.6, 11, P.WHITE)
    return _top(P.BLUE, spots, sleeves="flutter", length=28, hem=240, extra=[round_collar(P.mix(P.BLUE, P.WHITE, 0.5))])


def top_peplum():
    """A yellow top with a frilled peplum flaring over the waist and an orange bow."""
    frill = []
    for i in range(7):
        x = CX - 27 + i * 9
        frill.append(path(f"M{f(x)} 230q2 8 0 15", stroke=P.shade(P.YELLOW, 0.3), width=1.2))
    waist = [path(rect_d(110, 222, 100, 7), fill=P.ORANGE, stroke=None),
             path("M110 229H210", stroke=P.OUTLINE, width=1.2), path("M110 222H210", stroke=P.OUTLINE, width=1.2)]  # fmt: skip
    body = _top(P.YELLOW, waist + frill, length=30, hem=246, flare=2.5, extra=[round_collar(P.ORANGE)])
    return body + bow(CX, 225, 10, P.ORANGE)


def top_argyle_vest():
    """A green sweater vest with argyle diamonds and a V neck, over the cream shirt."""
    diamonds = []
    for row, y in enumerate(_range(166, 246, 20)):
        for x in _range(CX - 40 + (10 if row % 2 else 0), CX + 40, 20):
            colour = P.YELLOW if (row + round(x / 20)) % 2 else P.DEEP_GREEN
            diamonds.append(path(polygon_d([(x, y - 10), (x + 10, y), (x, y + 10), (x - 10, y)]), fill=colour, stroke=None,
                                 opacity="0.8"))  # fmt: skip
    lines = [path(f"M{f(CX - 60 + i * 20)} 150l80 96", stroke=P.WHITE, width=0.9, opacity="0.7") for i in range(6)]
    lines += [path(f"M{f(CX + 60 - i * 20)} 150l-80 96", stroke=P.WHITE, width=0.9, opacity="0.7") for i in range(6)]
    g = 2.0
    d = smooth_d([(CX - 12, 150), (CX, 178), (CX + 12, 150), (CX + 22, 152), (CX + 27, 165), (CX + 26, 190),
                  (CX + 25 + g, 205), (CX + 28 + g, 243), (CX, 246 + g), (CX - 28 - g, 243), (CX - 25 - g, 205),
                  (CX - 26, 190), (CX - 27, 165), (CX - 22, 152)], tension=0.45)  # fmt: skip
    band = path(rect_d(120, 236, 80, 12), fill=P.shade(P.GREEN, 0.2), stroke=None)
    v_trim = path(f"M{f(CX - 12)} 151L{f(CX)} 177L{f(CX + 12)} 151", stroke=P.shade(P.GREEN, 0.3), width=3)
    return solid(d, P.GREEN, depth=4, inner=diamonds + lines + [band, v_trim])


def top_gingham():
    """An orange gingham shirt with a pointed white collar, a pocket and rolled cuffs."""
    check = checks(90, 230, 146, 250, 5, P.ORANGE, "0.55")
    collar = (solid(f"M{f(CX - 1)} 154L{f(CX - 15)} 148L{f(CX - 21)} 152L{f(CX - 12)} 168z", P.WHITE, depth=1.2)
              + solid(f"M{f(CX + 1)} 154L{f(CX + 15)} 148L{f(CX + 21)} 152L{f(CX + 12)} 168z", P.WHITE, depth=1.2))  # fmt: skip
    pocket = solid(f"M{f(CX + 6)} 178h14v11q-7 5 -14 0z", P.ORANGE, depth=1.2)
    placket = path(f"M{f(CX)} 160V242", stroke=P.shade(P.ORANGE, 0.35), width=1.3)
    return _top(P.WHITE, check, length=33, hem=242, cuff=P.ORANGE,
                extra=[placket, buttons_row(CX + 3, (172, 192, 212, 230), 1.8), pocket, collar])  # fmt: skip


TOPS = [top_stripes, top_puff_blouse, top_heart_sweater, top_sailor, top_dot_flutter, top_peplum, top_argyle_vest,
        top_gingham]  # fmt: skip


# --- skirts (from the waist; their tops lie under every top) ----------------------------------------------------


def skirt_tutu():
    """A short pink tutu: a satin band over two puffed layers of scalloped tulle."""
    def layer(half, hem, count):
        pts = [(CX - 27, WAIST + 4), (CX + 27, WAIST + 4), (CX + half * 0.7, 252), (CX + half, hem - 8)]
        d = smooth_d(pts, closed=False, tension=0.5)
        step = 2 * half / count
        x = CX + half
        for i in range(count):
            d += f"Q{f(x - step / 2)} {f(hem + 5 - (i % 2) * 2)} {f(x - step)} {f(hem - 4 if i < count - 1 else hem - 8)}"
            x -= step
        back = smooth_d([(CX - half, hem - 8), (CX - half * 0.7, 252), (CX - 27, WAIST + 4)], closed=False, tension=0.5)
        return d + "L" + back[1:] + "z"

    tulle = P.light(P.PINK, 0.4)
    back = solid(layer(54, 290, 9), tulle, depth=2,
                 inner=[path(f"M{f(CX + x * 0.5)} 240L{f(CX + x)} 286", stroke=P.WHITE, width=1.2, opacity="0.7")
                        for x in (-44, -26, -8, 8, 26, 44)])  # fmt: skip
    sparkle = dots(CX - 44, 246, CX + 44, 276, 1.2, 9, P.WHITE, opacity="0.9")
    front = solid(layer(44, 276, 8), P.PINK, depth=3, inner=sparkle)
    band = solid(rect_d(CX - 27, WAIST, 54, 10, 3), P.ROSE, depth=2, gloss=f"M{f(CX - 20)} {f(WAIST + 3)}h14")
    return back + front + band


def skirt_tartan():
    """A red tartan skirt with knife pleats."""
    d = skirt_d(318, 42, shape="a")
    pleats = [path(f"M{f(CX + x * 0.45)} 240L{f(CX + x)} 320", stroke=P.shade(P.RED, 0.4), width=1.5) for x in (-30, -15, 0, 15, 30)]
    return solid(d, P.RED, depth=4, inner=tartan(100, 220, WAIST, 330, P.RED) + pleats)


def skirt_flowers():
    """A yellow A-line skirt scattered with white flowers."""
    d = skirt_d(335, 46)
    blooms = motifs(lambda x, y: flower(x, y, 7, P.WHITE, P.ORANGE), 116, 238, 206, 340, 19)
    hem = stitches(f"M{f(CX - 42)} 326Q{f(CX)} 338 {f(CX + 42)} 326", P.ORANGE, 1.6, "4 3")
    return solid(d, P.YELLOW, depth=4, inner=blooms + [hem])


def skirt_tiers():
    """A long green skirt of three ruffled tiers."""
    tiers = [(WAIST, 262, 26, 34), (260, 304, 33, 42), (302, 350, 41, 50)]
    parts = []
    for i, (y0, y1, h0, h1) in enumerate(tiers):
        colour = P.GREEN if i % 2 == 0 else P.mix(P.GREEN, P.YELLOW, 0.35)
        edge = stitches(f"M{f(CX - h1 + 4)} {f(y1 - 6)}H{f(CX + h1 - 4)}", P.WHITE, 1.5, "3 3")
        parts.append(solid(tier_d(y0, y1, h0, h1, 4, 6 + 2 * i), colour, depth=3, inner=[edge]))
    return "".join(parts)


def skirt_bubble():
    """A purple balloon skirt, tucked in at the hem, with yellow stars."""
    d = skirt_d(300, 46, shape="bubble")
    stars = motifs(lambda x, y: little_star(x, y, 5.5), 114, 238, 206, 300, 18)
    tuck = [path(f"M{f(CX + x)} 296q-1 -8 0 -14", stroke=P.shade(P.PURPLE, 0.35), width=1.4) for x in (-30, -15, 0, 15, 30)]
    return solid(d, P.PURPLE, depth=4, inner=stars + tuck)


def skirt_denim():
    """A straight blue denim skirt with stitched pockets, a button and a front seam."""
    d = skirt_d(302, 36, shape="straight")
    seams = [stitches(f"M{f(CX)} 234V300", P.YELLOW, 1.3),
             stitches(f"M{f(CX - 34)} 292Q{f(CX)} 297 {f(CX + 34)} 292", P.YELLOW, 1.3),
             stitches(f"M{f(CX - 28)} 232H{f(CX + 28)}", P.YELLOW, 1.3)]  # fmt: skip
    pockets = [path(f"M{f(CX + s * 26)} 238Q{f(CX + s * 20)} 252 {f(CX + s * 8)} 244", stroke=P.OUTLINE,
                    width=1.5) for s in (-1, 1)]  # fmt: skip
    button = solid(circle_d(CX, 228, 2.6), P.YELLOW, depth=0.6, line=line_width(1.2))
    return solid(d, P.mix(P.BLUE, P.OUTLINE, 0.12), depth=4, inner=seams + pockets) + button


def skirt_maxi():
    """A long flowing orange skirt with white dots and a wavy hem."""
    d = smooth_d([(CX - 26, WAIST), (CX + 26, WAIST), (CX + 30, HIP), (CX + 40, 300), (CX + 50, 356), (CX + 38, 362),
                  (CX + 24, 358), (CX + 10, 366), (CX - 6, 360), (CX - 22, 366), (CX - 38, 360), (CX - 50, 356),
                  (CX - 40, 300), (CX - 30, HIP)], tension=0.5)  # fmt: skip
    spots = dots(104, 232, 216, 368, 2.4, 10, P.WHITE)
    folds = [path(f"M{f(CX + x * 0.4)} 262Q{f(CX + x * 0.8)} 320 {f(CX + x)} 356", stroke=P.shade(P.ORANGE, 0.3),
                  width=1.4) for x in (-30, -10, 10, 30)]  # fmt: skip
    return solid(d, P.ORANGE, depth=4, inner=spots + folds)


def skirt_hearts():
    """A white skirt with pink hearts and a scalloped pink hem."""
    d = skirt_d(316, 44)
    hearts = motifs(lambda x, y: path(heart_d(x, y, 4.5), fill=P.PINK, stroke=None), 114, 236, 206, 306, 15)
    hem = scallop_hem_d(320, CX - 50, CX + 50, 10, 3, 302)
    return solid(d, P.WHITE, depth=4, dark=P.mix(P.PINK, P.WHITE, 0.55), inner=hearts + [
        path(hem, fill=P.PINK, stroke=P.OUTLINE, width=1.3)])  # fmt: skip


SKIRTS = [skirt_tutu, skirt_tartan, skirt_flowers, skirt_tiers, skirt_bubble, skirt_denim, skirt_maxi, skirt_hearts]


# --- dresses (worn alone over the plain shirt) -------------------------------------------------------------------


def _dress(colour, skirt, inner=(), skirt_inner=None, sleeves="puff", length=31, cuff=None, bodice_hem=232,
           extra=(), sleeve_inner=(), dark=None):
    skirt_inner = inner if skirt_inner is None else skirt_inner
    parts = []
    if sleeves:
        parts += [sleeve(-1, colour, length, sleeves, inner=sleeve_inner, cuff=cuff),
                  sleeve(1, colour, length, sleeves, inner=sleeve_inner, cuff=cuff)]  # fmt: skip
    parts.append(solid(skirt, colour, depth=4, inner=list(skirt_inner), dark=dark))
    parts.append(solid(bodice_d(2.5, bodice_hem), colour, depth=3, inner=list(inner), dark=dark))
    return "".join(parts) + "".join(extra)


def sash(colour, y=226, bow_size=10, side=0):
    band = solid(rect_d(CX - 30, y - 4, 60, 9, 3), colour, depth=1.5)
    return band + (bow(CX + side, y, bow_size, colour) if bow_size else "")


def dress_gown():
    """A pink ball gown: puffed sleeves, a bell skirt to the ankles with a scalloped overskirt, and a sash bow."""
    skirt = smooth_d([(CX - 26, 226), (CX + 26, 226), (CX + 30, HIP), (CX + 48, 310), (CX + 62, 376), (CX + 30, 384),
                      (CX, 386), (CX - 30, 384), (CX - 62, 376), (CX - 48, 310), (CX - 30, HIP)], tension=0.5)  # fmt: skip
    over = scallop_hem_d(330, CX - 56, CX + 56, 7, 5, 226)
    sparkles = dots(CX - 56, 300, CX + 56, 380, 1.3, 12, P.WHITE, opacity="0.9")
    return _dress(P.PINK, skirt, skirt_inner=[path(over, fill=P.light(P.PINK, 0.35), stroke=P.OUTLINE, width=1.3)] + sparkles,
                  inner=[], sleeves="puff", length=32,
                  extra=[sash(P.WHITE, 228, 12), round_collar(P.light(P.PINK, 0.4), 2.5)])  # fmt: skip


def dress_dots():
    """A blue party dress with white polka dots, a white collar and belt, flaring to the knees."""
    spots = dots(96, 150, 224, 330, 2.6, 11, P.WHITE)
    skirt = skirt_d(318, 48)
    collar = (solid(f"M{f(CX)} 151C{f(CX - 6)} 162 {f(CX - 19)} 164 {f(CX - 21)} 153C{f(CX - 16)} 148 {f(CX - 8)} 148 {f(CX)} 151z",
                    P.WHITE, depth=1.5)
              + solid(f"M{f(CX)} 151C{f(CX + 6)} 162 {f(CX + 19)} 164 {f(CX + 21)} 153C{f(CX + 16)} 148 {f(CX + 8)} 148 {f(CX)} 151z",
                      P.WHITE, depth=1.5))  # fmt: skip
    return _dress(P.BLUE, skirt, spots, sleeves="puff", length=31, sleeve_inner=spots,
                  extra=[sash(P.WHITE, 228, 0), collar])  # fmt: skip


def dress_sundress():
    """A yellow sundress with little flowers, flutter sleeves and a frilled hem."""
    blooms = motifs(lambda x, y: flower(x, y, 5, P.WHITE, P.ORANGE), 100, 160, 220, 334, 16)
    skirt = skirt_d(322, 46)
    frill = scallop_hem_d(338, CX - 50, CX + 50, 9, 3.5, 316)
    frill_d = smooth_d([(CX - 47, 314), (CX + 47, 314), (CX + 52, 334), (CX, 340), (CX - 52, 334)], tension=0.4)
    return (solid(frill_d, P.ORANGE, depth=2, inner=[path(frill, fill=P.ORANGE, stroke=None)])
            + _dress(P.YELLOW, skirt, blooms, sleeves="flutter", length=27, sleeve_inner=blooms,
                     extra=[round_collar(P.ORANGE, 2.5)]))  # fmt: skip


def dress_stars():
    """A purple dress with yellow stars and a zigzag petticoat of tulle peeking out under its hem."""
    stars = motifs(lambda x, y: little_star(x, y, 4.8), 100, 160, 220, 340, 17)
    skirt = skirt_d(330, 50)
    petticoat = solid(zigzag_d(292, 350, CX - 56, CX + 56, 10), P.light(P.PURPLE, 0.55), depth=2)
    return (petticoat + _dress(P.PURPLE, skirt, stars, sleeves="plain", length=31, sleeve_inner=stars, cuff=P.YELLOW)
            + sash(P.YELLOW, 228, 0) + round_collar(P.YELLOW, 2.5))  # fmt: skip


def dress_hearts():
    """A red A-line dress with white hearts, a round white collar and two pockets."""
    hearts = motifs(lambda x, y: path(heart_d(x, y, 4), fill=P.WHITE, stroke=None), 100, 160, 220, 318, 14)
    skirt = skirt_d(318, 42, shape="straight")
    collar = solid(f"M{f(CX - 16)} 149Q{f(CX)} 172 {f(CX + 16)} 149L{f(CX + 22)} 153Q{f(CX)} 182 {f(CX - 22)} 153z", P.WHITE, depth=1.5)
    pockets = "".join(solid(f"M{f(CX + s * 12)} 262h{f(s * 18)}v12q{f(-s * 9)} 7 {f(-s * 18)} 0z", P.WHITE, depth=1.2)
                      for s in (-1, 1))  # fmt: skip
    return _dress(P.RED, skirt, hearts, sleeves="plain", length=31, sleeve_inner=hearts, cuff=P.WHITE,
                  extra=[collar, pockets])  # fmt: skip


def dress_sailor():
    """A white sailor dress: blue sailor collar, red tie and a pleated skirt with blue bands."""
    skirt = skirt_d(326, 46)
    bands = [path(f"M90 {y}H230", stroke=P.BLUE, width=4) for y in (300, 311)]
    pleats = [path(f"M{f(CX + x * 0.45)} 236L{f(CX + x)} 326", stroke=P.mix(P.BLUE, P.WHITE, 0.5), width=1.4)
              for x in (-32, -16, 0, 16, 32)]  # fmt: skip
    collar_d = (f"M{f(CX - 16)} 147L{f(CX - 30)} 158L{f(CX - 25)} 172L{f(CX)} 196L{f(CX + 25)} 172L{f(CX + 30)} 158"
                f"L{f(CX + 16)} 147L{f(CX)} 178z")
    trim = stitches(f"M{f(CX - 25)} 160L{f(CX - 21)} 170L{f(CX)} 190L{f(CX + 21)} 170L{f(CX + 25)} 160", P.WHITE, 1.6, "0")
    tie = solid(f"M{f(CX)} 188l-9 -5l-2 14zM{f(CX)} 188l9 -5l2 14z", P.RED, depth=1) + solid(circle_d(CX, 188, 3.2), P.RED, depth=0.8)
    return _dress(P.WHITE, skirt, [], skirt_inner=pleats + bands, sleeves="plain", length=31, cuff=P.BLUE,
                  dark=P.mix(P.BLUE, P.WHITE, 0.7), extra=[solid(collar_d, P.BLUE, depth=2, inner=[trim]), tie])  # fmt: skip


def dress_pinafore():
    """An orange pinafore over the cream shirt: straps with buttons, a bib and a big pocket with a flower."""
    colour = P.ORANGE
    bib = smooth_d([(CX - 19, 178), (CX + 19, 178), (CX + 22, 206), (CX + 27, 228), (CX - 27, 228), (CX - 22, 206)], tension=0.2)
    skirt = skirt_d(318, 44)
    straps = "".join(path(f"M{f(CX + s * 17)} 181L{f(CX + s * 22)} 151", stroke=P.OUTLINE, width=8)
                     + path(f"M{f(CX + s * 17)} 181L{f(CX + s * 22)} 151", stroke=colour, width=4.6) for s in (-1, 1))  # fmt: skip
    stitch = [stitches(f"M{f(CX - 40)} 308Q{f(CX)} 318 {f(CX + 40)} 308", P.YELLOW, 1.4)]
    pocket = solid(f"M{f(CX - 13)} 192h26v12q-13 9 -26 0z", P.mix(P.ORANGE, P.YELLOW, 0.4), depth=1.2,
                   inner=[flower(CX, 198, 7, P.WHITE, P.RED)])  # fmt: skip
    buttons = "".join(solid(circle_d(CX + s * 17, 182, 2.6), P.YELLOW, depth=0.6, line=line_width(1.2)) for s in (-1, 1))
    return (straps + solid(skirt, colour, depth=4, inner=stitch) + solid(bib, colour, depth=3)
            + path(f"M{f(CX - 28)} 228H{f(CX + 28)}", width=1.5) + pocket + buttons)  # fmt: skip


def dress_rainbow():
    """A dress of rainbow ruffle tiers under a lilac bodice with puffed sleeves."""
    tiers = [(226, 262, 26, 33, P.RED), (258, 292, 32, 40, P.ORANGE), (288, 322, 39, 47, P.YELLOW),
             (318, 356, 46, 55, P.GREEN)]  # fmt: skip
    skirt = "".join(solid(tier_d(y0, y1, h0, h1, 4, 6 + i * 2), c, depth=3) for i, (y0, y1, h0, h1, c) in enumerate(tiers))
    body = P.PURPLE
    hearts = [path(heart_d(CX, 200, 6), fill=P.PINK, stroke=None)]
    return (sleeve(-1, body, 31, "puff") + sleeve(1, body, 31, "puff") + skirt
            + solid(bodice_d(2.5, 232), body, depth=3, inner=hearts) + sash(P.BLUE, 228, 0) + round_collar(P.WHITE, 2.5))  # fmt: skip


DRESSES = [dress_gown, dress_dots, dress_sundress, dress_stars, dress_hearts, dress_sailor, dress_pinafore, dress_rainbow]


# --- shoes (over the socked feet, below y 388) -------------------------------------------------------------------


def _feet():
    """(x, y, toe side) of each foot: x is the middle of the shoe, y the sole's top."""
    return [(fx + (-1 if fx < CX else 1) * 3, fy, -1 if fx < CX else 1) for fx, fy in girl.FEET]


def _sole(x, fy, colour=P.WHITE, thick=8, width=32):
    return solid(rect_d(x - width / 2, fy + 3, width, thick, 4), colour, depth=1.5)


def shoes_flats():
    """Pink ballet flats with a bow at each toe."""
    out = []
    for x, fy, toe in _feet():
        upper = smooth_d([(x - 16, fy + 6), (x - 15, fy - 1), (x - 8, fy - 5), (x + 8, fy - 5), (x + 15, fy - 1),
                          (x + 16, fy + 6)], tension=0.6)  # fmt: skip
        opening = path(ellipse_d(x - toe, fy - 4, 10, 2.6), fill=P.WHITE, width=line_width(1.4))
        out.append(_sole(x, fy, P.light(P.PINK, 0.5), 6) + solid(upper, P.PINK, depth=2.5) + opening
                   + bow(x + toe * 2, fy + 1, 5, P.ROSE))  # fmt: skip
    return "".join(out)


def shoes_sneakers():
    """Blue sneakers: white toe caps, laces, thick striped soles."""
    out = []
    for x, fy, toe in _feet():
        upper = smooth_d([(x - 16, fy + 5), (x - 14, fy - 7), (x - 6, fy - 12), (x + 6, fy - 12), (x + 14, fy - 7),
                          (x + 16, fy + 5)], tension=0.6)  # fmt: skip
        cap = path(ellipse_d(x + toe * 5, fy + 4, 10, 6), fill=P.WHITE, stroke=P.OUTLINE, width=1.2)
        laces = path(f"M{f(x - 5)} {f(fy - 9)}L{f(x + 5)} {f(fy - 4)}M{f(x + 5)} {f(fy - 9)}L{f(x - 5)} {f(fy - 4)}"
                     f"M{f(x - 5)} {f(fy - 5)}L{f(x + 5)} {f(fy)}M{f(x + 5)} {f(fy - 5)}L{f(x - 5)} {f(fy)}",
                     stroke=P.WHITE, width=1.8)  # fmt: skip
        sole = solid(rect_d(x - 17, fy + 3, 34, 9, 4), P.WHITE, depth=1.5,
                     inner=[path(rect_d(x - 17, fy + 7, 34, 1.6), fill=P.RED, stroke=None)])  # fmt: skip
        out.append(sole + solid(upper, P.BLUE, depth=3, inner=[cap]) + laces)
    return "".join(out)


def shoes_rain_boots():
    """Tall yellow rain boots with a white band at the top."""
    out = []
    for x, fy, toe in _feet():
        d = smooth_d([(x - toe * 0 - 11, 389), (x + 11, 389), (x + 12, fy - 6), (x + 17, fy + 1), (x + 17, fy + 9),
                      (x - 17, fy + 9), (x - 17, fy + 1), (x - 12, fy - 6)], tension=0.35)  # fmt: skip
        band = path(rect_d(x - 14, 392, 28, 4), fill=P.WHITE, stroke=None)
        sole = path(rect_d(x - 18, fy + 6, 36, 5), fill=P.shade(P.YELLOW, 0.35), stroke=None)
        out.append(solid(d, P.YELLOW, depth=3, inner=[band, sole], gloss=f"M{f(x - 7)} 399v10"))
        out.append(path(f"M{f(x - 17)} {f(fy + 6)}H{f(x + 17)}", width=line_width(1.2)))
    return "".join(out)


def shoes_high_tops():
    """Green high-top sneakers up the ankle, with a white star on each."""
    out = []
    for x, fy, toe in _feet():
        d = smooth_d([(x - 11, 395), (x + 11, 395), (x + 12, fy - 8), (x + 16, fy + 4), (x - 16, fy + 4),
                      (x - 12, fy - 8)], tension=0.35)  # fmt: skip
        star = path(star_d(x - toe * 3, 402, 5, 0.5), fill=P.WHITE, stroke=None)
        collar = path(rect_d(x - 12, 394, 24, 4), fill=P.WHITE, stroke=None)
        sole = solid(rect_d(x - 17, fy + 2, 34, 9, 4), P.WHITE, depth=1.5)
        cap = path(ellipse_d(x + toe * 4, fy + 4, 10, 5), fill=P.WHITE, stroke=P.OUTLINE, width=1.2)
        out.append(sole + solid(d, P.GREEN, depth=3, inner=[star, collar, cap]))
    return "".join(out)


def shoes_fur_boots():
    """Short brown boots with a fluffy cream cuff."""
    brown = P.mix(P.TAN, P.OUTLINE, 0.25)
    out = []
    for x, fy, toe in _feet():
        d = smooth_d([(x - 12, 398), (x + 12, 398), (x + 13, fy - 6), (x + 17, fy + 3), (x + 17, fy + 9), (x - 17, fy + 9),
                      (x - 17, fy + 3), (x - 13, fy - 6)], tension=0.35)  # fmt: skip
        fur = smooth_d([(x - 15, 391), (x - 8, 388), (x, 390), (x + 8, 388), (x + 15, 391), (x + 15, 400), (x + 8, 403),
                        (x, 401), (x - 8, 403), (x - 15, 400)], tension=0.7)  # fmt: skip
        out.append(solid(d, brown, depth=3, inner=[path(rect_d(x - 18, fy + 5, 36, 6), fill=P.shade(brown, 0.3), stroke=None)]))
        out.append(solid(fur, P.CREAM, depth=1.5))
    return "".join(out)


def shoes_sandals():
    """Red sandals: a sole and straps over the socks, and a strap around the ankle."""
    out = []
    for x, fy, toe in _feet():
        sole = solid(rect_d(x - 16, fy + 4, 32, 7, 3.5), P.TAN, depth=1.5)
        straps = []
        for d in (f"M{f(x - 13)} {f(fy + 5)}Q{f(x)} {f(fy - 6)} {f(x + 13)} {f(fy + 5)}",
                  f"M{f(x - 9)} {f(fy - 4)}L{f(x + 9)} {f(fy - 4)}",
                  f"M{f(x - 10)} {f(fy - 11)}Q{f(x)} {f(fy - 7)} {f(x + 10)} {f(fy - 11)}"):
            straps.append(path(d, stroke=P.OUTLINE, width=5.4) + path(d, stroke=P.RED, width=2.8))
        flower_ = solid(circle_d(x + toe * 6, fy - 1, 3), P.YELLOW, depth=0.8, line=line_width(1.2))
        out.append(sole + "".join(straps) + flower_)
    return "".join(out)


def shoes_dot_slip_ons():
    """Orange slip-on shoes with white polka dots and a white toe line."""
    out = []
    for x, fy, toe in _feet():
        upper = smooth_d([(x - 16, fy + 6), (x - 15, fy - 3), (x - 8, fy - 8), (x + 8, fy - 8), (x + 15, fy - 3),
                          (x + 16, fy + 6)], tension=0.6)  # fmt: skip
        spots = dots(x - 14, fy - 6, x + 14, fy + 6, 1.6, 6, P.WHITE)
        opening = path(ellipse_d(x - toe, fy - 7, 9, 2.4), fill=P.shade(P.ORANGE, 0.4), width=line_width(1.4))
        out.append(_sole(x, fy, P.WHITE, 7) + solid(upper, P.ORANGE, depth=2.5, inner=spots) + opening)
    return "".join(out)


def shoes_party():
    """Lilac party shoes with a T-strap and a yellow star buckle."""
    out = []
    for x, fy, toe in _feet():
        upper = smooth_d([(x - 16, fy + 6), (x - 15, fy - 1), (x - 8, fy - 6), (x + 8, fy - 6), (x + 15, fy - 1),
                          (x + 16, fy + 6)], tension=0.6)  # fmt: skip
        strap_d = f"M{f(x - 11)} {f(fy - 10)}Q{f(x)} {f(fy - 6)} {f(x + 11)} {f(fy - 10)}M{f(x)} {f(fy - 8)}V{f(fy)}"
        strap = path(strap_d, stroke=P.OUTLINE, width=5.4) + path(strap_d, stroke=P.PURPLE, width=2.8)
        glitter = dots(x - 13, fy - 3, x + 13, fy + 5, 0.9, 5, P.WHITE)
        buckle = path(star_d(x, fy - 8, 5, 0.5), fill=P.YELLOW, stroke=P.OUTLINE, width=line_width(1.1))
        out.append(_sole(x, fy, P.shade(P.PURPLE, 0.3), 7) + solid(upper, P.PURPLE, depth=2.5, inner=glitter) + strap + buckle)
    return "".join(out)


SHOES = [shoes_flats, shoes_sneakers, shoes_rain_boots, shoes_high_tops, shoes_fur_boots, shoes_sandals,
         shoes_dot_slip_ons, shoes_party]  # fmt: skip


# --- bags (in or by the screen-left hand; her fist and forearm stay in front) -------------------------------------


def _hand_frame():
    elbow, wrist = girl.LEFT_ARM[1], girl.LEFT_ARM[2]
    angle = -math.degrees(math.atan2(wrist[0] - elbow[0], wrist[1] - elbow[1]))
    return wrist, angle


def behind_hand(*parts, worn=True) -> str:
    """Parts hidden where the screen-left forearm and fist lie: a handle then runs into the closed hand. Not worn
    (a thumbnail), the bag is whole."""
    if not worn:
        return group(parts)
    (wx, wy), angle = _hand_frame()
    key = new_id("hand")
    fist = place(path(smooth_d(girl.FIST, tension=0.8), fill="#000", stroke="#000", width=2), wx, wy, rotate=angle,
                 flip=True)  # fmt: skip
    forearm = path(line_d(girl.LEFT_ARM[1:]), stroke="#000", width=girl.ARM + 4)
    mask = (f'<mask id="{key}" maskUnits="userSpaceOnUse" x="0" y="0" width="320" height="480">'
            f'<rect width="320" height="480" fill="#fff"/>{forearm}{fist}</mask>')  # fmt: skip
    return mask + group(parts, mask=f"url(#{key})")


GRIP = girl.fist_centre(-1)


def handle(x0, y0, x1, y1, top, colour, width=3.4):
    """A handle from (x0, y0) over a peak at height `top` (through the fist) to (x1, y1)."""
    d = f"M{f(x0)} {f(y0)}C{f(x0)} {f(top)} {f(x1)} {f(top)} {f(x1)} {f(y1)}"
    return path(d, stroke=P.OUTLINE, width=width + 2 * line_width()) + path(d, stroke=colour, width=width)


def bag_round_purse(worn=True):
    """A round pink purse with a gold kiss-lock clasp, hanging from a short loop."""
    gx, gy = GRIP
    cx, cy = gx - 2, 304
    body = solid(circle_d(cx, cy, 22), P.PINK, depth=4, gloss=f"M{f(cx - 15)} {f(cy - 4)}q2 -9 9 -12",
                 inner=[path(f"M{f(cx - 22)} {f(cy + 4)}Q{f(cx)} {f(cy + 12)} {f(cx + 22)} {f(cy + 4)}",
                             stroke=P.shade(P.PINK, 0.25), width=1.4)])  # fmt: skip
    frame = path(f"M{f(cx - 16)} {f(cy - 14)}Q{f(cx)} {f(cy - 24)} {f(cx + 16)} {f(cy - 14)}", stroke=P.OUTLINE, width=5.5) + path(
        f"M{f(cx - 16)} {f(cy - 14)}Q{f(cx)} {f(cy - 24)} {f(cx + 16)} {f(cy - 14)}", stroke=P.YELLOW, width=3)
    clasp = solid(circle_d(cx - 3, cy - 22, 3), P.YELLOW, depth=0.8) + solid(circle_d(cx + 3, cy - 22, 3), P.YELLOW, depth=0.8)
    loop = handle(cx - 14, cy - 14, cx + 14, cy - 14, gy - 40, P.YELLOW, 2.4)
    return behind_hand(loop, body, frame, clasp, worn=worn)


def bag_heart(worn=True):
    """A red heart-shaped bag with a stitched edge and a curved handle."""
    gx, gy = GRIP
    cx, cy = gx - 4, 306
    d = heart_d(cx, cy, 22)
    edge = stitches(heart_d(cx, cy + 0.5, 17), P.WHITE, 1.4, "3 3")
    return behind_hand(handle(cx - 14, cy - 14, cx + 14, cy - 14, gy - 36, P.RED),
                       solid(d, P.RED, depth=4, inner=[edge], gloss=f"M{f(cx - 20)} {f(cy - 8)}q3 -8 10 -8"), worn=worn)  # fmt: skip


def bag_basket(worn=True):
    """A woven basket with an arched handle and flowers peeking out."""
    gx, gy = GRIP
    cx, top = gx, 292
    blooms = flower(cx - 12, top - 4, 10, P.PINK, P.YELLOW, line=True) + flower(cx + 8, top - 7, 9, P.WHITE, P.ORANGE, line=True) + flower(
        cx + 20, top - 1, 8, P.YELLOW, P.RED, line=True)
    leaves = solid(f"M{f(cx - 24)} {f(top)}q4 -12 14 -8q-6 6 -14 8z", P.GREEN, depth=1)
    body_d = f"M{f(cx - 28)} {f(top)}H{f(cx + 28)}L{f(cx + 21)} {f(top + 34)}Q{f(cx)} {f(top + 38)} {f(cx - 21)} {f(top + 34)}z"
    weave = [path(f"M{f(cx - 30)} {f(y)}H{f(cx + 30)}", stroke=P.shade(P.TAN, 0.35), width=1.3) for y in (top + 9, top + 18, top + 27)]
    weave += [path(f"M{f(x)} {f(top)}L{f(x * 0.85 + cx * 0.15)} {f(top + 38)}", stroke=P.shade(P.TAN, 0.25), width=1.1)
              for x in _range(cx - 24, cx + 24, 8)]  # fmt: skip
    rim = solid(rect_d(cx - 30, top - 3, 60, 7, 3.5), P.shade(P.TAN, 0.1), depth=1.5)
    return behind_hand(handle(cx - 26, top, cx + 26, top, gy - 52, P.TAN, 4), leaves, blooms,
                       solid(body_d, P.TAN, depth=3, inner=weave), rim, worn=worn)  # fmt: skip


def bag_star(worn=True):
    """A yellow star-shaped bag with glitter and an orange handle."""
    gx, gy = GRIP
    cx, cy = gx - 4, 308
    d = star_d(cx, cy, 28, 0.55)
    glitter = dots(cx - 24, cy - 24, cx + 24, cy + 24, 1.2, 7, P.WHITE, opacity="0.9")
    return behind_hand(handle(cx - 10, cy - 14, cx + 10, cy - 14, gy - 34, P.ORANGE),
                       solid(d, P.YELLOW, depth=4, inner=glitter, gloss=f"M{f(cx - 12)} {f(cy - 6)}l4 -6"), worn=worn)  # fmt: skip


def bag_tote(worn=True):
    """A blue tote bag with a white daisy on it and two straps."""
    gx, gy = GRIP
    cx, top = gx - 4, 288
    d = f"M{f(cx - 24)} {f(top)}H{f(cx + 24)}L{f(cx + 28)} {f(top + 44)}H{f(cx - 28)}z"
    daisy = flower(cx, top + 22, 16, P.WHITE, P.YELLOW, line=True)
    straps = handle(cx - 16, top, cx + 12, top, gy - 46, P.BLUE, 3) + handle(cx - 10, top, cx + 18, top, gy - 42, P.BLUE, 3)
    return behind_hand(straps, solid(d, P.BLUE, depth=3, inner=[path(f"M{f(cx - 24)} {f(top + 6)}H{f(cx + 24)}", stroke=P.WHITE,
                                                                        width=1.4, stroke_dasharray="3 3")]), daisy, worn=worn)  # fmt: skip


def bag_satchel(worn=True):
    """A green satchel with a flap and a buckle, its long strap across the body from the other shoulder."""
    x0, y0 = 72, 262
    strap_d = f"M{f(x0 + 6)} {f(y0 + 2)}L{f(CX + 22)} 152" if worn else f"M{f(x0 + 4)} {f(y0 + 2)}Q{f(x0 + 23)} {f(y0 - 40)} {f(x0 + 42)} {f(y0 + 2)}"
    strap = path(strap_d, stroke=P.OUTLINE, width=6) + path(strap_d, stroke=P.DEEP_GREEN, width=3)
    body = solid(rect_d(x0, y0, 46, 36, 8), P.GREEN, depth=3)
    flap = solid(f"M{f(x0 - 1)} {f(y0)}H{f(x0 + 47)}V{f(y0 + 16)}Q{f(x0 + 23)} {f(y0 + 26)} {f(x0 - 1)} {f(y0 + 16)}z",
                 P.mix(P.GREEN, P.YELLOW, 0.3), depth=2)  # fmt: skip
    buckle = solid(rect_d(x0 + 19, y0 + 16, 9, 9, 2), P.YELLOW, depth=0.8, line=line_width(1.3))
    return behind_hand(strap, body, flap, buckle, worn=worn)


def bag_bucket(worn=True):
    """A purple bucket bag gathered by a drawstring, with a bow and two tassels."""
    gx, gy = GRIP
    cx, top = gx - 3, 290
    d = smooth_d([(cx - 20, top), (cx + 20, top), (cx + 24, top + 24), (cx + 20, top + 42), (cx - 20, top + 42),
                  (cx - 24, top + 24)], tension=0.4)  # fmt: skip
    gathers = [path(f"M{f(cx + x)} {f(top + 2)}q1 6 0 10", stroke=P.shade(P.PURPLE, 0.35), width=1.2) for x in (-14, -7, 0, 7, 14)]
    cord = path(f"M{f(cx - 21)} {f(top + 8)}H{f(cx + 21)}", stroke=P.WHITE, width=2)
    tassels = "".join(solid(f"M{f(cx + s)} {f(top + 8)}l-3 14h6z", P.PINK, depth=0.8, line=line_width(1.2)) for s in (-8, 8))
    return behind_hand(handle(cx - 16, top, cx + 16, top, gy - 40, P.PURPLE, 3),
                       solid(d, P.PURPLE, depth=4, inner=gathers + [cord]), tassels, bow(cx, top + 8, 8, P.PINK), worn=worn)  # fmt: skip


def bag_bunny(worn=True):
    """A white bunny purse with long pink-lined ears, a pink nose and a short handle."""
    gx, gy = GRIP
    cx, cy = gx - 3, 310
    ears = "".join(solid(ellipse_d(cx + s * 10, cy - 28, 6.5, 15), P.WHITE, depth=2,
                         inner=[path(ellipse_d(cx + s * 10, cy - 27, 3, 10), fill=P.PINK, stroke=None)]) for s in (-1, 1))  # fmt: skip
    body = solid(ellipse_d(cx, cy, 23, 20), P.WHITE, depth=3, dark=P.mix(P.PINK, P.WHITE, 0.6))
    face = (path(circle_d(cx - 8, cy - 3, 2.4), fill=P.EYE, stroke=None) + path(circle_d(cx + 8, cy - 3, 2.4), fill=P.EYE, stroke=None)
            + path(f"M{f(cx - 3)} {f(cy + 3)}h6l-3 3z", fill=P.PINK, stroke=P.OUTLINE, width=1)
            + path(ellipse_d(cx - 14, cy + 5, 4, 2.4), fill=P.CHEEK, stroke=None, opacity="0.6")
            + path(ellipse_d(cx + 14, cy + 5, 4, 2.4), fill=P.CHEEK, stroke=None, opacity="0.6"))  # fmt: skip
    return behind_hand(handle(cx - 18, cy - 8, cx + 18, cy - 8, gy - 50, P.PINK, 2.6), ears, body, face, worn=worn)


BAGS = [bag_round_purse, bag_heart, bag_basket, bag_star, bag_tote, bag_satchel, bag_bucket, bag_bunny]


CATEGORIES = {"sz": TOPS, "qk": SKIRTS, "cq": DRESSES, "xz": SHOES, "bb": BAGS}
