"""The ice cream game: a girl behind the parlour counter holds up two cones, the order in one hand and the player's
cone in the other. Her face is put together from separate brows, eyes and mouth so that it can blink and turn sad.

The girl is drawn once on her own 141 x 300 picture (y down) and cut into windows: the body, each feature, and the
hands, which reach out beyond the body on both sides.
"""

import kit
from kit import girl, mini
from kit import palette as P
from kit.preview import Screen, board, game_over_on, result_on, top_bar
from workshop import Area

area = Area()
D = "MiniGames/GetIcecream/"

GW, GH = 141, 300
CX = GW / 2
HEAD = (CX, 80)
HEAD_SCALE = 1.25
SHOULDERS = ((46, 146), (GW - 46, 146))
ELBOWS = ((13, 202), (GW - 13, 202))
DRESS = P.PINK
APRON = P.WHITE

# Windows on the girl's picture (left, top, width, height): features and hands as the game places them.
WINDOWS = {
    "meizuo": (30.5, 57.5, 28, 8), "meiyou": (82.5, 57.5, 28, 8),
    "yanzuo": (29.5, 65, 31, 28), "yanyou": (80.5, 65, 31, 28),
    "zui": (55.5, 97.5, 30, 14),
    "zuoshou": (-46.5, 111.5, 70, 110), "youshou": (117.5, 111.5, 70, 110),
}  # fmt: skip


def head_back():
    def draw():
        return kit.group(girl.hair_back(), transform="translate(-160 -112)")

    return mini.scaled(draw, HEAD[0], HEAD[1], HEAD_SCALE)


def head_front():
    def draw():
        return kit.group(girl.hair_front(), transform="translate(-160 -112)")

    return mini.scaled(draw, HEAD[0], HEAD[1], HEAD_SCALE)


def blank_face():
    cx, cy = HEAD
    rx, ry = 40 * HEAD_SCALE, 36 * HEAD_SCALE
    return (kit.solid(kit.ellipse_d(cx - rx + 1, cy + 5, 7.5, 10), P.SKIN, depth=1.5)
            + kit.solid(kit.ellipse_d(cx + rx - 1, cy + 5, 7.5, 10), P.SKIN, depth=1.5)
            + kit.solid(kit.ellipse_d(cx, cy, rx, ry), P.SKIN, depth=3)
            + kit.path(kit.ellipse_d(cx - 33, cy + 22, 8, 5), fill=P.CHEEK, stroke=None, opacity="0.6")
            + kit.path(kit.ellipse_d(cx + 33, cy + 22, 8, 5), fill=P.CHEEK, stroke=None, opacity="0.6")
            + kit.path(f"M{cx - 2.5} {cy + 17}q2.5 2 5 0", width=1.6))  # fmt: skip


def bow():
    cx, y = HEAD[0] + 26, HEAD[1] - 44
    loops = kit.solid(f"M{cx} {y}L{cx - 16} {y - 10}L{cx - 16} {y + 10}z", P.RED, depth=2) + kit.solid(
        f"M{cx} {y}L{cx + 16} {y - 10}L{cx + 16} {y + 10}z", P.RED, depth=2)
    return loops + kit.solid(kit.circle_d(cx, y, 5), P.RED, depth=1.5, gloss=None)


def body():
    parts = []
    # legs and shoes
    for x in (CX - 14, CX + 14):
        parts.append(girl.tube([(x, 236), (x, 284)], 15, girl.LEGGINGS, 2))
        parts.append(kit.solid(kit.rect_d(x - 9, 268, 18, 14, 4), P.WHITE, depth=1.5))
        parts.append(kit.solid(kit.ellipse_d(x + (-3 if x < CX else 3), 290, 14, 8), P.RED, depth=2.5, gloss=f"M{x - 8} 287q3 -4 7 -4"))
    # upper arms, from the shoulders down and out to the elbows
    for s, e in zip(SHOULDERS, ELBOWS):
        parts.append(girl.tube([s, e], 14, P.SKIN, 2))
    # neck and dress
    parts.append(kit.solid(kit.rect_d(CX - 9, 118, 18, 26, 5), P.SKIN, depth=2))
    dress = kit.smooth_d([(CX - 14, 136), (CX + 14, 136), (CX + 30, 144), (CX + 32, 170), (CX + 30, 190), (CX + 44, 240),
                          (CX + 20, 248), (CX, 250), (CX - 20, 248), (CX - 44, 240), (CX - 30, 190), (CX - 32, 170),
                          (CX - 30, 144)], tension=0.55)  # fmt: skip
    dots = [kit.dot(CX + x, y, 2.6, P.WHITE, opacity="0.85") for x, y in ((-22, 206), (0, 214), (22, 206), (-32, 232),
                                                                          (-10, 232), (12, 236), (32, 230), (-14, 160))]  # fmt: skip
    parts.append(kit.solid(dress, DRESS, depth=4, inner=dots))
    # puffed sleeves over the shoulders
    for x, y in SHOULDERS:
        parts.append(kit.solid(kit.ellipse_d(x + (2 if x < CX else -2), y + 2, 13, 11), DRESS, depth=2.5,
                               gloss=f"M{x - 6} {y - 3}q3 -4 8 -5"))  # fmt: skip
    apron = kit.smooth_d([(CX - 18, 170), (CX + 18, 170), (CX + 24, 210), (CX + 26, 236), (CX, 240), (CX - 26, 236),
                          (CX - 24, 210)], tension=0.5)  # fmt: skip
    parts.append(kit.solid(apron, APRON, depth=2.5, dark=P.mix(P.PINK, P.WHITE, 0.65),
                           inner=[kit.path(f"M{CX - 22} 226Q{CX} 234 {CX + 22} 226", stroke=P.PINK, width=2,
                                           stroke_dasharray="4 3")]))  # fmt: skip
    parts.append(mini.cone(CX, 212, 14) + mini.scoop(CX, 203, 16, "strawberry"))  # the parlour's badge on the apron
    parts.append(kit.path(f"M{CX - 13} 137q13 11 26 0", fill=P.WHITE, width=1.8))
    return "".join(parts)


def body_layer():
    return head_back() + body() + blank_face() + head_front() + bow()


# --- features -------------------------------------------------------------------------------------------------------------

EYE_CENTRES = {"yanzuo": (45, 80), "yanyou": (96, 80)}


def eye(side, open_eye):
    x, y = EYE_CENTRES[side]
    if open_eye:
        return (kit.path(kit.ellipse_d(x, y, 9, 11), fill=P.EYE, stroke=None)
                + kit.path(kit.circle_d(x - 3, y - 4, 3.6), fill=P.WHITE, stroke=None)
                + kit.path(kit.circle_d(x + 3.2, y + 4, 1.7), fill=P.WHITE, stroke=None)
                + kit.path(f"M{x + (6 if side == 'yanyou' else -6)} {y - 9}l{4.5 if side == 'yanyou' else -4.5} -3",
                           width=2))  # fmt: skip
    return kit.path(f"M{x - 10} {y + 1}Q{x} {y + 10} {x + 10} {y + 1}", stroke=P.EYE, width=3.2) + kit.path(
        f"M{x + (8 if side == 'yanyou' else -8)} {y + 2}l{4 if side == 'yanyou' else -4} -3", stroke=P.EYE, width=2)


def brow(side, happy):
    x0, y0, w, h = WINDOWS[side]
    outer = -1 if side == "meizuo" else 1  # the brow's end away from the nose
    cx = x0 + w / 2
    if happy:
        d = f"M{cx - 10} {y0 + 5.5}Q{cx} {y0 + 1} {cx + 10} {y0 + 5.5}"
    else:  # sad: the inner end rises
        d = f"M{cx - 10} {y0 + (5.5 if outer < 0 else 1.5)}L{cx + 10} {y0 + (1.5 if outer < 0 else 5.5)}"
    return kit.path(d, stroke=P.mix(P.HAIR, P.OUTLINE, 0.4), width=3.4)


def mouth(happy):
    x0, y0, w, h = WINDOWS["zui"]
    cx = x0 + w / 2
    if happy:
        d = f"M{cx - 9} {y0 + 2.5}h18q-1 9 -9 9t-9 -9z"
        return kit.path(d, fill=P.ROSE, width=1.8) + kit.clipped(d, kit.path(kit.ellipse_d(cx, y0 + 12, 6, 4),
                                                                             fill=P.mix(P.PINK, P.WHITE, 0.2), stroke=None))  # fmt: skip
    return kit.path(f"M{cx - 8} {y0 + 11}Q{cx} {y0 + 2} {cx + 8} {y0 + 11}", stroke=P.OUTLINE, width=2.4)


# --- hands holding cones --------------------------------------------------------------------------------------------------


def hand_layer(side):
    """A forearm from the elbow up to a hand that grips a cone; the cone's mouth is the window's top centre."""
    x0, y0, w, h = WINDOWS["zuoshou"]
    cone_x = x0 + w / 2
    wrist = (cone_x + 3, y0 + 72)
    elbow = ELBOWS[0]
    beyond = (elbow[0] + 3, elbow[1] + 9)  # the forearm runs a little past the elbow, so a shake leaves no gap
    parts = [girl.tube([wrist, elbow, beyond], 13, P.SKIN, 2)]
    parts.append(mini.cone(cone_x, y0 + 30, 58))
    # the hand: a round fist in front of the cone, fingers across it, thumb up
    hx, hy = cone_x + 2, y0 + 56
    parts.append(kit.solid(kit.ellipse_d(hx, hy + 2, 12, 11), P.SKIN, depth=2))
    parts.append(kit.path(f"M{hx - 10} {hy - 1}q5 3 10 0q5 3 10 0M{hx - 9} {hy + 5}q5 3 9 0q5 3 9 0", width=1.4))
    parts.append(kit.solid(kit.ellipse_d(hx + 9, hy - 6, 4.5, 7), P.SKIN, depth=1))
    body = "".join(parts)
    if side < 0:
        return body
    return f'<g transform="translate({GW} 0) scale(-1 1)">{body}</g>'


PIECES = {
    "nvhai.png": ((0, 0, GW, GH), body_layer),
    "meizuo1.png": (WINDOWS["meizuo"], lambda: brow("meizuo", True)),
    "meizuo2.png": (WINDOWS["meizuo"], lambda: brow("meizuo", False)),
    "meiyou1.png": (WINDOWS["meiyou"], lambda: brow("meiyou", True)),
    "meiyou2.png": (WINDOWS["meiyou"], lambda: brow("meiyou", False)),
    "yanzuo1.png": (WINDOWS["yanzuo"], lambda: eye("yanzuo", True)),
    "yanzuo2.png": (WINDOWS["yanzuo"], lambda: eye("yanzuo", False)),
    "yanyou1.png": (WINDOWS["yanyou"], lambda: eye("yanyou", True)),
    "yanyou2.png": (WINDOWS["yanyou"], lambda: eye("yanyou", False)),
    "zui1.png": (WINDOWS["zui"], lambda: mouth(True)),
    "zui2.png": (WINDOWS["zui"], lambda: mouth(False)),
    "zuoshou.png": (WINDOWS["zuoshou"], lambda: hand_layer(-1)),
    "youshou.png": (WINDOWS["youshou"], lambda: hand_layer(1)),
}
for name, ((x, y, w, h), layer) in PIECES.items():
    area.picture(D + name, w, h, lambda c, layer=layer, x=x, y=y: c.view(x, y).add(layer()))


# --- scoops, buttons, parlour ------------------------------------------------------------------------------------------------

for number, flavour in enumerate(("strawberry", "vanilla", "chocolate"), start=1):
    area.picture(f"{D}bjl{number}.png", 48, 40, lambda c, flavour=flavour: c.add(mini.scoop(c.cx, c.cy, 47, flavour)))


def button(colour, symbol, pressed):
    def draw(c):
        c.add(kit.pill_button(0, 0, c.w, c.h, colour, pressed=pressed))
        lip = max(2.0, c.h * 0.1)
        top = 1 + (lip if pressed else 0)
        c.add(symbol(c.cx, top + (c.h - lip - 2) / 2, (c.h - lip - 2) * 0.78))

    return draw


for name, pressed in (("anniu1.png", False), ("anniu1_1.png", True)):
    area.picture(D + name, 90, 70, button(P.GREEN, lambda cx, cy, s: kit.symbol_tick(cx, cy, s), pressed))
for name, pressed in (("anniu2.png", False), ("anniu2_1.png", True)):
    area.picture(D + name, 90, 70, button(P.BLUE, mini.drop_symbol, pressed))


@area.picture(D + "gj.png", 320, 480)
def parlour(c):
    """An ice cream parlour: striped wall, a menu board, jars of toppings on shelves and a freezer counter."""
    c.add(kit.stripes(0, 0, 320, 480, [P.mix(P.BLUE, P.WHITE, 0.72), P.mix(P.BLUE, P.WHITE, 0.82)], 24))
    c.add(kit.awning(0, 96, 320, 44, [P.PINK, P.WHITE], 32))
    # menu board
    c.add(kit.solid(kit.rect_d(96, 150, 128, 96, 12), P.mix(P.TAN, P.OUTLINE, 0.3), depth=3,
                    inner=[kit.path(kit.rect_d(104, 158, 112, 80, 8), fill=P.mix(P.GREEN, P.OUTLINE, 0.55), stroke=None)]))  # fmt: skip
    for i, flavour in enumerate(("strawberry", "vanilla", "chocolate")):
        x = 126 + i * 34
        c.add(mini.cone(x, 214, 18), mini.scoop(x, 200, 24, flavour))
    for i in range(3):
        c.add(kit.path(f"M{114 + i * 34} 230h24", stroke=P.WHITE, width=2.5, opacity="0.7"))
    # shelves with jars
    for x0 in (10, 236):
        for j, y in enumerate((200, 268)):
            c.add(kit.solid(kit.rect_d(x0, y, 74, 8, 3), P.TAN, depth=2))
            for k in range(3):
                jx = x0 + 13 + k * 24
                colour = [P.PINK, P.YELLOW, P.GREEN, P.PURPLE, P.ORANGE, P.RED][(k + j * 3 + x0) % 6]
                c.add(kit.solid(kit.rect_d(jx - 9, y - 24, 18, 24, 5), P.light(colour, 0.55), depth=2,
                                inner=[kit.path(kit.rect_d(jx - 9, y - 12, 18, 12), fill=colour, stroke=None)]))  # fmt: skip
                c.add(kit.solid(kit.rect_d(jx - 10, y - 28, 20, 6, 3), P.light(colour, 0.1), depth=1))
    # freezer counter with tubs of ice cream
    c.add(kit.solid(kit.rect_d(-6, 330, 332, 160, 8), P.mix(P.PINK, P.WHITE, 0.5), depth=5,
                    inner=[kit.path(kit.rect_d(10, 350, 300, 50, 10), fill=P.mix(P.BLUE, P.WHITE, 0.75), stroke=None)]))  # fmt: skip
    for i, colour in enumerate([P.PINK, P.CREAM, P.mix(P.TAN, P.OUTLINE, 0.5), P.GREEN, P.YELLOW, P.PURPLE]):
        x = 34 + i * 51
        c.add(kit.solid(kit.rect_d(x - 20, 366, 40, 28, 5), P.STEEL, depth=2))
        c.add(kit.solid(kit.smooth_d([(x - 18, 370), (x - 10, 358), (x + 4, 356), (x + 18, 366)], tension=0.8), colour, depth=2))
    c.add(kit.solid(kit.rect_d(-6, 322, 332, 14, 6), P.mix(P.TAN, P.WHITE, 0.3), depth=2))
    for x in range(0, 330, 40):
        c.add(kit.path(f"M{x} 420v50", stroke=P.mix(P.PINK, P.OUTLINE, 0.2), width=1.5))
    c.add(mini.wash(0, 0, 320, 480, 0.45))


# --- the game put together -----------------------------------------------------------------------------------------------

W, H = 320, 480
LEFT, TOP = W / 2 - GW / 2, GH
ORDER = (LEFT + 23.5 - 35, TOP - 111.5 + 10)
DROP = (LEFT + 117.5 + 35, TOP - 111.5 + 10)


def girl_at(s, dy=0, sad=False, blink=False, shake=0):
    s.put(D + "nvhai.png", W / 2, GH / 2 + dy)
    feature = [("meizuo", 30.5, 57.5), ("meiyou", 82.5, 57.5), ("yanzuo", 29.5, 65), ("yanyou", 80.5, 65), ("zui", 55.5, 97.5)]
    for name, x, y in feature:
        state = "2" if (sad and name in ("meizuo", "meiyou", "zui")) or (blink and name.startswith("yan")) else "1"
        s.put(f"{D}{name}{state}.png", LEFT + x, TOP - y + dy, anchor=(0, 1))
    s.put(D + "zuoshou.png", LEFT + 23.5, TOP - 111.5 + dy, anchor=(1, 1))
    s.put(D + "youshou.png", LEFT + 117.5, TOP - 111.5 + dy + shake, anchor=(0, 1))


def scoops(s, base, flavours, dy=0, rotate=0):
    for k, n in enumerate(flavours):
        s.put(f"{D}bjl{n}.png", base[0], base[1] + k * 20 + dy, rotate=(k * 7 % 11) - 5)


def buttons(s, pressed=None):
    s.put(D + ("anniu1_1.png" if pressed == "done" else "anniu1.png"), 45, 35)
    s.put(D + ("anniu2_1.png" if pressed == "drop" else "anniu2.png"), W - 45, 35)


@area.extra("game")
def game(load):
    start = Screen(load)
    start.put(D + "gj.png", 160, 240)
    girl_at(start)
    scoops(start, ORDER, [1, 3])
    buttons(start)
    top_bar(start, "45", "0")
    start.put("MiniGames/UICommon/daojishi_3.png", 160, 240)
    play = Screen(load)
    play.put(D + "gj.png", 160, 240)
    girl_at(play, shake=7.5)
    scoops(play, ORDER, [2, 1, 3, 2])
    scoops(play, DROP, [3, 1, 2])
    play.put(D + "bjl2.png", DROP[0], DROP[1] + 3 * 20 + 60)
    buttons(play, "drop")
    top_bar(play, "33", "20")
    blink = Screen(load)
    blink.put(D + "gj.png", 160, 240)
    girl_at(blink, blink=True)
    scoops(blink, ORDER, [1, 2, 3, 1, 2])
    scoops(blink, DROP, [2, 2, 1, 3, 1])
    buttons(blink, "done")
    top_bar(blink, "21", "30")
    duck = Screen(load)
    duck.put(D + "gj.png", 160, 240)
    girl_at(duck, dy=-GH * 0.7)
    scoops(duck, ORDER, [1, 2, 3], dy=-GH * 0.7)
    buttons(duck)
    top_bar(duck, "20", "40")
    def one_too_many():
        s = Screen(load)
        s.put(D + "gj.png", 160, 240)
        girl_at(s, sad=True)
        scoops(s, ORDER, [3, 1, 2])
        scoops(s, DROP, [1, 1, 2, 3])
        buttons(s)
        top_bar(s, "8", "60")
        return s

    sad = one_too_many()
    over = one_too_many()
    game_over_on(over)
    result = Screen(load)
    result.put(D + "gj.png", 160, 240)
    girl_at(result, sad=True)
    buttons(result)
    top_bar(result, "8", "60")
    result_on(result, "60", "80")
    return board([("count-down", start), ("dropping, hand shakes", play), ("blinking, order of five", blink),
                  ("ducking for a new order", duck), ("one scoop too many", sad), ("game over", over),
                  ("result", result)], 0.55)  # fmt: skip


@area.extra("face")
def face(load):
    """The girl's head at three times the size: happy, blinking, sad."""
    panels = []
    for title, kwargs in (("happy", {}), ("blink", {"blink": True}), ("sad", {"sad": True})):
        s = Screen(load, 320, 200)
        girl_at(s, dy=-100)
        panels.append((title, s))
    return board(panels)
