"""Shared interface pictures: the awning band, the thumbnail grid's header, hint arrows, the gift button and the
promotion letters."""

import kit
from kit import palette as P
from workshop import Area

area = Area()


@area.picture("ui_ad.png", 320, 50)
def awning(c):
    c.add(kit.awning(0, 0, c.w, c.h, [P.RED, P.CREAM]))


@area.picture("ui_slt.png", 320, 64)
def grid_header(c):
    c.add(kit.header_strip(0, 0, c.w, c.h, P.PINK))


@area.picture("ui_choose.png", 180, 40)
def choose(c):
    c.add(kit.fitted_text("Choose", 4, 2, c.w - 8, c.h - 4, P.YELLOW))


@area.picture("ui_cancel.png", 44, 44)
def cancel(c):
    c.add(kit.round_button(c.cx, c.cy, 19, P.RED, "cross"))


@area.picture("zzgc_gj_zsjt.png", 90, 70)
def tilt_left(c):
    c.add(kit.curved_arrow(46, 62, 33, -15, -168, P.YELLOW, 12))


for number, flip in ((1, False), (2, True)):
    area.picture(f"zzgc_gj_jt_{number}.png", 36, 80, lambda c, flip=flip: c.add(kit.shake_marks(c.w, c.h, flip)))


for pressed, name in ((False, "ui_gift.png"), (True, "ui_gift_1.png")):
    area.picture(name, 48, 48, lambda c, pressed=pressed: c.add(kit.gift_button(c.cx, c.cy, 48, pressed)))


for number, letter in enumerate("MOREGAMES", start=1):
    colour = kit.BRIGHT[(number - 1) % len(kit.BRIGHT)]
    area.picture(f"3904k/{number}.png", 12, 16,
                 lambda c, letter=letter, colour=colour: c.add(kit.fitted_text(letter, 0, 0, c.w, c.h, colour)))


SAMPLES = {
    "tomato": kit.tomato, "tomato slice": kit.tomato_slice, "pepper": kit.pepper, "red pepper":
    lambda x, y, s: kit.pepper(x, y, s, P.RED), "pepper ring": kit.pepper_ring, "mushroom": kit.mushroom,
    "mushroom slice": kit.mushroom_slice, "cheese": kit.cheese, "cheese shreds": kit.cheese_shreds,
    "pizza slice": kit.pizza_slice, "pizza": kit.pizza, "apple": kit.apple, "banana": kit.banana,
    "strawberry": kit.strawberry, "ice cream": kit.ice_cream, "cake": kit.cake, "carrot": kit.carrot,
    "onion": kit.onion, "sausage": kit.sausage_slice, "olive": kit.olive_slice, "egg": kit.egg, "cherry": kit.cherry,
    "donut": kit.donut, "lollipop": kit.lollipop, "candy": kit.candy, "fish": kit.fish,
    "bird up": kit.bird, "bird down": lambda x, y, s: kit.bird(x, y, s, wings_up=False), "ghost": kit.ghost,
    "chick": kit.chick, "teddy": kit.teddy, "ball": kit.ball, "star": kit.star, "coin": kit.coin,
    "gift": kit.gift_box, "balloon": lambda x, y, s: kit.balloon(x, y + 10, s * 0.6),
    "hand": kit.pointing_hand, "hand pressing": lambda x, y, s: kit.pointing_hand(x, y, s, pressing=True),
}  # fmt: skip

BUTTONS = ["play", "pause", "tick", "cross", "home", "back", "next", "undo", "music", "star"]


@area.extra("samples")
def samples(load):
    """Every kit drawing that is not itself a packaged picture, for people to look at."""
    from workshop.canvas import Canvas
    from workshop.render import canvas_image

    columns, cell = 8, 100
    rows = -(-len(SAMPLES) // columns) + 3
    c = Canvas(columns * cell, rows * cell + 20)
    c.add(kit.path(kit.rect_d(0, 0, c.w, c.h), fill=P.PAPER, stroke=None))
    for i, (label, draw) in enumerate(SAMPLES.items()):
        x, y = (i % columns) * cell + cell / 2, (i // columns) * cell + cell / 2 - 6
        c.add(draw(x, y, 70), kit.text(label, x, y + 46, 11, P.OUTLINE, P.PAPER, 0))
    top = (-(-len(SAMPLES) // columns)) * cell
    colours = [P.GREEN, P.BLUE, P.ORANGE, P.PINK, P.RED]
    for i, symbol in enumerate(BUTTONS):
        x = (i % columns) * cell + cell / 2
        y = top + (i // columns) * cell + cell / 2
        c.add(kit.round_button(x, y - 14, 24, colours[i % len(colours)], symbol, pressed=i % 3 == 2))
        c.add(kit.text(symbol + (" pressed" if i % 3 == 2 else ""), x, y + 30, 11, P.OUTLINE, P.PAPER, 0))
    c.add(kit.pill_button(4 * cell + 10, top + 2 * cell + 20, 180, 56, P.GREEN, label="Play"))
    for i, (ch, draw) in enumerate(kit.digits("0123456789:+", 16, 32, P.YELLOW).items()):
        digit = Canvas(16, 32)
        draw(digit)
        c.add(kit.group(digit.parts, transform=f"translate({2 * cell + 30 + (i % 6) * 20} {top + 2 * cell + 8 + (i // 6) * 40})"))
    c.add(kit.panel(10, top + 2 * cell + 4, 200, 92, P.PINK),
          kit.fitted_text("1800", 40, top + 2 * cell + 24, 140, 50, P.WHITE))
    return canvas_image(c)
