"""The climbing game: a little kid bounces up off fruit floating in the sky, higher and higher. The sky repeats upwards
without a seam; the starting screen, a garden at the bottom, fades into it at its top."""

import math

import kit
from kit import arcade, basket, girl, mini
from kit import palette as P
from kit.preview import Screen, board, game_over_on, result_on
from workshop import Area

area = Area()
D = "MiniGames/Jump/"
TILE = 512
SKY = P.mix(P.BLUE, P.WHITE, 0.5)
ITEM = 30
JUMPER_W, JUMPER_H = 50, 60


def wrapped(draw, x, y):
    """Draws a thing at y and again a tile's height above and below, so that the tile's top and bottom join."""
    return "".join(draw(x, y + k * TILE) for k in (-1, 0, 1))


@area.picture(D + "bj1.png", TILE, TILE)
def sky(c):
    """An even sky with soft far clouds, twinkles and a few birds; whatever crosses the top comes back in at the
    bottom. Only the left 320 points show."""
    c.add(kit.path(kit.rect_d(0, 0, TILE, TILE), fill=SKY, stroke=None))
    for x, y, w, shape in ((70, 60, 110, 1), (250, 170, 90, 3), (120, 300, 130, 2), (280, 420, 100, 4), (20, 470, 80, 3),
                           (420, 250, 120, 1)):  # fmt: skip
        c.add(wrapped(lambda x, y, w=w, shape=shape: mini.soft_cloud(x, y, w, w * 0.42, shape, opacity=0.75), x, y))
    for x, y, r in ((40, 140, 5), (190, 40, 4), (300, 300, 5.5), (160, 230, 3.5), (60, 380, 4.5), (230, 480, 4), (280, 96, 3)):
        c.add(wrapped(lambda x, y, r=r: kit.path(kit.star_d(x, y, r, 0.35, 4), fill=P.WHITE, stroke=None, opacity="0.85"), x, y))
    for x, y in ((200, 120), (214, 112), (90, 250)):
        c.add(wrapped(lambda x, y: kit.path(f"M{x - 6} {y}q3 -4 6 0q3 -4 6 0", stroke=mini.PALE_LINE, width=2), x, y))


@area.picture(D + "bj3.png", 320, 480)
def garden(c):
    """The start: a garden with a house, a tree and a trampoline of grass at the bottom, the sky above it turning
    clear toward the top, so that the repeating sky shows through and takes over."""
    from workshop import new_id

    key = new_id("fade")
    c.add(f'<linearGradient id="{key}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{SKY}" stop-opacity="0"/>'
          f'<stop offset="0.55" stop-color="{SKY}" stop-opacity="1"/></linearGradient>')
    c.add(kit.path(kit.rect_d(0, 0, 320, 480), fill=f"url(#{key})", stroke=None))
    c.add(mini.soft_cloud(240, 300, 110, 46, 2, opacity=0.8))
    c.add(kit.solid("M-10 430Q60 350 150 380T330 360V490H-10z", P.mix(P.GREEN, P.WHITE, 0.3), depth=3))
    # a house and a tree on the far hill
    c.add(kit.solid(kit.rect_d(222, 340, 56, 44, 4), P.CREAM, depth=2,
                    inner=[kit.path(kit.rect_d(244, 360, 14, 24, 3), fill=P.mix(P.TAN, P.OUTLINE, 0.3), stroke=None),
                           kit.path(kit.rect_d(228, 350, 12, 10, 2), fill=P.mix(P.BLUE, P.WHITE, 0.4), stroke=None)]))  # fmt: skip
    c.add(kit.solid("M214 344L250 312L286 344z", P.RED, depth=2))
    c.add(kit.solid(kit.rect_d(56, 350, 10, 40, 3), P.mix(P.TAN, P.OUTLINE, 0.3), depth=1.5))
    c.add(kit.solid(kit.circle_d(61, 340, 26), P.DEEP_GREEN, depth=3))
    for x, y in ((50, 330), (70, 344), (60, 322)):
        c.add(kit.dot(x, y, 3.5, P.RED))
    # the lawn in front, with flowers
    c.add(kit.solid("M-10 452Q90 420 180 440T330 430V490H-10z", P.GREEN, depth=3))
    for i in range(12):
        x, y = 14 + i * 27, 458 + (i * 5) % 14
        colour = [P.PINK, P.YELLOW, P.WHITE, P.PURPLE][i % 4]
        c.add(kit.path(f"M{x} {y}v8", stroke=P.DEEP_GREEN, width=2))
        c.add(kit.solid(kit.star_d(x, y, 5, 0.55, 5), colour, depth=1, line=1.5))
    # pale like every background, but only where there is land: the sky must stay the sky's own colour
    land = ["M-10 430Q60 350 150 380T330 360V490H-10z", kit.rect_d(221, 339, 58, 46), "M212 345L250 310L288 345z",
            kit.rect_d(55, 349, 12, 42), kit.circle_d(61, 340, 27.5)]
    mask = new_id("land")
    c.add(f'<mask id="{mask}">' + "".join(f'<path d="{d}" fill="#ffffff"/>' for d in land) + "</mask>")
    c.add(kit.path(kit.rect_d(0, 300, 320, 180), fill=P.PAPER, stroke=None, opacity="0.35", mask=f"url(#{mask})"))


# --- the jumper ----------------------------------------------------------------------------------------------------------

POSES = {
    # lift of the hips above the feet, knee spread, arm angles from hanging down (outward), leg tuck
    "crouch": dict(hip=13, knees=7, arms=25, tuck=0, squash=0.88),
    "push": dict(hip=22, knees=1, arms=10, tuck=0, squash=1.05),
    "rise": dict(hip=20, knees=3, arms=45, tuck=5, squash=1.0),
    "half": dict(hip=20, knees=3, arms=95, tuck=4, squash=1.0),
    "full": dict(hip=20, knees=4, arms=165, tuck=4, squash=1.0),
}


def jumper(pose):
    p = POSES[pose]

    def draw(c):
        cx = c.w / 2
        feet = JUMPER_H - 3 - p["tuck"]
        hip = feet - p["hip"]
        chest = hip - 17 * p["squash"]
        head_cy = chest - 10
        parts = []
        for side in (-1, 1):
            foot = (cx + side * 5, feet)
            knee = (cx + side * (4 + p["knees"]), (hip + feet) / 2)
            parts.append(girl.tube([(cx + side * 4, hip), knee, foot], 7, P.BLUE, 2))
            parts.append(kit.solid(kit.ellipse_d(foot[0] + side * 1.5, foot[1] + 0.5, 5.5, 3.2), P.RED, depth=1))
        for side in (-1, 1):
            a = math.radians(p["arms"])
            sx, sy = cx + side * 7, chest + 3
            ex, ey = sx + side * math.sin(a) * 8, sy + math.cos(a) * 8
            a2 = a + math.radians(15)
            hx, hy = ex + side * math.sin(a2) * 7, ey + math.cos(a2) * 7
            parts.append(girl.tube([(sx, sy), (ex, ey), (hx, hy)], 5.5, P.YELLOW, 2))
            parts.append(kit.solid(kit.circle_d(hx, hy, 3.2), P.SKIN, depth=0.8))
        parts.append(kit.solid(kit.rect_d(cx - 9, chest, 18, hip - chest + 4, 7), P.YELLOW, depth=2,
                               inner=[kit.path(kit.rect_d(cx - 10, hip - 2, 20, 8), fill=P.BLUE, stroke=None),
                                      kit.path(kit.star_d(cx, chest + 8, 3.6, 0.5), fill=P.WHITE, stroke=None)]))  # fmt: skip
        parts.append(kit.solid(kit.circle_d(cx, head_cy, 11), P.SKIN, depth=1.5))
        for side in (-1, 1):
            parts.append(kit.path(kit.ellipse_d(cx + side * 4, head_cy + 1, 1.7, 2.2), fill=P.EYE, stroke=None))
            parts.append(kit.path(kit.ellipse_d(cx + side * 7, head_cy + 5, 2.4, 1.4), fill=P.CHEEK, stroke=None, opacity="0.7"))
        mouth = (kit.path(kit.ellipse_d(cx, head_cy + 6, 2.4, 2), fill=P.ROSE, width=1.2) if pose in ("push", "full")
                 else kit.path(f"M{cx - 3} {head_cy + 5}q3 3 6 0", width=1.3))  # fmt: skip
        parts.append(mouth)
        cap = (f"M{cx - 11} {head_cy - 2}Q{cx - 11} {head_cy - 13} {cx} {head_cy - 13}Q{cx + 11} {head_cy - 13} "
               f"{cx + 11} {head_cy - 2}z")  # fmt: skip
        parts.append(kit.solid(cap, P.RED, depth=1.5, gloss=f"M{cx - 6} {head_cy - 8}q3 -2 6 -2"))
        parts.append(kit.solid(kit.ellipse_d(cx, head_cy - 2.5, 13, 2.6), P.RED, depth=0.8))
        parts.append(kit.solid(kit.circle_d(cx, head_cy - 13.5, 2.2), P.WHITE, depth=0.5, line=1.4))
        c.add(parts)

    return draw


for number, pose in enumerate(("crouch", "push", "rise", "half", "full"), start=1):
    area.picture(f"{D}dh{number}.png", JUMPER_W, JUMPER_H, jumper(pose))


# --- clouds and fruit ----------------------------------------------------------------------------------------------------

for number, (w, h, shape) in ((2, (90, 46, 1)), (3, (110, 52, 3)), (4, (80, 42, 2))):
    area.picture(f"{D}yun{number}.png", w, h, lambda c, shape=shape: c.add(mini.cloud(c.cx, c.cy + 2, c.w - 6, c.h - 8, shape)))

for number, draw in enumerate(basket.SIXTEEN, start=1):
    area.picture(f"{D}d{number}.png", ITEM, ITEM, lambda c, draw=draw: c.add(draw(c.cx, c.cy, 28)))


# --- the game put together ---------------------------------------------------------------------------------------------

PATTERNS = {
    0: (8, 10, 10, 0, ["########", ".#######", "..######", "...#####", "....####", ".....###", "......##", ".......#",
                       "#.......", "##......", "###.....", "####....", "#####...", "######.."]),
    6: (7, 5, 5, 0, ["...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#..."]),
    14: (7, 20, 200, 0, ["...#...", "..#.#..", ".#...#.", "#.....#"]),
    4: (5, 5, 50, 0, ["##...", ".##..", "..##.", "...##", "..##.", ".##..", "##...", ".##..", "..##.", "...##"]),
}


def lay(kind, x0, y0, first=1):
    """The items of a pattern, as the game lays them: (picture, x, y) from the group's lower-left item."""
    cells, disx, disy, off, rows = PATTERNS[kind]
    out = []
    n = first
    for i, row in enumerate(rows):
        for j, cell in enumerate(row):
            if cell == "#":
                out.append((f"d{(n - 1) % 16 + 1}.png", x0 + j * (disx * 0.5 + ITEM), y0 + i * (disy * 0.5 + ITEM)))
                n += 1
    return out


def climb(s, camera, jumper="dh3.png", jumper_y=None, items=(), clouds=(), start=False):
    """camera: how far the view has climbed; the skies scroll at a quarter of it."""
    from PIL import Image

    sky_image = s.load(D + "bj1.png")
    offset = (camera * 0.25) % TILE
    for k in range(-1, 2):
        top = 480 - (k * TILE - offset) - TILE
        s.image.alpha_composite(sky_image.crop((0, 0, 640, 1024)), (0, round(top * 2)))
    if camera * 0.25 < 480:
        s.put(D + "bj3.png", 0, -camera * 0.25, anchor=(0, 0))
    for name, x, y in clouds:
        s.put(D + name, x, y - camera)
    for name, x, y in items:
        s.put(D + name, x, y - camera)
    s.put(D + jumper, 160, (jumper_y if jumper_y is not None else camera + 0.4 * 480) - camera)
    del Image


@area.extra("game")
def game(load):
    start = Screen(load)
    climb(start, 0, "dh1.png", 38.4, lay(0, 20, 240), (("yun2.png", 120, 300),))
    arcade.bar(start, "0")
    start.dim(128)
    start.put("MiniGames/UICommon/shouzhi1.png", 160, 240)
    launch = Screen(load)
    climb(launch, 60, "dh2.png", 120, lay(0, 20, 240), (("yun2.png", 120, 330), ("yun4.png", 220, 520)))
    arcade.bar(launch, "240")
    high = Screen(load)
    climb(high, 1400, "dh5.png", None, lay(6, 70, 1380, 3) + lay(14, 40, 1700, 9), (("yun3.png", 210, 1500),))
    arcade.bar(high, "3360")
    higher = Screen(load)
    climb(higher, 4200, "dh4.png", None, lay(4, 60, 4240, 5), (("yun4.png", 90, 4300), ("yun2.png", 240, 4480)))
    arcade.bar(higher, "9120")
    over = Screen(load)
    climb(over, 4200, "dh3.png", 4170, lay(4, 60, 4240, 5))
    arcade.bar(over, "9120")
    game_over_on(over)
    end = Screen(load)
    climb(end, 4200, "dh3.png", 4170)
    arcade.bar(end, "9120")
    result_on(end, "9120", "9120")
    return board([("tap to start", start), ("launched", launch), ("climbing", high), ("higher", higher),
                  ("fallen: game over", over), ("result", end)], 0.6)  # fmt: skip


@area.extra("tiling")
def tiling(load):
    """The sky three times on top of each other, and the start screen over it: no seam anywhere."""
    s = Screen(load, TILE + 20 + 320, 3 * TILE)
    for k in range(3):
        s.put(D + "bj1.png", 0, k * TILE, anchor=(0, 0))
    for k in range(3):
        s.put(D + "bj1.png", TILE + 20, k * TILE, anchor=(0, 0))
    s.put(D + "bj3.png", TILE + 20, 0, anchor=(0, 0))
    return board([("bj1 x 3; bj3 over bj1", s)], 0.4)


@area.extra("jumper")
def jumper_frames(load):
    s = Screen(load, 5 * 70 + 16 * 36, 80)
    for k in range(5):
        s.put(f"{D}dh{k + 1}.png", 35 + k * 70, 40)
    for k in range(16):
        s.put(f"{D}d{k + 1}.png", 5 * 70 + 18 + k * 36, 40)
    return board([("dh1..dh5, d1..d16", s)], 1.0)
