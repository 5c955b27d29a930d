"""The title: a warm pizzeria kitchen, the lettering that drops in, the little cook, the big start button, the music
switch, the mini-games button and the round promotion button."""

import kit
from kit import girl
from kit import palette as P
from workshop import Area

area = Area()

# Pale versions of the palette for the room, so that everything the child can touch stands out.
WALL = P.mix(P.ORANGE, P.PAPER, 0.82)
WALL_STRIPE = P.mix(P.ORANGE, P.PAPER, 0.72)
LINE = P.mix(P.OUTLINE, P.PAPER, 0.55)
WOOD = P.mix(P.TAN, P.PAPER, 0.45)
WOOD_DARK = P.mix(P.TAN, P.OUTLINE, 0.12)
TILE_A, TILE_B = P.mix(P.GREEN, P.PAPER, 0.78), P.PAPER


def pale_path(d, fill, width=1.5):
    return kit.path(d, fill=fill, stroke=LINE, width=width)


def window(x, y, w, h):
    """A window onto a sunny garden, with pink curtains tied back."""
    sky = P.mix(P.BLUE, P.PAPER, 0.55)
    parts = [pale_path(kit.rect_d(x - 6, y - 6, w + 12, h + 12, 10), P.mix(P.TAN, P.PAPER, 0.35), 2)]
    scene = [kit.path(kit.rect_d(x, y, w, h), fill=sky, stroke=None),
             kit.path(kit.ellipse_d(x + w * 0.3, y + h, w * 0.5, h * 0.32), fill=P.mix(P.GREEN, P.PAPER, 0.45), stroke=None),
             kit.path(kit.ellipse_d(x + w * 0.8, y + h, w * 0.45, h * 0.25), fill=P.mix(P.GREEN, P.PAPER, 0.3), stroke=None),
             kit.path(kit.circle_d(x + w * 0.78, y + h * 0.25, h * 0.11), fill=P.mix(P.YELLOW, P.PAPER, 0.25), stroke=None)]  # fmt: skip
    parts.append(kit.clipped(kit.rect_d(x, y, w, h), *scene))
    parts.append(kit.path(f"M{x + w / 2} {y}v{h}M{x} {y + h * 0.48}h{w}", stroke=P.mix(P.TAN, P.PAPER, 0.35), width=5))
    parts.append(pale_path(kit.rect_d(x, y, w, h), None, 1.5))
    curtain = P.mix(P.PINK, P.PAPER, 0.45)
    for side in (-1, 1):
        edge = x if side < 0 else x + w
        d = kit.smooth_d([(edge - side * 10, y - 8), (edge + side * 28, y - 8), (edge + side * 6, y + h * 0.55),
                          (edge + side * 14, y + h + 4), (edge - side * 10, y + h + 4)], tension=0.5)  # fmt: skip
        parts.append(pale_path(d, curtain))
    parts.append(pale_path(kit.rect_d(x - 16, y - 14, w + 32, 8, 4), P.mix(P.TAN, P.PAPER, 0.3)))
    return kit.group(parts)


def shelf(x, y, w, jars):
    """A wall shelf with jars of different shapes and lids."""
    parts = []
    for i, (colour, jar_w, jar_h) in enumerate(jars):
        jx = x + 8 + i * (w - 16) / len(jars)
        body = P.mix(colour, P.PAPER, 0.6)
        parts.append(pale_path(kit.rect_d(jx, y - jar_h, jar_w, jar_h, 5), body))
        parts.append(pale_path(kit.rect_d(jx - 2, y - jar_h - 5, jar_w + 4, 6, 2), P.mix(colour, P.PAPER, 0.35)))
    parts.append(pale_path(kit.rect_d(x, y, w, 6, 2), WOOD))
    for bx in (x + 10, x + w - 16):
        parts.append(pale_path(f"M{bx} {y + 6}h6l-6 10z", WOOD))
    return kit.group(parts)


def pizza_oven(cx, base, r):
    """A brick dome oven with a glowing mouth, on its stand."""
    brick = P.mix(P.RED, P.PAPER, 0.55)
    parts = [pale_path(kit.rect_d(cx - r - 6, base, 2 * r + 12, 16, 4), P.mix(P.TAN, P.PAPER, 0.3), 2)]
    dome = f"M{cx - r} {base}A{r} {r * 0.95} 0 0 1 {cx + r} {base}z"
    rows = [kit.path(f"M{cx - r} {base - k * 12}h{2 * r}", stroke=P.mix(P.RED, P.PAPER, 0.35), width=1.2)
            for k in range(1, 6)]  # fmt: skip
    parts.append(kit.path(dome, fill=brick, stroke=None))
    parts.append(kit.clipped(dome, *rows))
    parts.append(kit.path(dome, stroke=LINE, width=2))
    mouth = f"M{cx - r * 0.42} {base}V{base - r * 0.32}A{r * 0.42} {r * 0.36} 0 0 1 {cx + r * 0.42} {base - r * 0.32}V{base}z"
    parts.append(pale_path(mouth, P.mix(P.OUTLINE, P.PAPER, 0.55)))
    parts.append(kit.path(kit.ellipse_d(cx, base - 6, r * 0.3, 7), fill=P.mix(P.ORANGE, P.PAPER, 0.2), stroke=None))
    parts.append(pale_path(kit.rect_d(cx + r * 0.25, base - r * 1.28, 14, r * 0.42, 2), P.mix(P.OUTLINE, P.PAPER, 0.6)))
    return kit.group(parts)


def utensils(x, y):
    """A rail of hanging spoon, whisk, ladle and pan."""
    colour = P.mix(P.STEEL, P.PAPER, 0.2)
    parts = [pale_path(kit.rect_d(x, y, 96, 5, 2), WOOD)]
    hooks = [x + 12, x + 34, x + 58, x + 82]
    for hx in hooks:
        parts.append(kit.path(f"M{hx} {y + 5}v6", stroke=LINE, width=1.5))
    parts.append(pale_path(kit.rect_d(hooks[0] - 2, y + 11, 4, 28, 2), WOOD) + pale_path(kit.ellipse_d(hooks[0], y + 44, 7, 9), WOOD))
    parts.append(pale_path(kit.smooth_d([(hooks[1], y + 11), (hooks[1] + 9, y + 38), (hooks[1], y + 50), (hooks[1] - 9, y + 38)],
                                        tension=0.7), colour))  # fmt: skip
    parts.append(pale_path(kit.rect_d(hooks[2] - 2, y + 11, 4, 26, 2), colour) + pale_path(kit.circle_d(hooks[2], y + 42, 8), colour))
    parts.append(pale_path(kit.rect_d(hooks[3] - 2, y + 11, 4, 16, 2), P.mix(P.OUTLINE, P.PAPER, 0.6))
                 + pale_path(kit.circle_d(hooks[3], y + 40, 13), P.mix(P.OUTLINE, P.PAPER, 0.7)))  # fmt: skip
    return kit.group(parts)


@area.picture("ui_bg_kj.jpg", 320, 480)
def kitchen(c):
    wall_bottom, counter = 330, 352
    c.add(kit.path(kit.rect_d(0, 0, 320, wall_bottom), fill=WALL, stroke=None))
    c.add(kit.stripes(0, 0, 320, wall_bottom, [WALL, WALL_STRIPE], 20))
    c.add([kit.dot(10 + 40 * i + 20 * (j % 2), 20 + 36 * j, 2.2, P.PAPER, 0.9) for i in range(8) for j in range(9)])
    c.add(window(112, 70, 96, 110))
    c.add(shelf(10, 216, 92, [(P.PINK, 20, 26), (P.GREEN, 18, 20), (P.YELLOW, 22, 30)]))
    c.add(utensils(214, 208))
    # Tiles behind the worktop, the worktop, and the cupboards below it.
    c.add(kit.checker_strip(0, wall_bottom - 40, 320, 40, TILE_B, TILE_A, 10))
    c.add(kit.path(f"M0 {wall_bottom - 40}h320", stroke=LINE, width=1.5))
    c.add(pizza_oven(258, wall_bottom - 2, 46))
    c.add(pale_path(kit.rect_d(-4, wall_bottom - 2, 328, counter - wall_bottom + 4, 3), P.mix(P.TAN, P.PAPER, 0.25), 2))
    c.add(kit.path(kit.rect_d(0, counter, 320, 480 - counter), fill=WOOD, stroke=None))
    for x in (4, 110, 216):
        c.add(pale_path(kit.rect_d(x, counter + 10, 100, 480 - counter - 4, 8), P.mix(P.TAN, P.PAPER, 0.55)))
        c.add(pale_path(kit.rect_d(x + 38, counter + 22, 24, 6, 3), P.mix(P.TAN, P.PAPER, 0.2)))
    # A pizza cooling on a board at the worktop's left, seen from the front.
    c.add(pale_path(kit.ellipse_d(58, wall_bottom - 6, 40, 8), P.mix(P.TAN, P.PAPER, 0.3)))
    c.add(pale_path(kit.ellipse_d(58, wall_bottom - 10, 32, 6), P.mix(P.YELLOW, P.PAPER, 0.4)))
    c.add([kit.dot(58 + dx, wall_bottom - 10 + dy, 2.6, P.mix(P.RED, P.PAPER, 0.45)) for dx, dy in ((-16, 0), (0, -2), (14, 1))])


def rainbow_word(word, x, y, w, h):
    """A word at the largest size that fits the box, each letter in the next bright colour."""
    from kit.ui import _font

    left, top, right, bottom = kit.measure(word)
    size = min(w / (right - left + 0.16), h / (bottom - top + 0.16))
    start = x + w / 2 - (left + right) / 2 * size
    baseline = y + h / 2 - (top + bottom) / 2 * size
    parts = []
    for i, ch in enumerate(word):
        advance = _font().getlength(word[:i]) / 200 * size
        parts.append(kit.text(ch, start + advance, baseline, size, kit.BRIGHT[i % len(kit.BRIGHT)], P.OUTLINE,
                              size * 0.16, anchor="start"))
    return parts


@area.picture("ui_yw.png", 300, 170)
def lettering(c):
    """'Brelo's' over a bigger 'Pizza Day', in bright letters with the brown outline, a slice of pizza leaning on
    the end."""
    c.add(kit.path(kit.ellipse_d(150, 96, 146, 70), fill=P.WHITE, stroke=None, opacity="0.45"))
    c.add(rainbow_word("Brelo's", 60, 10, 180, 62))
    c.add(kit.fitted_text("Pizza Day", 6, 70, 236, 88, P.ORANGE))
    c.add(kit.pizza_slice(266, 112, 58, rotate=-18))


def girl_cook(c):
    """The little cook of the levels, in her apron and hat, waving a spatula."""
    scale = 0.54
    c.add(kit.shadow(c.w / 2, 276, 40, 7))
    c.add(kit.place(girl.figure(dressed=True, tools=True), c.w / 2 - 160 * scale, 278 - 428 * scale, scale))


area.picture("ui_rw.png", 140, 290, girl_cook)


def start_button(c, pressed):
    c.add(kit.pill_button(2, 4, c.w - 4, c.h - 6, P.GREEN, pressed, symbol="play"))


for name, pressed in (("ui_start_1.png", False), ("ui_start_2.png", True)):
    area.picture(name, 130, 84, lambda c, pressed=pressed: start_button(c, pressed))


def music_button(c, on, pressed):
    colour = P.BLUE if on else P.mix(P.BLUE, P.STEEL, 0.6)
    c.add(kit.round_button(c.cx, c.cy, 21, colour, "music", pressed))
    if not on:
        # The sign for "off": a red bar across the note.
        y = c.cy + (2 if pressed else -1)
        c.add(kit.path(f"M{c.cx - 14} {y - 14}L{c.cx + 14} {y + 14}", stroke=P.OUTLINE, width=8))
        c.add(kit.path(f"M{c.cx - 14} {y - 14}L{c.cx + 14} {y + 14}", stroke=P.RED, width=4.5))


for number, (on, pressed) in enumerate([(True, False), (True, True), (False, False), (False, True)], start=1):
    area.picture(f"ui_music_{number}.png", 48, 48, lambda c, on=on, pressed=pressed: music_button(c, on, pressed))


def game_pad(cx, cy, s):
    """A little game pad: a round body with a cross on the left and two buttons on the right."""
    w, h = s, s * 0.62
    body = kit.solid(kit.rect_d(cx - w / 2, cy - h / 2, w, h, h * 0.45), P.WHITE, depth=2)
    arm = s * 0.09
    cross = kit.path(f"M{cx - w * 0.3 - arm * 1.5} {cy - arm / 2}h{arm}v{-arm}h{arm}v{arm}h{arm}v{arm}h{-arm}v{arm}h{-arm}"
                     f"v{-arm}h{-arm}z", fill=P.OUTLINE, stroke=None)  # fmt: skip
    buttons = kit.dot(cx + w * 0.2, cy + h * 0.1, s * 0.07, P.RED) + kit.dot(cx + w * 0.32, cy - h * 0.12, s * 0.07, P.YELLOW)
    return body + cross + buttons


def mini_games_button(c, pressed):
    """A purple button with a game pad and a star: more games to play."""
    c.add(kit.pill_button(2, 4, c.w - 4, c.h - 6, P.PURPLE, pressed))
    sink = 4 if pressed else 0
    c.add(game_pad(c.cx - 8, c.cy - 2 + sink, 46))
    c.add(kit.star(c.w - 22, 18 + sink, 22))


for name, pressed in (("pt_play4.png", False), ("pt_play5.png", True)):
    area.picture(name, 100, 60, lambda c, pressed=pressed: mini_games_button(c, pressed))


def promotion_button(c, pressed):
    """A round orange button: four little game tiles under the arc of letters."""
    sink = 2 if pressed else 0
    c.add(kit.round_button(c.cx, c.cy, 33, P.ORANGE, None, pressed))
    colours = [P.RED, P.GREEN, P.BLUE, P.YELLOW]
    for i, colour in enumerate(colours):
        x = c.cx - 11 + (i % 2) * 12
        y = c.cy + 1 + (i // 2) * 12 + sink
        c.add(kit.solid(kit.rect_d(x - 5, y - 5, 10, 10, 3), colour, depth=1.5))


for name, pressed in (("ui_start.png", False), ("ui_start1.png", True)):
    area.picture(name, 72, 72, lambda c, pressed=pressed: promotion_button(c, pressed))


@area.extra("title")
def composed(load):
    """The title as it rests on a 320 x 480 window: what the scene lays out."""
    from PIL import Image

    scale = 2
    sheet = load("ui_bg_kj.jpg").convert("RGBA")

    def put(name, cx, cy, factor=1.0):
        picture = load(name)
        if factor != 1.0:
            picture = picture.resize((round(picture.width * factor), round(picture.height * factor)), Image.LANCZOS)
        sheet.alpha_composite(picture, (round(cx * scale - picture.width / 2), round((480 - cy) * scale - picture.height / 2)))

    rw = load("ui_rw.png")
    sheet.alpha_composite(rw, (0, 480 * scale - rw.height))
    put("ui_yw.png", 160, 364.8)
    put("ui_start_1.png", 249.6, 201.6)
    put("pt_play4.png", 50, 30)
    put("ui_start.png", 284, 36, 0.8)
    put("ui_music_1.png", 24, 456)
    return sheet
