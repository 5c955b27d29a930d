"""The tip card before each level: a picture of the level's gesture with the pointing hand, an arrow and the real
things, under a banner with the level's name, between a back button and a start button."""

import math

import kit
from kit import girl, hints as H, palette as P, scenery as S, utensils as U
from workshop import Area

area = Area()

W, H_ = 300, 380  # a card
COLOURS = [P.PINK, P.ORANGE, P.RED, P.YELLOW, P.BLUE, P.PURPLE, P.GREEN]
TITLES = ["Get Dressed!", "Make Dough!", "Cut Veggies!", "Pizza Race!", "Clean Up!", "Fix Clothes!", "Dress Up!"]


def girl_at(x, y, s, **figure):
    """The girl with her design point (160, 72), the top of her hair, put at (x, y)."""
    draw = figure.pop("draw", None) or (lambda: girl.figure(**figure))
    return U.scaled(draw, x - 160 * s, y - 72 * s, s)


def room(wall=P.YELLOW, floor_y=280, floor=P.TAN):
    return S.striped_wall(W, H_, wall) + S.plank_floor(floor_y, W, H_ - floor_y, floor)


def kitchen(floor_y=280):
    return S.striped_wall(W, H_, P.YELLOW) + S.tiled_floor(floor_y, W, H_ - floor_y, P.GREEN)


def table(y, colour=P.TAN):
    """A table top in front, its edge at y."""
    return (kit.solid(kit.rect_d(-4, y, W + 8, 22, 6), colour, depth=4, gloss=f"M20 {y + 6}h60")
            + kit.path(kit.rect_d(-4, y + 22, W + 8, H_, 0), fill=P.shade(colour, 0.18), width=2))  # fmt: skip


# --- the seven cards -------------------------------------------------------------------------------------------


def card_dress():
    parts = [room(P.PINK, 250)]
    parts.append(S.window(26, 48, 60, 70, curtain=P.PURPLE))
    parts.append(girl_at(196, 50, 0.66, dressed=False, tools=False))
    parts.append(table(292))
    parts.append(U.show(U.apron_flat, 72, 72, 52, 318, 0.9))
    parts.append(U.show(U.spatula_flat, 72, 72, 112, 322, 0.7))
    parts.append(U.show(U.knife_flat, 72, 72, 160, 324, 0.7))
    parts.append(U.show(U.chef_hat, 72, 64, 246, 320, 0.72))
    parts.append(H.path_arrow([(58, 290), (66, 220), (110, 160), (178, 146)]))
    parts.append(H.path_arrow([(250, 292), (278, 200), (270, 80), (216, 40)], colour=P.light(P.YELLOW, 0.2), width=6))
    parts.append(H.hand_at(54, 322, 62, rotate=-10, pressing=True))
    return "".join(parts)


def phone_tilt(cx, cy):
    """A phone turning to the left: the device may be tilted to pour."""
    body = kit.solid(kit.rect_d(-12, -20, 24, 40, 5), P.PURPLE, depth=2,
                     inner=[kit.path(kit.rect_d(-8, -15, 16, 27, 2), fill=P.light(P.BLUE, 0.6), stroke=None)])  # fmt: skip
    ghost = kit.path(kit.rect_d(-12, -20, 24, 40, 5), stroke=P.mix(P.OUTLINE, P.PAPER, 0.5), width=1.5,
                     stroke_dasharray="3 3")  # fmt: skip
    arrow = kit.curved_arrow(cx, cy + 2, 30, -60, -120, P.YELLOW, 7)
    return kit.place(ghost, cx, cy) + kit.place(body, cx, cy, rotate=-35) + arrow


def card_dough():
    parts = [kitchen(300)]
    bowl_x, bowl_y, s = 18, 128, 0.78
    parts.append(kit.place(U.scaled(U.bowl_back, 0, 0, 1), bowl_x, bowl_y, s))
    parts.append(U.scaled(lambda: kit.place(U.flour_heap(), 24, 40), bowl_x, bowl_y, s))
    # the flour bag turned to pour, its stream falling into the bowl
    parts.append(U.show(lambda: U.flour_stream(0), 60, 130, 163, 131, 0.72))
    parts.append(U.show(lambda: U.flour_bag(True), 80, 110, 196, 84, 0.8, rotate=-90))
    parts.append(U.scaled(U.bowl_front, bowl_x, bowl_y, s))
    parts.append(table(300))
    parts.append(U.show(U.flour_bag, 60, 80, 44, 320, 0.8))
    parts.append(U.show(lambda: U.water_bottle(closed=True), 50, 120, 100, 326, 0.52))
    parts.append(U.show(U.salt_shaker, 50, 90, 146, 330, 0.5))
    parts.append(U.show(U.cheese_block, 60, 50, 196, 334, 0.8))
    parts.append(U.show(lambda: U.mixer_body() + U.beaters(0), 130, 190, 258, 330, 0.3, rotate=-15))
    parts.append(H.path_arrow([(52, 290), (40, 190), (70, 100), (140, 62)]))
    parts.append(H.hand_at(46, 318, 62, rotate=-8, pressing=True))
    parts.append(phone_tilt(258, 160))
    return "".join(parts)


def blade_trail(points, width=14):
    d = kit.smooth_d(points, closed=False)
    return (kit.path(d, stroke=P.mix(P.BLUE, P.WHITE, 0.6), width=width + 6, opacity="0.5")
            + kit.path(d, stroke=P.WHITE, width=width * 0.6))  # fmt: skip


def tomato_half(cx, cy, size, side, rotate=0):
    """Half a tomato with its cut face showing, side -1 the left half."""
    cut = kit.path(kit.circle_d(0, 0, 44), fill=P.light(P.RED, 0.35), stroke=None)
    seeds = "".join(kit.path(kit.ellipse_d(side * 14, y, 6, 8), fill=P.RED, stroke=None) +
                    kit.path(kit.ellipse_d(side * 14, y, 2, 3), fill=P.YELLOW, stroke=None) for y in (-16, 14))
    d = f"M0 -46A46 46 0 0 {0 if side < 0 else 1} 0 46z"
    body = kit.solid(d, P.RED, depth=0, inner=[cut, seeds])
    return U.scaled(lambda: body, cx, cy, size / 100, rotate=rotate)


def card_cut():
    parts = [kitchen(310)]
    parts.append(S.window(190, 40, 80, 70, curtain=P.GREEN))
    for (x1, y1), (x2, y2) in (((60, 380), (70, 150)), ((250, 380), (230, 128))):
        parts.append(kit.path(f"M{x1} {y1}Q{x1 + (x2 - x1) * 0.3} {y2 + 30} {x2} {y2}", stroke=P.mix(P.OUTLINE, P.PAPER, 0.55),
                              width=2.5, stroke_dasharray="2 7"))  # fmt: skip
    parts.append(kit.tomato(70, 140, 58))
    parts.append(kit.pepper(232, 120, 56, P.GREEN))
    parts.append(kit.mushroom(226, 250, 44, rotate=20))
    parts.append(blade_trail([(30, 310), (90, 270), (150, 232), (214, 196), (250, 180)]))
    parts.append(tomato_half(128, 240, 60, -1, rotate=-30))
    parts.append(tomato_half(150, 226, 60, 1, rotate=-30))
    parts.append(H.sparkles([(110, 216, 1.0), (170, 256, 0.8), (196, 206, 0.7)]))
    parts.append(H.hand_at(256, 178, 64, rotate=40))
    return "".join(parts)


def plate(cx, cy, rx, ry):
    return (kit.solid(kit.ellipse_d(cx, cy, rx, ry), P.WHITE, depth=3, dark=P.mix(P.BLUE, P.WHITE, 0.72))
            + kit.path(kit.ellipse_d(cx, cy - 2, rx * 0.72, ry * 0.68), stroke=P.mix(P.BLUE, P.WHITE, 0.6), width=2))  # fmt: skip


def bitten_slice(cx, cy, size, rotate=0):
    body = kit.pizza_slice(0, 0, 100)
    bite = "".join(kit.path(kit.circle_d(x, y, 10), fill=P.WHITE, stroke=P.OUTLINE, width=2) for x, y in ((-6, 44), (10, 36)))
    return U.scaled(lambda: body + kit.clipped(kit.polygon_d([(-50, -20), (50, -20), (0, 60)]), bite), cx, cy, size / 100,
                    rotate=rotate)  # fmt: skip


def card_race():
    parts = [S.fill(kit.rect_d(0, 0, W, H_), S.pale(P.ORANGE, 0.75))]
    parts.append(kit.checker_strip(0, 150, W, 240, S.pale(P.RED, 0.55), S.pale(P.WHITE, 0.1), 24))
    parts += [S.picture_frame(30, 30, 50, 40, subject="heart"), S.wall_clock(250, 60, 22)]
    parts.append(plate(150, 140, 96, 40))
    parts.append(kit.pizza(150, 132, 150))
    wedge = kit.path("M0 2L-28 -44A52 52 0 0 1 28 -44z", fill=P.WHITE, stroke=P.OUTLINE, width=2)
    parts.append(U.scaled(lambda: wedge, 150, 132, 1.35))  # the place of the slice taken
    parts.append(plate(150, 300, 70, 30))
    parts.append(bitten_slice(150, 290, 62, rotate=180))
    parts.append(H.path_arrow([(150, 76), (230, 110), (236, 220), (186, 268)], width=6))
    parts.append(H.tap_rings(150, 282, 12))
    parts.append(H.hand_at(150, 284, 60, pressing=True))
    dots = "".join(kit.solid(kit.circle_d(94 + i * 28, 352, 8), P.YELLOW if i < 3 else P.WHITE, depth=1.5) for i in range(5))
    parts.append(dots)
    return "".join(parts)


def stain(cx, cy, s=1.0):
    d = kit.smooth_d([(cx - 20 * s, cy), (cx - 14 * s, cy - 12 * s), (cx, cy - 14 * s), (cx + 16 * s, cy - 10 * s),
                      (cx + 22 * s, cy + 2 * s), (cx + 10 * s, cy + 12 * s), (cx - 8 * s, cy + 13 * s)], tension=0.8)  # fmt: skip
    sauce = P.mix(P.RED, P.ORANGE, 0.35)
    return kit.solid(d, sauce, depth=2.5, gloss=f"M{cx - 12 * s} {cy - 4 * s}q4 -5 10 -5") + kit.path(
        kit.ellipse_d(cx + 6 * s, cy + 3 * s, 7 * s, 3.5 * s), fill=P.mix(P.YELLOW, P.ORANGE, 0.4), stroke=None, opacity="0.8")


def foam(cx, cy, s=1.0):
    return "".join(kit.solid(kit.circle_d(cx + dx * s, cy + dy * s, r * s), P.WHITE, depth=1.2, dark=P.mix(P.BLUE, P.WHITE, 0.6),
                             gloss=None, line=1.5) for dx, dy, r in ((-10, 4, 7), (4, -4, 8), (14, 6, 6), (-2, 10, 5)))  # fmt: skip


def card_clean():
    parts = [S.fill(kit.rect_d(0, 0, W, H_), S.pale(P.BLUE, 0.75))]
    parts.append(kit.checker_strip(0, 0, W, 110, S.pale(P.BLUE, 0.7), S.pale(P.WHITE, 0.2), 22))
    parts.append(S.fill(kit.rect_d(0, 110, W, 230), S.pale(P.TAN, 0.55)))
    parts.append(S.cupboard(0, 330, W, 60, drawers=0, doors=4))
    parts.append(stain(92, 164, 1.3))
    parts.append(foam(140, 168, 1.1))
    parts.append(U.show(lambda: U.spray_bottle(True), 39, 92, 222, 168, 1.0))
    mist = "".join(kit.path(kit.circle_d(x, y, r), fill=P.mix(P.GREEN, P.WHITE, 0.7), stroke=P.mix(P.GREEN, P.OUTLINE, 0.3),
                            width=1.2, opacity="0.85") for x, y, r in ((190, 135, 6), (176, 142, 8), (162, 150, 9), (178, 154, 5)))  # fmt: skip
    parts.append(mist)
    parts.append(H.hand_at(226, 204, 58, rotate=-5))
    # the tongs carry a paper ball into the bin
    parts.append(U.show(U.bin_back, 200, 260, 64, 284, 0.34))
    parts.append(U.show(lambda: paper_ball(0), 36, 36, 64, 250, 0.8))
    parts.append(U.show(U.bin_front, 200, 260, 64, 284, 0.34))
    parts.append(U.show(U.tongs, 40, 90, 150, 270, 0.8, rotate=-30))
    parts.append(U.show(lambda: paper_ball(1), 36, 36, 130, 236, 0.7))
    parts.append(H.path_arrow([(120, 224), (96, 208), (74, 222)], width=5))
    return "".join(parts)


def paper_ball(shape: int):
    """A crumpled ball of paper (36 x 36)."""
    pts = [(18 + 14 * math.cos(a) * (1 + 0.12 * math.sin(a * 5 + shape)), 18 + 13 * math.sin(a) * (1 + 0.12 * math.cos(a * 4 + shape)))
           for a in (i * math.pi * 2 / 11 for i in range(11))]  # fmt: skip
    creases = kit.path(f"M10 {14 + shape}l8 4l6 -6M14 26l6 -6l8 2M20 8l-2 8", stroke=P.mix(P.STEEL, P.OUTLINE, 0.3), width=1.4)
    return kit.solid(kit.smooth_d(pts, tension=0.4), P.WHITE, depth=2.5, dark=P.STEEL, inner=[creases])


def card_clothes():
    parts = [room(P.BLUE, 270, P.TAN)]
    parts.append(kit.path("M0 40Q150 64 300 40", stroke=S.LINE, width=1.5))
    for x, c in ((60, P.PINK), (230, P.GREEN)):
        parts.append(S.soft(kit.smooth_d([(x - 16, 48), (x + 16, 48), (x + 20, 60), (x + 12, 62), (x + 12, 84), (x - 12, 84),
                                          (x - 12, 62), (x - 20, 60)], tension=0.2), c, amount=0.5))  # fmt: skip
    parts.append(girl_at(168, 70, 0.62, tools=False))
    # a fly near her hat, the spray blowing at it from the can in the hand
    parts.append(U.show(lambda: U.fly(0), 24, 24, 112, 150, 1.6))
    parts.append(U.show(lambda: U.mist(1), 76, 100, 74, 206, 0.95, flip=True))
    parts.append(U.show(U.insecticide_can, 51, 86, 44, 236, 0.95, flip=True))
    parts.append(H.hand_at(46, 262, 56, rotate=-5))
    # a hole in the apron and the needle on its way to it
    hole = kit.path("M146 196l6 -4l4 5l6 -6l5 5l6 -3l-2 8l4 6l-6 3l1 8l-7 -2l-5 6l-4 -6l-7 1l2 -7l-5 -5z",
                    fill=P.mix(P.OUTLINE, P.PINK, 0.35), width=1.6)  # fmt: skip
    parts.append(hole)
    parts.append(U.show(U.needle, 78, 82, 236, 296, 1.0))
    parts.append(H.path_arrow([(212, 272), (196, 238), (176, 214)], width=6))
    return "".join(parts)


def category_button(cx, cy, colour, icon):
    return kit.round_button(cx, cy, 21, colour, symbol=lambda x, y, s, col: icon(x, y))


def card_dressup():
    parts = [room(P.PURPLE, 290, P.PINK)]
    parts.append(S.window(196, 30, 70, 60, curtain=P.PINK))
    parts.append(girl_at(190, 78, 0.62, tools=False))
    parts.append(H.tap_rings(190, 66, 11))
    parts.append(H.hand_at(190, 68, 52, rotate=-150, pressing=True))
    icons = [
        lambda x, y: U.show(lambda: girl.shirt(P.YELLOW), 0, 0, x - 160 * 0.4, y - 195 * 0.4, 0.4),
        lambda x, y: U.show(U.dress, 60, 70, x, y, 0.5),
        lambda x, y: kit.path(kit.smooth_d([(x - 9, y - 9), (x + 9, y - 9), (x + 14, y + 9), (x - 14, y + 9)], tension=0.2),
                              fill=P.BLUE, width=1.6),
    ]
    colours = [P.ORANGE, P.PINK, P.GREEN]
    for i, (icon, colour) in enumerate(zip(icons, colours)):
        parts.append(category_button(44, 120 + i * 58, colour, icon))
    parts.append(H.path_arrow([(70, 178), (120, 200), (150, 210)], width=5))
    parts.append(H.hand_at(50, 186, 48, rotate=-20))
    return "".join(parts)


CARDS = [card_dress, card_dough, card_cut, card_race, card_clean, card_clothes, card_dressup]

for n, (draw, colour) in enumerate(zip(CARDS, COLOURS), start=1):
    area.picture(f"ui_tsjm_{n}.png", W, H_, lambda c, draw=draw, colour=colour: c.add(H.card(W, H_, colour, draw())))

for n, (title, colour) in enumerate(zip(TITLES, COLOURS), start=8):
    area.picture(f"ui_tsjm_{n}.png", 200, 48,
                 lambda c, title=title, colour=colour: c.add(kit.fitted_text(title, 4, 3, 192, 42, P.YELLOW)))


@area.picture("ui_tsjm_bb.png", 320, 64)
def banner(c):
    c.add(kit.header_strip(0, 0, 320, 64, P.PINK))


@area.picture("ui_tsjm_bg.jpg", 320, 480)
def backdrop(c):
    c.add(S.fill(kit.rect_d(0, 0, 320, 480), S.pale(P.ORANGE, 0.8)))
    for y in range(0, 480, 40):
        for x in range(0, 320, 40):
            cx, cy = x + (20 if (y // 40) % 2 else 0), y + 20
            kind = (x // 40 + y // 40) % 3
            if kind == 0:
                c.add(S.fill(kit.star_d(cx, cy, 7, 0.5), S.pale(P.YELLOW, 0.5)))
            elif kind == 1:
                c.add(S.fill(kit.circle_d(cx, cy, 4), S.pale(P.PINK, 0.55)))
            else:
                c.add(S.fill(f"M{cx} {cy + 5}q-9 -6 -4.5 -10.5q3 -2 4.5 1.2q1.5 -3.2 4.5 -1.2q4.5 4.5 -4.5 10.5z", S.pale(P.RED, 0.6)))


for name, pressed in (("ui_tsjm_qq_1.png", False), ("ui_tsjm_qq_2.png", True)):
    area.picture(name, 56, 56, lambda c, pressed=pressed: c.add(kit.round_button(28, 27, 24, P.ORANGE, "back", pressed)))
for name, pressed in (("ui_tsjm_qq_3.png", False), ("ui_tsjm_qq_4.png", True)):
    area.picture(name, 56, 56, lambda c, pressed=pressed: c.add(kit.round_button(28, 27, 24, P.GREEN, "play", pressed)))


@area.extra("assembled")
def assembled(load):
    """Each card as the scene lays it out on the 320 x 480 design, then card 1 on a short and on a tall window: the
    backdrop fills the window, the card layer fits it and is pinned to the top middle, the buttons to the corners."""
    from PIL import Image

    def scene(n, height=480):
        fill = max(1.0, height / 480)
        bg = load("ui_tsjm_bg.jpg").convert("RGBA").resize((round(640 * fill), round(960 * fill)))
        out = Image.new("RGBA", (640, height * 2))
        out.alpha_composite(bg, ((640 - bg.width) // 2, (height * 2 - bg.height) // 2))
        layer = Image.new("RGBA", (640, 960))
        card = load(f"ui_tsjm_{n}.png")
        layer.alpha_composite(card, (320 - card.width // 2, round(2 * (480 - 201.6)) - card.height // 2))
        banner = load("ui_tsjm_bb.png")
        layer.alpha_composite(banner, (320 - banner.width // 2, 0))
        title = load(f"ui_tsjm_{n + 7}.png")
        layer.alpha_composite(title, (320 - title.width // 2, round(2 * 0.45 * banner.height / 2) - title.height // 2))
        fit = min(1.0, height / 480)
        if fit < 1:
            layer = layer.resize((round(640 * fit), round(960 * fit)))
        out.alpha_composite(layer, ((640 - layer.width) // 2, 0))
        for name, right in (("ui_tsjm_qq_1.png", False), ("ui_tsjm_qq_3.png", True)):
            button = load(name)
            button = button.resize((round(button.width * fit), round(button.height * fit)))
            out.alpha_composite(button, (640 - button.width if right else 0, 0))
        return out

    frames = [scene(n) for n in range(1, 8)] + [scene(1, 427), scene(1, 569)]
    sheet = Image.new("RGBA", (660 * 5, 1160 * 2), (255, 246, 227, 255))
    for i, image in enumerate(frames):
        sheet.alpha_composite(image, ((i % 5) * 660, (i // 5) * 1160))
    return sheet
