"""The fishing game: a little angler in a red boat on a calm sea; the line swings below the boat, the hook is cast at
the fish and the shells on the sea bed, and every catch flies up into the boat. Sixteen kinds of fish, each a shape of
its own; two of the large ones also come glittering, for extra time."""

import math

import kit
from kit import arcade, girl, mini
from kit import palette as P
from kit.preview import Screen, board, game_over_on, result_on
from kit.shapes import item, line_width
from workshop import Area

area = Area()
D = "MiniGames/Fishing/"
SEA_LEVEL = 330
BOAT_W, BOAT_H = 130, 62
SMALL, LARGE = (40, 26), (64, 42)


# --- sea and sky -------------------------------------------------------------------------------------------------------


@area.picture(D + "sea.png", 320, 330)
def sea(c):
    """Under the water from the waves at the top to the sandy bed: light at the top, deeper blue below, weed and coral
    at the sides, rocks and starfish on the sand where the shells lie."""
    w, h = c.w, c.h
    for i in range(11):
        c.add(kit.path(kit.rect_d(0, i * 30, w, 31), fill=P.mix(P.BLUE, P.WHITE, 0.55 - i * 0.035), stroke=None))
    for x in range(-10, 330, 46):
        c.add(kit.path(f"M{x} 40L{x + 30} 40L{x + 70} 260L{x + 50} 260z", fill=P.WHITE, stroke=None, opacity="0.12"))
    c.add(kit.path("M0 0H320V8" + "".join(f"Q{x + 10} {14 if k % 2 else 2} {x + 20} 8" for k, x in
                                          enumerate(range(300, -20, -20))) + "z", fill=P.light(P.BLUE, 0.6), stroke=None))  # fmt: skip
    c.add(kit.path("M0 8" + "".join(f"Q{x + 10} {2 if k % 2 else 14} {x + 20} 8" for k, x in enumerate(range(0, 320, 20))),
                   stroke=P.WHITE, width=3))  # fmt: skip
    # sand with ripples, rocks, starfish
    c.add(kit.path("M0 268Q80 252 160 262T320 256V330H0z", fill=P.mix(P.YELLOW, P.TAN, 0.45), stroke=None))
    for y, x in ((286, 40), (300, 170), (292, 260), (314, 90)):
        c.add(kit.path(f"M{x - 24} {y}q12 -5 24 0t24 0", stroke=P.shade(P.mix(P.YELLOW, P.TAN, 0.45), 0.15), width=2))
    for x, y, r in ((18, 262, 18), (300, 254, 22), (282, 266, 12)):
        c.add(kit.solid(kit.ellipse_d(x, y, r, r * 0.7), P.mix(P.PURPLE, P.STEEL, 0.55), depth=3))
    c.add(kit.solid(kit.star_d(120, 300, 12, 0.45), P.ORANGE, depth=2), kit.solid(kit.star_d(236, 312, 9, 0.45), P.PINK, depth=1.5))
    # weed and coral at the sides
    for x, tall, colour in ((30, 120, P.GREEN), (46, 80, P.DEEP_GREEN), (290, 140, P.GREEN), (306, 90, P.DEEP_GREEN)):
        pts = [(x + 8 * math.sin(k * 1.2), 262 - k * tall / 6) for k in range(7)]
        c.add(kit.path(kit.line_d(pts), stroke=P.OUTLINE, width=9), kit.path(kit.line_d(pts), stroke=colour, width=5.5))
    for x, colour in ((70, P.PINK), (256, P.ORANGE)):
        c.add(kit.solid(f"M{x} 266L{x - 4} 236L{x - 16} 222M{x - 4} 236L{x + 6} 216L{x + 2} 200M{x + 6} 216L{x + 16} 206",
                        colour, depth=0, line=0))  # fmt: skip
        for d in (f"M{x} 266L{x - 4} 236L{x - 16} 222", f"M{x - 4} 236L{x + 6} 216L{x + 2} 200", f"M{x + 6} 216L{x + 16} 206"):
            c.add(kit.path(d, stroke=P.OUTLINE, width=9), kit.path(d, stroke=colour, width=5.5))
    c.add(mini.wash(0, 0, w, h, 0.4))


@area.picture(D + "bg.png", 320, 370)
def sky(c):
    """The sky over the sea: the far shore with a lighthouse and hills just above the water, gulls and clouds higher
    up, and the sun."""
    w, h = c.w, c.h
    for i in range(10):
        c.add(kit.path(kit.rect_d(0, i * 37, w, 38), fill=P.mix(P.BLUE, P.WHITE, 0.3 + i * 0.045), stroke=None))
    c.add(kit.solid(kit.circle_d(258, 210, 24), P.YELLOW, depth=2))
    for x, y, cw, shape in ((60, 120, 90, 1), (220, 60, 110, 3), (120, 250, 70, 2), (290, 280, 60, 4)):
        c.add(mini.soft_cloud(x, y, cw, cw * 0.45, shape, opacity=0.9))
    # the far shore
    c.add(kit.solid("M-10 370V346Q40 318 96 334T200 330Q250 322 330 340V370z", P.mix(P.GREEN, P.WHITE, 0.3), depth=2))
    c.add(kit.solid("M54 336h14l-2 -40h-10z", P.WHITE, depth=1.5, inner=[kit.path("M50 316h22M50 304h22", stroke=P.RED, width=5)]))
    c.add(kit.solid("M52 298h18l-9 -12z", P.RED, depth=1), kit.path(kit.rect_d(57, 290, 8, 6), fill=P.YELLOW, width=1.4))
    c.add(kit.path(kit.rect_d(0, 356, w, 14), fill=P.mix(P.BLUE, P.WHITE, 0.4), stroke=None))
    for x, y in ((140, 170), (160, 160), (190, 200)):
        c.add(kit.path(f"M{x - 7} {y}q3.5 -5 7 0q3.5 -5 7 0", stroke=P.OUTLINE, width=2))
    c.add(mini.wash(0, 0, w, h, 0.4))


# --- the boat ----------------------------------------------------------------------------------------------------------

ROD_TIP = (2, BOAT_H - 0.83 * BOAT_H)


@area.picture(D + "chuan.png", BOAT_W, BOAT_H)
def boat(c):
    """A red rowing boat with a kid in a yellow sun hat holding the rod out over the bow; the rod's tip is the line's
    start, at the upper left."""
    hands = (40, 34)
    # the angler, sitting toward the bow
    kid_x = 58
    c.add(girl.tube([(kid_x - 2, 36), (hands[0] + 6, hands[1] + 2)], 7, P.BLUE, 2))
    c.add(kit.solid(kit.rect_d(kid_x - 10, 24, 22, 22, 8), P.BLUE, depth=2))
    head = (kid_x + 2, 15)
    c.add(kit.solid(kit.circle_d(*head, 9.5), P.SKIN, depth=1.5))
    c.add(kit.path(kit.circle_d(head[0] - 4.5, head[1] + 1, 1.6), fill=P.EYE, stroke=None))
    c.add(kit.path(kit.ellipse_d(head[0] - 2, head[1] + 4.5, 2.4, 1.4), fill=P.CHEEK, stroke=None, opacity="0.7"))
    c.add(kit.path(f"M{head[0] - 7} {head[1] + 5}q2 2 4 0", width=1.3))
    c.add(kit.solid(kit.ellipse_d(head[0], head[1] - 5, 15, 3.5), P.YELLOW, depth=1))
    c.add(kit.solid(f"M{head[0] - 8} {head[1] - 5}Q{head[0] - 7} {head[1] - 15} {head[0]} {head[1] - 15}"
                    f"Q{head[0] + 7} {head[1] - 15} {head[0] + 8} {head[1] - 5}z", P.YELLOW, depth=1.2,
                    inner=[kit.path(f"M{head[0] - 8} {head[1] - 8}h16", stroke=P.RED, width=2.5)]))  # fmt: skip
    # the rod from the hands to the tip, with its reel
    c.add(kit.path(f"M{hands[0] + 8} {hands[1] + 6}L{ROD_TIP[0]} {ROD_TIP[1]}", stroke=P.OUTLINE, width=4.2))
    c.add(kit.path(f"M{hands[0] + 8} {hands[1] + 6}L{ROD_TIP[0]} {ROD_TIP[1]}", stroke=P.TAN, width=2))
    c.add(kit.solid(kit.circle_d(hands[0] + 4, hands[1] + 6, 3.5), STEEL_REEL, depth=1))
    c.add(kit.solid(kit.circle_d(*hands, 3.6), P.SKIN, depth=0.8))
    # the hull: the lowest fifth lies under the water
    hull = kit.smooth_d([(4, 40), (126, 40), (118, 56), (104, 62), (24, 62), (12, 56)], tension=0.3)
    c.add(kit.solid(hull, P.RED, depth=3, gloss="M16 45h28",
                    inner=[kit.path("M0 47H130", stroke=P.WHITE, width=3.5),
                           kit.path(kit.rect_d(0, 58, 130, 6), fill=P.mix(P.RED, P.OUTLINE, 0.3), stroke=None)]))  # fmt: skip
    c.add(kit.solid(kit.rect_d(2, 37, 126, 6, 3), P.TAN, depth=1.5))
    # a bucket for the catch at the stern
    c.add(kit.solid("M94 38l4 -16h20l4 16z", P.BLUE, depth=2), kit.path("M96 22q12 -12 24 0", width=2))


STEEL_REEL = P.mix(P.STEEL, P.PURPLE, 0.3)


@area.picture(D + "xian.png", 2, 2)
def line_piece(c):
    """A dot of the fishing line: the game stretches it into the line, so it is the same all the way down."""
    c.add(kit.path(kit.rect_d(0.35, -1, 1.3, 4), fill=P.OUTLINE, stroke=None))


@area.picture(D + "gou.png", 18, 24)
def hook(c):
    """A steel hook hanging from the eye at its top centre: shank, bend and barb."""
    d = "M9 4V15a5 5 0 0 1 -10 0"
    c.add(kit.path(d, stroke=P.OUTLINE, width=4.2), kit.path(d, stroke=P.STEEL, width=2))
    c.add(kit.path("M-1 15l-1.5 -4.5l3.6 2z", fill=P.STEEL, width=1.4))
    c.add(kit.path(kit.circle_d(9, 3, 2.2), stroke=P.OUTLINE, width=1.6))
    c.add(kit.place(kit.solid(kit.ellipse_d(0, 0, 3.6, 2.4), P.RED, depth=0.6, line=1.4), 9, 8))


@area.picture(D + "pao.png", 16, 16)
def bubble(c):
    d = kit.circle_d(8, 8, 6.5)
    c.add(kit.path(d, fill=P.light(P.BLUE, 0.6), stroke=None, opacity="0.5"), kit.path(d, stroke=P.WHITE, width=1.6))
    c.add(kit.path("M4.5 7q0.5 -2.5 2.8 -3", stroke=P.WHITE, width=1.6))


for name, value, colour in (("j2.png", "+2", P.YELLOW), ("j5.png", "+5", P.ORANGE), ("j10.png", "+10", P.PINK),
                            ("j5s.png", "+5s", P.GREEN)):  # fmt: skip
    area.picture(D + name, 64, 36, arcade.score_word(value, 64, 36, colour))


# --- fish ----------------------------------------------------------------------------------------------------------------


def eye(x, y, r):
    return (kit.path(kit.circle_d(x, y, r * 1.45), fill=P.WHITE, width=line_width(1.4))
            + kit.path(kit.circle_d(x - r * 0.25, y, r), fill=P.EYE, stroke=None)
            + kit.path(kit.circle_d(x - r * 0.55, y - r * 0.4, r * 0.38), fill=P.WHITE, stroke=None))  # fmt: skip


@item
def fish(body="oval", colour=P.ORANGE, fin=P.YELLOW, pattern=None, pattern_colour=P.WHITE, tail="fork", extra=None):
    """A fish facing left in a 100 x 66 box: body 'oval', 'round', 'tall', 'long' or 'flat'; pattern 'bands',
    'stripes', 'spots', 'scales' or None; tail 'fork', 'round' or 'moon'; extra 'sword', 'whiskers', 'lure',
    'spikes', 'fin' (a shark's) or 'spout'."""
    rx, ry, cx = {"oval": (34, 22, -4), "round": (30, 27, -4), "tall": (26, 30, 0), "long": (40, 15, -2),
                  "flat": (38, 18, -2)}[body]  # fmt: skip
    tail_x = cx + rx - 4
    th = ry * 0.9
    tails = {
        "fork": f"M{tail_x} 0L{tail_x + 22} {-th}Q{tail_x + 14} 0 {tail_x + 22} {th}z",
        "round": kit.smooth_d([(tail_x, 0), (tail_x + 16, -th * 0.9), (tail_x + 24, 0), (tail_x + 16, th * 0.9)], tension=0.7),
        "moon": f"M{tail_x} 0Q{tail_x + 14} {-th * 1.2} {tail_x + 26} {-th * 1.3}Q{tail_x + 14} 0 {tail_x + 26} {th * 1.3}"
                f"Q{tail_x + 14} {th * 1.2} {tail_x} 0z",
    }  # fmt: skip
    parts = [kit.solid(tails[tail], fin, depth=2)]
    if extra == "sword":
        parts.append(kit.solid(f"M{cx - rx + 6} -4L{cx - rx - 12} 0L{cx - rx + 6} 4z", P.mix(fin, P.WHITE, 0.3), depth=1))
    top_fin = (f"M{cx - rx * 0.4} {-ry + 4}Q{cx} {-ry - 18} {cx + rx * 0.5} {-ry + 2}z" if extra != "fin"
               else f"M{cx - 6} {-ry + 3}L{cx + 8} {-ry - 20}L{cx + 16} {-ry + 6}z")  # fmt: skip
    parts.append(kit.solid(top_fin, fin if extra != "fin" else colour, depth=1.5))
    if body == "tall":
        parts.append(kit.solid(f"M{cx - 4} {ry - 4}Q{cx + 6} {ry + 20} {cx + 18} {ry - 4}z", fin, depth=1.5))
    if extra == "spikes":
        for k in range(10):
            a = math.radians(-160 + k * 34)
            x0, y0 = cx + rx * math.cos(a), ry * math.sin(a)
            parts.append(kit.path(f"M{x0:.1f} {y0:.1f}l{math.cos(a) * 7:.1f} {math.sin(a) * 7:.1f}", width=line_width(2.6)))
    body_d = kit.ellipse_d(cx, 0, rx, ry)
    if body == "flat":
        body_d = kit.smooth_d([(cx - rx, 2), (cx - rx * 0.6, -ry), (cx + rx * 0.5, -ry * 0.8), (cx + rx, 0),
                               (cx + rx * 0.5, ry * 0.8), (cx - rx * 0.6, ry)], tension=0.75)  # fmt: skip
    inner = [kit.path(kit.ellipse_d(cx - 2, ry * 0.55, rx * 0.8, ry * 0.45), fill=P.light(colour, 0.45), stroke=None)]
    if pattern == "bands":
        inner += [kit.path(f"M{x} {-ry - 4}Q{x + 6} 0 {x} {ry + 4}", stroke=pattern_colour, width=7) for x in (cx - rx * 0.3, cx + rx * 0.4)]
        inner += [kit.path(f"M{x} {-ry - 4}Q{x + 6} 0 {x} {ry + 4}", stroke=P.OUTLINE, width=line_width(1.2), opacity="0.6")
                  for x in (cx - rx * 0.3 - 3.5, cx - rx * 0.3 + 3.5)]  # fmt: skip
    elif pattern == "stripes":
        inner += [kit.path(f"M{cx - rx} {y}H{cx + rx}", stroke=pattern_colour, width=4) for y in (-ry * 0.35, ry * 0.15)]
    elif pattern == "spots":
        inner += [kit.dot(cx + dx * rx, dy * ry, 4, pattern_colour) for dx, dy in ((-0.1, -0.5), (0.35, -0.2), (0.1, 0.3),
                                                                                (0.55, 0.35), (-0.35, 0.1))]  # fmt: skip
    elif pattern == "scales":
        colours = [P.PINK, P.BLUE, P.GREEN, P.YELLOW, P.PURPLE]
        for k, (dx, dy) in enumerate(((-0.1, -0.4), (0.25, -0.45), (0.55, -0.2), (0.05, 0.05), (0.4, 0.15), (0.15, 0.5),
                                      (0.7, 0.25), (-0.3, 0.3))):  # fmt: skip
            x, y = cx + dx * rx, dy * ry
            inner.append(kit.path(f"M{x - 6} {y}a6 6 0 0 0 12 0", fill=colours[k % 5], width=line_width(1.2)))
    parts.append(kit.solid(body_d, colour, depth=4, inner=inner, gloss=f"M{cx - rx * 0.7} {-ry * 0.35}q{rx * 0.2} {-ry * 0.45} {rx * 0.55} {-ry * 0.5}"))
    side_fin = kit.solid(f"M{cx - rx * 0.1} {ry * 0.2}q10 -2 14 10q-10 2 -14 -10z", fin, depth=1)
    parts.append(side_fin)
    ex, ey = cx - rx * 0.62, -ry * 0.2
    parts.append(eye(ex, ey, 3.4 if body != "long" else 3))
    parts.append(kit.path(f"M{cx - rx + 2} {ry * 0.25}q4 3 8 0", width=line_width(1.6)))
    if extra == "whiskers":
        parts.append(kit.path(f"M{cx - rx + 4} {ry * 0.2}q-10 4 -12 14M{cx - rx + 6} {ry * 0.3}q-6 8 -4 18", width=line_width(1.6)))
    if extra == "lure":
        parts.append(kit.path(f"M{ex + 2} {-ry + 2}Q{ex - 10} {-ry - 14} {ex - 18} {-ry - 6}", width=line_width(1.8)))
        parts.append(kit.solid(kit.circle_d(ex - 18, -ry - 4, 5), P.YELLOW, depth=1))
    if extra == "spout":
        for dx in (-6, 0, 6):
            parts.append(kit.path(f"M{cx - 4} {-ry - 2}q{dx} -8 {dx * 2} -14", stroke=P.light(P.BLUE, 0.3), width=line_width(3)))
    return "".join(parts)


KINDS = {
    1: dict(body="oval", colour=P.ORANGE, fin=P.ORANGE, pattern="bands", tail="round"),
    2: dict(body="tall", colour=P.YELLOW, fin=P.ORANGE, tail="fork"),
    3: dict(body="round", colour=P.PINK, fin=P.PURPLE, pattern="spots", pattern_colour=P.WHITE, tail="round"),
    4: dict(body="long", colour=P.BLUE, fin=P.YELLOW, pattern="stripes", pattern_colour=P.light(P.BLUE, 0.6), tail="fork"),
    5: dict(body="round", colour=P.GREEN, fin=P.YELLOW, extra="spikes", tail="round"),
    6: dict(body="tall", colour=P.PURPLE, fin=P.YELLOW, pattern="stripes", pattern_colour=P.YELLOW, tail="moon"),
    7: dict(body="long", colour=P.mix(P.BLUE, P.PURPLE, 0.3), fin=P.BLUE, extra="sword", tail="moon"),
    8: dict(body="round", colour=P.YELLOW, fin=P.ORANGE, pattern="spots", pattern_colour=P.ORANGE, extra="spikes", tail="round"),
    9: dict(body="long", colour=P.mix(P.BLUE, P.STEEL, 0.5), fin=P.mix(P.BLUE, P.STEEL, 0.3), extra="fin", tail="moon"),
    10: dict(body="oval", colour=P.BLUE, fin=P.BLUE, extra="spout", tail="moon"),
    11: dict(body="oval", colour=P.mix(P.YELLOW, P.ORANGE, 0.3), fin=P.ORANGE, pattern="spots", pattern_colour=P.YELLOW, tail="fork"),
    12: dict(body="oval", colour=P.mix(P.BLUE, P.WHITE, 0.3), fin=P.PINK, pattern="scales", tail="fork"),
    13: dict(body="flat", colour=P.PINK, fin=P.RED, pattern="spots", pattern_colour=P.light(P.PINK, 0.5), tail="round"),
    14: dict(body="oval", colour=P.TAN, fin=P.mix(P.TAN, P.OUTLINE, 0.2), extra="whiskers", tail="round"),
    15: dict(body="round", colour=P.mix(P.PURPLE, P.OUTLINE, 0.2), fin=P.PURPLE, extra="lure", tail="fork"),
    16: dict(body="flat", colour=P.mix(P.BLUE, P.STEEL, 0.3), fin=P.BLUE, pattern="bands", pattern_colour=P.mix(P.BLUE, P.OUTLINE, 0.2),
             tail="moon"),
}  # fmt: skip


def fish_picture(kind, glitter=None):
    def draw(c):
        look = KINDS[kind]
        fit = {"tall": 0.66, "round": 0.86}.get(look["body"], 1.0) * (0.86 if look.get("extra") in ("spikes", "spout") else 1)
        lower = 5 if look.get("extra") in ("spout", "lure") or look["body"] == "tall" else 2
        c.add(fish(c.cx - 1, c.cy + lower * c.h / 42, c.w * 0.86 * fit, **look))
        if glitter:
            for k, (x, y) in enumerate(((0.22, 0.22), (0.55, 0.12), (0.8, 0.5), (0.4, 0.78), (0.66, 0.86))):
                r = 5.5 if (k + glitter) % 4 == 0 else 3.5 if (k + glitter) % 2 else 0
                if r:
                    c.add(kit.path(kit.star_d(x * c.w, y * c.h, r, 0.3, 4), fill=P.WHITE, stroke=P.ORANGE, width=1.2))
            shimmer_x = c.w * (0.15 + 0.22 * glitter)
            c.add(kit.clipped(kit.ellipse_d(c.cx - 4, c.cy + 2, 24, 16),
                              kit.path(f"M{shimmer_x} 0l-10 {c.h}h6l10 {-c.h}z", fill=P.WHITE, stroke=None, opacity="0.55")))  # fmt: skip

    return draw


for kind in range(1, 17):
    w, h = SMALL if kind <= 5 else LARGE
    area.picture(f"{D}y{kind}.png", w, h, fish_picture(kind))
for kind in (11, 12):
    for frame in range(1, 5):
        area.picture(f"{D}y{kind}_{frame}.png", *LARGE, fish_picture(kind, glitter=frame - 1 or 4))


# --- shells --------------------------------------------------------------------------------------------------------------


def shell(opening):
    """A scallop lying on the sand: closed, half open, open with its pearl."""

    def draw(c):
        cx, hinge = 20, 30
        colour = P.mix(P.PINK, P.WHITE, 0.2)
        ribs = [kit.path(f"M{cx} {hinge}L{cx + 17 * math.cos(math.radians(a)):.1f} {hinge - 17 * math.sin(math.radians(a)):.1f}",
                         stroke=P.shade(colour, 0.2), width=1.4) for a in range(30, 160, 25)]  # fmt: skip
        lower = f"M{cx - 18} {hinge - 8}Q{cx - 16} {hinge + 2} {cx} {hinge + 2}Q{cx + 16} {hinge + 2} {cx + 18} {hinge - 8}z"
        c.add(kit.solid(lower, P.shade(colour, 0.08), depth=1.5))
        if opening:
            c.add(kit.path(f"M{cx - 16} {hinge - 8}Q{cx} {hinge - 14} {cx + 16} {hinge - 8}Q{cx} {hinge - 2} {cx - 16} {hinge - 8}z",
                           fill=P.mix(P.PINK, P.OUTLINE, 0.35), width=1.4))  # fmt: skip
        if opening == 2:
            c.add(kit.solid(kit.circle_d(cx, hinge - 8, 5.5), P.WHITE, depth=1.2, dark=P.mix(P.PURPLE, P.WHITE, 0.6),
                            gloss=f"M{cx - 3} {hinge - 10}q1 -2 3 -2"))  # fmt: skip
        lift = (0, 9, 20)[opening]
        fan = kit.smooth_d([(cx - 19, hinge - 8), (cx - 14, hinge - 22), (cx, hinge - 27), (cx + 14, hinge - 22),
                            (cx + 19, hinge - 8), (cx, hinge - 4)], tension=0.6)  # fmt: skip
        top = kit.solid(fan, colour, depth=2, inner=ribs, gloss=f"M{cx - 12} {hinge - 16}q4 -6 10 -7")
        squash = 1 - lift / 30
        c.add(kit.group(top, transform=f"translate(0 {hinge - 8}) scale(1 {squash:.2f}) translate(0 {-(hinge - 8)}) "
                                       f"translate(0 {-lift * 0.35:.1f})"))  # fmt: skip
        c.add(kit.solid(kit.rect_d(cx - 4, hinge - 1, 8, 5, 2), P.shade(colour, 0.15), depth=0.8, line=1.4))

    return draw


for number, opening in enumerate((0, 1, 2), start=1):
    area.picture(f"{D}beike{number}.png", 40, 34, shell(opening))


# --- the game put together ---------------------------------------------------------------------------------------------


def turned(s, name, x, y, angle, mirror=False):
    """A picture centred on (x, y), turned clockwise by angle degrees, or mirrored as a fish swimming right."""
    from PIL import Image, ImageOps

    image = s.load(name)
    if mirror:
        image = ImageOps.mirror(image)
    if angle:
        image = image.rotate(-angle, resample=Image.BICUBIC, expand=True)
    s.image.alpha_composite(image, (round(x * 2 - image.width / 2), round((480 - y) * 2 - image.height / 2)))


def water(s, angle=0.0, length=25, catch=None, fish_at=(), shells=(), bubbles=()):
    s.put(D + "sea.png", 160, 0, anchor=(0.5, 0))
    s.put(D + "bg.png", 160, SEA_LEVEL, anchor=(0.5, 0))
    s.put(D + "chuan.png", 160, SEA_LEVEL - 0.2 * BOAT_H, anchor=(0, 0))
    ax, ay = 160 + 2, SEA_LEVEL + 0.63 * BOAT_H
    r = 2 * length
    hx, hy = ax - r * math.sin(math.radians(angle)), ay - r * math.cos(math.radians(angle))
    steps = max(2, int(r))
    for k in range(steps):
        t = k / steps
        s.put(D + "xian.png", ax + (hx - ax) * t, ay + (hy - ay) * t, anchor=(0.5, 1))
    turned(s, D + "gou.png", hx, hy - 12, angle)
    if catch:
        turned(s, catch, hx, hy - 24, angle + 90)
    for name, x, y, mirror in fish_at:
        turned(s, D + name, x, y, 0, mirror)
    for name, x, y in shells:
        s.put(D + name, x, y)
    for x, y, k in bubbles:
        s.put(D + "pao.png", x, y, scale=k)


@area.extra("game")
def game(load):
    start = Screen(load)
    water(start)
    arcade.bar(start, "0", "45")
    start.put("MiniGames/UICommon/daojishi_2.png", 160, 200)
    swing = Screen(load)
    water(swing, angle=40, fish_at=(("y3.png", 60, 200, False), ("y9.png", 240, 120, True), ("y1.png", 150, 90, True),
                                    ("y13.png", 40, 260, False), ("y5.png", 280, 230, False)),
          shells=(("beike3.png", 96, 40),), bubbles=((230, 250, 0.8), (236, 280, 0.5)))  # fmt: skip
    arcade.bar(swing, "4", "41")
    cast = Screen(load)
    water(cast, angle=-30, length=110, fish_at=(("y7.png", 200, 160, False), ("y15.png", 100, 240, True),
                                                 ("y2.png", 60, 110, False), ("y16.png", 250, 60, True),
                                                 ("y11_2.png", 30, 200, True)),
          shells=(("beike1.png", 220, 30), ("beike2.png", 64, 60)))  # fmt: skip
    arcade.bar(cast, "9", "33")
    reel = Screen(load)
    water(reel, angle=-30, length=60, catch=D + "y12_3.png", fish_at=(("y6.png", 90, 180, False), ("y4.png", 230, 250, True),
                                                                      ("y14.png", 60, 90, True), ("y8.png", 250, 110, False),
                                                                      ("y10.png", 140, 60, False)))  # fmt: skip
    reel.put(D + "j5s.png", 220, 240)
    reel.put(D + "j10.png", 160 + 52, SEA_LEVEL + 30)
    arcade.bar(reel, "21", "19")
    over = Screen(load)
    water(over)
    arcade.bar(over, "38", "0")
    game_over_on(over)
    end = Screen(load)
    water(end)
    arcade.bar(end, "38", "0")
    result_on(end, "38", "52")
    return board([("count-down", start), ("swinging", swing), ("cast", cast), ("reeling a bonus fish", reel),
                  ("game over", over), ("result", end)], 0.6)  # fmt: skip


@area.extra("fish")
def all_fish(load):
    """Every fish at twice the size, the glitter frames and the shells."""
    s = Screen(load, 8 * 72, 4 * 50)
    for kind in range(1, 17):
        col, row = (kind - 1) % 8, (kind - 1) // 8
        s.put(f"{D}y{kind}.png", 36 + col * 72, 175 - row * 50)
    for k in range(4):
        s.put(f"{D}y11_{k + 1}.png", 36 + k * 72, 75)
        s.put(f"{D}y12_{k + 1}.png", 36 + (k + 4) * 72, 75)
    for k in range(3):
        s.put(f"{D}beike{k + 1}.png", 36 + k * 72, 22)
    s.put(D + "gou.png", 36 + 3 * 72, 22)
    s.put(D + "pao.png", 36 + 4 * 72, 22)
    return board([("y1..y16, y11_1..4, y12_1..4, shells, hook, bubble", s)], 1.0)
