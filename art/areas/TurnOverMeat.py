"""The steak-flipping game: four frying pans on the four burners of a kitchen stove, a steak hopping in one of them and
an arrow button under each. A tap under the right pan tosses the steak: it turns over in place, or tumbles through
the air to another pan, rolling clockwise to the right and counter-clockwise to the left."""

import math

import kit
from kit import arcade, mini
from kit import palette as P
from kit.preview import Screen, board, game_over_on, result_on
from kit.shapes import item
from workshop import Area

area = Area()
D = "MiniGames/TurnOverMeat/"
W, H = 320, 480
FIRE_Y = 0.33 * H  # 158.4
FIRE_W, FIRE_H = 60, 24
PAN_W, PAN_H = 80, 50
MEAT_W, MEAT_H = 56, 44
STEEL = P.mix(P.STEEL, P.PURPLE, 0.25)


# The kitchen is larger than the design: the game stands pinned to the bottom middle of the window, and the wall runs
# on above it and beside it, so that the burners stay under the flames on any window.
BG_W, BG_H = 400, 800
OX, OY = (BG_W - W) / 2, BG_H - H


@area.picture(D + "bj_cf.png", BG_W, BG_H)
def kitchen(c):
    """A kitchen in soft colours: tiled wall, a window and a shelf of pots above a four-burner stove with its oven
    door and knobs below; the burners lie where the game lights its flames, in the bottom middle 320 x 480."""
    c.add(kit.path(kit.rect_d(0, 0, BG_W, BG_H), fill=P.mix(P.YELLOW, P.PAPER, 0.7), stroke=None))
    for y in range(-8, int(OY) + 300, 26):
        for x in range((y // 26) % 2 * 13 - 13, BG_W, 26):
            c.add(kit.path(kit.rect_d(x + 1, y + 1, 24, 24, 4), fill=P.mix(P.YELLOW, P.PAPER, 0.55), stroke=None))
    parts = []
    # a hanging lamp and a clock for the wall above the window on tall windows
    parts.append(kit.path("M85 -320V-40", stroke=P.OUTLINE, width=2))
    parts.append(kit.solid("M60 -14Q85 -46 110 -14z", P.mix(P.GREEN, P.WHITE, 0.3), depth=2))
    parts.append(kit.solid(kit.circle_d(241, -40, 26), P.WHITE, depth=2, dark=P.mix(P.TAN, P.WHITE, 0.3)))
    parts.append(kit.path("M241 -40V-58M241 -40H254", stroke=P.OUTLINE, width=3))
    # window with curtains
    parts.append(kit.solid(kit.rect_d(30, 104, 110, 92, 12), P.mix(P.BLUE, P.WHITE, 0.45), depth=0,
                           inner=[kit.path("M30 176Q80 156 140 172V200H30z", fill=P.mix(P.GREEN, P.WHITE, 0.3), stroke=None),
                                  mini.cloud(70, 130, 40, 20, 1)]))  # fmt: skip
    parts.append(kit.path("M85 104V196M30 150H140", stroke=P.WHITE, width=4))
    parts.append(kit.path(kit.rect_d(30, 104, 110, 92, 12), width=2))
    for side in (-1, 1):
        x = 85 + side * 50
        parts.append(kit.solid(f"M{x - side * 4} 98Q{x - side * 24} 98 {x - side * 26} 102L{x + side * 8} 102Q{x} 140 "
                               f"{x + side * 12} 180Q{x - side * 8} 160 {x - side * 4} 98z", P.PINK, depth=2))  # fmt: skip
    parts.append(kit.solid(kit.rect_d(22, 94, 126, 8, 4), P.TAN, depth=2))
    # shelf with pots and jars
    parts.append(kit.solid(kit.rect_d(176, 182, 130, 8, 3), P.TAN, depth=2))
    parts.append(kit.solid("M186 182v-22h34v22z", P.RED, depth=2))
    parts.append(kit.solid(kit.rect_d(182, 154, 42, 8, 4), P.RED, depth=1.5))
    parts.append(kit.solid(kit.rect_d(234, 150, 22, 32, 6), P.light(P.GREEN, 0.3), depth=2))
    parts.append(kit.solid(kit.rect_d(264, 156, 20, 26, 6), P.light(P.PINK, 0.2), depth=2))
    parts.append(kit.solid(kit.rect_d(232, 144, 26, 8, 3), P.TAN, depth=1))
    parts.append(kit.solid(kit.rect_d(262, 150, 24, 8, 3), P.TAN, depth=1))
    for x in (200, 230, 260, 290):
        parts.append(kit.path(f"M{x} 206v14", stroke=P.mix(P.TAN, P.OUTLINE, 0.3), width=2))
    parts.append(kit.path("M190 206H300", stroke=P.mix(P.TAN, P.OUTLINE, 0.3), width=3))
    for x, d in ((200, "M-5 14h10l-2 18h-6z"), (230, "M-7 14a7 7 0 0 0 14 0z"), (260, "M-2 14h4v16h-4z"), (290, "M-6 14h12v4h-12z")):
        parts.append(kit.place(kit.solid(d, STEEL, depth=1), x, 206))
    # the hob: a steel top with four burners under the flames, as wide as the picture
    hob = 480 - FIRE_Y - 14
    parts.append(kit.solid(kit.rect_d(-OX - 4, hob - 20, BG_W + 8, 34, 6), P.WHITE, depth=3, dark=P.mix(P.BLUE, P.WHITE, 0.6)))
    for i in range(4):
        x = 40 + 80 * i
        parts.append(kit.path(kit.ellipse_d(x, hob, 30, 7), fill=P.mix(P.OUTLINE, P.STEEL, 0.45), width=2))
        parts.append(kit.path(kit.ellipse_d(x, hob - 1, 18, 4), fill=P.mix(P.OUTLINE, P.STEEL, 0.25), stroke=None))
    # the stove front: oven door, handle, knobs
    front = hob + 14
    parts.append(kit.solid(kit.rect_d(-OX - 4, front, BG_W + 8, 480 - front + 4, 0), P.mix(P.RED, P.WHITE, 0.25), depth=3))
    parts.append(kit.solid(kit.rect_d(40, front + 36, 240, 100, 12), P.mix(P.RED, P.WHITE, 0.4), depth=2,
                           inner=[kit.path(kit.rect_d(62, front + 58, 196, 60, 8), fill=P.mix(P.OUTLINE, P.ORANGE, 0.35), stroke=None)]))  # fmt: skip
    parts.append(kit.path(kit.rect_d(62, front + 58, 196, 60, 8), width=2))
    parts.append(kit.solid(kit.rect_d(100, front + 42, 120, 8, 4), STEEL, depth=1.5))
    for i in range(4):
        parts.append(kit.solid(kit.circle_d(40 + 80 * i, front + 16, 7), P.WHITE, depth=1.5, dark=STEEL))
    c.add(kit.place(parts, OX, OY))
    c.add(mini.wash(0, 0, BG_W, BG_H, 0.45))


# --- flames and pans ---------------------------------------------------------------------------------------------------


def flames(frame):
    """A ring of gas flames: blue at the foot, orange tongues above; the tongues swap heights between the frames."""

    def draw(c):
        heights = [14, 20, 16, 22, 14] if frame == 1 else [18, 15, 22, 15, 19]
        for k, tall in enumerate(heights):
            x = 8 + k * 11
            base = FIRE_H - 2
            d = kit.smooth_d([(x, base - tall), (x + 5.5, base - tall * 0.45), (x + 4, base), (x - 4, base),
                              (x - 5.5, base - tall * 0.45)], tension=0.55)  # fmt: skip
            c.add(kit.solid(d, P.ORANGE, depth=1.5, dark=P.RED, line=1.6,
                            inner=[kit.path(kit.ellipse_d(x, base - 3, 3, tall * 0.3), fill=P.YELLOW, stroke=None)]))  # fmt: skip
        c.add(kit.solid(kit.rect_d(2, FIRE_H - 5, FIRE_W - 4, 4.5, 2.2), P.BLUE, depth=1, line=1.6))

    return draw


area.picture(D + "fire_1.png", FIRE_W, FIRE_H, flames(1))
area.picture(D + "fire_2.png", FIRE_W, FIRE_H, flames(2))

# The toss: (lift, tilt in degrees, clockwise lifts the handle) frame by frame; frame 1 rests.
TOSS = [(0, 0), (-2, 6), (4, -6), (8, -12), (6, -7), (1, 4), (-1, 3)]


def pan(frame):
    lift, tilt = TOSS[frame - 1]

    def draw(c):
        body_cx, rim_y = 32, 27
        parts = []
        handle = kit.smooth_d([(60, rim_y + 3), (78, rim_y - 1), (79, rim_y + 4), (60, rim_y + 10)], tension=0.3)
        parts.append(kit.solid(handle, P.mix(P.TAN, P.OUTLINE, 0.35), depth=1.5, gloss=f"M66 {rim_y + 2}l8 -2"))
        body = kit.smooth_d([(2, rim_y), (62, rim_y), (56, rim_y + 16), (48, rim_y + 19), (16, rim_y + 19), (8, rim_y + 16)],
                            tension=0.35)  # fmt: skip
        parts.append(kit.solid(body, P.mix(P.STEEL, P.OUTLINE, 0.55), depth=3, dark=P.mix(P.OUTLINE, P.EYE, 0.4),
                               gloss=f"M12 {rim_y + 6}q4 6 12 8"))  # fmt: skip
        parts.append(kit.path(kit.ellipse_d(body_cx, rim_y, 30, 4.5), fill=P.mix(P.OUTLINE, P.EYE, 0.3), width=2))
        parts.append(kit.path(kit.ellipse_d(body_cx, rim_y + 1, 25, 2.6), fill=P.mix(P.STEEL, P.OUTLINE, 0.65), stroke=None))
        c.add(kit.group(parts, transform=f"translate(0 {-lift}) rotate({tilt} {body_cx} {rim_y + 10})"))

    return draw


for frame in range(1, 8):
    area.picture(f"{D}guo_{frame}.png", PAN_W, PAN_H, pan(frame))


# --- the steak ---------------------------------------------------------------------------------------------------------

STEAK = [(-44, -2), (-36, -16), (-10, -20), (20, -18), (42, -8), (46, 6), (32, 16), (0, 18), (-28, 16), (-42, 10)]
SEARED = P.mix(P.RED, P.OUTLINE, 0.38)
UNDER = P.mix(P.RED, P.TAN, 0.3)
RAW = P.mix(P.RED, P.PINK, 0.35)


def steak_d(squash, dy=0.0):
    return kit.smooth_d([(x, y * squash + dy) for x, y in STEAK], tension=0.8)


@item
def steak(squash=1.0, side=1):
    """A steak with its round bone seen from a little above: its face squashed by `squash` (the turn), side 1 dark and seared
    with straight grill marks, side -1 lighter with criss-cross marks; under it the pink edge of the cut, thicker the
    more the steak stands on its edge."""
    shown = max(0.06, abs(squash))
    edge = 7 + 9 * math.sqrt(max(0.0, 1 - squash * squash))
    slab = mini.blob([steak_d(shown, edge * k / 6) for k in range(7)], RAW, depth=2, dark=P.shade(RAW, 0.15))
    face_colour = SEARED if side > 0 else UNDER
    mark = P.mix(P.OUTLINE, P.EYE, 0.35)
    if side > 0:
        marks = [kit.path(f"M{x} -24L{x + 16} 24", stroke=mark, width=5) for x in (-30, -12, 6, 24)]
    else:
        marks = [kit.path(f"M{x} -24L{x + 16} 24M{x + 16} -24L{x} 24", stroke=mark, width=3.5) for x in (-26, 2)]
    fat = [kit.path("M-40 -4Q-34 -18 -8 -20Q16 -20 40 -8", stroke=P.CREAM, width=6)]
    bone = kit.solid(kit.ellipse_d(18, -4, 8, 6.5), P.CREAM, depth=1.2) + kit.path(kit.ellipse_d(18.5, -3.5, 3, 2.4),
                                                                                     fill=P.mix(P.RED, P.OUTLINE, 0.2), stroke=None)  # fmt: skip
    face = kit.solid(steak_d(1.0), face_colour, depth=3, inner=fat + marks, gloss="M-30 -10q8 -6 20 -7") + bone
    return slab + kit.group(face, transform=f"scale(1 {shown:.3f})")


def meat_frame(kind, k):
    """Frame k (1..13) of a move: kind 1 turns over in place, 2 rolls clockwise to the right, 3 counter-clockwise."""
    t = (k - 1) / 13  # the last frame stops short of a whole turn: the resting picture follows it

    def draw(c):
        if kind == 1:
            turn = math.cos(2 * math.pi * t)
            side = 1 if turn >= 0 else -1
            c.add(steak(c.cx, c.cy + 4, 50, abs(turn), side))
            return
        angle = 360 * t * (1 if kind == 2 else -1)
        a = math.radians(angle)
        w0, h0 = 48, 26
        bw, bh = abs(w0 * math.cos(a)) + abs(h0 * math.sin(a)), abs(w0 * math.sin(a)) + abs(h0 * math.cos(a))
        fit = min(1.0, (MEAT_W - 6) / bw, (MEAT_H - 4) / bh)
        side = 1 if math.cos(a) >= 0 else -1
        c.add(kit.place(steak(0, 0, 50 * fit, 1.0, side), c.cx, c.cy + 2, rotate=angle))

    return draw


for kind in (1, 2, 3):
    for k in range(1, 14):
        area.picture(f"{D}meet{kind}_{k}.png", MEAT_W, MEAT_H, meat_frame(kind, k))


# --- buttons and words ---------------------------------------------------------------------------------------------------


def up_symbol(cx, cy, s, colour=P.WHITE):
    return kit.arrow_shape(cx, cy + s * 0.36, cx, cy - s * 0.42, s * 0.32, colour)


area.picture(D + "up_1.png", 72, 72, lambda c: c.add(kit.round_button(36, 36, 30, P.ORANGE, up_symbol)))
area.picture(D + "up_2.png", 72, 72, lambda c: c.add(kit.round_button(36, 36, 30, P.ORANGE, up_symbol, pressed=True)))
area.picture(D + "zi_10.png", 80, 44, arcade.score_word("+10", 80, 44, P.YELLOW))
# The praise sprite shows either word, so both share one size.
area.picture(D + "cool.png", 190, 56, arcade.score_word("Cool!", 190, 56, P.BLUE))
area.picture(D + "Perfect.png", 190, 56, arcade.score_word("Perfect!", 190, 56, P.PINK))


# --- the game put together ---------------------------------------------------------------------------------------------


def stove(s, pans=(1, 1, 1, 1), fire=1, pressed=None):
    s.put(D + "bj_cf.png", 160, BG_H / 2)  # its bottom middle on the design's
    for i in range(4):
        x = W * 0.25 * (i + 0.5)
        s.put(f"{D}fire_{fire}.png", x, FIRE_Y)
        s.put(f"{D}guo_{pans[i]}.png", x, FIRE_Y + FIRE_H)
        s.put(D + ("up_2.png" if pressed == i else "up_1.png"), x, 36)


def meat(s, pan_number, frame="meet1_1.png", height=0.0, dx=0.0):
    s.put(D + frame, 40 + (pan_number - 1) * PAN_W + dx, FIRE_Y + FIRE_H + 0.08 * PAN_H + height)


def jump_height(m, steps):
    dy, g, y = 12 * (m + 1), -2 * (m + 1), 0.0
    for _ in range(steps):
        y += dy
        dy += g
    return y


@area.extra("game")
def game(load):
    start = Screen(load)
    stove(start)
    meat(start, 2)
    arcade.bar(start, "0", "45")
    start.put("MiniGames/UICommon/daojishi_1.png", 160, 240)
    hop = Screen(load)
    stove(hop, fire=2)
    meat(hop, 3, "meet1_4.png", jump_height(1, 3))
    arcade.bar(hop, "0", "43")
    toss = Screen(load)
    stove(toss, pans=(1, 4, 1, 1), pressed=1)
    meat(toss, 2, "meet2_3.png", jump_height(2, 2), dx=2 * 160 / 13)
    toss.put(D + "zi_10.png", 120, FIRE_Y + FIRE_H + 30)
    toss.put(D + "Perfect.png", 160, H * 0.6)
    arcade.bar(toss, "10", "40")
    far = Screen(load)
    stove(far, pans=(1, 1, 1, 6), fire=2)
    meat(far, 4, "meet3_7.png", jump_height(3, 6), dx=-6 * 240 / 13)
    far.put(D + "zi_10.png", 280, FIRE_Y + FIRE_H + 44)
    far.put(D + "cool.png", 160, H * 0.6)
    arcade.bar(far, "40", "31")
    over = Screen(load)
    stove(over)
    meat(over, 1)
    arcade.bar(over, "260", "0")
    game_over_on(over)
    end = Screen(load)
    stove(end)
    meat(end, 1)
    arcade.bar(end, "260", "0")
    result_on(end, "260", "310")
    return board([("count-down", start), ("hopping", hop), ("tossed right", toss), ("highest, to the left", far),
                  ("game over", over), ("result", end)], 0.6)  # fmt: skip


@area.extra("frames")
def frames(load):
    """Every steak frame and the seven pan frames at twice the size."""
    s = Screen(load, 13 * 60, 3 * 50 + 60)
    for kind in (1, 2, 3):
        for k in range(1, 14):
            s.put(f"{D}meet{kind}_{k}.png", 30 + (k - 1) * 60, 185 - (kind - 1) * 50)
    for frame in range(1, 8):
        s.put(f"{D}guo_{frame}.png", 45 + (frame - 1) * 86, 28)
    s.put(D + "fire_1.png", 45 + 7 * 86, 28)
    s.put(D + "fire_2.png", 45 + 8 * 86 - 10, 28)
    return board([("meet1, meet2, meet3; guo_1..7, fire_1/2", s)], 1.0)
