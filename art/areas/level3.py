"""Level 3, cutting vegetables: the kitchen, the table with its board and pizza base, the cook, the progress bar
and clock, ten vegetables whole and in halves, quarters and eighths, juice, the cut flash and the blade's sparkles,
score pop-ups, the start and end words, the pause and result pop-ups (the result board serves level 4 too) and the
badges of raw pizza with toppings that rate the score."""

import math

import kit
from kit import girl, levelui as L, palette as P, rooms as R, veg as V
from kit.mini import lettering, scaled
from kit.preview import Screen, board
from workshop import Area

area = Area()

# Whole vegetables: the canvas is the hit box. Large enough that a child's swipe through a pair of flying pieces
# cuts both.
SIZE = 112
MID = SIZE // 2
HALF, QUARTER, EIGHTH = (MID, SIZE), (MID, MID), (MID // 2, MID)
T = 192  # the table's height


# --- the kitchen, the table, the cook ---------------------------------------------------------------------------


@area.picture("bj_bj2.jpg", 320, 480)
def kitchen_wall(c):
    c.add(R.wallpaper(320, 480, P.YELLOW, 24, "dot"))
    c.add(R.tiles(0, 250, 320, 230, P.GREEN, 20))
    c.add(R.soft(kit.rect_d(-4, 244, 328, 8, 3), P.TAN, 0.4, 1.5))
    c.add(R.window(196, 110, 92, 96, P.PINK))
    c.add(R.shelf(22, 150, 120, [("jar", P.RED), ("jar", P.YELLOW), ("pot", P.BLUE), ("bottle", P.GREEN)]))
    c.add(R.shelf(30, 230, 100, [("cup", P.PINK), ("book", P.ORANGE), ("plant", P.PURPLE)]))
    c.add(R.hanging_utensils(120, 300, 4))
    c.add(R.soft(kit.circle_d(70, 88, 22), P.WHITE, 0.2), R.line("M70 88V74M70 88L80 92", 2))
    c.add(R.soft(kit.circle_d(70, 88, 25), P.ORANGE, 0.55, 1, line=0), R.fill(kit.circle_d(70, 88, 20), R.pale(P.WHITE, 0.05)))
    c.add(R.line("M70 88V74M70 88L80 92", 2.2))
    c.add(R.frame_picture(244, 262, 44, 40, "pizza", P.RED))
    c.add(R.counter(-6, 404, 332, 80, P.BLUE, P.TAN, 4))
    c.add(R.wash(320, 480, 0.12))


@area.picture("bj_bj3.png", 320, T)
def table(c):
    cloth = kit.checker_strip(0, 0, 320, 150, P.mix(P.RED, P.WHITE, 0.72), P.mix(P.RED, P.WHITE, 0.5), 20)
    c.add(kit.path(kit.rect_d(0, 0, 320, T), fill=P.mix(P.TAN, P.OUTLINE, 0.15), stroke=None))
    c.add(cloth)
    c.add(kit.path("M0 0H320", stroke=P.mix(P.RED, P.OUTLINE, 0.3), width=2))
    hem = "M-2 146H322V166" + "".join(f"Q{x - 10} 178 {x - 20} 166" for x in range(322, -20, -20)) + "z"
    c.add(kit.solid(hem, P.mix(P.RED, P.WHITE, 0.25), depth=3,
                    inner=[kit.path(f"M0 {y}H320", stroke=P.WHITE, width=2, stroke_dasharray="6 5") for y in (154,)]))  # fmt: skip
    c.add(kit.path("M0 180H320V192H0z", fill=P.mix(P.TAN, P.OUTLINE, 0.35), stroke=None))


@area.picture("qc_rw.png", 320, 480)
def cook(c):
    """The girl in apron and chef's hat standing behind the table: her hips go under its edge."""
    k = 1.25
    c.add(scaled(lambda: girl.figure(dressed=True, tools=False), 160 - 160 * k, 62 - 47 * k, k))


@area.picture("qc_ab.png", 260, 130)
def chopping_board(c):
    wood = P.light(P.TAN, 0.2)
    body = kit.smooth_d([(10, 14), (200, 8), (224, 14), (236, 40), (256, 50), (256, 80), (236, 90), (224, 116), (200, 122),
                         (10, 118), (4, 66)], tension=0.35)  # fmt: skip
    hole = kit.ellipse_d(244, 65, 6, 10)
    grain = [kit.path(f"M{x} {y}q40 -4 80 0", stroke=P.shade(P.TAN, 0.18), width=1.6) for x, y in
             ((24, 32), (110, 46), (40, 70), (130, 92), (30, 104), (150, 24))]  # fmt: skip
    c.add(kit.path(body, fill=P.shade(P.TAN, 0.35), stroke=None, transform="translate(0 6)"))
    c.add(kit.solid(body, wood, depth=4, inner=grain, gloss="M18 22Q80 14 150 16"))
    c.add(kit.path(hole, fill=P.shade(P.TAN, 0.45), stroke=kit.OUTLINE, width=2))
    c.add(kit.path("M4 70Q4 118 12 124H200Q226 124 236 98", stroke=kit.OUTLINE, width=2, transform="translate(0 2)"))


DOUGH = "#f6dfae"
SAUCE = P.mix(P.RED, P.ORANGE, 0.2)


def pizza_base(c, toppings=0):
    cx, cy, rx, ry = 95, 53, 90, 49
    c.add(kit.path(kit.ellipse_d(cx + 2, cy + 5, rx, ry), fill=P.shade(P.TAN, 0.3), stroke=None, opacity="0.5"))
    c.add(kit.solid(kit.ellipse_d(cx, cy, rx, ry), DOUGH, depth=4, dark=P.mix(DOUGH, P.TAN, 0.6),
                    gloss=kit.shine(cx, cy, rx, ry, 200, 240)))  # fmt: skip
    sauce = kit.smooth_d([(cx + (rx - 14) * math.cos(math.radians(a)) + (3 if i % 2 else -2),
                           cy + (ry - 10) * math.sin(math.radians(a)) + (2 if i % 3 else -1)) for i, a in enumerate(range(0, 360, 24))])  # fmt: skip
    cheese = []
    if toppings >= 2:
        for i in range(26 if toppings == 2 else 40):
            a = math.radians(i * 137.5)
            r = math.sqrt((i + 0.5) / (26 if toppings == 2 else 40))
            x, y = cx + (rx - 22) * r * math.cos(a), cy + (ry - 14) * r * math.sin(a)
            cheese.append(kit.place(kit.path(kit.rect_d(-6, -1.6, 12, 3.2, 1.6), fill=P.YELLOW, stroke=P.shade(P.YELLOW, 0.35),
                                             width=0.8), x, y, rotate=(i * 47) % 180))  # fmt: skip
    c.add(kit.solid(sauce, SAUCE, depth=0, inner=cheese))
    c.add(kit.path(sauce, stroke=P.shade(SAUCE, 0.3), width=1.4))
    if toppings:
        spots = TOPPING_SPOTS[: (7, 13, 19)[toppings - 1]]
        for i, (x, y) in enumerate(spots):
            draw = TOPPINGS[i % len(TOPPINGS)]
            c.add(draw(cx + x * (rx - 26), cy + y * (ry - 16), 22))
    if toppings == 3:
        for x, y in ((-0.35, -0.2), (0.4, 0.3), (0.1, -0.55)):
            c.add(kit.path(kit.star_d(cx + x * rx, cy + y * ry, 7, 0.4, 4), fill=P.WHITE, stroke=None, opacity="0.9"))


TOPPING_SPOTS = [(-0.55, -0.2), (0.1, -0.55), (0.6, -0.05), (-0.1, 0.5), (0.45, 0.55), (-0.6, 0.45), (0.0, 0.0),
                 (-0.3, -0.65), (0.55, -0.6), (0.85, 0.3), (-0.85, 0.1), (0.25, 0.25), (-0.35, 0.15),
                 (0.3, -0.25), (-0.2, 0.8), (0.7, 0.78), (-0.75, -0.5), (0.95, -0.3), (-0.55, 0.8)]  # fmt: skip


@kit.item
def carrot_coin():
    return kit.solid(kit.circle_d(0, 0, 34), P.ORANGE, depth=4, inner=[kit.path(kit.circle_d(0, 0, 16), fill=P.light(P.ORANGE, 0.45),
                                                                                 stroke=None)])  # fmt: skip


@kit.item
def broccoli_bit():
    return kit.solid(kit.rect_d(-8, 0, 16, 30, 6), P.light(P.GREEN, 0.4), depth=2) + "".join(
        kit.solid(kit.circle_d(x, y, 16), P.GREEN, depth=3) for x, y in ((-14, -6), (14, -6), (0, -18)))


@kit.item
def corn_bits():
    return "".join(kit.solid(kit.ellipse_d(x, y, 12, 14), P.YELLOW, depth=2) for x, y in ((-16, 6), (14, 10), (0, -14)))


TOPPINGS = [kit.tomato_slice, lambda x, y, s: kit.pepper_ring(x, y, s, P.GREEN), kit.mushroom_slice, carrot_coin,
            lambda x, y, s: kit.pepper_ring(x, y, s * 0.9, P.PURPLE), broccoli_bit, corn_bits,
            lambda x, y, s: kit.pepper_ring(x, y, s, P.RED)]  # fmt: skip

area.picture("qc_mb.png", 190, 110, lambda c: pizza_base(c))
for grade in (1, 2, 3):
    area.picture(f"qc_bs_5{grade}.png", 190, 110, lambda c, grade=grade: pizza_base(c, grade))


# --- progress bar, clock, head icon -------------------------------------------------------------------------------


area.picture("ui_jdd.png", 320, 40, lambda c: c.add(L.strip(c.w, c.h)))
area.picture("ui_jdt_6.png", 240, 40, lambda c: c.add(L.bar_rim(c.w, c.h, P.ORANGE)))
area.picture("ui_jdt_7.png", 240, 30, lambda c: c.add(L.bar_fill(c.w, c.h, P.GREEN)))
area.picture("ui_jdt_9.png", 240, 32, lambda c: c.add(L.bar_trough(c.w, c.h)))
area.picture("ui_jd_rw_2.png", 44, 40, lambda c: c.add(L.girl_head(c.cx, c.cy + 1, 34)))
area.picture("qc_sz_sj.png", 36, 36, lambda c: c.add(L.alarm_clock(c.cx, c.cy + 2, 13, P.RED, (0, 60))))

NORMAL, WARNING = P.WHITE, P.RED
_digit_size = kit.glyph_size("0123456789", 20, 28)
for d in range(10):
    area.picture(f"qc_sz_{d}.png", 20, 28, lambda c, d=d: c.add(kit.glyph(str(d), 20, 28, NORMAL, _digit_size)))
    area.picture(f"qc_sz_{d}{d}.png", 20, 28, lambda c, d=d: c.add(kit.glyph(str(d), 20, 28, WARNING, _digit_size)))
area.picture("qc_sz_mh1.png", 10, 28, lambda c: c.add(kit.glyph(":", 10, 28, NORMAL, _digit_size)))
area.picture("qc_sz_mh.png", 10, 28, lambda c: c.add(kit.glyph(":", 10, 28, WARNING, _digit_size)))


# --- words and score pop-ups ------------------------------------------------------------------------------------


area.picture("qc_rd.png", 200, 80, lambda c: c.add(lettering("Ready?", 4, 4, c.w - 8, c.h - 8, P.YELLOW)))
area.picture("qc_go.png", 150, 90, lambda c: c.add(lettering("Go!", 4, 4, c.w - 8, c.h - 8, P.GREEN)))


@area.picture("qc_tm.png", 240, 90)
def time_up(c):
    c.add(L.alarm_clock(34, 48, 24, P.RED, (0, 0)))
    c.add(lettering("Time up!", 66, 10, 170, 70, P.ORANGE))


_ten = kit.glyph_size("+10", 20, 26)
_hundred = kit.glyph_size("+10", 28, 36)
for ch, name in (("+", "qc_jf_jfjh"), ("1", "qc_jf_1h"), ("0", "qc_jf_0h")):
    area.picture(f"{name}.png", 20, 26, lambda c, ch=ch: c.add(kit.glyph(ch, 20, 26, P.YELLOW, _ten)))
for ch, name in (("+", "qc_jf_jfj"), ("1", "qc_jf_1"), ("0", "qc_jf_0")):
    area.picture(f"{name}.png", 28, 36, lambda c, ch=ch: c.add(kit.glyph(ch, 28, 36, P.ORANGE, _hundred, outline=P.OUTLINE)))


# --- vegetables, pieces, juice, flash, sparkles -----------------------------------------------------------------


for kind in V.VEGETABLES:
    area.picture(f"qc_qc_dk_{kind}.png", SIZE, SIZE, lambda c, kind=kind: c.add(V.whole(MID, MID, SIZE, kind)))


def _u(x):
    """Canvas x (or y) of the whole vegetable's picture to the kit's 100-unit box."""
    return (x - MID) / SIZE * 100


def _piece(c, kind, generation, which):
    """Piece `which` (1 left, 2 right) of a generation: a window onto the vegetable cut open, its newest cut face on
    the canvas edge toward the other piece. Quarters and eighths come from the upper or lower half (per vegetable)."""
    v = V.VEGETABLES[kind]
    w, h = (HALF, QUARTER, EIGHTH)[generation - 1]
    margin = 1.5
    left, right, top, bottom = -60.0, 60.0, -60.0, 60.0  # the box kept, in the kit's units; open sides reach out
    cuts = [("x", 0.0)]
    if which == 1:
        right = 0.0
        ox = MID - w + margin
        if generation == 3:
            left = _u(ox + margin)
    else:
        left = 0.0
        ox = MID - margin
        if generation == 3:
            right = _u(ox + w - margin)
    if generation == 3:
        cuts.append(("x", left if which == 1 else right))
    oy = 0.0
    if generation > 1:
        cuts.append(("y", 0.0))
        if v.rows[which - 1] == "top":
            bottom, oy = 0.0, MID - h + margin
        else:
            top, oy = 0.0, MID - margin
    c.view(ox, oy).add(V.piece(MID, MID, SIZE, kind, (left, top, right, bottom), cuts))


for kind in V.VEGETABLES:
    for generation, (w, h) in enumerate((HALF, QUARTER, EIGHTH), start=1):
        for which in (1, 2):
            area.picture(f"qc_qc_ct_{kind}_{generation}_{which}.png", w, h,
                         lambda c, kind=kind, g=generation, which=which: _piece(c, kind, g, which))

JUICE = {7: P.RED, 9: P.mix(P.GREEN, P.YELLOW, 0.2), 10: P.PURPLE}
for colour_number, colour in JUICE.items():
    for shape in (1, 2, 3):
        area.picture(f"qc_jz_{colour_number}_{shape}.png", 90, 90,
                     lambda c, colour=colour, shape=shape: c.add(V.splash(45, 45, 88, colour, shape)))


def slash(c, width, glow):
    """A bright diagonal streak: the flash a cut leaves."""
    from workshop import new_id

    key = new_id("blur")
    x0, y0, x1, y1 = 10, 88, 90, 12
    d = f"M{x0} {y0}Q50 {50 + width} {x1} {y1}Q50 {50 - width * 0.4} {x0} {y0}z"
    c.add(f'<filter id="{key}" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="{glow}"/></filter>')
    c.add(kit.path(d, fill=P.YELLOW, stroke=P.ORANGE, width=3, filter=f"url(#{key})", opacity="0.85"))
    c.add(kit.path(d, fill=P.WHITE, stroke=P.light(P.YELLOW, 0.3), width=1.5))
    if width > 8:
        for x, y, r in ((28, 40, 7), (70, 66, 6), (78, 30, 4)):
            c.add(kit.path(kit.star_d(x, y, r, 0.35, 4), fill=P.WHITE, stroke=P.YELLOW, width=1.2))


area.sheet("edge.plist", [area.frame("edge01.png", 100, 100, lambda c: slash(c, 16, 3)),
                          area.frame("edge02.png", 100, 100, lambda c: slash(c, 4, 1.5))])  # fmt: skip

area.particle_system(
    "CutParticle.plist", "CutParticle.png", 32, lambda c: c.add(kit.sparkle_star(c.cx, c.cy, c.w * 0.47, P.YELLOW)),
    maxParticles=80, duration=-1, emissionRate=70,
    lifespan=0.4, lifespanVariance=0.15,
    angle=90, angleVariance=180, speed=40, speedVariance=25,
    gravityX=0, gravityY=-40,
    positionVarianceX=4, positionVarianceY=4,
    startSize=16, startSizeVariance=6, endSize=3, endSizeVariance=1,
    startSpin=0, startSpinVariance=180, endSpin=0, endSpinVariance=180,
    startColor=[1.0, 1.0, 0.85, 1.0], startColorVariance=[0.0, 0.0, 0.15, 0.0],
    endColor=[1.0, 0.8, 0.3, 0.0],
    additive=True,
)  # fmt: skip


# --- pause and result pop-ups -------------------------------------------------------------------------------------


for name, pressed in (("ui_zt.png", False), ("ui_zt1.png", True)):
    area.picture(name, 56, 56, lambda c, pressed=pressed: c.add(kit.round_button(c.cx, c.cy, 25, P.ORANGE, "pause", pressed)))

PAUSE_BUTTONS = [("ui_ks", P.GREEN, "play"), ("ui_cw", P.ORANGE, L.symbol_retry), ("ui_home", P.BLUE, L.symbol_map)]
for base, colour, symbol in PAUSE_BUTTONS:
    pressed_name = "ui_homea.png" if base == "ui_home" else f"{base}1.png"
    for name, pressed in ((f"{base}.png", False), (pressed_name, True)):
        area.picture(name, 88, 88, lambda c, colour=colour, symbol=symbol, pressed=pressed: c.add(
            kit.round_button(c.cx, c.cy, 40, colour, symbol, pressed)))


@area.picture("ui_tsb.png", 260, 240)
def result_board(c):
    c.add(kit.panel(0, 0, c.w, c.h, P.PINK, radius=28, border=12))
    for x, y in ((28, 28), (232, 28), (28, 212), (232, 212)):
        c.add(kit.path(kit.star_d(x, y, 5, 0.45), fill=P.WHITE, stroke=None, opacity="0.9"))
    # between the message and the buttons, in soft colours behind them: a pizza on its plate, seen at a slant
    c.add(result_pizza(130, 129))


def result_pizza(cx, cy):
    plate = R.soft(kit.ellipse_d(cx, cy + 4, 56, 21), P.BLUE, amount=0.8, depth=2.5)
    rim = R.line(kit.ellipse_d(cx, cy + 3, 48, 17), colour=R.pale(P.BLUE, 0.5), stroke_dasharray="5 4")
    crust = R.soft(kit.ellipse_d(cx, cy, 42, 15), P.TAN, amount=0.35, depth=2.5)
    sauce = R.fill(kit.ellipse_d(cx, cy - 0.5, 36, 12), R.pale(P.RED, 0.35))
    cheese = R.fill(kit.smooth_d([(cx - 33, cy - 1), (cx - 20, cy - 10), (cx + 4, cy - 12), (cx + 28, cy - 8), (cx + 34, cy),
                                  (cx + 18, cy + 8), (cx - 8, cy + 10), (cx - 28, cy + 6)], tension=0.8), R.pale(P.YELLOW, 0.2))
    toppings = "".join(R.fill(kit.ellipse_d(cx + dx, cy + dy, 4.5, 2.4), R.pale(colour, 0.2)) + R.line(
        kit.ellipse_d(cx + dx, cy + dy, 4.5, 2.4), width=0.8) for dx, dy, colour in
        ((-20, -3, P.RED), (-6, -7, P.GREEN), (10, -5, P.RED), (22, 0, P.PURPLE), (-12, 4, P.PURPLE), (4, 5, P.GREEN),
         (18, 7, P.RED), (-26, 3, P.GREEN)))  # fmt: skip
    cuts = R.line(f"M{cx - 36} {cy}H{cx + 36}M{cx - 20} {cy - 10}L{cx + 20} {cy + 10}M{cx + 20} {cy - 10}L{cx - 20} {cy + 10}",
                  width=0.8, colour=R.pale(P.TAN, 0.1))  # fmt: skip
    return plate + rim + crust + sauce + cheese + cuts + toppings


area.picture("ui_tsb_wz_1.png", 220, 80, lambda c: c.add(L.message("Well done!", c.w, c.h, P.YELLOW, L.star_deco)))
area.picture("ui_tsb_wz_2.png", 220, 80, lambda c: c.add(L.message("Try again!", c.w, c.h, P.BLUE, L.drop_deco)))

RESULT_BUTTONS = [("ui_tsb_done", P.GREEN, "tick"), ("ui_tsb_retry", P.ORANGE, L.symbol_retry), ("ui_tsb_home", P.BLUE, "home")]


def result_button(c, colour, symbol, pressed):
    lip = 4
    top = 2 + (lip if pressed else 0)
    face = P.shade(colour, 0.12) if pressed else colour
    d = kit.rect_d(2, top, c.w - 4, c.h - 4 - lip, (c.h - 4 - lip) / 2)
    c.add(kit.path(kit.rect_d(2, 2 + lip, c.w - 4, c.h - 4 - lip, (c.h - 4 - lip) / 2), fill=P.shade(colour, 0.35)))
    c.add(kit.solid(d, face, depth=3, gloss=None if pressed else f"M20 {top + 8}h24"))
    draw = kit.SYMBOLS[symbol] if isinstance(symbol, str) else symbol
    c.add(draw(c.cx, top + (c.h - 4 - lip) / 2, 30))


for base, colour, symbol in RESULT_BUTTONS:
    for state, pressed in ((1, False), (2, True)):
        area.picture(f"{base}_{state}.png", 100, 48, lambda c, colour=colour, symbol=symbol, pressed=pressed:
                     result_button(c, colour, symbol, pressed))  # fmt: skip


# --- previews ---------------------------------------------------------------------------------------------------


def table_layer(s, dy):
    """The table layer moved by dy: cook, table with board and base (or badge), and the wall above it."""
    s.put("bj_bj2.jpg", 0, T - 2 + dy, anchor=(0, 0))
    return s.put("bj_bj3.png", 0, dy, anchor=(0, 0))


def scene(load, phase):
    s = Screen(load)
    if phase in ("start", "result won", "result lost"):
        dy = 0 if phase == "start" else 4
        s.put("bj_bj2.jpg", 0, T - 2 + dy, anchor=(0, 0))
        s.put("qc_rw.png", 0, dy, anchor=(0, 0))
        table = s.put("bj_bj3.png", 0, dy, anchor=(0, 0))
        s.put("qc_ab.png", 160, 0.65 * T, parent=table)
        s.put("qc_mb.png", 160, 0.7 * T, parent=table)
        if phase != "start":
            s.put("qc_bs_52.png" if phase == "result won" else "qc_bs_51.png", 160, 0.7 * T, parent=table)
    else:
        s.put("bj_bj2.jpg", 0, 0, anchor=(0, 0))
    s.put("ui_ad.png", 0, 480, anchor=(0, 1))
    if phase == "start":
        return s
    strip = s.put("ui_jdd.png", 160, 480 - 50 + 2, anchor=(0.5, 1))
    holder = s.put("ui_jdt_6.png", 0.6 * 320, 20, parent=strip)
    s.put("ui_jdt_9.png", 0, 0.9 * 40, anchor=(0, 1), parent=holder)
    score = {"ready": 0, "play": 0.45, "last seconds": 0.85}.get(phase, 1.0)
    fill = load("ui_jdt_7.png")
    if score:
        cropped = fill.crop((0, 0, round(fill.width * score), fill.height))
        s.image.alpha_composite(cropped, (round((holder.x) * 2), round((480 - (holder.y + 0.87 * 40)) * 2)))
    s.image.alpha_composite(load("ui_jdt_6.png"), (round(holder.x * 2), round((480 - holder.y - 40) * 2)))
    s.put("ui_jd_rw_2.png", 22, 480 - 50 - 0.4 * 40)
    if phase.startswith("result"):
        s.dim(120)
        b = s.put("ui_tsb.png", 160, 240)
        won = phase == "result won"
        s.put("ui_tsb_wz_1.png" if won else "ui_tsb_wz_2.png", 130, 0.68 * 260, parent=b)
        if won:
            s.put("ui_tsb_done_1.png", 130, 48, parent=b)
        else:
            s.put("ui_tsb_retry_1.png", 130 - 55, 48, parent=b)
            s.put("ui_tsb_home_2.png", 130 + 55, 48, parent=b)
        return s
    s.put("ui_zt.png", 320 - 28, 360)
    warn = phase == "last seconds"
    seconds = "09" if warn else "27"
    s.put("qc_sz_sj.png", 18, 360)
    colon = "qc_sz_mh.png" if warn else "qc_sz_mh1.png"
    s.put(colon, 64, 360)
    digit = (lambda d: f"qc_sz_{d}{d}.png") if warn else (lambda d: f"qc_sz_{d}.png")
    s.put(digit(0), 64 - 5 - 10, 360)
    s.put(digit(seconds[0]), 64 + 5 + 10, 360)
    s.put(digit(seconds[1]), 64 + 5 + 30, 360)
    if phase == "ready":
        s.put("qc_rd.png", 160, 240)
    elif phase == "time up":
        s.put("qc_tm.png", 160, 240)
    elif phase in ("play", "last seconds"):
        flying = [(1, 60, 150, 20), (5, 250, 220, -30), (8, 170, 320, 60), (10, 110, 90, 0), (9, 270, 100, 40)]
        for kind, x, y, turn in flying:
            s.put(f"qc_qc_dk_{kind}.png", x, y, rotate=turn)
        s.put("qc_jz_7_2.png", 160, 250)
        s.put("qc_qc_ct_7_1_1.png", 150, 250, anchor=(1, 0.5), rotate=-20)
        s.put("qc_qc_ct_7_1_2.png", 172, 245, anchor=(0, 0.5), rotate=-20)
        s.put("edge01.png", 162, 248)
        s.put("qc_qc_ct_6_2_1.png", 70, 270, anchor=(1, 0.5), rotate=30)
        s.put("qc_qc_ct_6_2_2.png", 90, 280, anchor=(0, 0.5), rotate=30)
        s.put("qc_qc_ct_2_3_1.png", 230, 320, anchor=(1, 0.5), rotate=60)
        s.put("qc_qc_ct_2_3_2.png", 250, 330, anchor=(0, 0.5), rotate=60)
        for i, ch in enumerate(("qc_jf_jfjh", "qc_jf_1h", "qc_jf_0h")):
            s.put(f"{ch}.png", 150 + i * 20, 290, anchor=(0, 0.5), scale=0.8)
        if warn:
            for i, ch in enumerate(("qc_jf_jfj", "qc_jf_1", "qc_jf_0", "qc_jf_0")):
                s.put(f"{ch}.png", 104 + i * 28, 240, anchor=(0, 0.5), scale=0.8)
    elif phase == "paused":
        s.image.alpha_composite(__import__("PIL.Image", fromlist=["Image"]).new("RGBA", s.image.size, (255, 255, 255, 100)))
        s.put("ui_ks.png", 160, 321.6)
        s.put("ui_cw.png", 64, 192)
        s.put("ui_home.png", 256, 192)
    return s


@area.extra("screens")
def screens(load):
    """The cutting game on the 320 x 480 design, from the start to both results."""
    phases = ["start", "ready", "play", "last seconds", "paused", "time up", "result won", "result lost"]
    return board([(p, scene(load, p)) for p in phases], 0.6)


@area.extra("vegetables")
def vegetables(load):
    """Each vegetable whole, its halves, quarters and eighths, at twice their size on the screen."""
    from PIL import Image

    cell = 2 * SIZE + 20
    sheet = Image.new("RGBA", (cell * 7, cell * 10), (255, 246, 227, 255))
    for r, kind in enumerate(V.VEGETABLES):
        names = [f"qc_qc_dk_{kind}.png"] + [f"qc_qc_ct_{kind}_{g}_{w}.png" for g in (1, 2, 3) for w in (1, 2)]
        for i, name in enumerate(names):
            im = load(name)
            sheet.alpha_composite(im, (i * cell + (cell - im.width) // 2, r * cell + (cell - im.height) // 2))
    return sheet
