"""The level map: a sunny little town with the road the pizza car drives along, a button for each of the seven
levels, the car in its four frames going downhill and uphill, and the home button."""

import math

import kit
from kit import palette as P
from kit import scenery as S
from kit import utensils as U
from workshop import Area

area = Area()

# The road's points and the level buttons, in points of the 320 x 480 picture with y running down.
ROAD = [(254, 329), (206.5, 308), (135, 344), (56, 303), (135, 267), (88, 241.5), (110, 226), (162, 199.5), (58, 156),
        (158.5, 110), (233, 152), (185, 169), (287, 216.5), (234, 246)]  # fmt: skip
ROAD = [(x, 480 - y) for x, y in ROAD]
LEVELS = [ROAD[i] for i in (2, 3, 6, 8, 9, 10, 13)]
LEVEL_COLOURS = [P.PINK, P.ORANGE, P.RED, P.YELLOW, P.BLUE, P.PURPLE, P.GREEN]


# --- the map ------------------------------------------------------------------------------------------------------


def pizza_shop(x, base):
    """The little pizzeria the car starts from: striped awning, a round pizza sign, the door on the road."""
    w, h = 70, 70
    parts = [S.soft(kit.rect_d(x, base - h + 18, w, h - 18, 3), P.CREAM, amount=0.2),
             S.soft(kit.polygon_d([(x - 6, base - h + 20), (x + w / 2, base - h - 6), (x + w + 6, base - h + 20)]), P.RED,
                    amount=0.35)]  # fmt: skip
    stripes = [S.soft(f"M{x + i * 10} {base - 40}h10v10a5 4 0 0 1 -10 0z", P.RED if i % 2 == 0 else P.WHITE, amount=0.3,
                      depth=1) for i in range(7)]  # fmt: skip
    parts += stripes
    parts.append(S.soft(kit.rect_d(x + 20, base - 22, 16, 22, 7), P.TAN, amount=0.25, depth=1))  # the door
    parts.append(S.soft(kit.rect_d(x + 42, base - 24, 22, 14, 2), P.BLUE, amount=0.45, depth=0))
    parts.append(S.soft(kit.rect_d(x + 4, base - 24, 12, 14, 2), P.BLUE, amount=0.45, depth=0))
    sx, sy = x + w / 2, base - h + 8
    parts.append(S.soft(kit.circle_d(sx, sy, 10), P.TAN, amount=0.3))
    parts.append(S.fill(kit.circle_d(sx, sy, 7.5), S.pale(P.YELLOW, 0.2)))
    parts += [S.fill(kit.circle_d(sx + dx, sy + dy, 1.8), S.pale(P.RED, 0.2)) for dx, dy in ((-3, -3), (3, -2), (0, 3), (-4, 2), (4, 3))]
    return "".join(parts)


def road():
    d = kit.line_d(ROAD)
    edge = S.LINE
    surface = P.mix(P.TAN, P.PAPER, 0.55)
    return (kit.path(d, stroke=edge, width=27) + kit.path(d, stroke=surface, width=24)
            + kit.path(d, stroke=P.WHITE, width=2, stroke_dasharray="6 7", opacity="0.9"))  # fmt: skip


def plaza(x, y):
    """The mat a level button stands on, seen from above at a slant: flat, so that on a tall window, where the map
    is stretched upwards, it turns rounder instead of into a tall oval."""
    return S.soft(kit.ellipse_d(x, y + 14, 38, 15), P.TAN, amount=0.65, depth=2) + kit.path(
        kit.ellipse_d(x, y + 14, 33, 11), stroke=P.WHITE, width=1.5, stroke_dasharray="4 4", opacity="0.8")


@area.picture("ui_bg_1.jpg", 320, 480)
def town(c):
    c.add(S.fill(kit.rect_d(0, 0, 320, 480), S.pale(P.GREEN, 0.62)))
    # sky, sun and the hills behind the town
    c.add(S.fill(kit.rect_d(0, 0, 320, 80), S.pale(P.BLUE, 0.6)))
    c.add(S.fill(kit.circle_d(200, 30, 22), S.pale(P.YELLOW, 0.5)), S.fill(kit.circle_d(200, 30, 15), S.pale(P.YELLOW, 0.2)))
    # a cloud across the sun's lower half, so that the sun stays a sun when a tall window stretches the map
    c.add(S.cloud(100, 30, 0.8), S.cloud(214, 44, 0.8), S.cloud(294, 20, 0.6))
    c.add(S.soft(kit.smooth_d([(-10, 100), (-10, 70), (50, 58), (120, 74), (190, 56), (260, 70), (330, 60), (330, 100)],
                              tension=0.7), P.GREEN, amount=0.5, depth=0))  # fmt: skip
    c.add(S.fill(kit.rect_d(0, 84, 320, 400), S.pale(P.GREEN, 0.62)))
    # lawns: a few soft patches of a second green
    for x, y, rx, ry in ((40, 120, 46, 20), (260, 420, 70, 40), (90, 440, 60, 30), (200, 250, 40, 26), (300, 320, 40, 60)):
        c.add(S.fill(kit.ellipse_d(x, y, rx, ry), S.pale(P.GREEN, 0.52)))
    c.add(S.pond(60, 430, 44, 22))
    c.add(S.fence(230, 318, 470), S.fence(2, 40, 368))
    # houses and trees where the road leaves room
    c.add(S.tree(22, 108, 0.8, fruit=P.RED), S.tree(92, 98, 0.75), S.tree(186, 118, 0.7, colour=P.DEEP_GREEN))
    c.add(S.house(282, 236, 34, 44, roof=P.BLUE, windows=1), S.house(272, 356, 40, 50, roof=P.PURPLE, chimney=True))
    c.add(S.tree(300, 400, 0.8, fruit=P.ORANGE), S.tree(22, 270, 0.75), S.tree(190, 236, 0.6, fruit=P.PINK))
    c.add(S.house(12, 222, 30, 40, roof=P.ORANGE, windows=1, chimney=False), S.tree(118, 188, 0.55))
    c.add(S.tree(140, 460, 0.7), S.tree(210, 470, 0.6, fruit=P.RED))
    for x, y in ((100, 300), (240, 200), (170, 420), (250, 390), (30, 330), (128, 335), (295, 140), (170, 155),
                 (115, 405), (20, 160), (218, 288), (300, 290)):
        c.add(S.round_bush(x, y, 0.6, flowers=[P.PINK, P.YELLOW, P.PURPLE][int(x + y) % 3]))
    for i, (x, y) in enumerate(((70, 210), (40, 470), (300, 250), (96, 366), (220, 440), (160, 320), (260, 300),
                                (12, 400), (150, 232), (60, 380))):
        c.add(S.flower(x, y, [P.PINK, P.RED, P.PURPLE, P.YELLOW][i % 4]))
    c.add(pizza_shop(226, 152))
    c.add(road())
    for x, y in LEVELS:
        c.add(plaza(x, y))
    # the road starts at the shop's door, on a doorstep
    c.add(S.soft(kit.rect_d(ROAD[0][0] - 12, ROAD[0][1] - 4, 24, 7, 3), P.TAN, amount=0.4, depth=1))


# --- level buttons ------------------------------------------------------------------------------------------------


def bowl_icon():
    bowl = kit.solid("M-30 -4h60q0 30 -30 30t-30 -30z", P.BLUE, depth=3, gloss="M-22 4q4 10 12 14")
    flour = kit.solid(kit.smooth_d([(-26, -4), (-14, -18), (0, -24), (14, -18), (26, -4)], tension=0.7), P.CREAM, depth=2)
    spoon = kit.place(U.wooden_spoon(56), 16, -40, rotate=-30)
    return spoon + flour + bowl


def tomato_knife_icon():
    from kit import girl

    return kit.tomato(-6, 6, 62) + kit.place(girl.knife(60), 30, -36, rotate=30)


def spray_icon():
    bubbles = "".join(kit.solid(kit.circle_d(x, y, r), P.WHITE, depth=1, dark=P.mix(P.BLUE, P.WHITE, 0.6),
                                gloss=None) for x, y, r in ((-30, -18, 8), (-38, 2, 6), (-24, 10, 5)))  # fmt: skip
    return bubbles + kit.place(kit.group(U.spray_bottle()), -8, -46)


def shirt_needle_icon():
    d = kit.smooth_d([(-14, -30), (14, -30), (36, -18), (30, -4), (20, -8), (20, 30), (-20, 30), (-20, -8), (-30, -4),
                      (-36, -18)], tension=0.25)  # fmt: skip
    patch = kit.path(kit.rect_d(-10, 0, 20, 18, 3), stroke=P.WHITE, width=2.5, stroke_dasharray="4 3")
    return kit.solid(d, P.YELLOW, depth=3, inner=[patch]) + kit.place(U.needle(), -10, -40, scale=0.7)


ICONS = [
    lambda: kit.place(U.chef_hat(), -36, -34),
    bowl_icon,
    tomato_knife_icon,
    lambda: kit.pizza_slice(0, 2, 84),
    spray_icon,
    shirt_needle_icon,
    lambda: kit.place(U.dress(), -30, -36),
]


def level_button(number: int, locked: bool) -> str:
    """A round badge with a picture of what the level is about and its number; locked, it is pale and padlocked."""
    cx, cy, r = 28, 27, 24
    colour = LEVEL_COLOURS[number - 1]
    face = P.mix(P.STEEL, P.PAPER, 0.3) if locked else colour
    parts = [kit.path(kit.circle_d(cx, cy + 2.5, r), fill=P.shade(face, 0.35))]
    parts.append(kit.solid(kit.circle_d(cx, cy, r), face, depth=3, gloss=kit.shine(cx, cy, r, r)))
    parts.append(kit.path(kit.circle_d(cx, cy, r - 4.5), fill=P.mix(P.WHITE, face, 0.15 if locked else 0.25), width=1.5))
    icon = U.scaled(ICONS[number - 1], cx, cy + 1, 0.3)
    if locked:
        key = kit.new_id("grey")
        parts.append(f'<filter id="{key}"><feColorMatrix type="saturate" values="0.1"/></filter>')
        parts.append(kit.group(icon, filter=f"url(#{key})", opacity="0.55"))
        shackle = "M38 35v-5a6 6 0 0 1 12 0v5"
        parts.append(kit.path(shackle, stroke=P.OUTLINE, width=5.5) + kit.path(shackle, stroke=P.STEEL, width=2.5))
        parts.append(kit.solid(kit.rect_d(35, 34, 18, 15, 4), P.YELLOW, depth=2, inner=[
            kit.path(kit.circle_d(44, 40, 2.2), fill=P.OUTLINE, stroke=None), kit.path("M44 41v4", stroke=P.OUTLINE, width=2)]))
    else:
        parts.append(icon)
        parts.append(kit.solid(kit.circle_d(45, 43, 9.5), P.YELLOW, depth=1.5))
        parts.append(kit.fitted_text(str(number), 38, 36, 14, 14, P.WHITE))
    return kit.group(parts)


for level in range(1, 8):
    for locked, number in ((True, 2 * level - 1), (False, 2 * level)):
        area.picture(f"ui_gk_{number}.png", 56, 56, lambda c, level=level, locked=locked: c.add(level_button(level, locked)))


# --- the car -------------------------------------------------------------------------------------------------------


def wheel(cx, cy, turn):
    hub = "".join(kit.path(f"M{cx:.2f} {cy:.2f}l{4.2 * math.cos(math.radians(turn + a)):.2f} "
                           f"{4.2 * math.sin(math.radians(turn + a)):.2f}", stroke=P.OUTLINE, width=1.6)
                  for a in (0, 120, 240))  # fmt: skip
    return (kit.solid(kit.circle_d(cx, cy, 6.5), P.mix(P.OUTLINE, P.PURPLE, 0.2), depth=1.5)
            + kit.path(kit.circle_d(cx, cy, 3.6), fill=P.STEEL, width=1.2) + hub)  # fmt: skip


def car(frame: int, uphill: bool) -> str:
    """The pizza car facing left, the little cook at the wheel; its wheels stand on the bottom middle."""
    bounce = (0, -0.8, 0, 0.6)[frame]
    turn = frame * 30
    body = kit.smooth_d([(8, 34), (8, 26), (12, 22), (17, 20), (21, 8), (42, 7), (47, 20), (50, 24), (50, 34)], tension=0.35)
    window = kit.smooth_d([(21, 20), (24, 10.5), (39, 10), (43, 20)], tension=0.25)
    from kit import girl

    s = 0.17
    head = U.scaled(lambda: girl.hair_back() + girl.face(mood="smile") + girl.hair_front(), 32 - 160 * s, 13 - 112 * s, s)
    parts = [kit.solid(body, P.RED, depth=2.5, gloss="M12 26q2 -3 6 -4"),
             kit.path(window, fill=P.light(P.BLUE, 0.55), width=1.6),
             kit.clipped(window, head), kit.path(window, width=1.6)]
    parts.append(kit.solid(kit.rect_d(12, 26, 8, 4, 2), P.YELLOW, depth=0.8, line=1.2))  # headlight
    parts.append(kit.path("M32 21v12", stroke=P.shade(P.RED, 0.35), width=1.2))  # door
    # the pizza sign on the roof
    parts.append(kit.path("M31.5 8v-1", stroke=P.OUTLINE, width=2))
    parts.append(kit.path("M24.5 2.5q7 -3 14 0", stroke=P.OUTLINE, width=4.4) + kit.path("M24.5 2.5q7 -3 14 0", stroke=P.TAN, width=2.2))
    parts.append(kit.path("M25 3L38 3L31.5 8.5z", fill=P.YELLOW, width=1.2))
    parts.append(kit.path(kit.circle_d(29.8, 4.4, 1.1), fill=P.RED, stroke=None) + kit.path(kit.circle_d(33.3, 4.8, 1), fill=P.RED, stroke=None))
    for x in (17, 41):
        parts.append(wheel(x, 36.5, turn + (0 if x == 17 else 45)))
    puffs = [((53, 30), 2.2), ((55, 26), 1.6)] if frame % 2 == 0 else [((53.5, 29), 1.8), ((54.5, 24.5), 2.2)]
    if frame in (1, 2):
        puffs = puffs[:1] + [((54, 20 + frame), 1.4)]
    smoke = "".join(kit.path(kit.circle_d(x, y, r), fill=P.WHITE, stroke=P.mix(P.OUTLINE, P.WHITE, 0.5), width=1)
                    for (x, y), r in puffs)  # fmt: skip
    tilt = 8 if uphill else -8
    shadow = kit.shadow(28, 42.5, 18, 1.5, 0.22)
    return shadow + kit.place(kit.place(kit.group(parts), -28, -43 + bounce), 28, 43, rotate=tilt) + smoke


for frame in range(4):
    for uphill, first in ((False, 1), (True, 5)):
        area.picture(f"ui_body_{first + frame}.png", 56, 44,
                     lambda c, frame=frame, uphill=uphill: c.add(car(frame, uphill)))


# --- home button ---------------------------------------------------------------------------------------------------

for name, pressed in (("anniu8.png", False), ("anniu9.png", True)):
    area.picture(name, 56, 56, lambda c, pressed=pressed: c.add(kit.round_button(28, 27, 24, P.BLUE, "home", pressed)))


# --- how the scene puts it together ------------------------------------------------------------------------------


@area.extra("assembled")
def assembled(load):
    """The map on the 320 x 480 design with every button at its point and the car on the road, then stretched to a
    short and a tall window as the scene stretches it."""
    from PIL import Image

    scene = load("ui_bg_1.jpg").convert("RGBA")
    for i, (x, y) in enumerate(LEVELS):
        button = load(f"ui_gk_{2 * i + (1 if i >= 4 else 2)}.png")
        scene.alpha_composite(button, (round(2 * x - button.width / 2), round(2 * y - button.height / 2)))
    for k, (a, b) in enumerate(((0, 1), (4, 5), (8, 9), (12, 13))):
        (ax, ay), (bx, by) = ROAD[a], ROAD[b]
        frame = (1 if by > ay else 5) + k % 4
        picture = load(f"ui_body_{frame}.png")
        if bx > ax:
            picture = picture.transpose(Image.FLIP_LEFT_RIGHT)
        mx, my = (ax + bx) / 2, (ay + by) / 2
        scene.alpha_composite(picture, (round(2 * mx - picture.width / 2), round(2 * my - picture.height)))
    home = load("anniu8.png")
    scene.alpha_composite(home, (0, 0))
    short = scene.resize((640, 854))
    tall = scene.resize((640, 1138))
    sheet = Image.new("RGBA", (640 * 3 + 40, 1138), (255, 246, 227, 255))
    for i, image in enumerate((scene, short, tall)):
        sheet.alpha_composite(image, (i * 660, 0))
    return sheet
