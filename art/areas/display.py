"""The display scene after each level: the table and the baked pizza with its rating badge for the cutting level,
the twinkling star, the save, mail, share, home, done and draw buttons."""

import math

import kit
from kit import compose, girl, palette as P
from workshop import Area

area = Area()


@area.picture("bj_bj4.png", 320, 480)
def table(c):
    """A table with a tablecloth in the lowest 192 points; clear above, where the girl stands behind it."""
    top = 480 - 192
    cloth = kit.rect_d(-4, top + 10, 328, 200, 0)
    checks = kit.checker_strip(-4, top + 10, 328, 200, P.light(P.RED, 0.15), P.WHITE, 20)
    c.add(kit.solid(kit.rect_d(-4, top, 328, 30, 8), P.TAN, depth=3, gloss=f"M16 {top + 6}h70"))
    c.add(kit.solid(cloth, P.RED, depth=0, inner=[checks]))
    hem = "".join(kit.path(kit.circle_d(x, top + 12, 7), fill=P.WHITE, stroke=P.OUTLINE, width=1.5) for x in range(0, 330, 14))
    c.add(kit.solid(kit.rect_d(-4, top + 6, 328, 12, 3), P.WHITE, depth=1.5), hem)
    c.add(kit.path(f"M-4 {top + 10}H324", stroke=P.OUTLINE, width=2))


PLATE = (95, 55, 92, 42)
PIZZA_Y = 55 + 9.6  # the plate's middle, seen from the badge (which sits 9.6 points higher)


def pizza_base(cx, cy, rx=72, ry=31):
    crust = kit.solid(kit.ellipse_d(cx, cy, rx, ry), P.TAN, depth=4, gloss=f"M{cx - rx + 14} {cy - 6}q8 -16 30 -20")
    sauce = kit.path(kit.ellipse_d(cx, cy - 1, rx - 9, ry - 6), fill=P.shade(P.RED, 0.05), width=1.5)
    cheese = kit.path(kit.smooth_d([(cx - rx + 14, cy), (cx - rx * 0.6, cy - ry + 9), (cx - 10, cy - ry + 6), (cx + rx * 0.5, cy - ry + 8),
                                    (cx + rx - 14, cy - 2), (cx + rx * 0.55, cy + ry - 10), (cx, cy + ry - 8), (cx - rx * 0.55, cy + ry - 10)],
                                   tension=0.8), fill=P.YELLOW, stroke=None)  # fmt: skip
    browned = "".join(kit.path(kit.ellipse_d(cx + dx, cy + dy, 5, 2.5), fill=P.mix(P.YELLOW, P.ORANGE, 0.55), stroke=None)
                      for dx, dy in ((-30, -4), (20, 6), (40, -8), (-8, 10), (4, -14)))  # fmt: skip
    return crust + sauce + cheese + browned


@area.picture("js_mb.png", 190, 110)
def plate(c):
    cx, cy, rx, ry = PLATE
    c.add(kit.shadow(cx, cy + 8, rx - 4, ry - 6, 0.15))
    c.add(kit.solid(kit.ellipse_d(cx, cy, rx, ry), P.WHITE, depth=4, dark=P.mix(P.BLUE, P.WHITE, 0.7)))
    c.add(kit.path(kit.ellipse_d(cx, cy - 2, rx - 10, ry - 6), stroke=P.mix(P.BLUE, P.WHITE, 0.55), width=2.5,
                   stroke_dasharray="8 5"))  # fmt: skip
    c.add(pizza_base(cx, cy - 2))


def pepperoni(x, y, r=7):
    return kit.solid(kit.ellipse_d(x, y, r, r * 0.62), P.RED, depth=1.5, line=1.6, inner=[
        kit.path(kit.circle_d(x - r * 0.3, y - r * 0.1, r * 0.18), fill=P.light(P.RED, 0.45), stroke=None)])  # fmt: skip


def mushroom_bit(x, y):
    return kit.mushroom_slice(x, y, 14)


def olive(x, y):
    return kit.path(kit.ellipse_d(x, y, 4.2, 3) + kit.ellipse_d(x, y, 1.6, 1.1), fill="#4d3b48", fill_rule="evenodd",
                    width=1.2)  # fmt: skip


def basil(x, y, a=0):
    return kit.place(kit.solid("M-6 0Q0 -6 6 0Q0 6 -6 0z", P.GREEN, depth=0.8, line=1.4), x, y, rotate=a)


def badge(grade: int) -> str:
    """Toppings on the baked base, more and finer with each grade, and one, two or three stars above."""
    cx, cy = 95, PIZZA_Y - 2
    parts = []
    if grade >= 1:  # a smiling face of pepperoni
        parts += [pepperoni(cx - 22, cy - 8), pepperoni(cx + 22, cy - 8)]
        parts.append(kit.path(f"M{cx - 20} {cy + 6}Q{cx} {cy + 18} {cx + 20} {cy + 6}", stroke=P.OUTLINE, width=5) + kit.path(
            f"M{cx - 20} {cy + 6}Q{cx} {cy + 18} {cx + 20} {cy + 6}", stroke=P.RED, width=2.6))
    if grade >= 2:
        parts += [mushroom_bit(cx - 46, cy - 2), mushroom_bit(cx + 46, cy - 2), olive(cx - 4, cy - 16), olive(cx + 32, cy + 10),
                  olive(cx - 34, cy + 10)]  # fmt: skip
    if grade >= 3:
        parts += [basil(cx - 8, cy + 2, 30), basil(cx + 10, cy - 2, -20), basil(cx - 50, cy - 14, 10), basil(cx + 52, cy - 12, -30),
                  pepperoni(cx - 58, cy + 6, 5), pepperoni(cx + 58, cy + 6, 5), pepperoni(cx, cy - 22, 5)]  # fmt: skip
    count = grade
    for i in range(count):
        x = cx + (i - (count - 1) / 2) * 30
        y = 14 if count != 3 or i == 1 else 18
        if count == 3 and i == 1:
            y = 12
        parts.append(kit.star(x, y, 26 if not (count == 3 and i == 1) else 30))
    return "".join(parts)


for grade in (1, 2, 3):
    area.picture(f"js_5{grade}.png", 190, 110, lambda c, grade=grade: c.add(badge(grade)))


@area.picture("ui_draw_button_bg.png", 64, 64)
def rosette(c):
    """A white rosette of soft petals (the scene tints it pink and spins it)."""
    petals = []
    for i in range(12):
        a = math.radians(i * 30)
        x, y = 32 + 22 * math.cos(a), 32 + 22 * math.sin(a)
        petals.append(kit.circle_d(x, y, 9.5))
    c.add(kit.path("".join(petals) + kit.circle_d(32, 32, 24), fill=P.WHITE, stroke=None, opacity="0.95"))
    c.add(kit.path(kit.circle_d(32, 32, 27), stroke=P.WHITE, width=1.5, stroke_dasharray="2 4", opacity="0.6"))


@area.picture("ui_gy.png", 32, 32)
def twinkle(c):
    c.add(kit.sparkle_star(16, 16, 15, P.YELLOW))


def symbol_brush(cx, cy, s, colour=P.WHITE):
    """A paintbrush with a dab of paint: the drawing mode."""
    r = s / 2
    body = kit.place(kit.group(
        kit.path("M-3 -22h6v20h-6z", fill=colour),
        kit.path("M-5 -2h10v6h-10z", fill=P.STEEL),
        kit.path("M-5 4h10q0 10 -5 16q-5 -6 -5 -16z", fill=P.PINK)), cx + r * 0.12, cy - r * 0.05, scale=r / 24, rotate=35)
    dab = kit.path(kit.smooth_d([(cx - r * 0.75, cy + r * 0.55), (cx - r * 0.45, cy + r * 0.35), (cx - r * 0.05, cy + r * 0.6),
                                 (cx - r * 0.4, cy + r * 0.8)], tension=0.8), fill=P.YELLOW)  # fmt: skip
    return dab + body


def symbol_photo(cx, cy, s, colour=P.WHITE):
    """A framed picture with a down arrow: save to the album."""
    r = s / 2
    frame = kit.path(kit.rect_d(cx - r * 0.75, cy - r * 0.72, r * 1.5, r * 1.1, r * 0.16), fill=colour)
    hill = kit.path(f"M{cx - r * 0.62} {cy + r * 0.26}L{cx - r * 0.2} {cy - r * 0.2}L{cx + r * 0.1} {cy + r * 0.1}L{cx + r * 0.3} "
                    f"{cy - r * 0.05}L{cx + r * 0.62} {cy + r * 0.26}z", fill=P.GREEN, width=1.2)  # fmt: skip
    sun = kit.path(kit.circle_d(cx + r * 0.35, cy - r * 0.4, r * 0.14), fill=P.YELLOW, width=1.2)
    arrow = kit.arrow_shape(cx + r * 0.45, cy + r * 0.1, cx + r * 0.45, cy + r * 0.85, r * 0.26, P.YELLOW, head=2.2)
    return frame + hill + sun + arrow


def symbol_mail(cx, cy, s, colour=P.WHITE):
    r = s / 2
    body = kit.path(kit.rect_d(cx - r * 0.78, cy - r * 0.52, r * 1.56, r * 1.04, r * 0.14), fill=colour)
    flap = kit.path(f"M{cx - r * 0.74} {cy - r * 0.46}L{cx} {cy + r * 0.1}L{cx + r * 0.74} {cy - r * 0.46}", width=None)
    heart = kit.path(f"M{cx} {cy + r * 0.44}q{-r * 0.28} {-r * 0.2} {-r * 0.13} {-r * 0.33}q{r * 0.09} {-r * 0.07} {r * 0.13} "
                     f"{r * 0.04}q{r * 0.04} {-r * 0.11} {r * 0.13} {-r * 0.04}q{r * 0.15} {r * 0.13} {-r * 0.13} {r * 0.33}z",
                     fill=P.RED, width=1)  # fmt: skip
    return body + flap + heart


def symbol_share(cx, cy, s, colour=P.WHITE):
    r = s / 2
    a, b, d = (cx + r * 0.45, cy - r * 0.45), (cx - r * 0.45, cy), (cx + r * 0.45, cy + r * 0.45)
    lines = kit.path(f"M{a[0]} {a[1]}L{b[0]} {b[1]}L{d[0]} {d[1]}", stroke=P.OUTLINE, width=r * 0.3) + kit.path(
        f"M{a[0]} {a[1]}L{b[0]} {b[1]}L{d[0]} {d[1]}", stroke=colour, width=r * 0.14)
    return lines + "".join(kit.path(kit.circle_d(x, y, r * 0.24), fill=colour) for x, y in (a, b, d))


BUTTONS = [
    ("ui_save", P.ORANGE, symbol_photo),
    ("ui_mail", P.BLUE, symbol_mail),
    ("ui_facebook", P.PURPLE, symbol_share),
    ("ui_home", P.BLUE, "home"),
    ("ui_draw_button", P.PINK, symbol_brush),
]
for stem, colour, symbol in BUTTONS:
    size = 64 if stem == "ui_draw_button" else 56
    for state, pressed in ((1, False), (2, True)):
        name = f"{stem}{state}.png" if stem == "ui_draw_button" else f"{stem}_{state}.png"
        area.picture(name, size, size, lambda c, colour=colour, symbol=symbol, pressed=pressed, size=size: c.add(
            kit.round_button(size / 2, size / 2 - 1, 24, colour, symbol, pressed)))


for state, pressed in ((1, False), (2, True)):
    area.picture(f"ui_done_{state}.png", 120, 56, lambda c, pressed=pressed: c.add(
        kit.pill_button(2, 2, 116, 52, P.GREEN, pressed, symbol="tick")))


@area.extra("assembled")
def assembled(load):
    """After level 1: the dressed girl over the changing room with the buttons; after the cutting level: the table,
    the plate and the top badge."""
    def buttons(scene):
        scene.put("ui_save_1.png", 320 - 28, 480 - 28, pin="lt")
        scene.put("ui_mail_1.png", 320 - 56 - 28, 480 - 28, pin="lt")
        scene.put("ui_draw_button_bg.png", 32, 448, pin="lt")
        scene.put("ui_draw_button1.png", 32, 448, pin="lt")
        scene.put("ui_done_1.png", 160, 28)
        for x, y in ((60, 300), (250, 200), (120, 420), (280, 330), (40, 140)):
            scene.put("ui_gy.png", x, y, pin="lt")
        return scene

    first = compose.Scene(load, "ui_bg_2.jpg")
    for name in girl.LEVEL_ONE:
        x, y, _, _ = girl.PIECES[name]
        first.put(name, x, 480 - y, anchor=(0, 1))
    buttons(first)
    try:
        load("bj_bj2.jpg")
        cutting = compose.Scene(load, "bj_bj2.jpg")
    except OSError:
        cutting = compose.Scene(load, "ui_bg_2.jpg")
    for name, x, y in (("qc_rw.png", 160, 240), ("bj_bj4.png", 160, 240), ("qc_ab.png", 160, 124.8),
                       ("js_mb.png", 160, 139.2), ("js_53.png", 160, 148.8)):
        try:
            load(name)
        except OSError:
            continue
        cutting.put(name, x, y)
    buttons(cutting)
    return compose.sheets(first, cutting)
