"""Level 1, getting dressed: the changing room, the table with the apron, chef's hat, spatula and knife, the hint
arrow, the hint bubbles and the task book's pictures of the four tools. The girl's own pieces are area girl's."""

import kit
from kit import compose, girl, hints as H, palette as P, scenery as S, utensils as U
from workshop import Area

area = Area()


@area.picture("ui_bg_2.jpg", 320, 480)
def changing_room(c):
    c.add(S.striped_wall(320, 480, P.PINK))
    c.add(S.plank_floor(372, 320, 108, P.TAN))
    # a wardrobe with an open door and clothes on the left, a tall mirror on the right
    c.add(S.soft(kit.rect_d(-10, 120, 86, 262, 6), P.TAN, amount=0.42))
    c.add(S.fill(kit.rect_d(-2, 130, 70, 238), S.pale(P.TAN, 0.15)))
    c.add(S.outline("M-2 146H68", width=2.5))
    for i, (colour, x) in enumerate(((P.BLUE, 4), (P.YELLOW, 22), (P.GREEN, 42), (P.PURPLE, 58))):
        c.add(S.outline(f"M{x + 6} 146v8", width=1.5))
        c.add(S.soft(kit.smooth_d([(x - 2, 156), (x + 14, 156), (x + 16, 200 + (i % 2) * 24), (x - 4, 200 + (i % 2) * 24)],
                                  tension=0.2), colour, amount=0.45))  # fmt: skip
    c.add(S.cupboard(-6, 300, 80, 76, P.TAN, doors=1, drawers=0))
    c.add(S.soft(kit.rect_d(-14, 112, 96, 12, 3), P.TAN, amount=0.35))
    # the mirror
    c.add(S.soft(kit.ellipse_d(282, 250, 36, 80), P.YELLOW, amount=0.35))
    c.add(S.fill(kit.ellipse_d(282, 250, 28, 72), S.pale(P.BLUE, 0.55)))
    c.add(S.outline("M266 210l18 -18M262 232l30 -30", colour=P.WHITE, width=3))
    c.add(S.soft(kit.rect_d(262, 328, 40, 46, 4), P.YELLOW, amount=0.35))
    # hooks with a hat and a bag, a lamp and a picture
    c.add(S.soft(kit.rect_d(200, 78, 80, 8, 3), P.TAN, amount=0.35))
    c.add(S.soft(kit.smooth_d([(214, 86), (230, 86), (236, 118), (208, 118)], tension=0.3), P.ORANGE, amount=0.5))
    c.add(S.soft(kit.ellipse_d(262, 100, 14, 8), P.GREEN, amount=0.5), S.soft(kit.rect_d(252, 86, 20, 12, 6), P.GREEN, amount=0.5))
    c.add(S.picture_frame(110, 84, 36, 44, subject="star"))
    c.add(S.rug(160, 420, 96, 22, P.PURPLE))
    c.add(S.potted_plant(236, 390, 0.9, P.BLUE))


# 400 wide: on a short window the layers stand at the right, and the table still reaches the left edge.
@area.picture("hyf_xzl_zz.png", 400, 70)
def table(c):
    top = kit.rect_d(-6, 4, 412, 36, 8)
    grain = [kit.path(f"M{x} {y}h{l}", stroke=P.shade(P.TAN, 0.15), width=1.5)
             for x, y, l in ((60, 14, 60), (160, 24, 80), (270, 16, 50), (100, 32, 40), (300, 30, 46), (20, 26, 30), (350, 12, 36))]  # fmt: skip
    c.add(kit.solid(top, P.light(P.TAN, 0.25), depth=4, inner=grain, gloss="M54 10h70"))
    c.add(kit.solid(kit.rect_d(-6, 38, 412, 40, 4), P.TAN, depth=3))
    c.add(kit.path("M-6 46h412", stroke=P.shade(P.TAN, 0.25), width=2))


@area.picture("ui_jt.png", 44, 32)
def arrow(c):
    c.add(kit.arrow_shape(41, 16, 4, 16, 12, P.YELLOW, head=2.1))


TOOLS = [
    ("hyf_xzl_wq.png", U.apron_flat, 72, 72),
    ("hyf_xzl_cm.png", U.chef_hat, 72, 64),
    ("hyf_xzl_mc.png", U.spatula_flat, 72, 72),
    ("hyf_xzl_cd.png", U.knife_flat, 72, 72),
]
for name, draw, w, h in TOOLS:
    area.picture(name, 80, 80, lambda c, draw=draw, w=w, h=h: c.add(U.show(draw, w, h, 40, 40, 1.08)))

# Task book pictures of the four tools.
for i, (name, draw, w, h) in enumerate(TOOLS, start=1):
    area.picture(f"ts_tsb_gj_{i}.png", 70, 60, lambda c, draw=draw, w=w, h=h: c.add(U.show(draw, w, h, 35, 30, 0.8)))


# Hint bubbles: what the tool does, shown close up on the girl.
def close_up(layers, x, y, size, bubble=70):
    """The design's square window of `size` points around (x, y), in the bubble's face."""
    s = (bubble - 12) / size
    return U.scaled(lambda: "".join(layer() for layer in layers), bubble / 2 + 2 - x * s, bubble / 2 - 1 - y * s, s)


BODY = [girl.body_layer, girl.skirt_layer, girl.top_layer]
HINTS = [
    ("tsb_hyf_1.png", BODY + [girl.apron_layer], (160, 240, 150), P.PINK),
    ("tsb_hyf_2.png", BODY + [girl.chef_hat_layer], (160, 92, 100), P.BLUE),
    ("tsb_hyf_3.png", BODY + [lambda: girl.hand_layer(-1, "fist"), girl.spatula_layer], (116, 300, 116), P.ORANGE),
    ("tsb_hyf_4.png", BODY + [lambda: girl.hand_layer(1, "fist"), girl.knife_layer], (204, 262, 110), P.GREEN),
]
for name, layers, (x, y, size), colour in HINTS:
    area.picture(name, 70, 70, lambda c, layers=layers, x=x, y=y, size=size, colour=colour: c.add(
        H.hint_bubble(70, 70, close_up(layers, x, y, size), colour)))


HOMES = [(0.14, "hyf_xzl_wq.png"), (0.4, "hyf_xzl_cm.png"), (0.62, "hyf_xzl_mc.png"), (0.82, "hyf_xzl_cd.png")]


def level_scene(load, done=False):
    scene = compose.Scene(load, "ui_bg_2.jpg")
    stack = girl.LEVEL_ONE if done else ["body_yy.png", "body_body.png", "gys_xzt_qk_qk_0.png", "gys_xzt_sz_sz_0.png",
                                         "body_zs_1.png", "body_ys_1.png"]  # fmt: skip
    for name in stack:
        x, y, _, _ = girl.PIECES[name]
        scene.put(name, x, 480 - y, anchor=(0, 1))
    scene.put("hyf_xzl_zz.png", 160, 0, anchor=(0.5, 0))
    if not done:
        for fx, name in HOMES:
            scene.put(name, 320 * fx, 48, scale=0.8)
        scene.put("ui_jt.png", 0.58 * 320, 0.48 * 480)
        scene.put("ui_jt.png", 0.46 * 320, 0.41 * 480)
        scene.put("tsb_hyf_1.png", 0.9 * 320, 0.76 * 480, scale=0.9, pin="rt")
    scene.put("ui_ad.png", 0, 480, anchor=(0, 1), pin="rt")
    scene.put("ts_tsb_1.png", 32, 360, scale=0.2, pin="rt")
    scene.put("ui_gift.png", 24, 240)
    return scene


@area.extra("assembled")
def assembled(load):
    """The level at the start (with two hint arrows and the apron's hint bubble) and when done, each on the design,
    a short and a tall window."""
    return compose.sheets(level_scene(load), level_scene(load, done=True))
