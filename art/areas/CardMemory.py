"""The memory game: sixteen cards face down on the lawn; two turned up that show the same fruit stay up. Every fruit
comes whole or cut open, and a deck holds one picture of each of eight fruits, so no two pairs share a shape.

The lawn behind it is the neutral ground that four of the mini-games share."""

import math

import kit
from kit import arcade, basket, mini
from kit import palette as P
from kit.preview import Screen, board, game_over_on, result_on
from workshop import Area

area = Area()
D = "MiniGames/CardMemory/"
UI = "MiniGames/UICommon/"
CARD_W, CARD_H = 58, 78


@area.picture(UI + "gamebg.png", 320, 480)
def lawn(c):
    """A garden lawn under a soft sky: far trees and a picket fence at the top, mown stripes in the middle where the
    games lie, flowers and a watering can at the edges."""
    w, h = c.w, c.h
    c.add(kit.path(kit.rect_d(0, 0, w, 200), fill=P.mix(P.BLUE, P.WHITE, 0.5), stroke=None))
    c.add(mini.soft_cloud(70, 40, 90, 40, 1, opacity=0.9), mini.soft_cloud(250, 70, 80, 36, 3, opacity=0.9))
    c.add(kit.solid(kit.circle_d(286, 26, 20), P.YELLOW, depth=2))
    c.add(kit.solid("M-10 150Q70 96 150 130T330 110V220H-10z", P.mix(P.GREEN, P.WHITE, 0.3), depth=3))
    for x, y, r in ((30, 118, 22), (112, 116, 18), (214, 108, 24), (300, 102, 18)):
        c.add(kit.solid(kit.rect_d(x - 4, y, 8, 30, 3), P.mix(P.TAN, P.OUTLINE, 0.3), depth=1.5))
        c.add(kit.solid(kit.circle_d(x, y - 6, r), P.DEEP_GREEN, depth=3))
    # the lawn with mown stripes
    lawn_top = 150
    c.add(kit.path(kit.rect_d(0, lawn_top, w, h - lawn_top), fill=P.mix(P.GREEN, P.WHITE, 0.35), stroke=None))
    for i in range(0, 8, 2):
        x = i * 40
        c.add(kit.path(f"M{x} {lawn_top}h40L{x + 40 + (x - 140) * 0.5} {h}h-40z", fill=P.mix(P.GREEN, P.WHITE, 0.5),
                       stroke=None))  # fmt: skip
    # the fence along the back of the lawn
    for x in range(-6, 330, 20):
        c.add(kit.solid(f"M{x} 178V140l7 -9l7 9V178z", P.WHITE, depth=2))
    c.add(kit.solid(kit.rect_d(-4, 146, 328, 7, 2), P.WHITE, depth=1.5), kit.solid(kit.rect_d(-4, 164, 328, 7, 2), P.WHITE,
                                                                                    depth=1.5))  # fmt: skip
    # tufts and flowers round the edges, leaving the middle calm
    for x, y in ((14, 230), (300, 262), (20, 338), (296, 360), (40, 440), (150, 462), (270, 450), (90, 200), (230, 196)):
        c.add(kit.path(f"M{x - 6} {y}l3 -8l3 8l3 -9l3 9", stroke=P.DEEP_GREEN, width=2))
    for i, (x, y) in enumerate(((26, 262), (296, 220), (12, 404), (306, 420), (70, 456), (204, 470), (120, 200),
                                (266, 190), (300, 316), (18, 300))):  # fmt: skip
        colour = [P.PINK, P.YELLOW, P.WHITE, P.PURPLE, P.RED][i % 5]
        c.add(kit.path(f"M{x} {y}v10", stroke=P.DEEP_GREEN, width=2))
        c.add(kit.solid(kit.star_d(x, y, 6, 0.55, 5), colour, depth=1, line=1.5), kit.dot(x, y, 1.8, P.ORANGE))
    # a watering can and a ladybird
    c.add(kit.solid("M270 470h34l-4 -30h-26z", P.BLUE, depth=2), kit.solid("M274 446l-16 -14l4 -4l16 12z", P.BLUE, depth=1))
    c.add(kit.path("M278 440q12 -16 22 0", stroke=P.OUTLINE, width=3))
    c.add(kit.solid(kit.circle_d(44, 478, 7), P.RED, depth=1.5, inner=[kit.path("M44 471v14", stroke=P.OUTLINE, width=1.4)]))
    c.add(mini.wash(0, 0, w, h, 0.45))


def front(draw):
    def picture(c):
        c.add(arcade.card(0, 0, c.w, c.h, P.PINK, P.PAPER))
        c.add(draw(c.cx, c.cy + 1, 46))

    return picture


for kind, pair in enumerate(basket.WHOLE_AND_CUT):
    for cut, draw in enumerate(pair):
        area.picture(f"{D}p{kind * 2 + cut + 1}.png", CARD_W, CARD_H, front(draw))


@area.picture(D + "p19.png", CARD_W, CARD_H)
def back(c):
    """The back of every card: blue with a lattice of little white hearts round a big yellow star."""
    inner = []
    for j in range(8):
        for i in range(5):
            x, y = 6 + i * 12 + (j % 2) * 6, 6 + j * 10
            inner.append(kit.path(kit.star_d(x, y, 2.6, 0.5, 4), fill=P.WHITE, stroke=None, opacity="0.45"))
    c.add(kit.solid(kit.rect_d(1, 1, c.w - 2, c.h - 2, 9), P.BLUE, depth=2.5, inner=inner, gloss="M10 5h16"))
    c.add(kit.path(kit.rect_d(5, 5, c.w - 10, c.h - 10, 6), stroke=P.WHITE, width=1.6, stroke_dasharray="4 3"))
    c.add(kit.solid(kit.circle_d(c.cx, c.cy, 17), P.WHITE, depth=2, dark=P.mix(P.BLUE, P.WHITE, 0.6)))
    c.add(kit.star(c.cx, c.cy, 26, P.YELLOW))


# --- the game put together ---------------------------------------------------------------------------------------------

X0, Y0, DX, DY = 66.25, 315.75, 62.5, 82.5


def table(s, faces, turning=None):
    """faces: 16 picture numbers (19 the back), row by row from the top; turning: (index, x scale) of a card mid-turn."""
    s.put(UI + "gamebg.png", 160, 240)
    for k, number in enumerate(faces):
        i, j = divmod(k, 4)
        sx = turning[1] if turning and turning[0] == k else 1.0
        s.put(f"{D}p{number}.png", X0 + j * DX, Y0 - i * DY, sx=sx, sy=1.0)


@area.extra("game")
def game(load):
    start = Screen(load)
    table(start, [19] * 16)
    arcade.bar(start, "60")
    start.put(UI + "daojishi_2.png", 160, 240, scale=0.9)
    pair = Screen(load)
    faces = [19] * 16
    faces[1], faces[10] = 5, 5
    faces[4] = 16
    table(pair, faces, turning=(4, 0.35))
    arcade.bar(pair, "60")
    later = Screen(load)
    faces = [1, 19, 8, 19, 12, 19, 8, 14, 19, 1, 19, 12, 14, 19, 17, 17]
    table(later, faces)
    arcade.bar(later, "54")
    every = Screen(load)
    table(every, [1, 3, 5, 7, 9, 11, 13, 15, 17, 2, 4, 6, 8, 10, 12, 14])
    arcade.bar(every, "0")
    over = Screen(load)
    table(over, [1, 4, 6, 7, 9, 12, 13, 16, 1, 4, 6, 7, 9, 12, 13, 16])
    arcade.bar(over, "51")
    game_over_on(over)
    end = Screen(load)
    table(end, [1, 4, 6, 7, 9, 12, 13, 16, 1, 4, 6, 7, 9, 12, 13, 16])
    arcade.bar(end, "51")
    result_on(end, "51", "58")
    return board([("count-down", start), ("a pair, one card turning", pair), ("later", later),
                  ("all eighteen faces", every), ("game over", over), ("result", end)], 0.6)  # fmt: skip


@area.extra("faces")
def faces(load):
    """Every face and the back at twice the size: whole above, cut below."""
    s = Screen(load, 10 * 64, 2 * 84)
    for kind in range(9):
        for cut in range(2):
            s.put(f"{D}p{kind * 2 + cut + 1}.png", 32 + kind * 64, 126 - cut * 84)
    s.put(D + "p19.png", 32 + 9 * 64, 126)
    return board([("p1..p19", s)], 1.0)
