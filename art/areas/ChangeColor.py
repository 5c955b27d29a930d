"""The fruit flip game: a board of checked tiles, each showing one of two fruits; tapping a tile swaps its fruit. A
marquee of chasing lights frames the board, and sparkles burst from its corners when every tile matches."""

import kit
from kit import fruit, mini
from kit import palette as P
from kit.preview import Screen, board, result_on, top_bar
from workshop import Area

area = Area()
D = "MiniGames/ChangeColor/"
TILE = 56


@area.picture(D + "beijing.jpg", 320, 480)
def orchard(c):
    """An orchard under a soft sky: hills, fruit trees, a picket fence and a basket in the grass."""
    c.add(kit.path(kit.rect_d(0, 0, 320, 480), fill=P.mix(P.BLUE, P.WHITE, 0.55), stroke=None))
    for x, y, w in ((60, 70, 80), (250, 110, 70), (150, 40, 60)):
        c.add(mini.cloud(x, y, w, w * 0.5, 1 + x % 4))
    c.add(kit.solid(kit.circle_d(282, 56, 26), P.YELLOW, depth=3))
    c.add(kit.solid("M-10 300Q80 200 170 260T340 230V480H-10z", P.mix(P.GREEN, P.WHITE, 0.35), depth=4))
    c.add(kit.solid("M-10 360Q120 290 230 330T340 320V480H-10z", P.GREEN, depth=4))
    for x, y, kind in ((46, 250, kit.apple), (270, 236, fruit.orange_half), (160, 226, fruit.pear)):
        c.add(kit.solid(kit.rect_d(x - 7, y, 14, 70, 4), P.mix(P.TAN, P.OUTLINE, 0.35), depth=2))
        c.add(kit.solid(kit.circle_d(x, y - 10, 42), P.DEEP_GREEN, depth=4))
        for dx, dy in ((-18, -18), (14, -24), (20, 8), (-14, 12), (0, -40)):
            c.add(kind(x + dx, y - 10 + dy, 16))
    for x in range(-6, 330, 22):
        c.add(kit.solid(f"M{x} 470V428l8 -10l8 10V470z", P.WHITE, depth=2))
    c.add(kit.solid(kit.rect_d(-4, 436, 328, 8, 2), P.WHITE, depth=1.5), kit.solid(kit.rect_d(-4, 456, 328, 8, 2), P.WHITE, depth=1.5))
    c.add(kit.solid("M200 396h60l-6 30h-48z", P.TAN, depth=3), kit.apple(214, 392, 20), fruit.pineapple(240, 384, 24))
    c.add(mini.wash(0, 0, 320, 480, 0.45))


def tile(dark):
    def draw(c):
        colour = P.mix(P.GREEN, P.WHITE, 0.38) if dark else P.mix(P.YELLOW, P.WHITE, 0.62)
        c.add(kit.solid(kit.rect_d(1.5, 1.5, 53, 53, 12), colour, depth=3,
                        gloss="M10 9h12", inner=[kit.path(kit.rect_d(7, 7, 42, 42, 9), fill=P.light(colour, 0.3), stroke=None)]))  # fmt: skip

    return draw


area.picture(D + "gezi_1.png", TILE, TILE, tile(False))
area.picture(D + "gezi_2.png", TILE, TILE, tile(True))

for number, draw in enumerate(fruit.FRUITS, start=1):
    area.picture(f"{D}daoju_{number}.png", TILE, TILE, lambda c, draw=draw: c.add(draw(c.cx, c.cy, 42)))

area.picture(D + "daoju_11.png", TILE, TILE, lambda c: c.add(mini.magic_star(c.cx, c.cy, 52)))


@area.picture(D + "daoju_12.png", TILE, TILE)
def lock(c):
    """A padlock and a chain across one corner: the fruit stays in sight."""
    c.add(kit.path("M4 36L22 52", stroke=P.OUTLINE, width=6), kit.path("M4 36L22 52", stroke=P.STEEL, width=3,
                                                                       stroke_dasharray="4 3"))  # fmt: skip
    c.add(mini.padlock(40, 40, 26))


@area.picture(D + "chupeng.png", TILE, TILE)
def flash(c):
    c.add(kit.path(kit.rect_d(2, 2, 52, 52, 12), fill=P.WHITE, stroke=None, opacity="0.55"))
    c.add(kit.path(kit.star_d(28, 28, 26, 0.3, 8), fill=P.WHITE, stroke=None, opacity="0.9"))
    c.add(kit.path(kit.star_d(28, 28, 12, 0.4, 4), fill=P.light(P.YELLOW, 0.3), stroke=None))


# --- the marquee --------------------------------------------------------------------------------------------------------

FRAME = 316
BAND = 14  # the frame keeps within the outer 18 points: a 5 x 5 board (280) leaves them free


def bulbs():
    """Centres of the bulbs around the band, clockwise from the top-left corner."""
    inset = 2 + BAND / 2
    side = FRAME - 2 * inset
    count = 11  # a side
    points = []
    for k in range(4):
        for i in range(count):
            t = i / count * side
            points.append([(inset + t, inset), (FRAME - inset, inset + t), (FRAME - inset - t, FRAME - inset),
                           (inset, FRAME - inset - t)][k])  # fmt: skip
    return points


def marquee(phase):
    def draw(c):
        outer = kit.rect_d(2, 2, FRAME - 4, FRAME - 4, 22)
        inner = kit.rect_d(2 + BAND, 2 + BAND, FRAME - 4 - 2 * BAND, FRAME - 4 - 2 * BAND, 12)
        c.add(kit.path(outer + inner, fill=P.shade(P.PINK, 0.3), stroke=None, fill_rule="evenodd"))
        c.add(kit.path(kit.rect_d(1, 0.5, FRAME - 4, FRAME - 4, 22) + kit.rect_d(1 + BAND, 0.5 + BAND, FRAME - 4 - 2 * BAND,
                                                                                  FRAME - 4 - 2 * BAND, 12),
                       fill=P.PINK, stroke=None, fill_rule="evenodd"))  # fmt: skip
        c.add(kit.path(outer, stroke=P.OUTLINE, width=2), kit.path(inner, stroke=P.OUTLINE, width=2))
        for i, (x, y) in enumerate(bulbs()):
            lit = i % 4 == phase
            if lit:
                c.add(kit.path(kit.circle_d(x, y, 7.5), fill=P.light(P.YELLOW, 0.4), stroke=None, opacity="0.7"))
            c.add(kit.solid(kit.circle_d(x, y, 4.3), P.YELLOW if lit else P.mix(P.PINK, P.WHITE, 0.55), depth=1,
                            dark=P.ORANGE if lit else P.shade(P.PINK, 0.1), line=1.5))  # fmt: skip
            if lit:
                c.add(kit.dot(x - 1.3, y - 1.3, 1.4, P.WHITE))

    return draw


for phase in range(4):
    area.picture(f"{D}bikuang{phase + 1}.png", FRAME, FRAME, marquee(phase))


# --- the corner sparkles --------------------------------------------------------------------------------------------------

# Corner number -> the direction (x, y, down) in which its burst points, away from the board.
CORNERS = {1: (-1, -1), 2: (1, -1), 3: (1, 1), 4: (-1, 1)}


def sparkle(corner, phase):
    dx, dy = CORNERS[corner]

    def draw(c):
        cx, cy = c.cx, c.cy
        if phase == 1:
            stars = [(0, 0, 15, 0), (16, 4, 7, 15), (4, 16, 7, -15)]
        else:
            stars = [(6, 6, 11, 22), (20, 0, 9, 0), (0, 20, 9, 0), (22, 20, 6, 30)]
        for along_x, along_y, r, turn in stars:
            x = cx + dx * (along_x - 4)
            y = cy + dy * (along_y - 4)
            colour = P.YELLOW if r > 8 else P.WHITE
            c.add(kit.path(kit.star_d(x, y, r * 1.35, 0.25, 4, turn), fill=P.light(P.YELLOW, 0.5), stroke=None, opacity="0.6"))
            c.add(kit.path(kit.star_d(x, y, r, 0.4, 4, turn), fill=colour, stroke=P.ORANGE, width=1.6))

    return draw


for phase in (1, 2):
    for corner in CORNERS:
        area.picture(f"{D}shengli{phase}_{corner}.png", TILE, TILE, sparkle(corner, phase))


# --- the game put together ---------------------------------------------------------------------------------------------


def board_at(s, n, items, frame=1, flash=None, sparkles=None):
    """Tiles of an n x n board centred on (160, 192); items[r][c] is an item number, or (number, locked)."""
    s.put(D + "beijing.jpg", 160, 240)
    x0 = (320 - n * TILE) / 2
    y0 = (0.8 * 480 - n * TILE) / 2
    for r in range(n):
        for col in range(n):
            x, y = x0 + col * TILE + TILE / 2, y0 + r * TILE + TILE / 2
            t = s.put(D + ("gezi_1.png" if (r + col) % 2 == 0 else "gezi_2.png"), x, y,
                      scale=1.3 if flash == (r, col) else 1)  # fmt: skip
            item = items[r][col]
            locked = isinstance(item, tuple)
            number = item[0] if locked else item
            s.put(f"{D}daoju_{number}.png", TILE / 2, TILE / 2, parent=t)
            if locked:
                s.put(D + "daoju_12.png", TILE / 2, TILE / 2, parent=t)
            if flash == (r, col):
                s.put(D + "chupeng.png", TILE / 2, TILE / 2, parent=t)
    s.put(f"{D}bikuang{frame}.png", 160, 0.4 * 480)
    if sparkles:
        corners = {(0, 0): 4, (0, n - 1): 3, (n - 1, 0): 1, (n - 1, n - 1): 2}
        for (r, col), corner in corners.items():
            s.put(f"{D}shengli{sparkles if corner in (1, 3) else 3 - sparkles}_{corner}.png", x0 + col * TILE + TILE / 2,
                  y0 + r * TILE + TILE / 2)  # fmt: skip


@area.extra("game")
def game(load):
    start = Screen(load)
    board_at(start, 2, [[1, 2], [2, 2]])
    top_bar(start, "45", "0")
    start.put("MiniGames/UICommon/daojishi_1.png", 160, 240)
    three = Screen(load)
    board_at(three, 3, [[3, 4, 4], [4, 11, 3], [3, 3, 4]], frame=2, flash=(2, 1))
    top_bar(three, "38", "10")
    four = Screen(load)
    board_at(four, 4, [[5, 6, 5, 5], [6, (6, True), 5, 6], [5, 5, 6, 5], [6, 5, 5, 6]], frame=3)
    top_bar(four, "27", "40")
    five = Screen(load)
    board_at(five, 5, [[7 if (r * 3 + c) % 4 else 8 for c in range(5)] for r in range(5)], frame=4)
    top_bar(five, "12", "90")
    win = Screen(load)
    board_at(win, 5, [[9] * 5 for _ in range(5)], frame=1, sparkles=1)
    top_bar(win, "9", "100")
    over = Screen(load)
    board_at(over, 5, [[10 if (r + c) % 3 else 2 for c in range(5)] for r in range(5)])
    top_bar(over, "0", "100")
    result_on(over, "100", "120")
    return board([("count-down on board 1", start), ("3 x 3 with the magic star", three), ("4 x 4 with a lock", four),
                  ("5 x 5", five), ("solved: corner sparkles", win), ("result", over)], 0.6)  # fmt: skip


@area.extra("items")
def items(load):
    """The twelve items on alternating tiles at twice their size, the lock over a pear, the flash over a grape."""
    s = Screen(load, 6 * TILE, 2 * TILE)
    for i in range(12):
        t = s.put(D + ("gezi_1.png" if i % 2 else "gezi_2.png"), (i % 6 + 0.5) * TILE, (1.5 - i // 6) * TILE)
        s.put(f"{D}daoju_{i + 1}.png" if i != 11 else D + "daoju_6.png", TILE / 2, TILE / 2, parent=t)
        if i == 11:
            s.put(D + "daoju_12.png", TILE / 2, TILE / 2, parent=t)
        if i == 2:
            s.put(D + "chupeng.png", TILE / 2, TILE / 2, parent=t)
    return board([("items", s)], 1.0)
