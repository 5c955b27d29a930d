"""Level 4, the pizza race: the dining room, the table seen from the player's seat, the friend across it (body,
eyes, chewing mouth and two arms in two poses each), trays, whole pizzas losing their slices, plates, the slices
bitten down, the race bars, the hint hand and the start words. The result board and its buttons are level 3's."""

import math

import kit
from kit import levelui as L, palette as P, rooms as R
from kit.mini import lettering, scaled, tap_hand
from kit.preview import Screen, board
from workshop import Area, new_id

area = Area()

TABLE_W, TABLE_H = 406, 575
BACK = 135  # the table's back edge, from the top of its picture

HAIR = "#6a3b26"
SHIRT = P.GREEN
BAND = P.YELLOW
DOUGH = "#f3cf8e"
CRUST = P.mix(P.TAN, P.ORANGE, 0.25)
CHEESE = P.YELLOW
SAUCE = P.mix(P.RED, P.ORANGE, 0.25)


# --- the room and the table -------------------------------------------------------------------------------------


@area.picture("ui_bg_4.jpg", 320, 480)
def dining_room(c):
    c.add(R.wallpaper(320, 480, P.GREEN, 24, "dot"))
    c.add(R.soft(kit.rect_d(-4, 196, 328, 10, 3), P.TAN, 0.4, 1.5))
    c.add(R.fill(kit.rect_d(0, 206, 320, 274), R.pale(P.TAN, 0.55)))
    for x in range(10, 320, 28):
        c.add(R.line(f"M{x} 206V480", 1.1))
    c.add(R.window(22, 104, 70, 72, P.ORANGE))
    c.add(R.frame_picture(236, 110, 44, 38, "hills", P.BLUE))
    c.add(R.frame_picture(284, 128, 26, 30, "flower", P.PINK))
    # a hanging lamp over the middle of the table
    c.add(R.line("M160 50V86", 1.5), R.soft("M132 104Q132 84 160 84Q188 84 188 104z", P.YELLOW, 0.45))
    c.add(R.fill(kit.ellipse_d(160, 106, 12, 4), R.pale(P.YELLOW, 0.1)))
    c.add(R.shelf(104, 176, 36, [("cup", P.RED)]), R.shelf(180, 176, 36, [("plant", P.BLUE)]))
    c.add(R.wash(320, 480, 0.1))


EDGE = 2  # the back corners' distance from the canvas's sides


@area.picture("cps_zz.png", TABLE_W, TABLE_H)
def table(c):
    # The back edge runs nearly the canvas's whole width: on a short window the table is pinned to the left and
    # shows 360 points of its width, so its far right corner must not come into view.
    top = kit.polygon_d([(EDGE, BACK), (TABLE_W - EDGE, BACK), (TABLE_W + 40, TABLE_H), (-40, TABLE_H)])
    checks = []
    rows = 14
    for j in range(rows):
        y0 = BACK + (TABLE_H - BACK) * (j / rows) ** 1.4
        y1 = BACK + (TABLE_H - BACK) * ((j + 1) / rows) ** 1.4
        for i in range(-12, 13):
            if (i + j) % 2:
                continue

            def x_at(y, k):
                t = (y - BACK) / (TABLE_H - BACK)
                half = (TABLE_W / 2 - EDGE) + t * 62
                return TABLE_W / 2 + k / 12 * half * 1.0

            pts = [(x_at(y0, i), y0), (x_at(y0, i + 1), y0), (x_at(y1, i + 1), y1), (x_at(y1, i), y1)]
            checks.append(kit.path(kit.polygon_d(pts), fill=P.mix(P.RED, P.WHITE, 0.45), stroke=None))
    c.add(kit.path(top, fill=P.mix(P.RED, P.WHITE, 0.8), stroke=None))
    c.add(kit.clipped(top, *checks))
    c.add(kit.path(f"M{EDGE} {BACK}H{TABLE_W - EDGE}", stroke=kit.OUTLINE, width=2))
    c.add(kit.path(f"M{EDGE} {BACK}L-40 {TABLE_H}M{TABLE_W - EDGE} {BACK}L{TABLE_W + 40} {TABLE_H}", stroke=kit.OUTLINE, width=2))
    c.add(kit.path(f"M{EDGE + 2} {BACK + 3}H{TABLE_W - EDGE - 2}", stroke=P.WHITE, width=2.5, opacity="0.7"))


# --- the friend -------------------------------------------------------------------------------------------------

BODY_W, BODY_H = 74, 150
FACE = (37, 58, 29, 29)  # centre and radii in the body picture, y down


def friend_hair_back():
    cx, cy, rx, ry = FACE
    back = kit.smooth_d([(cx, cy - ry - 8), (cx + rx + 8, cy - 14), (cx + rx + 7, cy + 20), (cx + rx - 2, cy + 34),
                         (cx - rx + 2, cy + 34), (cx - rx - 7, cy + 20), (cx - rx - 8, cy - 14)], tension=0.7)  # fmt: skip
    return kit.solid(back, HAIR, depth=3)


def friend_hair_front():
    cx, cy, rx, ry = FACE
    fringe = kit.smooth_d([(cx - rx - 3, cy + 2), (cx - rx + 1, cy - 22), (cx - 12, cy - ry - 7), (cx + 14, cy - ry - 6),
                           (cx + rx + 1, cy - 20), (cx + rx + 3, cy + 2), (cx + rx - 4, cy - 10), (cx + 14, cy - 14),
                           (cx + 4, cy - 9), (cx - 6, cy - 15), (cx - 16, cy - 10), (cx - rx + 4, cy - 12)],
                          tension=0.7)  # fmt: skip
    band = kit.path(f"M{cx - rx - 1} {cy - 16}Q{cx} {cy - ry - 18} {cx + rx + 1} {cy - 16}", stroke=kit.OUTLINE, width=7) + kit.path(
        f"M{cx - rx - 1} {cy - 16}Q{cx} {cy - ry - 18} {cx + rx + 1} {cy - 16}", stroke=BAND, width=3.8)
    bow_x, bow_y = cx + 19, cy - ry - 3
    bow = (kit.solid(f"M{bow_x} {bow_y}l-11 -7l0 14z", P.RED, depth=1) + kit.solid(f"M{bow_x} {bow_y}l11 -7l0 14z", P.RED, depth=1)
           + kit.solid(kit.circle_d(bow_x, bow_y, 3), P.RED, depth=0.6))  # fmt: skip
    return kit.solid(fringe, HAIR, depth=2.5, gloss=kit.line_d([(cx - 18, cy - 24), (cx - 6, cy - 29)])) + band + bow


@area.picture("cps_body.png", BODY_W, BODY_H)
def friend_body(c):
    cx, cy, rx, ry = FACE
    torso = kit.smooth_d([(cx - 14, 88), (cx + 14, 88), (cx + 32, 98), (cx + 36, 120), (cx + 36, 152), (cx - 36, 152),
                          (cx - 36, 120), (cx - 32, 98)], tension=0.5)  # fmt: skip
    c.add(friend_hair_back())
    c.add(kit.solid(kit.rect_d(cx - 7, 80, 14, 14, 4), P.SKIN, depth=1.5))
    c.add(kit.solid(torso, SHIRT, depth=3, inner=[kit.path(kit.circle_d(x, y, 2.4), fill=P.WHITE, stroke=None, opacity="0.7")
                                                  for x in range(10, 70, 12) for y in range(104, 150, 12)]))  # fmt: skip
    c.add(kit.path(f"M{cx - 12} 89q12 11 24 0", fill=P.WHITE, width=1.8))
    for side in (-1, 1):
        c.add(kit.solid(kit.ellipse_d(cx + side * (rx - 1), cy + 4, 5.5, 7.5), P.SKIN, depth=1.5))
    c.add(kit.solid(kit.ellipse_d(cx, cy, rx, ry), P.SKIN, depth=2.5))
    c.add(kit.path(kit.ellipse_d(cx - 19, cy + 12, 5.5, 3.2), fill=P.CHEEK, stroke=None, opacity="0.6"))
    c.add(kit.path(kit.ellipse_d(cx + 19, cy + 12, 5.5, 3.2), fill=P.CHEEK, stroke=None, opacity="0.6"))
    c.add(kit.path(f"M{cx - 2} {cy + 8}q2 1.5 4 0", width=1.4))
    c.add(friend_hair_front())


EYES = (51, 13)
MOUTH = (43, 16)


def eyes(c, open_):
    for x in (12.5, 38.5):
        if open_:
            c.add(kit.path(kit.ellipse_d(x, 6.5, 5.2, 6), fill=P.EYE, stroke=None))
            c.add(kit.path(kit.circle_d(x - 1.6, 4.2, 2), fill=P.WHITE, stroke=None))
            c.add(kit.path(kit.circle_d(x + 1.8, 8.6, 0.9), fill=P.WHITE, stroke=None))
        else:
            c.add(kit.path(f"M{x - 5.5} 6.5q5.5 -6 11 0", stroke=P.EYE, width=2.4))


area.picture("cps_zy_1.png", *EYES, lambda c: eyes(c, True))
area.picture("cps_zy_2.png", *EYES, lambda c: eyes(c, False))


def mouth(c, kind):
    cx = 21.5
    if kind == "smile":
        c.add(kit.path(f"M{cx - 7} 5q7 7 14 0", width=2))
    elif kind == "open":
        d = f"M{cx - 8} 3h16q0 11 -8 11t-8 -11z"
        c.add(kit.path(d, fill=P.ROSE, width=1.8))
        c.add(kit.clipped(d, kit.path(kit.ellipse_d(cx, 13, 5.5, 4), fill=P.mix(P.PINK, P.WHITE, 0.2), stroke=None)))
        c.add(kit.path(f"M{cx - 6} 4h12v2.5h-12z", fill=P.WHITE, stroke=None))
    elif kind == "chew1":  # lips pressed, cheek puffed on the screen-left
        c.add(kit.path(f"M{cx - 8} 8q4 -3 8 0q4 3 8 -1", width=2))
        c.add(puffed_cheek(cx - 15, -1))
    else:  # chew2: a small round open mouth on the other side, cheek puffed on the right
        c.add(kit.path(kit.ellipse_d(cx + 3, 8, 4, 3.5), fill=P.ROSE, width=1.8))
        c.add(puffed_cheek(cx + 15, 1))


def puffed_cheek(x, side):
    """A cheek full of pizza: a rosy round with a curve on its outer side."""
    return kit.path(kit.ellipse_d(x, 8, 5, 5.5), fill=P.CHEEK, stroke=None, opacity="0.55") + kit.path(
        f"M{x + side * 2} 3q{side * 5} 5 0 10", stroke=P.mix(P.SKIN, P.OUTLINE, 0.45), width=1.4)


for n, kind in ((1, "smile"), (2, "open"), (3, "chew1"), (4, "chew2")):
    area.picture(f"cps_zb_{n}.png", *MOUTH, lambda c, kind=kind: mouth(c, kind))


def arm(points, hand, sleeve_len=12):
    """An arm from the shoulder through its joints, in a short green sleeve, with a round hand at its end."""
    d = kit.line_d(points)
    parts = [kit.path(d, stroke=kit.OUTLINE, width=15), kit.path(d, stroke=P.SKIN, width=11)]
    (sx, sy), (ex, ey) = points[0], points[1]
    length = math.hypot(ex - sx, ey - sy)
    tx, ty = sx + (ex - sx) * sleeve_len / length, sy + (ey - sy) * sleeve_len / length
    sleeve = f"M{sx} {sy}L{tx:.1f} {ty:.1f}"
    parts += [kit.path(sleeve, stroke=kit.OUTLINE, width=19), kit.path(sleeve, stroke=SHIRT, width=15)]
    hx, hy = hand
    parts.append(kit.solid(kit.circle_d(hx, hy, 7.5), P.SKIN, depth=1.5))
    parts.append(kit.path(f"M{hx - 3} {hy + 2}q3 2 6 0", width=1.2))
    return "".join(parts)


# Arms in their own pictures' points (y down). The screen-left one's shoulder meets the body's left edge at
# (36.5, 20); the screen-right one's at (55, 4).
area.picture("cps_zs_1.png", 50, 65, lambda c: c.add(arm([(36.5, 20), (18, 46), (36, 56)], (40, 55))))
area.picture("cps_zs_2.png", 50, 65, lambda c: c.add(arm([(36.5, 20), (14, 42), (16, 14)], (17, 10))))
area.picture("cps_ys_1.png", 80, 55, lambda c: c.add(arm([(55, 4), (68, 34), (44, 44)], (38, 44))))
area.picture("cps_ys_2.png", 80, 55, lambda c: c.add(arm([(55, 4), (70, 36), (44, 12)], (40, 9))))


# --- plates, trays, pizzas and slices ---------------------------------------------------------------------------


@area.picture("cps_tp.png", 158, 80)
def tray(c):
    c.add(kit.path(kit.ellipse_d(79, 46, 77, 33), fill=P.shade(P.STEEL, 0.35), stroke=None))
    c.add(kit.solid(kit.ellipse_d(79, 42, 77, 34), P.STEEL, depth=4))
    c.add(kit.path(kit.ellipse_d(79, 41, 66, 28), fill=P.light(P.STEEL, 0.4), stroke=P.shade(P.STEEL, 0.35), width=1.5))
    c.add(kit.path("M20 32Q40 14 80 12", stroke=P.WHITE, width=3, opacity="0.8"))


def pizza_sector_d(cx, cy, rx, ry, a0, a1):
    steps = 8
    pts = [(cx, cy)] + [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
                         cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]  # fmt: skip
    return kit.polygon_d(pts)


SLICE_TOPPINGS = [((0.55, 0.2), P.RED), ((0.7, 0.45), P.GREEN), ((0.4, 0.5), P.mix(P.TAN, P.OUTLINE, 0.3)),
                  ((0.75, 0.1), P.PURPLE)]  # fmt: skip


def whole_pizza(c, gone):
    """A pizza seen across the table with `gone` of its eight slices taken, the nearest ones first."""
    cx, cy, rx, ry = 70, 37, 68, 32
    order = [2, 3, 1, 4, 0, 5, 7, 6]  # sectors (45 degrees each from the right, clockwise) in the order taken
    left = [k for k in range(8) if k not in order[:gone]]
    thick = 5
    for k in left:
        a0, a1 = k * 45, (k + 1) * 45
        edge = pizza_sector_d(cx, cy + thick, rx, ry, a0, a1)
        c.add(kit.path(edge, fill=P.shade(CRUST, 0.25), stroke=kit.OUTLINE, width=2))
    for k in left:
        a0, a1 = k * 45, (k + 1) * 45
        d = pizza_sector_d(cx, cy, rx, ry, a0, a1)
        top = pizza_sector_d(cx, cy, rx - 8, ry - 5, a0, a1)
        inner = [kit.path(top, fill=CHEESE, stroke=None)]
        for (r, t), colour in SLICE_TOPPINGS:
            a = math.radians(a0 + (a1 - a0) * t + 10)
            inner.append(kit.path(kit.ellipse_d(cx + (rx - 8) * r * math.cos(a) * 1.1, cy + (ry - 5) * r * math.sin(a) * 1.1, 5.5, 3.2),
                                  fill=colour, stroke=kit.OUTLINE, width=1))  # fmt: skip
        c.add(kit.solid(d, CRUST, depth=0, inner=inner))
        c.add(kit.path(d, stroke=kit.OUTLINE, width=1.6))


for n in range(1, 9):
    area.picture(f"cps_psz_{n}.png", 140, 72, lambda c, gone=n - 1: whole_pizza(c, gone))


def plate(c, w, h, rim=0.18):
    cx, cy, rx, ry = w / 2, h / 2 - 1, w / 2 - 2, h / 2 - 4
    c.add(kit.path(kit.ellipse_d(cx, cy + 3, rx, ry), fill=P.mix(P.BLUE, P.OUTLINE, 0.3), stroke=None))
    c.add(kit.solid(kit.ellipse_d(cx, cy, rx, ry), P.WHITE, depth=3, dark=P.mix(P.BLUE, P.WHITE, 0.6)))
    c.add(kit.path(kit.ellipse_d(cx, cy + ry * 0.08, rx * (1 - rim), ry * (1 - rim * 1.3)), fill=P.mix(P.BLUE, P.WHITE, 0.9),
                   stroke=P.mix(P.BLUE, P.OUTLINE, 0.25), width=1.4))  # fmt: skip
    c.add(kit.path(kit.ellipse_d(cx, cy, rx * (1 - rim * 0.45), ry * (1 - rim * 0.6)), stroke=P.mix(P.BLUE, P.WHITE, 0.4),
                   width=1.8, stroke_dasharray="6 5"))  # fmt: skip
    c.add(kit.path(f"M{cx - rx * 0.8} {cy - ry * 0.3}Q{cx - rx * 0.5} {cy - ry * 0.9} {cx} {cy - ry * 0.95}", stroke=P.WHITE,
                   width=3, opacity="0.9"))  # fmt: skip


area.picture("cps_pz_1.png", 170, 110, lambda c: plate(c, c.w, c.h))
area.picture("cps_pz_2.png", 94, 34, lambda c: plate(c, c.w, c.h, 0.2))


def slice_shape(w, h, tip_down=True):
    """A slice lying on a plate: the crust across the far side, the tip toward the eater's mouth."""
    if tip_down:
        crust = kit.smooth_d([(6, 14), (w / 2, 4), (w - 6, 14), (w - 8, 24), (w / 2, 16), (8, 24)], tension=0.6)
        body = f"M8 18Q{w / 2} 8 {w - 8} 18L{w / 2 + 3} {h - 5}Q{w / 2} {h - 2} {w / 2 - 3} {h - 5}z"
    else:
        crust = kit.smooth_d([(4, h - 10), (w / 2, h - 3), (w - 4, h - 10), (w - 5, h - 15), (w / 2, h - 9), (5, h - 15)],
                             tension=0.6)  # fmt: skip
        body = f"M5 {h - 12}Q{w / 2} {h - 5} {w - 5} {h - 12}L{w / 2 + 2} 3Q{w / 2} 1 {w / 2 - 2} 3z"
    return body, crust


def bitten_slice(c, w, h, bites, tip_down=True, step=None):
    """A slice with `bites` bites taken from its tip: each a row of round tooth marks, with the dough showing."""
    body, crust = slice_shape(w, h, tip_down)
    s = w / 94
    toppings = ((0.42, 0.36, P.RED), (0.6, 0.5, P.GREEN), (0.46, 0.62, P.RED), (0.56, 0.3, P.PURPLE), (0.5, 0.78, P.GREEN))
    if not tip_down:
        toppings = tuple((x, 1 - y, colour) for x, y, colour in toppings)
    inner = [kit.path(kit.ellipse_d(w * x, h * y, 6 * s, 4 * s), fill=colour, stroke=kit.OUTLINE, width=1) for x, y, colour in toppings]
    drawing = [kit.solid(body, CHEESE, depth=3 * s, dark=P.shade(CHEESE, 0.15), inner=inner,
                         gloss=f"M{w * 0.3} {h * 0.28 if tip_down else h * 0.72}l{4 * s} {6 * s if tip_down else -6 * s}"),
               kit.solid(crust, CRUST, depth=2 * s)]  # fmt: skip
    if not bites:
        c.add(*drawing)
        return
    circles = []
    step = step or (h - 24) / 4.6
    for b in range(bites):
        y = (h - 6 - b * step) if tip_down else (6 + b * step)
        for k in (-1, 0, 1):
            circles.append(kit.circle_d(w / 2 + k * 11 * s, y + (3 * s if k else 0) * (1 if tip_down else -1), 10.5 * s))
    key = new_id("bite")
    holes = "".join(f'<path d="{d}" fill="#000"/>' for d in circles)
    mask = (f'<mask id="{key}" maskUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
            f'<rect width="{w}" height="{h}" fill="#fff"/>{holes}</mask>')  # fmt: skip
    edge = kit.clipped(body, *[kit.path(d, stroke=DOUGH, width=10 * s) for d in circles],
                       *[kit.path(d, stroke=kit.OUTLINE, width=4) for d in circles])  # fmt: skip
    c.add(mask, kit.group(drawing + [edge], mask=f"url(#{key})"))


for n in range(1, 6):
    area.picture(f"cps_ps_{n}.png", 94, 90, lambda c, bites=n - 1: bitten_slice(c, 94, 90, bites))
for n, bites in ((7, 0), (8, 1), (9, 2)):
    area.picture(f"cps_ps_{n}.png", 52, 24, lambda c, bites=bites: bitten_slice(c, 52, 24, bites, False, 5.5))


# --- hints, bars, words ----------------------------------------------------------------------------------------


@area.picture("signal.png", 64, 64)
def signal(c):
    # the tapping hand turned so that its finger points up and left, its tip at the picture's corner
    c.add(tap_hand(34, 35, 66, rotate=-40))


area.picture("ui_jdt_1.png", 120, 40, lambda c: c.add(L.bar_rim(c.w, c.h, P.PINK)))
area.picture("ui_jdt_2.png", 120, 40, lambda c: c.add(kit.group(L.bar_fill(c.w, 27, P.ORANGE), transform="translate(0 6.5)")))
area.picture("ui_jdt_3.png", 120, 40, lambda c: c.add(kit.group(L.bar_fill(c.w, 27, P.GREEN), transform="translate(0 6.5)")))
area.picture("ui_jdt_5.png", 120, 40, lambda c: c.add(kit.group(L.bar_trough(c.w, 28), transform="translate(0 6)")))


@area.picture("ui_jd_rw_1.png", 44, 40)
def friend_icon(c):
    k = 34 / 92
    cx, cy = FACE[0], FACE[1] - 4

    def head():
        return (friend_hair_back() + kit.solid(kit.ellipse_d(FACE[0], FACE[1], FACE[2], FACE[3]), P.SKIN, depth=2.5)
                + kit.group(eyes_svg(), transform=f"translate({11.5} {51.5})")
                + kit.group(mouth_svg(), transform=f"translate({15.5} {64.5})")
                + kit.path(kit.ellipse_d(FACE[0] - 19, FACE[1] + 12, 5.5, 3.2), fill=P.CHEEK, stroke=None, opacity="0.6")
                + kit.path(kit.ellipse_d(FACE[0] + 19, FACE[1] + 12, 5.5, 3.2), fill=P.CHEEK, stroke=None, opacity="0.6")
                + friend_hair_front())  # fmt: skip

    c.add(scaled(head, c.cx - cx * k * 1.25, c.cy + 1 - cy * k * 1.25, k * 1.25))


def eyes_svg():
    from workshop.canvas import Canvas

    canvas = Canvas(*EYES)
    eyes(canvas, True)
    return "".join(canvas.parts)


def mouth_svg():
    from workshop.canvas import Canvas

    canvas = Canvas(*MOUTH)
    mouth(canvas, "open")
    return "".join(canvas.parts)


area.picture("ready.png", 150, 60, lambda c: c.add(lettering("Ready?", 3, 3, c.w - 6, c.h - 6, P.YELLOW)))
area.picture("go.png", 120, 70, lambda c: c.add(lettering("Go!", 3, 3, c.w - 6, c.h - 6, P.GREEN)))
area.picture("ui_tsb_wz_3.png", 220, 80, lambda c: c.add(L.message("You win!", c.w, c.h, P.YELLOW, L.star_deco)))
area.picture("ui_tsb_wz_4.png", 220, 80, lambda c: c.add(L.message("So close!", c.w, c.h, P.BLUE, L.drop_deco)))


# --- previews ---------------------------------------------------------------------------------------------------


def mirrored(load):
    """load, where "name|mirror" gives the picture turned over left to right (an x scale of -1)."""

    def get(name):
        if name.endswith("|mirror"):
            from PIL import Image

            return load(name[: -len("|mirror")]).transpose(Image.FLIP_LEFT_RIGHT)
        return load(name)

    return get


def race(load, phase, player=0, friend=0, bites=0, friend_bites=0):
    s = Screen(mirrored(load))
    s.put("ui_bg_4.jpg", 160, 240)
    t = s.put("cps_zz.png", -43, 397.5, anchor=(0, 1))
    body = s.put("cps_body.png", 166, 565, anchor=(0, 1), parent=t)
    eating = phase == "chewing"
    # the body sits behind the table: draw the table again over it
    s.put("cps_zz.png", -43, 397.5, anchor=(0, 1))
    s.put("cps_zy_2.png" if eating else "cps_zy_1.png", 11.5, 98.5, anchor=(0, 1), parent=body)
    s.put("cps_zb_3.png" if eating else "cps_zb_1.png", 15.5, 85.5, anchor=(0, 1), parent=body)
    s.put("cps_zs_2.png" if eating else "cps_zs_1.png", 166 - 34.5, 565 - 150 + 75, anchor=(0, 1), parent=t)
    s.put("cps_ys_2.png" if eating else "cps_ys_1.png", 166 + 15.5, 565 - 150 + 57.5, anchor=(0, 1), parent=t)
    s.put("cps_tp.png", 204, 396, anchor=(0, 1), parent=t)
    if player < 8:
        s.put(f"cps_psz_{player + 1}.png", 213, 396, anchor=(0, 1), parent=t)
    s.put("cps_tp.png|mirror", 204, 396, anchor=(1, 1), parent=t)  # x scale -1 about its top-left corner
    if friend < 8:
        s.put(f"cps_psz_{friend + 1}.png|mirror", 195, 396, anchor=(1, 1), parent=t)
    s.put("cps_pz_1.png", 118, 320, anchor=(0, 1), parent=t)
    s.put("cps_pz_2.png", 156, 430, anchor=(0, 1), parent=t)
    s.put(f"cps_ps_{7 + friend_bites}.png", 177, 422, anchor=(0, 1), parent=t)
    if phase in ("practice", "chewing", "tap"):
        s.put(f"cps_ps_{bites + 1}.png", 156, 310, anchor=(0, 1), parent=t)
    s.put("ui_ad.png", 0, 480, anchor=(0, 1))
    strip = s.put("ui_jdd.png", 0, 430, anchor=(0, 1))
    del strip
    for x, fill, share in ((0, "ui_jdt_2.png", friend / 8), (0.96 * 120 + 44, "ui_jdt_3.png", player / 8)):
        s.put("ui_jdt_5.png", x, 430, anchor=(0, 1))
        image = load(fill)
        if share:
            s.image.alpha_composite(image.crop((0, 0, round(image.width * share), image.height)), (round(x * 2), 100))
        s.put("ui_jdt_1.png", x, 430, anchor=(0, 1))
    s.put("ui_jd_rw_1.png", 115.2, 410, anchor=(0, 0.5))
    s.put("ui_jd_rw_2.png", 0.96 * 120 + 44 + 115.2, 430, anchor=(0, 1))
    if phase == "practice":
        s.put("signal.png", 170 + 70 - 43, 146.5 + 36 + 64, anchor=(0, 1))
    if phase == "tap":
        s.put("signal.png", 113, 87.5 + 18 + 64, anchor=(0, 1))
    if phase == "go":
        s.put("go.png", 160, 240, scale=1.6)
    if phase.startswith("result"):
        s.dim(120)
        b = s.put("ui_tsb.png", 160, 240)
        won = phase == "result won"
        s.put("ui_tsb_wz_3.png" if won else "ui_tsb_wz_4.png", 130, 240 - 0.7 * 80, parent=b)
        if won:
            s.put("ui_tsb_done_1.png", 130, 48, parent=b)
        else:
            s.put("ui_tsb_retry_1.png", 130 - 55, 48, parent=b)
            s.put("ui_tsb_home_1.png", 130 + 55, 48, parent=b)
    return s


@area.extra("screens")
def screens(load):
    """The race on the 320 x 480 design."""
    panels = [("practice: drag a slice", race(load, "practice", 1)),
              ("go!", race(load, "go")),
              ("tap to eat", race(load, "tap", 3, 2, 2, 1)),
              ("the friend chews", race(load, "chewing", 5, 4, 3, 2)),
              ("won", race(load, "result won", 8, 7)),
              ("lost", race(load, "result lost", 6, 8))]  # fmt: skip
    return board(panels, 0.6)


@area.extra("friend")
def friend(load):
    """The friend at three times her size in each pose, and her frames of eating in order."""
    from PIL import Image

    frames = [("cps_zy_1.png", "cps_zb_1.png", "cps_zs_1.png", "cps_ys_1.png"),
              ("cps_zy_2.png", "cps_zb_2.png", "cps_zs_2.png", "cps_ys_2.png"),
              ("cps_zy_2.png", "cps_zb_3.png", "cps_zs_2.png", "cps_ys_2.png"),
              ("cps_zy_1.png", "cps_zb_4.png", "cps_zs_1.png", "cps_ys_2.png")]  # fmt: skip
    panels = []
    for eye, mouth_, left, right in frames:
        s = Screen(load, 180, 180, ground=(255, 236, 207, 255))
        body = s.put("cps_body.png", 50, 175, anchor=(0, 1))
        s.put(eye, 11.5, 98.5, anchor=(0, 1), parent=body)
        s.put(mouth_, 15.5, 85.5, anchor=(0, 1), parent=body)
        s.put(left, -34.5, 75, anchor=(0, 1), parent=body)
        s.put(right, 15.5, 57.5, anchor=(0, 1), parent=body)
        s.image = s.image.resize((s.image.width * 2, s.image.height * 2), Image.LANCZOS)
        panels.append((f"{mouth_[:-4]}", s))
    return board(panels)
