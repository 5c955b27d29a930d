"""The cloud ladder game: a little jumper hops up a diagonal stair of clouds, one or two at a time, picking fruit off
them and keeping off the dark clouds that carry bombs. Far behind drift balloons, kites and the sun and moon."""

import math

import kit
from kit import fruit, mini
from kit import palette as P
from kit.preview import Screen, board, game_over_on, result_on, top_bar
from workshop import Area

area = Area()
D = "MiniGames/JumpLadder/"
CLOUD_W, CLOUD_H = 60, 36
ITEM = 36
STORM = P.mix(P.PURPLE, P.OUTLINE, 0.45)


@area.picture(D + "beijing.png", 320, 480)
def sky(c):
    """A soft sky, lighter toward the bottom, with far-away clouds and birds."""
    for i in range(12):
        c.add(kit.path(kit.rect_d(0, i * 40, 320, 41), fill=P.mix(P.BLUE, P.WHITE, 0.35 + i * 0.04), stroke=None))
    for x, y, w, shape in ((50, 150, 90, 1), (250, 210, 110, 2), (120, 300, 80, 3), (280, 380, 90, 4), (30, 430, 70, 2),
                           (200, 120, 60, 4)):  # fmt: skip
        c.add(mini.soft_cloud(x, y, w, w * 0.45, shape))
    for x, y in ((90, 240), (104, 232), (230, 300)):
        c.add(kit.path(f"M{x - 6} {y}q3 -4 6 0q3 -4 6 0", stroke=P.OUTLINE, width=2))
    c.add(mini.wash(0, 0, 320, 480, 0.5))


@area.picture(D + "zhongjing.png", 320, 200)
def hills(c):
    """Green hills with a little house, trees and flowers, where the ladder starts."""
    c.add(kit.solid("M-10 120Q60 40 150 90T330 70V210H-10z", P.mix(P.GREEN, P.WHITE, 0.3), depth=4))
    c.add(kit.solid(kit.rect_d(232, 54, 40, 32, 4), P.CREAM, depth=2,
                    inner=[kit.path(kit.rect_d(246, 68, 12, 18, 2), fill=P.mix(P.TAN, P.OUTLINE, 0.3), stroke=None)]))  # fmt: skip
    c.add(kit.solid("M226 58L252 34L278 58z", P.RED, depth=2))
    for x, y in ((190, 76), (300, 60)):
        c.add(kit.solid(kit.rect_d(x - 4, y, 8, 20, 3), P.mix(P.TAN, P.OUTLINE, 0.3), depth=1.5))
        c.add(kit.solid(kit.circle_d(x, y - 6, 16), P.DEEP_GREEN, depth=3))
    c.add(kit.solid("M-10 150Q90 100 180 140T330 130V210H-10z", P.GREEN, depth=4))
    for i in range(14):
        x, y = 12 + i * 23, 168 + (i * 7) % 20
        colour = [P.PINK, P.YELLOW, P.WHITE, P.PURPLE][i % 4]
        c.add(kit.path(f"M{x} {y}v8", stroke=P.DEEP_GREEN, width=2))
        c.add(kit.solid(kit.star_d(x, y, 5, 0.55, 5), colour, depth=1, line=1.5))
    c.add(mini.wash(0, 0, 320, 200, 0.2))


for shape in (1, 2, 3, 4):
    area.picture(f"{D}yun{shape}.png", CLOUD_W, CLOUD_H,
                 lambda c, shape=shape: c.add(mini.cloud(30, 19, 56, 30, shape)))  # fmt: skip


@area.picture(D + "yun5.png", CLOUD_W, CLOUD_H)
def storm_step(c):
    c.add(mini.cloud(30, 19, 56, 30, 2, STORM, dark=P.mix(P.PURPLE, P.OUTLINE, 0.7)))
    c.add(kit.path("M18 22l3 3l3 -3M36 22l3 3l3 -3", stroke=P.WHITE, width=2))  # a frown of little zigzags


area.picture(D + "zd.png", ITEM, ITEM, lambda c: c.add(mini.bomb(c.cx - 1, c.cy + 2, 31)))
for number, draw in enumerate(fruit.FRUITS, start=1):
    area.picture(f"{D}daoju{number}.png", ITEM, ITEM, lambda c, draw=draw: c.add(draw(c.cx, c.cy, 30)))

POSES = ["stand", "crouch", "air", "land"]
for number, pose in enumerate(POSES, start=1):
    area.picture(f"{D}ren{number}.png", 44, 60, lambda c, pose=pose: c.add(mini.jumper(pose)))

for i in (1, 2, 3):
    area.picture(f"{D}baozha_{i}.png", 72, 72, lambda c, i=i: c.add(mini.blast(c.cx, c.cy, 70, frame=i)))


# --- far decorations -----------------------------------------------------------------------------------------------------


def hot_air_balloon(c):
    c.add(kit.path("M36 62L42 78M60 62L54 78", stroke=P.OUTLINE, width=1.6))
    c.add(kit.solid(kit.rect_d(40, 76, 16, 12, 3), P.TAN, depth=2))
    d = kit.smooth_d([(48, 8), (72, 20), (70, 46), (56, 66), (40, 66), (26, 46), (24, 20)], tension=0.8)
    c.add(kit.solid(d, P.RED, depth=4, inner=[kit.path("M48 6Q34 36 44 68M48 6Q62 36 52 68", stroke=P.YELLOW, width=6)],
                    gloss="M32 24q4 -8 10 -10"))  # fmt: skip


def rainbow(c):
    for i, colour in enumerate([P.RED, P.ORANGE, P.YELLOW, P.GREEN, P.BLUE, P.PURPLE]):
        r = 44 - i * 5
        c.add(kit.path(f"M{48 - r} 66A{r} {r} 0 0 1 {48 + r} 66", stroke=colour, width=5.5))
    c.add(kit.path("M4 66A44 44 0 0 1 92 66M34 66A14 14 0 0 1 62 66", stroke=P.OUTLINE, width=1.6))
    c.add(mini.cloud(14, 68, 30, 18, 1), mini.cloud(82, 68, 30, 18, 3))


def kite(c):
    c.add(kit.path("M50 58Q40 72 52 80T44 94", stroke=P.OUTLINE, width=1.6))
    for y, colour in ((68, P.PINK), (80, P.YELLOW)):
        c.add(kit.solid(f"M{46 + (y - 68) * 0.3} {y}l6 -4l0 8z", colour, depth=0.8, line=1.4))
    d = "M50 8L74 32L50 60L26 32z"
    c.add(kit.solid(d, P.BLUE, depth=3, inner=[kit.path("M50 8V60M26 32H74", stroke=P.WHITE, width=2.5),
                                              kit.path("M50 8L74 32L50 32z", fill=P.YELLOW, stroke=None)]))  # fmt: skip


def sun(c):
    for i in range(10):
        a = math.radians(i * 36)
        c.add(kit.place(kit.solid("M-5 0L0 -12L5 0z", P.ORANGE, depth=1), 48 + 34 * math.cos(a), 48 + 34 * math.sin(a),
                        rotate=i * 36 + 90))  # fmt: skip
    c.add(kit.solid(kit.circle_d(48, 48, 26), P.YELLOW, depth=4, gloss="M32 38q4 -10 12 -12"))
    c.add(kit.path(kit.circle_d(40, 46, 2.6), fill=P.EYE, stroke=None), kit.path(kit.circle_d(56, 46, 2.6), fill=P.EYE, stroke=None),
          kit.path("M41 56q7 6 14 0", width=2))


def moon(c):
    d = "M58 14A34 34 0 1 0 80 66A28 28 0 1 1 58 14z"
    c.add(kit.solid(d, P.mix(P.YELLOW, P.WHITE, 0.3), depth=4))
    for x, y, r in ((78, 20, 5), (84, 40, 3.5), (26, 18, 4)):
        c.add(kit.path(kit.star_d(x, y, r, 0.45), fill=P.YELLOW, width=1.4))


def aeroplane(c):
    c.add(kit.solid("M20 44L76 40Q88 42 86 48Q84 54 72 54L24 54z", P.WHITE, depth=3, dark=P.mix(P.BLUE, P.WHITE, 0.55)))
    c.add(kit.solid("M44 46L58 22L66 22L60 48z", P.RED, depth=2), kit.solid("M46 52L62 72L68 70L62 52z", P.RED, depth=2))
    c.add(kit.solid("M20 44L14 28L24 28L32 44z", P.RED, depth=1.5))
    for x in (56, 64, 72):
        c.add(kit.path(kit.circle_d(x, 47, 2.5), fill=P.mix(P.BLUE, P.WHITE, 0.3), width=1.4))
    c.add(kit.path("M4 48h10M2 54h10", stroke=P.WHITE, width=3))


DECORATIONS = [hot_air_balloon, rainbow, kite, sun, moon, aeroplane]
for number, draw in enumerate(DECORATIONS, start=1):
    def far(c, draw=draw):
        """Far away: the drawing seen through the sky's haze, its outlines softened with it."""
        first = len(c.parts)
        draw(c)
        c.parts[first:] = [kit.group(c.parts[first:], opacity="0.6")]

    area.picture(f"{D}beidaoju{number}.png", 96, 96, far)


# --- buttons -------------------------------------------------------------------------------------------------------------


def jump_button(colour, hops, pressed):
    def draw(c):
        c.add(kit.pill_button(0, 0, c.w, c.h, colour, pressed=pressed))
        lip = max(2.0, c.h * 0.1)
        top = 1 + (lip if pressed else 0)
        face_h = c.h - lip - 2
        c.add(mini.hop_symbol(hops)(c.cx, top + face_h / 2, c.w * 0.72, face_h * 0.9))

    return draw


for name, pressed in (("anniu3.png", False), ("anniu4.png", True)):
    area.picture(D + name, 110, 70, jump_button(P.BLUE, 1, pressed))
for name, pressed in (("anniu1.png", False), ("anniu2.png", True)):
    area.picture(D + name, 110, 70, jump_button(P.ORANGE, 2, pressed))


# --- the game put together -----------------------------------------------------------------------------------------------

W, H = 320, 480
STEP = (62, 44)


def ladder(s, clouds, figure="ren1.png", shift=0, hills=True, blast=None, figure_at=0):
    """clouds: item per cloud (0 none, 1..10 fruit, 11 bomb); shift: steps the ladder has slid down and left."""
    s.put(D + "beijing.png", 160, 240)
    if hills:
        s.put(D + "zhongjing.png", -62 * shift, -44 * shift, anchor=(0, 0))
    s.put(D + "beidaoju1.png", 123 - 62 * shift * 0.5, 342 - 44 * shift * 0.5)
    s.put(D + "beidaoju4.png", 262 - 62 * shift * 0.5, 396 - 44 * shift * 0.5)
    positions = []
    for i, kind in enumerate(clouds):
        x, y = 0.6 * CLOUD_W + STEP[0] * (i - shift), 0.3 * H + STEP[1] * (i - shift)
        positions.append((x, y))
        cloud = "yun5.png" if kind == 11 else f"yun{i % 4 + 1}.png"
        s.put(D + cloud, x, y)
        if kind and not (blast and i == figure_at):
            s.put(D + ("zd.png" if kind == 11 else f"daoju{kind}.png"), x, y, anchor=(0.5, 0.2))
    fx, fy = positions[figure_at]
    if figure:
        s.put(D + figure, fx, fy + (30 if figure == "ren3.png" else 0), anchor=(0.6, 0))
    if blast:
        s.put(D + blast, fx, fy)
    s.put(D + "anniu3.png", W / 2 - 60, 0.15 * H)
    s.put(D + "anniu1.png", W / 2 + 60, 0.15 * H)


@area.extra("game")
def game(load):
    start = Screen(load)
    ladder(start, [0, 3, 5, 1, 7, 11])
    top_bar(start, "45", "0")
    start.put("MiniGames/UICommon/GO.png", 160, 240)
    first = Screen(load)
    ladder(first, [0, 0, 5, 1, 7, 11], figure="ren3.png", figure_at=1)
    top_bar(first, "44", "0")
    later = Screen(load)
    ladder(later, [0, 0, 0, 9, 2, 11, 4, 6, 10, 11], figure="ren1.png", shift=3, hills=False, figure_at=3)
    top_bar(later, "30", "7")
    boom = Screen(load)
    ladder(boom, [0, 0, 0, 9, 2, 11, 4, 6, 10], figure=None, shift=5, hills=False, blast="baozha_2.png", figure_at=5)
    top_bar(boom, "22", "11")
    result = Screen(load)
    ladder(result, [0, 0, 0, 9, 2, 11, 4, 6, 10], figure=None, shift=5, hills=False, blast="baozha_3.png", figure_at=5)
    top_bar(result, "22", "11")
    game_over_on(result)
    end = Screen(load)
    ladder(end, [0, 0, 0, 9, 2, 11, 4, 6, 10], figure=None, shift=5, hills=False, figure_at=5)
    top_bar(end, "22", "11")
    result_on(end, "11", "25")
    return board([("GO", start), ("first jump, in the air", first), ("a later step", later), ("landed on a bomb", boom),
                  ("game over", result), ("result", end)], 0.6)  # fmt: skip


@area.extra("jumper")
def jumper_frames(load):
    """The four frames of a jump at three times the size, on a cloud."""
    s = Screen(load, 4 * 70, 90)
    for i in range(4):
        s.put(D + "yun1.png", 35 + i * 70, 20)
        s.put(f"{D}ren{i + 1}.png", 35 + i * 70, 20 + (14 if i == 2 else 0), anchor=(0.6, 0))
    return board([("ren1..4", s)], 1.0)
