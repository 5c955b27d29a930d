"""The food belt game: a cook on a stool between two conveyor belts grabs plates of food onto the cart behind her.

The cook is drawn once on the 320 x 480 design (y down) and cut into windows, like the girl of the levels: her stool
and body, each arm at rest and reaching, and her head with the tops of her sleeves, which cover the arms' roots.
"""

import math

import kit
from kit import girl, mini
from kit.shapes import f
from kit import palette as P
from kit.preview import Screen, board, game_over_on, result_on, top_bar
from workshop import Area

area = Area()
D = "MiniGames/FoodTransfer/"

# Windows onto the design (left, top, width, height), y down: the game centres the body and head on (160, 335) and
# hangs the arms from (143.5, 381) and (176.5, 381) by their inner bottom corners.
WINDOWS = {
    "yz_1.png": (83, 260, 154, 150),
    "chushi.png": (83, 235, 154, 200),
    "gb_1.png": (23.5, 281, 120, 100),
    "gb_2.png": (23.5, 281, 120, 100),
    "gb_3.png": (176.5, 281, 120, 100),
    "gb_4.png": (176.5, 281, 120, 100),
}

HEAD = (160, 292)
HEAD_SCALE = 0.7
SHOULDERS = ((137, 334), (183, 334))
JACKET = P.WHITE
JACKET_SHADE = P.mix(P.BLUE, P.WHITE, 0.7)


def head_layer():
    def draw():
        return kit.group(girl.hair_back(), girl.face(mood="happy"), girl.hair_front(), girl.chef_hat_layer(),
                         transform="translate(-160 -112)")  # fmt: skip

    return mini.scaled(draw, HEAD[0], HEAD[1], HEAD_SCALE)


def shoulder_caps():
    """The tops of the sleeves: puffed, over the arms' roots."""
    return "".join(kit.solid(kit.ellipse_d(x, y, 11, 10), JACKET, depth=2, dark=JACKET_SHADE) for x, y in SHOULDERS)


def body_layer():
    """Stool, legs and the chef's jacket with an apron."""
    cx = 160
    parts = []
    # stool
    for x0, x1 in ((136, 130), (184, 190)):
        parts.append(girl.tube([(x0, 384), (x1, 404)], 6, P.TAN, 2))
    parts.append(kit.path("M133 396H187", stroke=P.OUTLINE, width=6) + kit.path("M133 396H187", stroke=P.TAN, width=2.5))
    parts.append(kit.solid(kit.ellipse_d(cx, 384, 38, 8), P.RED, depth=3, gloss="M132 382h16"))
    # lower legs and shoes hanging in front of the stool
    for x in (150, 170):
        parts.append(girl.tube([(x, 378), (x, 398)], 11, girl.LEGGINGS, 2))
        parts.append(kit.solid(kit.ellipse_d(x, 402, 9, 6), P.RED, depth=2, gloss=f"M{x - 5} 400q2 -3 5 -3"))
    # thighs toward us: two rounded knees
    for x in (149, 171):
        parts.append(kit.solid(kit.ellipse_d(x, 374, 11, 9), girl.LEGGINGS, depth=2))
    # neck and jacket
    parts.append(kit.solid(kit.rect_d(cx - 6, 314, 12, 12, 3), P.SKIN, depth=1.5))
    jacket = kit.smooth_d([(cx - 12, 322), (cx + 12, 322), (cx + 24, 328), (cx + 26, 346), (cx + 24, 370), (cx, 374),
                           (cx - 24, 370), (cx - 26, 346), (cx - 24, 328)], tension=0.6)  # fmt: skip
    buttons = [kit.path(kit.circle_d(cx + dx, y, 1.8), fill=P.RED, stroke=None) for dx in (-6, 6) for y in (334, 344)]
    parts.append(kit.solid(jacket, JACKET, depth=3, dark=JACKET_SHADE, inner=buttons))
    parts.append(kit.path(f"M{cx - 10} 323q10 9 20 0", fill=P.RED, width=1.6))
    apron = kit.smooth_d([(cx - 20, 352), (cx + 20, 352), (cx + 24, 372), (cx, 378), (cx - 24, 372)], tension=0.5)
    parts.append(kit.solid(apron, girl.APRON, depth=2, inner=[kit.path(f"M{cx - 20} 356h40", stroke=P.WHITE, width=2,
                                                                       stroke_dasharray="4 3")]))  # fmt: skip
    return "".join(parts)


def hand(x, y, angle, open_hand):
    """A hand at the end of a sleeve: open with spread fingers when reaching, a round mitten at rest."""
    if open_hand:
        palm = kit.solid(kit.ellipse_d(0, 4, 7.5, 7), P.SKIN, depth=1.5)
        fingers = "".join(kit.place(kit.solid(kit.rect_d(-2.2, 0, 4.4, 9, 2.2), P.SKIN, depth=0.8), 0, 6, rotate=a)
                          for a in (-40, -14, 12, 38))  # fmt: skip
        thumb = kit.place(kit.solid(kit.rect_d(-2.4, 0, 4.8, 8, 2.4), P.SKIN, depth=0.8), 5, 2, rotate=-95)
        body = fingers + thumb + palm
    else:
        body = kit.solid(kit.ellipse_d(0, 5, 7.5, 8), P.SKIN, depth=1.5) + kit.path("M-4 9q4 2 8 0", width=1.3)
    return kit.place(body, x, y, rotate=angle)


ARMS = {
    # screen-left arm: shoulder, elbow, wrist, and whether the hand is open
    "rest": [(SHOULDERS[0][0] - 2, SHOULDERS[0][1]), (126, 352), (137, 366), False],
    "reach": [(SHOULDERS[0][0] - 2, SHOULDERS[0][1]), (98, 350), (56, 356), True],
}


def sleeve(s, e, end, width=13.0, cuff=11.0):
    """The jacket's sleeve from the shoulder past the elbow, narrowing a little, with a fold at the elbow and a shade
    along its underside."""
    pts = [s, e, end]
    d = kit.line_d(pts)
    widths = [(width + 2 * 2, P.OUTLINE), (width, JACKET)]
    body = "".join(kit.path(d, stroke=colour, width=w) for w, colour in widths)
    shade = kit.path(kit.line_d([(x, y + width * 0.28) for x, y in pts]), stroke=JACKET_SHADE, width=width * 0.32,
                     opacity="0.9")  # fmt: skip
    ex, ey = e
    fold = kit.path(f"M{f(ex - 3)} {f(ey - 4)}q3 4 1 8", stroke=P.mix(P.OUTLINE, P.WHITE, 0.45), width=1.3)
    return body + shade + fold


def arm_layer(side, pose):
    """One arm in its white sleeve with a red cuff and its hand; side -1 is the screen-left arm, 1 its mirror image."""
    (s, e, w, open_hand) = ARMS[pose]
    t = 0.5
    sleeve_end = (e[0] + (w[0] - e[0]) * t, e[1] + (w[1] - e[1]) * t)
    dx, dy = w[0] - e[0], w[1] - e[1]
    turn = -math.degrees(math.atan2(dx, dy))
    along = math.degrees(math.atan2(dy, dx))
    cuff = kit.place(kit.solid(kit.ellipse_d(0, 0, 3.6, 7.6), P.RED, depth=1), sleeve_end[0], sleeve_end[1], rotate=along)
    palm = kit.place(kit.place(girl.hand_shape("open" if open_hand else "fist"), 0, 0, scale=0.7), w[0], w[1], rotate=turn,
                     flip=True)  # fmt: skip
    # the sleeve's round end stops inside the cuff
    length = math.hypot(dx, dy)
    inside = (sleeve_end[0] - dx / length * 5, sleeve_end[1] - dy / length * 5)
    body = girl.tube([sleeve_end, w], 9, P.SKIN, 2) + palm + sleeve(s, e, inside) + cuff
    if side < 0:
        return body
    return f'<g transform="translate(320 0) scale(-1 1)">{body}</g>'


LAYERS = {
    "yz_1.png": body_layer,
    "chushi.png": lambda: shoulder_caps() + head_layer(),
    "gb_1.png": lambda: arm_layer(-1, "rest"),
    "gb_2.png": lambda: arm_layer(-1, "reach"),
    "gb_3.png": lambda: arm_layer(1, "rest"),
    "gb_4.png": lambda: arm_layer(1, "reach"),
}

for name, layer in LAYERS.items():
    x, y, w, h = WINDOWS[name]
    area.picture(D + name, w, h, lambda c, layer=layer, x=x, y=y: c.view(x, y).add(layer()))


# --- the room, the belts, the cart -------------------------------------------------------------------------------------


@area.picture(D + "bj.png", 320, 480)
def floor(c):
    """A restaurant floor seen from above: checked tiles, a round rug, potted plants and a dropped napkin."""
    c.add(kit.checker_strip(0, 0, 320, 480, P.mix(P.PINK, P.PAPER, 0.55), P.PAPER, 40))
    c.add(kit.path("M0 0H320V480H0z", stroke=None, fill="none"))
    for x in range(0, 321, 40):
        c.add(kit.path(f"M{x} 0V480", stroke=P.mix(P.PINK, P.OUTLINE, 0.2), width=1))
    for y in range(0, 481, 40):
        c.add(kit.path(f"M0 {y}H320", stroke=P.mix(P.PINK, P.OUTLINE, 0.2), width=1))
    c.add(kit.solid(kit.ellipse_d(160, 300, 76, 112), P.mix(P.GREEN, P.WHITE, 0.25), depth=4,
                    inner=[kit.path(kit.ellipse_d(160, 300, 62, 96), stroke=P.WHITE, width=3, stroke_dasharray="9 7"),
                           kit.path(kit.ellipse_d(160, 300, 40, 66), stroke=P.YELLOW, width=3)]))  # fmt: skip
    for x, y in ((106, 128), (214, 128), (106, 452), (214, 452)):
        c.add(kit.solid(kit.circle_d(x, y, 17), P.TAN, depth=3, inner=[kit.path(kit.circle_d(x, y, 12), fill=P.mix(P.TAN, P.OUTLINE, 0.5), stroke=None)]))
        for a in range(0, 360, 72):
            lx, ly = x + 10 * math.cos(math.radians(a)), y + 10 * math.sin(math.radians(a))
            c.add(kit.place(kit.solid(kit.ellipse_d(0, 0, 8, 5), P.GREEN, depth=1.5), lx, ly, rotate=a))
        c.add(kit.solid(kit.circle_d(x, y, 5), P.PINK, depth=1))
    c.add(mini.wash(0, 0, 320, 480, 0.45))


SLAT = 35  # the belt's pattern repeats every 35 points, 20 times in its length


@area.picture(D + "csd_1.png", 80, 700)
def belt(c):
    c.add(kit.path(kit.rect_d(8, 0, 64, 700), fill=P.mix(P.BLUE, P.STEEL, 0.55), stroke=None))
    for i in range(20):
        y = i * SLAT
        c.add(kit.path(kit.rect_d(10, y + 3, 60, SLAT - 6, 5), fill=P.mix(P.BLUE, P.STEEL, 0.35),
                       stroke=P.mix(P.BLUE, P.OUTLINE, 0.35), width=1.5))  # fmt: skip
        c.add(kit.path(f"M16 {y + 8}h20", stroke=P.WHITE, width=2, opacity="0.6"))
    for x in (0, 72):
        c.add(kit.path(kit.rect_d(x, -2, 8, 704), fill=P.mix(P.STEEL, P.WHITE, 0.2), stroke=None))
        c.add(kit.path(f"M{x + 2} 0V700", stroke=P.WHITE, width=1.5, opacity="0.9"))
        c.add(kit.path(f"M{x + 7} 0V700", stroke=P.mix(P.STEEL, P.OUTLINE, 0.35), width=1.5))
        for i in range(20):
            c.add(kit.solid(kit.circle_d(x + 4, i * SLAT + SLAT / 2, 2.2), P.mix(P.STEEL, P.OUTLINE, 0.2), depth=0.6, line=1.2))
    c.add(kit.path("M1 0V700M79 0V700", stroke=P.OUTLINE, width=2))


@area.picture(D + "chezi.png", 150, 170)
def cart(c):
    """A serving cart seen from above: wheels at the corners, a red frame, a cream tray and a push bar."""
    for x, y in ((14, 16), (136, 16), (14, 144), (136, 144)):
        c.add(kit.solid(kit.rect_d(x - 7, y - 10, 14, 20, 6), P.mix(P.PURPLE, P.OUTLINE, 0.5), depth=2))
    c.add(kit.solid(kit.rect_d(8, 4, 134, 148, 20), P.RED, depth=5, gloss="M28 10h40"))
    c.add(kit.solid(kit.rect_d(18, 14, 114, 128, 13), P.CREAM, depth=-3, dark=P.mix(P.TAN, P.CREAM, 0.5),
                    inner=[kit.path(kit.rect_d(26, 22, 98, 112, 9), stroke=P.mix(P.TAN, P.CREAM, 0.3), width=2,
                                    stroke_dasharray="6 5")]))  # fmt: skip
    c.add(kit.path("M22 160H128", stroke=P.OUTLINE, width=9) + kit.path("M22 160H128", stroke=P.STEEL, width=5))
    c.add(kit.path("M30 152V160M120 152V160", stroke=P.OUTLINE, width=5))


area.picture(D + "pz.png", 72, 72, lambda c: c.add(mini.plate(c.cx, c.cy, 70)))


@area.picture(D + "pz1.png", 72, 72)
def glow_ring(c):
    c.add(kit.path(kit.circle_d(36, 36, 33), stroke=P.light(P.YELLOW, 0.4), width=8, opacity="0.8"))
    c.add(kit.path(kit.circle_d(36, 36, 33), stroke=P.YELLOW, width=4))
    for i in range(8):
        a = math.radians(i * 45 + 22)
        c.add(kit.path(kit.star_d(36 + 33 * math.cos(a), 36 + 33 * math.sin(a), 4.5, 0.4, 4), fill=P.WHITE, stroke=P.ORANGE,
                       width=1.2))  # fmt: skip


@area.picture(D + "fg.png", 72, 72)
def grab_frame(c):
    """Four bright corner brackets: the place where the cook can reach."""
    for sx, sy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        x = 4 if sx == 0 else 68
        y = 4 if sy == 0 else 68
        dx = 18 if sx == 0 else -18
        dy = 18 if sy == 0 else -18
        d = f"M{x} {y + dy}V{y}H{x + dx}"
        c.add(kit.path(d, stroke=P.OUTLINE, width=9), kit.path(d, stroke=P.ORANGE, width=5))


FOODS = {
    "food_1.png": lambda c: kit.pizza_slice(c.cx, c.cy + 1, 50),
    "food_2.png": lambda c: mini.burger(c.cx, c.cy, 50),
    "food_3.png": lambda c: mini.cake_slice(c.cx, c.cy, 50),
    "food_4.png": lambda c: mini.drumstick(c.cx, c.cy, 50, rotate=-10),
    "food_5.png": lambda c: kit.donut(c.cx, c.cy, 48),
}
for name, draw in FOODS.items():
    area.picture(D + name, 56, 56, lambda c, draw=draw: c.add(draw(c)))

area.picture(D + "zd.png", 60, 60, lambda c: c.add(mini.bomb(c.cx, c.cy + 2, 52)))
for i in (1, 2, 3):
    area.picture(f"{D}baozha_{i}.png", 60, 60, lambda c, i=i: c.add(mini.blast(c.cx, c.cy, 58, frame=i)))

for side, prefix, colour in ((-1, "zs", P.GREEN), (1, "ys", P.GREEN)):
    for state, pressed in ((1, False), (2, True)):
        area.picture(f"{D}{prefix}_{state}.png", 72, 72,
                     lambda c, side=side, pressed=pressed, colour=colour: c.add(
                         kit.round_button(c.cx, c.cy, 31, colour, mini.grab_symbol(side), pressed)))  # fmt: skip


# --- the game put together ---------------------------------------------------------------------------------------------

W, H = 320, 480
BELT, PLATE = 80, 72


def play_field(s, reach=None, plates=None, pressed=None, blast=None):
    s.put(D + "bj.png", 160, 240)
    s.put(D + "chezi.png", W / 2, 0.6 * H)
    for x, rot in ((BELT / 2, 0), (W - BELT / 2, 180)):
        for i in range(3):
            s.put(D + "csd_1.png", x, i * 700, anchor=(0.5, 0), rotate=rot)
    for x, y, thing in plates or []:
        plate = s.put(D + "pz.png", x, y)
        if thing:
            s.put(D + thing, PLATE / 2, PLATE / 2, parent=plate)
        if PLATE <= y < 2 * PLATE and thing and x < W:
            s.put(D + "pz1.png", PLATE / 2, PLATE / 2, parent=plate)
    yb = 0.6 * H - 170 / 2 - 0.387 * 150
    s.put(D + "yz_1.png", W / 2, yb)
    s.put(D + ("gb_2.png" if reach == "left" else "gb_1.png"), W / 2 - 77 + 60.5, yb + 75 - 121, anchor=(1, 0))
    s.put(D + ("gb_4.png" if reach == "right" else "gb_3.png"), W / 2 - 77 + 93.5, yb + 75 - 121, anchor=(0, 0))
    s.put(D + "chushi.png", W / 2, yb)
    if blast:
        s.put(D + blast[2], blast[0], blast[1])
    s.put(D + ("zs_2.png" if pressed == "left" else "zs_1.png"), 36, 36)
    s.put(D + ("ys_2.png" if pressed == "right" else "ys_1.png"), W - 36, 36)
    s.put(D + "fg.png", 36, 1.5 * PLATE)
    s.put(D + "fg.png", W - 36, 1.5 * PLATE)


PLATES = [(36, 96, "food_1.png"), (36, 204, "food_3.png"), (36, 312, "zd.png"), (36, 420, None),
          (284, 60, "food_2.png"), (284, 168, "food_5.png"), (284, 276, None), (284, 384, "food_4.png"),
          (130, 300, "food_2.png"), (190, 260, "food_3.png")]  # fmt: skip


@area.extra("game")
def game(load):
    start = Screen(load)
    play_field(start, plates=PLATES[:8])
    top_bar(start, "45", "0")
    start.put("MiniGames/UICommon/daojishi_2.png", 160, 240)
    play = Screen(load)
    play_field(play, reach="left", pressed="left", plates=PLATES)
    top_bar(play, "31", "24")
    rest = Screen(load)
    play_field(rest, reach="right", pressed="right", plates=[(36, 110, "zd.png")] + PLATES[4:], blast=(284, 110, "baozha_2.png"))
    top_bar(rest, "12", "38")
    over = Screen(load)
    play_field(over, plates=PLATES)
    top_bar(over, "0", "38")
    game_over_on(over)
    result = Screen(load)
    play_field(result, plates=PLATES)
    top_bar(result, "0", "38")
    result_on(result, "38", "52")
    return board([("count-down", start), ("left arm reaching", play), ("right arm, bomb blast", rest),
                  ("game over", over), ("result", result)], 0.6)  # fmt: skip


@area.extra("cook")
def cook(load):
    """The cook's pieces at twice the size: at rest and with both arms reaching."""
    panels = []
    for title, left, right in (("at rest", "gb_1.png", "gb_3.png"), ("reaching", "gb_2.png", "gb_4.png")):
        s = Screen(load, 320, 240)
        yb = 0.6 * H - 170 / 2 - 0.387 * 150 - 20
        s.put(D + "yz_1.png", W / 2, yb)
        s.put(D + left, W / 2 - 77 + 60.5, yb + 75 - 121, anchor=(1, 0))
        s.put(D + right, W / 2 - 77 + 93.5, yb + 75 - 121, anchor=(0, 0))
        s.put(D + "chushi.png", W / 2, yb)
        panels.append((title, s))
    return board(panels)
