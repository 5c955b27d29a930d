"""The brick game: a wall of glossy toy bricks at the top of a playroom, rails round the field, a paddle along the
floor, a ball, and the pickups that fall from low bricks: an extra ball and a rocket launcher with its rocket."""

import math

import kit
from kit import mini
from kit import palette as P
from kit.arcade import bar
from kit.preview import Screen, board, game_over_on, result_on
from workshop import Area

area = Area()
D = "MiniGames/BreakOut/"
BRICK_W, BRICK_H = 24, 12
COLOURS = [P.RED, P.ORANGE, P.YELLOW, P.GREEN, P.BLUE]


@area.picture(D + "bj.png", 320, 480)
def playroom(c):
    """A playroom wall behind the field: soft wallpaper with stars, a window high up behind the bricks, shelves of
    toys low down at the sides, and the floor with a rug at the bottom."""
    w, h = c.w, c.h
    c.add(kit.path(kit.rect_d(0, 0, w, h), fill=P.mix(P.BLUE, P.PAPER, 0.78), stroke=None))
    c.add(kit.stripes(0, 0, w, h, [P.mix(P.BLUE, P.PAPER, 0.78), P.mix(P.BLUE, P.PAPER, 0.7)], 24))
    for j in range(12):
        for i in range(7):
            x, y = 24 + i * 48 + (j % 2) * 24, 20 + j * 40
            c.add(kit.path(kit.star_d(x, y, 4, 0.5), fill=P.WHITE, stroke=None, opacity="0.6"))
    # window with a garden beyond
    c.add(kit.solid(kit.rect_d(70, 96, 180, 130, 16), P.mix(P.BLUE, P.WHITE, 0.45), depth=0,
                    inner=[kit.path("M70 196Q130 170 180 190T250 180V230H70z", fill=P.mix(P.GREEN, P.WHITE, 0.3), stroke=None),
                           mini.cloud(120, 134, 50, 24, 2), kit.path(kit.circle_d(220, 124, 14), fill=P.YELLOW, stroke=None)]))  # fmt: skip
    c.add(kit.path("M160 96V226M70 161H250", stroke=P.WHITE, width=5), kit.path(kit.rect_d(70, 96, 180, 130, 16), width=2))
    c.add(kit.solid(kit.rect_d(62, 224, 196, 10, 4), P.TAN, depth=2))
    # shelves with toy blocks, a teddy and a ball
    for x0 in (0, 240):
        c.add(kit.solid(kit.rect_d(x0 - 4, 330, 84, 9, 3), P.TAN, depth=2.5))
    for k, (x, colour) in enumerate(((10, P.RED), (28, P.YELLOW), (46, P.GREEN))):
        c.add(kit.solid(kit.rect_d(x, 312, 17, 17, 3), colour, depth=2, inner=[kit.path(kit.rect_d(x + 4, 316, 9, 9, 2),
                                                                                        fill=P.light(colour, 0.4), stroke=None)]))  # fmt: skip
    c.add(kit.solid(kit.rect_d(19, 295, 17, 17, 3), P.BLUE, depth=2))
    c.add(kit.teddy(262, 306, 42), kit.ball(298, 316, 26, P.PINK, P.WHITE))
    # skirting board, floor and rug
    c.add(kit.path(kit.rect_d(0, 420, w, h - 420), fill=P.mix(P.TAN, P.PAPER, 0.45), stroke=None))
    for x in range(0, 330, 44):
        c.add(kit.path(f"M{x} 420L{x - 24} {h}", stroke=P.mix(P.TAN, P.OUTLINE, 0.2), width=1.5))
    c.add(kit.path(kit.rect_d(-2, 414, w + 4, 8), fill=P.WHITE, width=2))
    c.add(kit.solid(kit.ellipse_d(160, 456, 130, 18), P.mix(P.PINK, P.WHITE, 0.3), depth=2,
                    inner=[kit.path(kit.ellipse_d(160, 456, 106, 12), stroke=P.WHITE, width=3, stroke_dasharray="8 6")]))  # fmt: skip
    c.add(mini.wash(0, 0, w, h, 0.5))


def brick(colour):
    def draw(c):
        d = kit.rect_d(1, 1, BRICK_W - 2, BRICK_H - 2, 3.5)
        c.add(kit.solid(d, colour, depth=2.2, gloss="M5 4h8",
                        inner=[kit.path(kit.rect_d(17, 3, 3, 2.5, 1.2), fill=P.WHITE, stroke=None, opacity="0.5")]))  # fmt: skip

    return draw


for number, colour in enumerate(COLOURS, start=1):
    area.picture(f"{D}zhuankuai{number}.png", BRICK_W, BRICK_H, brick(colour))


@area.picture(D + "tiao.png", 320, 6)
def rail(c):
    """A wooden rail, the same all along so that it stretches: outlined along both edges, a light groove inside."""
    c.add(kit.path(kit.rect_d(-2, 0, c.w + 4, 6), fill=P.TAN, stroke=None))
    c.add(kit.path("M-2 2H322", stroke=P.light(P.TAN, 0.45), width=1.2))
    c.add(kit.path("M-2 4.6H322", stroke=P.shade(P.TAN, 0.2), width=1))
    c.add(kit.path("M-2 0.5H322M-2 5.5H322", stroke=P.OUTLINE, width=1))


@area.picture(D + "qiu.png", 12, 12)
def ball(c):
    c.add(kit.solid(kit.circle_d(6, 6, 4.8), P.WHITE, depth=1.2, dark=P.mix(P.BLUE, P.WHITE, 0.55), gloss="M3.2 5q0.5 -2 2 -2.4",
                    line=1.6))  # fmt: skip


@area.picture(D + "hengtiao.png", 64, 12)
def paddle(c):
    """A blue paddle with red bumpers at both ends."""
    c.add(kit.solid(kit.rect_d(1, 1, 62, 10, 5), P.BLUE, depth=2.2, gloss="M14 3.6h16"))
    for x in (1, 53):
        c.add(kit.solid(kit.rect_d(x, 1, 10, 10, 5), P.RED, depth=1.5))


def rocket_body(cx, top, w, h):
    """A little rocket pointing up: red nose, white body with a window, fins and a flame below."""
    body = kit.smooth_d([(cx, top), (cx + w * 0.5, top + h * 0.34), (cx + w * 0.42, top + h * 0.78), (cx - w * 0.42, top + h * 0.78),
                         (cx - w * 0.5, top + h * 0.34)], tension=0.45)  # fmt: skip
    fins = (kit.solid(f"M{cx - w * 0.42} {top + h * 0.5}l{-w * 0.34} {h * 0.3}l{w * 0.36} 0z", P.RED, depth=1)
            + kit.solid(f"M{cx + w * 0.42} {top + h * 0.5}l{w * 0.34} {h * 0.3}l{-w * 0.36} 0z", P.RED, depth=1))  # fmt: skip
    flame = kit.solid(f"M{cx - w * 0.26} {top + h * 0.78}Q{cx} {top + h * 1.08} {cx + w * 0.26} {top + h * 0.78}z", P.ORANGE,
                      depth=1, dark=P.YELLOW)  # fmt: skip
    nose = kit.clipped(body, kit.path(kit.rect_d(cx - w, top - 2, 2 * w, h * 0.24), fill=P.RED, stroke=None))
    window = kit.path(kit.circle_d(cx, top + h * 0.44, w * 0.2), fill=P.light(P.BLUE, 0.3), width=1.4)
    return flame + fins + kit.solid(body, P.WHITE, depth=1.2, dark=P.mix(P.BLUE, P.WHITE, 0.6)) + nose + kit.path(body) + window


@area.picture(D + "daoju2.png", 16, 32)
def rocket(c):
    c.add(rocket_body(8, 1.5, 10, 28))


def bubble(c, colour):
    """The round glassy case a pickup falls in."""
    d = kit.circle_d(c.cx, c.cy, 13)
    c.add(kit.solid(d, colour, depth=2, line=0, inner=[kit.path(kit.circle_d(c.cx - 1, c.cy - 1, 10), fill=P.light(colour, 0.55),
                                                                  stroke=None)]))  # fmt: skip
    return d


@area.picture(D + "daoju1.png", 28, 28)
def launcher(c):
    """The falling launcher: a rocket standing in a yellow bubble."""
    d = bubble(c, P.YELLOW)
    c.add(rocket_body(14, 3.5, 9.5, 21))
    c.add(kit.path(d, stroke=P.OUTLINE, width=2.2), kit.path(kit.line_d(kit.arc_points(14, 14, 10, 10, 200, 250, 6)),
                                                            stroke=P.WHITE, width=2, opacity="0.9"))  # fmt: skip


@area.picture(D + "daoju3.png", 28, 28)
def extra_ball(c):
    """The falling extra ball: two balls and a plus in a green bubble."""
    d = bubble(c, P.GREEN)
    for x, y in ((10, 16), (17, 10)):
        c.add(kit.solid(kit.circle_d(x, y, 4.6), P.WHITE, depth=1.2, dark=P.mix(P.BLUE, P.WHITE, 0.55), line=1.6))
    c.add(mini.blob([kit.rect_d(15, 17.8, 8, 3, 1.3), kit.rect_d(17.5, 15.3, 3, 8, 1.3)], P.GREEN, depth=0.8, line=1.4))
    c.add(kit.path(d, stroke=P.OUTLINE, width=2.2), kit.path(kit.line_d(kit.arc_points(14, 14, 10, 10, 200, 250, 6)),
                                                            stroke=P.WHITE, width=2, opacity="0.9"))  # fmt: skip


# --- the game put together ---------------------------------------------------------------------------------------------

LAYOUTS = [
    ["11........11", "122......221", "122333333221", "122344443221", "122345543221", "122..55..221", "122..55..221",
     "122345543221", "122345543221", "122345543221", "122......221", "122......221", "11........11"],
    ["112222222211", "..11.44.11..", "....5555....", "...455554...", "..34.55.43..", "..34555543..", ".2345..5432.",
     ".2345555432.", ".2..5555..2.", ".2..5555..2.", "123455554321", "1234.55.4321", "1...5..5...1",
     "1.3.3333.3.1", "1.1.1111.1.1"],
    ["11..1111..11", "53...11...35", "53..4444..35", "53..2.2...35", "53..2.2...35", "53.12.21..35", "53112.211135",
     "543431111145", "533313133335", "5.21...12..5", "5.21...12..5", "5.2.111.2..5", "5...222....5", "5...3.3....5",
     "5...3.3....5", "............"],
]


def field(s, layout, colours, window_h=480, broken=(), balls=((160, 30),), props=(), paddle_x=160, rocket=None):
    """Bricks of a layout (colour class -> brick number), rails, paddle, balls and falling props."""
    s.put(D + "bj.png", 160, 240)
    top = window_h - 100
    left, right = (320 - 12 * BRICK_W) / 2, (320 + 12 * BRICK_W) / 2
    for r, row in enumerate(LAYOUTS[layout]):
        for col, cell in enumerate(row):
            if cell != "." and (r, col) not in broken:
                s.put(f"{D}zhuankuai{colours[int(cell) - 1]}.png", left + (col + 0.5) * BRICK_W, top - (r + 1) * BRICK_H)
    wh, ph = 6, 12
    s.put(D + "hengtiao.png", paddle_x, wh + ph / 2)
    if rocket:
        s.put(D + "daoju2.png", rocket[0], rocket[1])
    for x, y in balls:
        s.put(D + "qiu.png", x, y)
    for name, x, y in props:
        s.put(D + name, x, y)
    side = wh + 0.8 * ph
    a = top - side + 2 * wh
    s.put(D + "tiao.png", 160, top, sy=2, sx=1)
    s.put(D + "tiao.png", 160, wh / 2)
    return top, left, right, side, a


def side_rails(s, left, right, side, a, wh=6):
    """The side rails: the bar turned upright, 12 thick and a + 960 long, centred beside the field."""
    from PIL import Image

    length = a + 960
    rail = s.load(D + "tiao.png").resize((round(2 * length), 4 * wh), Image.LANCZOS).rotate(90, expand=True)
    for x in (left - wh, right + wh):
        y_top = 480 - (side + a / 2) - length / 2
        s.image.alpha_composite(rail, (round((x - wh) * 2), 0), (0, round(-y_top * 2), rail.width, round(-y_top * 2) + 960))


@area.extra("game")
def game(load):
    screens = []
    for caption, layout, colours, kwargs in (
        ("layout 0 at the start", 0, [1, 2, 3, 4, 5], dict()),
        ("layout 1, a launcher falls", 1, [3, 5, 1, 2, 4],
         dict(broken={(14, 5), (14, 6), (13, 4), (12, 4)}, balls=((118, 212),), props=(("daoju1.png", 131, 150),),
              paddle_x=120)),
        ("layout 2, rocket fired, two balls", 2, [4, 1, 5, 3, 2],
         dict(broken={(8, 6), (7, 6), (6, 6), (11, 4), (11, 5), (12, 4)}, balls=((90, 120), (230, 200)),
              props=(("daoju3.png", 214, 90),), paddle_x=180, rocket=(172, 230))),
    ):
        s = Screen(load)
        top, left, right, side, a = field(s, layout, colours, **kwargs)
        side_rails(s, left, right, side, a)
        bar(s, "0" if not kwargs else str(len(kwargs.get("broken", ()))))
        screens.append((caption, s))
    over = Screen(load)
    top, left, right, side, a = field(over, 0, [2, 4, 1, 5, 3], balls=())
    side_rails(over, left, right, side, a)
    bar(over, "31")
    game_over_on(over)
    screens.append(("game over", over))
    end = Screen(load)
    top, left, right, side, a = field(end, 0, [2, 4, 1, 5, 3], balls=())
    side_rails(end, left, right, side, a)
    bar(end, "31")
    result_on(end, "31", "64")
    screens.append(("result", end))
    return board(screens, 0.6)
