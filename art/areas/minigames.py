"""The mini-games' own frame: the playroom behind their pages, the games grid, the top bars, the count-down and
tap-to-start, the instructions, pause, game-over, result and coin panels, and every digit set they print with."""

import math

import kit
from kit import fruit, mini
from kit import palette as P
from kit.preview import Screen, board, game_over_on, result_on, top_bar
from workshop import Area

area = Area()
UI = "MiniGames/UICommon/"

# --- the playroom ------------------------------------------------------------------------------------------------


def playroom(c):
    """A playroom in soft colours: striped wallpaper, a window, a shelf of toys, a rug and toys on the floor."""
    w, h = c.w, c.h
    wall = [kit.path(kit.rect_d(0, 0, w, h), fill=P.mix(P.PINK, P.PAPER, 0.78), stroke=None)]
    wall.append(kit.stripes(0, 0, w, h, [P.mix(P.PINK, P.PAPER, 0.78), P.mix(P.PINK, P.PAPER, 0.66)], 20))
    dots = [kit.dot(10 + i * 40 + (j % 2) * 20, 20 + j * 36, 2.2, P.WHITE, opacity="0.7") for i in range(9) for j in range(11)]
    c.add(wall, dots)
    # window with curtains
    c.add(kit.solid(kit.rect_d(96, 64, 128, 110, 14), P.mix(P.BLUE, P.WHITE, 0.45), depth=0,
                    inner=[kit.path(kit.rect_d(96, 140, 128, 40), fill=P.mix(P.GREEN, P.WHITE, 0.3), stroke=None),
                           kit.path(kit.circle_d(196, 92, 14), fill=P.YELLOW, stroke=None),
                           mini.cloud(132, 100, 44, 22, 1)]))  # fmt: skip
    c.add(kit.path("M160 64V174M96 119H224", stroke=P.WHITE, width=5))
    c.add(kit.path(kit.rect_d(96, 64, 128, 110, 14), stroke=P.OUTLINE, width=2))
    for side in (-1, 1):
        x = 160 + side * 70
        c.add(kit.solid(f"M{x - side * 4} 56Q{x - side * 34} 56 {x - side * 36} 60L{x + side * 8} 60Q{x + side * 2} 120 "
                        f"{x + side * 16} 178Q{x - side * 10} 150 {x - side * 4} 56z", P.PINK, depth=3))  # fmt: skip
    c.add(kit.solid(kit.rect_d(80, 52, 160, 9, 4), P.TAN, depth=2))
    # shelves with toys, left and right
    for x0 in (8, 236):
        c.add(kit.solid(kit.rect_d(x0, 232, 76, 10, 4), P.TAN, depth=3))
    c.add(kit.teddy(36, 206, 50), kit.ball(70, 216, 30), kit.gift_box(258, 212, 38), kit.star(292, 212, 30))
    c.add(kit.solid(kit.rect_d(8, 318, 76, 10, 4), P.TAN, depth=3), kit.solid(kit.rect_d(236, 318, 76, 10, 4), P.TAN, depth=3))
    c.add(kit.apple(28, 302, 30), kit.lollipop(64, 296, 38), fruit.pineapple(256, 296, 40), mini.cone(292, 302, 24),
          mini.scoop(292, 288, 24, "strawberry"))
    # floor, rug and toys
    c.add(kit.path(kit.rect_d(0, 396, w, h - 396), fill=P.mix(P.TAN, P.PAPER, 0.45), stroke=None))
    for i in range(0, 330, 40):
        c.add(kit.path(f"M{i} 396L{i - 30} {h}", stroke=P.mix(P.TAN, P.OUTLINE, 0.2), width=1.5))
    c.add(kit.path(kit.rect_d(0, 392, w, 8), fill=P.mix(P.TAN, P.OUTLINE, 0.15), stroke=P.OUTLINE, width=2))
    c.add(kit.solid(kit.ellipse_d(160, 446, 120, 24), P.mix(P.BLUE, P.WHITE, 0.3), depth=3,
                    inner=[kit.path(kit.ellipse_d(160, 446, 96, 17), stroke=P.WHITE, width=3, stroke_dasharray="8 6")]))  # fmt: skip
    c.add(kit.ball(40, 430, 40, P.BLUE, P.YELLOW), kit.gift_box(284, 428, 44, P.GREEN, P.PINK), kit.chick(120, 442, 30))
    c.add(mini.wash(0, 0, w, h, 0.5))


area.picture(UI + "bg.png", 320, 480, playroom)


# --- top bar of the pages ------------------------------------------------------------------------------------------


@area.picture(UI + "gamebar1.png", 320, 72)
def page_bar(c):
    c.add(kit.header_strip(0, 0, c.w, 59, P.PINK, scallop=20))  # opaque within the top 56


@area.picture(UI + "hua2.png", 200, 44)
def title_mini_games(c):
    c.add(kit.star(18, 22, 26, P.YELLOW))
    c.add(mini.lettering("Mini Games", 34, 2, 164, 42, P.YELLOW))


def round_button(colour, symbol, pressed, r_of=0.43):
    def draw(c):
        c.add(kit.round_button(c.cx, c.cy, min(c.w, c.h) * r_of, colour, symbol, pressed))

    return draw


def pill(colour, symbol=None, pressed=False, extra=None, label=None):
    """A pill button with a symbol (and an optional second mark to its right)."""

    def draw(c):
        c.add(kit.pill_button(0, 0, c.w, c.h, colour, pressed=pressed))
        lip = max(2.0, c.h * 0.1)
        top = 1 + (lip if pressed else 0)
        face_h = c.h - lip - 2
        cy = top + face_h / 2
        marks = [m for m in (symbol, extra) if m]
        step = face_h * 0.95
        x0 = c.cx - (len(marks) - 1) * step / 2
        for i, mark in enumerate(marks):
            x = x0 + i * step
            if callable(mark):
                c.add(mark(x, cy, face_h * 0.72))
            else:
                c.add(kit.SYMBOLS[mark](x, cy, face_h * 0.72))
        if label:
            c.add(kit.fitted_text(label, c.w * 0.1, top + face_h * 0.12, c.w * 0.8, face_h * 0.76, P.WHITE))

    return draw


def symbol_restart(cx, cy, s, colour=P.WHITE):
    r = s / 2
    return kit.curved_arrow(cx, cy, r * 0.6, -60, 230, colour, r * 0.34)


def symbol_coin(cx, cy, s, colour=None):
    return kit.coin(cx, cy, s)


def symbol_unlock(cx, cy, s, colour=None):
    return mini.padlock(cx, cy + s * 0.05, s * 0.95, open_=True)


def symbol_grey_lock(cx, cy, s, colour=None):
    return mini.padlock(cx, cy + s * 0.05, s * 0.95, open_=False)


for pressed, name in ((False, "guanbi1.png"), (True, "guanbi2.png")):
    area.picture(UI + name, 44, 44, round_button(P.RED, "back", pressed))
for pressed, name in ((False, "pause1.png"), (True, "pause2.png")):
    area.picture(UI + name, 56, 56, round_button(P.ORANGE, "pause", pressed))
for pressed, name in ((False, "start.png"), (True, "start1.png")):
    area.picture(UI + name, 80, 48, pill(P.GREEN, "play", pressed))
for pressed, name in ((False, "re1.png"), (True, "re2.png")):
    area.picture(UI + name, 150, 56, pill(P.BLUE, symbol_restart, pressed))
for pressed, name in ((False, "quit1.png"), (True, "quit2.png")):
    area.picture(UI + name, 150, 56, pill(P.RED, "home", pressed))
for pressed, name in ((False, "ok1.png"), (True, "ok2.png")):
    area.picture(UI + name, 120, 52, pill(P.GREEN, "tick", pressed))
for pressed, name in ((False, "done1.png"), (True, "done2.png")):
    area.picture(UI + name, 120, 52, pill(P.GREEN, "tick", pressed))
for pressed, name in ((False, "x1.png"), (True, "x2.png")):
    area.picture(UI + name, 44, 44, round_button(P.RED, "cross", pressed))
for pressed, name in ((False, "play1.png"), (True, "play2.png")):
    area.picture(UI + name, 180, 56, pill(P.GREEN, "play", pressed, symbol_coin))
for pressed, name in ((False, "unlock1.png"), (True, "unlock2.png")):
    area.picture(UI + name, 180, 56, pill(P.ORANGE, symbol_unlock, pressed, symbol_coin))
area.picture(UI + "unlock3.png", 180, 56, pill(P.mix(P.STEEL, P.OUTLINE, 0.25), symbol_grey_lock, True, symbol_coin))


# --- the games grid ------------------------------------------------------------------------------------------------


def cell(pressed):
    def draw(c):
        lip = 7
        top = 2 + (lip - 1 if pressed else 0)
        face_h = c.h - lip - 4
        c.add(kit.path(kit.rect_d(3, 2 + lip, c.w - 6, face_h, 24), fill=P.shade(P.ORANGE, 0.35)))
        face = P.shade(P.ORANGE, 0.12) if pressed else P.ORANGE
        c.add(kit.solid(kit.rect_d(3, top, c.w - 6, face_h, 24), face, depth=3,
                        gloss=None if pressed else f"M24 {top + 5}h50"))  # fmt: skip
        c.add(kit.path(kit.rect_d(12, top + 9, c.w - 24, face_h - 18, 16), fill=P.PAPER, width=1.6))
        c.add(kit.path(kit.rect_d(17, top + 14, c.w - 34, face_h - 28, 12), stroke=P.mix(P.ORANGE, P.PAPER, 0.4),
                       width=2, stroke_dasharray="6 5"))  # fmt: skip

    return draw


area.picture(UI + "gbar1.png", 146, 146, cell(False))
area.picture(UI + "gbar2.png", 146, 146, cell(True))

GAME_NAMES = ["Food Belt", "Fruit Flip", "Ice Cream", "Cloud Jump", "Meat Flip", "Bird Fly", "Fishing", "Brick Break"]
NAME_COLOURS = [P.ORANGE, P.GREEN, P.PINK, P.BLUE, P.RED, P.BLUE, P.BLUE, P.PURPLE]

for i in range(4):
    area.picture(f"{UI}name{i + 1}.png", 130, 34,
                 lambda c, i=i: c.add(mini.lettering(GAME_NAMES[i], 2, 1, c.w - 4, c.h - 2, NAME_COLOURS[i])))
for i in range(8):
    area.picture(f"{UI}mingzi{i + 1}.png", 200, 40,
                 lambda c, i=i: c.add(mini.lettering(GAME_NAMES[i], 4, 2, c.w - 8, c.h - 4, P.YELLOW)))


def belt_strip(x, y, w, h, slats=14):
    parts = [kit.solid(kit.rect_d(x, y, w, h, h * 0.3), P.mix(P.STEEL, P.BLUE, 0.25), depth=3)]
    for i in range(int(w / slats)):
        xx = x + 6 + i * slats
        parts.append(kit.path(f"M{xx} {y + 4}v{h - 8}", stroke=P.mix(P.STEEL, P.OUTLINE, 0.3), width=1.5))
    return "".join(parts)


def game1(c):
    c.add(belt_strip(0, 50, 124, 30))
    c.add(mini.plate(22, 62, 40), mini.burger(22, 60, 28), mini.plate(64, 64, 40), kit.pizza_slice(64, 62, 28))
    c.add(mini.plate(104, 66, 38), mini.bomb(104, 62, 28))
    c.add(mini.tap_hand(70, 40, 38, rotate=-160))


def game2(c):
    for r in range(2):
        for col in range(2):
            x, y = 10 + col * 32, 18 + r * 32
            tile = P.mix(P.GREEN, P.WHITE, 0.6) if (r + col) % 2 == 0 else P.mix(P.GREEN, P.WHITE, 0.35)
            c.add(kit.solid(kit.rect_d(x, y, 32, 32, 7), tile, depth=2))
            c.add((kit.apple if (r, col) != (1, 0) else kit.banana)(x + 16, y + 16, 26))
    c.add(mini.tap_hand(36, 84, 36, rotate=-15), mini.tap_rings(26, 60, 10))
    c.add(kit.arrow_shape(80, 50, 96, 50, 8, P.YELLOW), kit.tick_mark(110, 50, 26, P.GREEN))


def game3(c):
    c.add(mini.cone(50, 70, 30))
    for i, flavour in enumerate(("strawberry", "vanilla", "chocolate")):
        c.add(mini.scoop(50, 54 - i * 14, 40, flavour))
    c.add(mini.scoop(98, 24, 30, "strawberry"), kit.arrow_shape(98, 40, 98, 60, 8, P.YELLOW))


def game4(c):
    for i in range(4):
        c.add(mini.cloud(16 + i * 31, 74 - i * 15, 38, 20, i % 4 + 1))
    c.add(kit.group(mini.jumper("air", 0, 0), transform="translate(50 48) scale(0.8)"))
    c.add(kit.curved_arrow(46, 70, 16, 200, 330, P.YELLOW, 5))
    c.add(fruit.strawberry(78, 36, 18))


GAME_PICTURES = [game1, game2, game3, game4]
for i, draw in enumerate(GAME_PICTURES):
    area.picture(f"{UI}game{i + 1}.png", 124, 84, draw)


# --- the in-game top bar ---------------------------------------------------------------------------------------------


@area.picture(UI + "bigmb1.png", 320, 50)
def game_bar(c):
    c.add(kit.solid(kit.rect_d(-4, 0, c.w + 8, 42, 0), P.mix(P.TAN, P.PAPER, 0.35), depth=3,
                    inner=[kit.path("M0 8H320", stroke=P.WHITE, width=2.5, stroke_dasharray="7 6", opacity="0.8")]))  # fmt: skip
    c.add(kit.path("M-4 42H324", stroke=P.OUTLINE, width=2))
    for x in range(8, 330, 20):
        c.add(kit.solid(f"M{x - 10} 41a10 7 0 0 0 20 0z", P.mix(P.TAN, P.PAPER, 0.2), depth=2))


def plate(colour, icon):
    def draw(c):
        c.add(kit.solid(kit.rect_d(4, 3, c.w - 8, c.h - 6, (c.h - 6) / 2), colour, depth=3,
                        inner=[kit.path(kit.rect_d(36, 8, c.w - 46, c.h - 16, (c.h - 16) / 2), fill=P.shade(colour, 0.3),
                                        stroke=None)]))  # fmt: skip
        if icon:
            c.add(icon(c))

    return draw


area.picture(UI + "time.png", 112, 36, plate(P.BLUE, None))
area.picture(UI + "sc.png", 112, 36, plate(P.PURPLE, lambda c: kit.star(21, c.cy, 30, P.YELLOW)))


@area.picture(UI + "clock.png", 34, 34)
def clock(c):
    c.add(kit.solid(kit.circle_d(8, 6, 5), P.RED, depth=1.5), kit.solid(kit.circle_d(26, 6, 5), P.RED, depth=1.5))
    c.add(kit.solid(kit.circle_d(17, 18, 14), P.WHITE, depth=2.5, dark=P.mix(P.BLUE, P.WHITE, 0.6)))
    c.add(kit.path("M17 18V10M17 18l5 3", stroke=P.OUTLINE, width=2.4))
    c.add(kit.dot(17, 18, 1.8, P.RED))


for ch, draw in kit.digits("0123456789:", 16, 32, P.WHITE).items():
    area.picture(UI + ("maohao.png" if ch == ":" else f"time_{ch}.png"), 16, 32, draw)
for ch, draw in kit.digits("0123456789", 16, 32, P.YELLOW).items():
    area.picture(f"{UI}score_{ch}.png", 16, 32, draw)
for ch, draw in kit.digits("0123456789", 28, 40, P.RED).items():
    area.picture(f"{UI}redNumber_{ch}.png", 28, 40, draw)
for ch, draw in kit.digits("0123456789", 28, 40, P.GREEN).items():
    area.picture(f"{UI}greenNumber_{ch}.png", 28, 40, draw)
# A score below zero shows its minus sign in the colour and size of the digits.
for colour, name in ((P.RED, "red"), (P.GREEN, "green")):
    area.picture(f"{UI}{name}Number_minus.png", 28, 40,
                 lambda c, colour=colour: c.add(kit.glyph("-", 28, 40, colour, kit.glyph_size("0123456789", 28, 40))))
for ch, draw in kit.digits("0123456789", 14, 20, P.YELLOW, margin=1).items():
    area.picture(f"{UI}hs_{ch}.png", 14, 20, draw)


# --- count-down and tap-to-start --------------------------------------------------------------------------------------

COUNT = {"daojishi_3.png": ("3", P.RED), "daojishi_2.png": ("2", P.ORANGE), "daojishi_1.png": ("1", P.BLUE),
         "GO.png": ("GO!", P.GREEN)}  # fmt: skip


def count_picture(value, colour):
    def draw(c):
        burst = kit.path(kit.star_d(c.cx, c.cy, 58, 0.78, 14), fill=P.light(colour, 0.55), stroke=P.OUTLINE, width=2)
        c.add(burst)
        w = 150 if len(value) > 1 else 80
        c.add(mini.lettering(value, c.cx - w / 2, 6, w, 108, colour, ratio=0.14))

    return draw


for name, (value, colour) in COUNT.items():
    area.picture(UI + name, 160, 120, count_picture(value, colour))


for name, pressing in (("shouzhi1.png", False), ("shouzhi2.png", True)):
    def hand(c, pressing=pressing):
        if pressing:
            c.add(mini.tap_rings(42, 22, 18, P.YELLOW))
        c.add(mini.tap_hand(c.cx + 6, 64, 92, pressing=pressing, rotate=-12))

    area.picture(UI + name, 96, 120, hand)


# --- instructions page ---------------------------------------------------------------------------------------------------


@area.picture(UI + "gamenamebar.png", 220, 48)
def name_plate(c):
    c.add(kit.solid(kit.rect_d(4, 3, c.w - 8, c.h - 7, 18), P.BLUE, depth=3,
                    inner=[kit.path(kit.rect_d(10, 8, c.w - 20, c.h - 17, 13), stroke=P.WHITE, width=2,
                                    stroke_dasharray="6 5", opacity="0.8")]))  # fmt: skip


@area.picture(UI + "tsbar.png", 300, 380)
def tips_panel(c):
    c.add(kit.panel(0, 0, c.w, c.h, P.ORANGE, radius=26, border=10))


@area.picture(UI + "tips.png", 160, 40)
def tips_heading(c):
    c.add(kit.path(kit.circle_d(20, 20, 13), fill=P.YELLOW, width=2),
          kit.path("M14 34h12M15 38h10", stroke=P.OUTLINE, width=2.5),
          kit.path("M20 12v-4M8 20h-4M32 20h4M11 11l-3 -3M29 11l3 -3", stroke=P.ORANGE, width=2.5))
    c.add(mini.lettering("Tips", 40, 0, 116, 40, P.ORANGE))


DESCRIPTIONS = [
    ("Grab the food!", "Never grab a bomb."),
    ("Tap the tiles", "till they all match!"),
    ("Stack the scoops", "she shows you!"),
    ("Jump 1 or 2 clouds.", "Keep off bombs!"),
    ("Tap the arrow", "under the meat!"),
    ("Hold to fly up.", "Get the hearts!"),
    ("Tap to cast", "the swinging hook!"),
    ("Slide the paddle.", "Break every brick!"),
]


def two_lines(first, second):
    def draw(c):
        c.add(kit.fitted_text(first, 6, 2, c.w - 12, 26, P.OUTLINE, P.PAPER, outline_ratio=0.05))
        c.add(kit.fitted_text(second, 6, 29, c.w - 12, 25, P.shade(P.ORANGE, 0.3), P.PAPER, outline_ratio=0.05))

    return draw


for i, (first, second) in enumerate(DESCRIPTIONS):
    area.picture(f"{UI}descripe{i + 1}.png", 260, 56, two_lines(first, second))


# The how-to pictures: 260 x 300, centred on the panel; the top 102 stays clear for the words above.
REMIND_TOP = 102


def no_sign(cx, cy, r):
    """A small red badge with a white cross, at the lower right of a thing to keep away from."""
    x, y, b = cx + r * 0.62, cy + r * 0.55, max(7.0, r * 0.42)
    return kit.solid(kit.circle_d(x, y, b), P.RED, depth=1.5) + kit.symbol_cross(x, y, b * 1.5)


def card(c):
    """The soft tray every how-to picture sits on."""
    c.add(kit.path(kit.rect_d(4, REMIND_TOP + 2, c.w - 8, c.h - REMIND_TOP - 6, 18), fill=P.mix(P.ORANGE, P.PAPER, 0.82),
                   stroke=P.mix(P.ORANGE, P.PAPER, 0.3), width=2))  # fmt: skip


def remind_food(c):
    card(c)
    t = REMIND_TOP
    c.add(kit.path(kit.rect_d(14, t + 10, 56, 150, 16), fill=P.mix(P.STEEL, P.BLUE, 0.25), width=2))
    for y in range(int(t + 18), int(t + 160), 14):
        c.add(kit.path(f"M18 {y}h48", stroke=P.mix(P.STEEL, P.OUTLINE, 0.3), width=1.5))
    c.add(mini.plate(42, t + 36, 48), mini.bomb(42, t + 34, 34), no_sign(42, t + 36, 24))
    c.add(mini.plate(42, t + 104, 50), kit.pizza_slice(42, t + 102, 34))
    c.add(kit.path(kit.rect_d(16, t + 78, 52, 52, 10), stroke=P.YELLOW, width=3.5, stroke_dasharray="8 5"))
    # the cart and the grabbing arrow
    c.add(kit.solid(kit.rect_d(150, t + 40, 92, 76, 14), P.mix(P.TAN, P.CREAM, 0.3), depth=4,
                    inner=[kit.path(kit.rect_d(160, t + 50, 72, 56, 8), fill=P.mix(P.TAN, P.WHITE, 0.6), stroke=None)]))  # fmt: skip
    c.add(mini.plate(178, t + 72, 36), mini.burger(178, t + 70, 24), mini.plate(214, t + 84, 36), mini.cake_slice(214, t + 82, 24))
    c.add(kit.curved_arrow(110, t + 130, 56, 210, 290, P.YELLOW, 12))
    # the hand button being tapped
    c.add(kit.round_button(56, t + 162, 22, P.GREEN, mini.grab_symbol(-1)))
    c.add(mini.tap_hand(74, t + 174, 42, rotate=-28), mini.tap_rings(56, t + 148, 18))


def tile(c, x, y, s, dark, thing):
    colour = P.mix(P.GREEN, P.WHITE, 0.35 if dark else 0.62)
    c.add(kit.solid(kit.rect_d(x + 1, y + 1, s - 2, s - 2, s * 0.2), colour, depth=2.5))
    c.add(thing(x + s / 2, y + s / 2, s * 0.74))


def remind_tiles(c):
    card(c)
    t = REMIND_TOP + 20
    s = 34
    grid = [[kit.apple, kit.banana, kit.apple], [kit.banana, kit.apple, kit.apple], [kit.apple, kit.apple, kit.banana]]
    for r in range(3):
        for col in range(3):
            tile(c, 14 + col * s, t + r * s, s, (r + col) % 2, grid[r][col])
    c.add(mini.tap_hand(14 + 1.5 * s + 8, t + 0.5 * s + 40, 46, rotate=-20), mini.tap_rings(14 + 1.5 * s, t + 0.5 * s - 4, 14))
    c.add(kit.arrow_shape(124, t + 52, 150, t + 52, 12, P.YELLOW))
    for r in range(3):
        for col in range(3):
            tile(c, 156 + col * s * 0.85, t + 8 + r * s * 0.85, s * 0.85, (r + col) % 2, kit.apple)
    c.add(kit.tick_mark(244, t + 104, 34, P.GREEN))
    c.add(kit.group(kit.text("+10", 130, t + 150, 26, P.YELLOW), transform=None))


def stack(c, x, y_mouth, n, size=40, falling=None):
    """A cone held up with n scoops on it; scoop k sits half a scoop above the one below."""
    c.add(mini.cone(x, y_mouth + size * 0.55, size * 0.85))
    flavours = ["strawberry", "vanilla", "chocolate"]
    for k in range(n):
        c.add(mini.scoop(x, y_mouth - size * 0.12 - k * size * 0.42, size, flavours[k % 3]))


def small_pill(c, cx, cy, w, h, colour, draw_symbol):
    """A pill button as the games show it, drawn small, with its symbol."""
    c.add(kit.pill_button(cx - w / 2, cy - h / 2, w, h, colour))
    lip = max(2.0, h * 0.1)
    c.add(draw_symbol(cx, cy - h / 2 + 1 + (h - lip - 2) / 2, (h - lip - 2) * 0.8))


def remind_scoops(c):
    card(c)
    t = REMIND_TOP
    stack(c, 60, t + 116, 3)
    stack(c, 170, t + 116, 2)
    c.add(mini.scoop(170, t + 22, 40, "chocolate"), kit.arrow_shape(170, t + 40, 170, t + 58, 9, P.YELLOW))
    c.add(kit.fitted_text("=", 98, t + 58, 36, 40, P.YELLOW))
    # the two buttons under the cones, as the game has them
    small_pill(c, 46, t + 166, 60, 44, P.GREEN, lambda x, y, s: kit.symbol_tick(x, y, s))
    small_pill(c, 206, t + 166, 60, 44, P.BLUE, mini.drop_symbol)
    c.add(mini.tap_hand(236, t + 190, 34, rotate=-30), mini.tap_rings(224, t + 166, 10))


def remind_ladder(c):
    card(c)
    t = REMIND_TOP
    clouds = []
    for i in range(5):
        x, y = 30 + i * 48, t + 128 - i * 24
        clouds.append((x, y))
        c.add(mini.cloud(x, y, 48, 26, i % 4 + 1, P.WHITE if i != 4 else P.mix(P.PURPLE, P.OUTLINE, 0.4)))
        if i == 4:
            c.add(mini.bomb(x, y - 18, 26), no_sign(x, y - 16, 17))
        elif i in (1, 3):
            c.add(fruit.FRUITS[i](x, y - 16, 20))
    c.add(kit.group(mini.jumper("stand", 0, 0), transform=f"translate({clouds[0][0] + 2} {clouds[0][1] - 2})"))
    # one hop in blue, two hops in orange: the colours of the two buttons
    for target, colour, lift in ((1, P.BLUE, 2), (2, P.ORANGE, 64)):
        (x0, y0), (x1, y1) = clouds[0], clouds[target]
        mid = ((x0 + x1) / 2, min(y0, y1) - lift)
        d = f"M{x0 + 12} {y0 - 30}Q{mid[0]} {mid[1] - 26} {x1 - 2} {y1 - 16}"
        c.add(kit.path(d, stroke=P.OUTLINE, width=8), kit.path(d, stroke=colour, width=4.5))
        c.add(kit.path(kit.circle_d(x1 - 2, y1 - 16, 4.5), fill=colour, width=2))
    small_pill(c, 70, t + 170, 76, 44, P.BLUE, lambda x, y, s: mini.hop_symbol(1)(x, y, s * 1.5, s))
    small_pill(c, 166, t + 170, 76, 44, P.ORANGE, lambda x, y, s: mini.hop_symbol(2)(x, y, s * 1.5, s))
    c.add(mini.tap_hand(198, t + 190, 34, rotate=-30), mini.tap_rings(188, t + 166, 10))


def up_arrow(cx, cy, s, colour=P.WHITE):
    return kit.arrow_shape(cx, cy + s * 0.35, cx, cy - s * 0.4, s * 0.3, colour)


def remind_meat(c):
    card(c)
    t = REMIND_TOP
    for i in range(4):
        x = 38 + i * 62
        c.add(mini.pan(x, t + 104, 56))
        c.add(kit.round_button(x, t + 160, 17, P.ORANGE, up_arrow))
    c.add(mini.steak(100, t + 62, 56, rotate=-20), kit.curved_arrow(100, t + 84, 44, 205, 335, P.YELLOW, 8))
    c.add(kit.path(f"M86 {t + 90}l-6 6M100 {t + 88}v8M114 {t + 90}l6 6", stroke=P.OUTLINE, width=2.5))
    c.add(mini.tap_hand(116, t + 176, 40, rotate=-24), mini.tap_rings(100, t + 146, 13))


def remind_bird(c):
    card(c)
    t = REMIND_TOP
    c.add(kit.path(f"M20 {t + 160}Q80 {t + 150} 120 {t + 90}", stroke=P.WHITE, width=5, stroke_dasharray="2 10"))
    c.add(kit.bird(120, t + 80, 54))
    c.add(kit.arrow_shape(84, t + 120, 100, t + 96, 10, P.YELLOW))
    c.add(mini.heart(190, t + 50, 34))
    c.add(mini.storm_cloud(200, t + 112, 56, 30), no_sign(200, t + 120, 26))
    c.add(mini.tap_hand(60, t + 178, 48, pressing=True, rotate=-10), mini.tap_rings(52, t + 148, 14))


def remind_fish(c):
    card(c)
    t = REMIND_TOP
    c.add(kit.path(kit.rect_d(8, t + 58, c.w - 16, 120, 14), fill=P.mix(P.BLUE, P.WHITE, 0.45), stroke=None))
    c.add(kit.path(f"M8 {t + 60}q16 -8 32 0t32 0t32 0t32 0t32 0t32 0t32 0t32 0", stroke=P.WHITE, width=3))
    c.add(mini.boat(60, t + 44, 70))
    c.add(kit.path(f"M36 {t + 46}L96 {t + 130}", stroke=P.OUTLINE, width=2))
    c.add(mini.hook(100, t + 140, 26, rotate=-35))
    c.add(kit.curved_arrow(36, t + 46, 128, 36, 76, P.YELLOW, 8, both=True))
    c.add(kit.fish(150, t + 150, 40), kit.fish(210, t + 112, 44, P.PINK, P.PURPLE))
    c.add(mini.tap_hand(214, t + 178, 40, rotate=-20), mini.tap_rings(200, t + 150, 13))


def remind_bricks(c):
    card(c)
    t = REMIND_TOP
    colours = [P.RED, P.ORANGE, P.YELLOW, P.GREEN, P.BLUE]
    for r in range(3):
        for col in range(6):
            c.add(mini.brick(34 + col * 38, t + 20 + r * 20, 36, colours[(r + col) % 5]))
    c.add(kit.ball(150, t + 104, 8, P.WHITE))
    c.add(kit.path(f"M150 {t + 104}L118 {t + 150}", stroke=P.WHITE, width=3, stroke_dasharray="2 7"))
    c.add(mini.paddle(110, t + 150, 60))
    c.add(kit.arrow_shape(70, t + 150, 42, t + 150, 10, P.YELLOW), kit.arrow_shape(150, t + 150, 178, t + 150, 10, P.YELLOW))
    c.add(mini.tap_hand(114, t + 176, 40, rotate=-12))


REMINDS = [remind_food, remind_tiles, remind_scoops, remind_ladder, remind_meat, remind_bird, remind_fish, remind_bricks]
for i, draw in enumerate(REMINDS):
    area.picture(f"{UI}remind{i + 1}.png", 260, 300, draw)


# --- pause, game over, result -----------------------------------------------------------------------------------------


@area.picture(UI + "pbar.png", 240, 260)
def pause_panel(c):
    c.add(kit.panel(0, 0, c.w, c.h, P.BLUE, radius=24, border=9))


@area.picture(UI + "pause.png", 180, 40)
def pause_heading(c):
    c.add(kit.round_button(20, 20, 15, P.ORANGE, "pause"))
    c.add(mini.lettering("Pause", 42, 0, 134, 40, P.BLUE))


@area.picture(UI + "newpannel.png", 260, 220)
def game_over_panel(c):
    c.add(kit.panel(0, 0, c.w, c.h, P.PURPLE, radius=24, border=9))


@area.picture(UI + "gameOver.png", 200, 44)
def game_over(c):
    c.add(mini.lettering("Game Over", 4, 0, c.w - 8, c.h, P.YELLOW))


@area.picture(UI + "newzi.png", 220, 36)
def encouraging(c):
    c.add(kit.star(16, 18, 22, P.YELLOW), kit.star(204, 18, 22, P.YELLOW))
    c.add(kit.fitted_text("Great try!", 32, 2, 156, 32, P.PINK))


@area.picture(UI + "resultBar.png", 260, 360)
def result_panel(c):
    c.add(kit.panel(0, 0, c.w, c.h, P.PINK, radius=26, border=10))
    c.add(kit.path(kit.rect_d(40, 100, 180, 48, 14), fill=P.mix(P.RED, P.PAPER, 0.88), stroke=P.mix(P.RED, P.PAPER, 0.5), width=2))
    c.add(kit.path(kit.rect_d(40, 190, 180, 48, 14), fill=P.mix(P.GREEN, P.PAPER, 0.85), stroke=P.mix(P.GREEN, P.PAPER, 0.5), width=2))


@area.picture(UI + "score.png", 120, 28)
def score_heading(c):
    c.add(kit.star(12, 14, 20, P.YELLOW), mini.lettering("Score", 24, 0, 94, 28, P.RED))


@area.picture(UI + "hs.png", 160, 28)
def high_score_heading(c):
    crown = kit.solid("M3 22L1 7L8 13L13 3L18 13L25 7L23 22z", P.YELLOW, depth=2)
    c.add(crown, mini.lettering("High Score", 28, 0, 130, 28, P.GREEN))


# --- coin pop-up ----------------------------------------------------------------------------------------------------------


@area.picture(UI + "mb.png", 260, 340)
def coin_panel(c):
    c.add(kit.panel(0, 0, c.w, c.h, P.YELLOW, radius=26, border=10))


@area.picture(UI + "ZI2.png", 200, 26)
def your_coins(c):
    c.add(kit.coin(14, 13, 22), mini.lettering("Your coins", 28, 0, 170, 26, P.ORANGE))


@area.picture(UI + "tiao1.png", 200, 26)
def coin_strip(c):
    c.add(kit.solid(kit.rect_d(14, 3, c.w - 20, 21, 10), P.mix(P.TAN, P.OUTLINE, 0.25), depth=2))
    c.add(kit.coin(16, 13, 26))


@area.picture(UI + "ZI1.png", 220, 72)
def price_line(c):
    # the price is printed from (0.65 w, 0.54 h) upwards, centred: x 110..176 stays clear on the upper line
    c.add(mini.lettering("Pay", 30, 2, 72, 32, P.ORANGE))
    # the price's white digits stand on a blue tag, as the time does on the bar
    c.add(kit.solid(kit.rect_d(104, 4, 76, 28, 14), P.BLUE, depth=3,
                    inner=[kit.path(kit.rect_d(110, 9, 64, 18, 9), fill=P.shade(P.BLUE, 0.3), stroke=None)]))  # fmt: skip
    c.add(kit.coin(196, 18, 30))
    c.add(mini.padlock(64, 54, 24, open_=True), kit.fitted_text("to unlock", 82, 42, 120, 26, P.ORANGE))


# --- how the pages and overlays look ---------------------------------------------------------------------------------


def page_top(s):
    return s.put(UI + "gamebar1.png", 160, 480 - 36)


def instructions_screen(load, game, start):
    """A game's instructions page as the game builds it, its start button showing `start`."""
    tips = Screen(load)
    tips.put(UI + "bg.png", 160, 240)
    panel = tips.put(UI + "tsbar.png", 160, 216)
    tips.put(UI + "tips.png", 150, 380 * 0.89, parent=panel)
    tips.put(f"{UI}descripe{game}.png", 150, 380 * 0.7, parent=panel)
    tips.put(f"{UI}remind{game}.png", 150, 380 * 0.5, parent=panel)
    bar = page_top(tips)
    plate = tips.put(UI + "gamenamebar.png", 110, 72 * 0.65, parent=bar)
    tips.put(f"{UI}mingzi{game}.png", 110, 24, parent=plate)
    tips.put(UI + start, 320 - 40, 72 * 0.65, parent=bar)
    return tips


@area.extra("pages")
def pages(load):
    main = Screen(load)
    main.put(UI + "bg.png", 160, 240)
    for i in range(4):
        r, col = divmod(i, 2)
        cell = main.put(UI + ("gbar2.png" if i == 2 else "gbar1.png"), col * 152 + 76 + 6.4, (2 - r) * 152 + 96,
                        anchor=(0.5, 1))  # fmt: skip
        main.put(f"{UI}game{i + 1}.png", 73, 73, parent=cell)
        main.put(f"{UI}name{i + 1}.png", 73, 146 * 0.8, parent=cell)
    bar = page_top(main)
    main.put(UI + "hua2.png", 100, 44, parent=bar)
    main.put(UI + "guanbi1.png", 320 - 22, 44, parent=bar)

    screens = [("main page", main)]
    for game in (1, 2, 3, 4):
        screens.append((f"instructions {game}", instructions_screen(load, game, "start.png")))

    pause = Screen(load)
    pause.put(UI + "bg.png", 160, 240)
    bar = page_top(pause)
    pause.put(UI + "guanbi1.png", 320 - 22, 44, parent=bar)
    panel = pause.put(UI + "pbar.png", 160, 240)
    pause.put(UI + "pause.png", 120, 260 * 0.88, parent=panel)
    pause.put(UI + "re1.png", 120, 260 * 0.55, parent=panel)
    pause.put(UI + "quit2.png", 120, 260 * 0.25, parent=panel)
    screens.append(("pause", pause))
    return board(screens, 0.6)


@area.extra("more-instructions")
def more_instructions(load):
    screens = []
    for game in (5, 6, 7, 8):
        screens.append((f"instructions {game}", instructions_screen(load, game, "start1.png")))
    return board(screens, 0.6)


@area.extra("overlays")
def overlays(load):
    screens = []
    for name in ("daojishi_3.png", "GO.png"):
        s = Screen(load)
        s.put(UI + "bg.png", 160, 240)
        top_bar(s)
        s.put(UI + name, 160, 240, scale=1.0)
        screens.append((name, s))
    tap = Screen(load)
    tap.put(UI + "bg.png", 160, 240)
    top_bar(tap)
    tap.dim(128)
    tap.put(UI + "shouzhi1.png", 160, 240)
    tap.put(UI + "shouzhi2.png", 160, 110)
    screens.append(("tap to start (both frames)", tap))
    over = Screen(load)
    over.put(UI + "bg.png", 160, 240)
    top_bar(over)
    game_over_on(over)
    screens.append(("game over", over))
    result = Screen(load)
    result.put(UI + "bg.png", 160, 240)
    top_bar(result)
    result_on(result)
    screens.append(("result", result))
    coins = Screen(load)
    coins.put(UI + "bg.png", 160, 240)
    coins.dim(150)
    panel = coins.put(UI + "mb.png", 160, 240)
    coins.put(UI + "ZI2.png", 130, 340 * 0.84, parent=panel)
    strip = coins.put(UI + "tiao1.png", 130, 340 * 0.76, parent=panel)
    coins.label("b", 200 * 0.55, 26 * 0.2, "250", lambda ch: f"{UI}hs_{ch}.png", align=1, parent=strip)
    price = coins.put(UI + "ZI1.png", 130, 340 * 0.58, parent=panel)
    coins.label("p", 220 * 0.65, 72 * 0.54, "300", lambda ch: f"{UI}time_{ch}.png", align=1, parent=price)
    coins.put(UI + "x1.png", 260 - 22, 340 - 22, parent=panel)
    coins.put(UI + "play1.png", 130, 340 * 0.4, parent=panel)
    coins.put(UI + "unlock3.png", 130, 340 * 0.2, parent=panel)
    screens.append(("coins", coins))
    return board(screens, 0.6)
