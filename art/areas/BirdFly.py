"""The flying game: a little blue bird flaps to the right through an endless sky over meadows; hearts and white
balloons give it time, black balloons take time, and a dark thunder cloud singes it with lightning. The grass strip
in front repeats sideways without a seam; hills, trees and bushes drift past behind it."""

import math

import kit
from kit import arcade, mini
from kit import palette as P
from kit.preview import Screen, board, game_over_on, result_on
from workshop import Area

area = Area()
D = "MiniGames/BirdFly/"
BIRD_W, BIRD_H = 56, 48
STRIP_W, STRIP_H = 512, 64
BALLOON_W, BALLOON_H = 40, 52
STRING_W, STRING_H = 12, 40
STORM = P.mix(P.PURPLE, P.OUTLINE, 0.45)


@area.picture(D + "beijing.png", 320, 480)
def sky(c):
    """Open sky, deeper at the top and warm near the horizon, with the sun and a few far wisps."""
    for i in range(16):
        c.add(kit.path(kit.rect_d(0, i * 30, 320, 31), fill=P.mix(P.BLUE, P.WHITE, 0.3 + i * 0.03), stroke=None))
    c.add(kit.path(kit.rect_d(0, 380, 320, 100), fill=P.mix(P.YELLOW, P.WHITE, 0.6), stroke=None, opacity="0.5"))
    c.add(kit.path(kit.circle_d(250, 150, 40), fill=P.light(P.YELLOW, 0.6), stroke=None, opacity="0.6"))
    c.add(kit.solid(kit.circle_d(250, 150, 26), P.YELLOW, depth=2))
    for x, y, w in ((60, 190, 120), (200, 260, 90), (110, 330, 140)):
        c.add(kit.path(kit.rect_d(x - w / 2, y, w, 8, 4), fill=P.WHITE, stroke=None, opacity="0.55"))
    c.add(mini.wash(0, 0, 320, 480, 0.3))


def wrap(draw_at, x, *args):
    """Draws a thing at x and again a strip's width to either side, so that the strip's two ends join."""
    return "".join(draw_at(x + k * STRIP_W, *args) for k in (-1, 0, 1))


@area.picture(D + "qianjing.png", STRIP_W, STRIP_H)
def grass(c):
    """The grass along the bottom: a wavy top of blades with flowers and a picket fence here and there; everything
    that crosses an end comes back in at the other, so the strip repeats without a seam."""
    top = 22

    wave = f"M-32 {top}" + "".join(f"Q{k * 32 + 16} {top - 10 if k % 2 else top + 4} {(k + 1) * 32} {top}"
                                   for k in range(-1, 17))  # fmt: skip
    c.add(kit.path(wave + f"V{STRIP_H + 2}H-32z", fill=P.GREEN, stroke=None), kit.path(wave, width=2))
    c.add(kit.path(kit.rect_d(0, top + 14, STRIP_W, STRIP_H), fill=P.DEEP_GREEN, stroke=None, opacity="0.35"))

    def fence(x):
        parts = [kit.solid(kit.rect_d(x - 2, top - 2, 64, 5, 2), P.WHITE, depth=1, line=1.6)]
        for k in range(4):
            parts.insert(0, kit.solid(f"M{x + k * 18} {top + 12}V{top - 10}l4 -5l4 5V{top + 12}z", P.WHITE, depth=1, line=1.6))
        return "".join(parts)

    def tuft(x, y):
        return kit.path(f"M{x - 6} {y}l2 -8l2 6l2 -9l2 8l2 -6l2 9", stroke=P.DEEP_GREEN, width=2)

    def flower(x, y, colour):
        return (kit.path(f"M{x} {y}v10", stroke=P.DEEP_GREEN, width=2)
                + kit.solid(kit.star_d(x, y, 6, 0.55, 5), colour, depth=1, line=1.5) + kit.dot(x, y, 1.8, P.ORANGE))  # fmt: skip

    c.add(wrap(fence, 470))
    for i, x in enumerate(range(20, STRIP_W, 46)):
        c.add(wrap(tuft, x, top + 20 + (i * 7) % 14))
    for i, x in enumerate((60, 150, 236, 330, 420, 500)):
        c.add(wrap(flower, x, top + 6 + (i * 5) % 10, [P.PINK, P.YELLOW, P.WHITE, P.PURPLE, P.RED, P.PINK][i]))


# --- the bird ------------------------------------------------------------------------------------------------------------

WINGS = {1: -15, 2: -75, 3: -135}  # wing angle: raised, level behind, swept down


def bird(wing, singed=False):
    def draw(c):
        colour = P.BLUE if not singed else P.mix(P.STEEL, P.OUTLINE, 0.45)
        belly = P.light(colour, 0.6)
        cx, cy = 26, 27
        parts = [kit.solid("M10 26L0 16L2 34z", colour, depth=1.5)]  # tail
        if singed:
            for x, y in ((14, 10), (26, 6), (36, 10)):
                parts.append(kit.path(f"M{x} {y + 6}l-3 -5l4 -1l-2 -5", stroke=P.OUTLINE, width=1.8))
        parts.append(kit.solid(kit.ellipse_d(cx, cy, 19, 16), colour, depth=3, gloss="M14 20q3 -7 10 -9",
                               inner=[kit.path(kit.ellipse_d(cx + 3, cy + 9, 13, 8), fill=belly, stroke=None)]))  # fmt: skip
        parts.append(kit.solid("M44 24L54 28L44 33z", P.ORANGE, depth=1))
        if singed:
            for ex in (34, 41):
                parts.append(kit.path(f"M{ex - 2.5} 19.5l5 5M{ex + 2.5} 19.5l-5 5", stroke=P.OUTLINE, width=1.8))
            parts.append(kit.path(kit.circle_d(30, 10, 1.6), fill=P.mix(P.STEEL, P.WHITE, 0.5), stroke=None))
            for x, y in ((8, 6), (46, 8), (4, 40)):
                parts.append(kit.path(kit.circle_d(x, y, 3), fill=P.mix(P.STEEL, P.OUTLINE, 0.2), stroke=None, opacity="0.6"))
        else:
            parts.append(kit.path(kit.ellipse_d(38, 21, 2.8, 3.4), fill=P.EYE, stroke=None))
            parts.append(kit.path(kit.circle_d(37.2, 19.8, 1.1), fill=P.WHITE, stroke=None))
            parts.append(kit.path(kit.ellipse_d(37, 29, 3.2, 2), fill=P.CHEEK, stroke=None, opacity="0.7"))
        angle = WINGS[wing] if not singed else -100
        wing_d = "M-4 0Q-6 -22 6 -24Q12 -10 4 0z"
        parts.append(kit.place(kit.solid(wing_d, P.shade(colour, 0.08), depth=1.5), 24, 24, rotate=angle))
        c.add(parts)

    return draw


for frame in (1, 2, 3):
    area.picture(f"{D}n{frame}.png", BIRD_W, BIRD_H, bird(frame))
area.picture(D + "n4.png", BIRD_W, BIRD_H, bird(2, singed=True))


def bolt(x, y, length, angle, colour=P.YELLOW):
    a = math.radians(angle)
    ux, uy = math.cos(a), math.sin(a)
    nx, ny = -uy, ux
    pts = [(0, 0), (0.4, 0.22), (0.36, -0.12), (1.0, 0.04), (0.5, -0.3), (0.56, 0.06)]
    d = kit.polygon_d([(x + (ux * px + nx * py * 0.9) * length, y + (uy * px + ny * py * 0.9) * length) for px, py in pts])
    return kit.solid(d, colour, depth=1.0, dark=P.ORANGE, line=1.5)


def lightning(frame):
    """Bolts flashing out from the bird on every side; the two frames strike in different directions."""

    def draw(c):
        cx, cy = c.w / 2, c.h / 2
        c.add(kit.path(kit.ellipse_d(cx, cy, 30, 26), stroke=P.light(P.YELLOW, 0.4), width=6, opacity="0.7"))
        start = 0 if frame == 1 else 30
        for k in range(6):
            a = start + k * 60
            r = 22
            c.add(bolt(cx + r * math.cos(math.radians(a)), cy + r * 0.85 * math.sin(math.radians(a)), 24, a))

    return draw


area.picture(D + "dian1.png", 90, 80, lightning(1))
area.picture(D + "dian2.png", 90, 80, lightning(2))


# --- things in the sky ---------------------------------------------------------------------------------------------------

area.picture(D + "xin.png", 36, 32, lambda c: c.add(mini.heart(c.cx, c.cy + 1, 32)))


def balloon(colour, dark, face):
    def draw(c):
        d = kit.smooth_d([(20, 2), (36, 12), (37, 28), (26, 44), (20, 47), (14, 44), (3, 28), (4, 12)], tension=0.8)
        c.add(kit.solid(d, colour, depth=4, dark=dark, gloss="M9 14q3 -7 9 -8"))
        c.add(kit.solid("M20 46l4 5h-8z", colour, depth=1, dark=dark, line=1.6))
        c.add(face(c))

    return draw


def happy(c):
    return (kit.path(kit.circle_d(15, 22, 1.8) + kit.circle_d(25, 22, 1.8), fill=P.EYE, stroke=None)
            + kit.path("M15 28q5 4 10 0", width=1.8) + kit.path(kit.ellipse_d(11, 27, 2.6, 1.6) + kit.ellipse_d(29, 27, 2.6, 1.6),
                                                                    fill=P.CHEEK, stroke=None, opacity="0.7"))  # fmt: skip


def grumpy(c):
    return (kit.path("M12 19l5 2M28 19l-5 2", stroke=P.WHITE, width=2)
            + kit.path(kit.circle_d(15, 24, 1.8) + kit.circle_d(25, 24, 1.8), fill=P.WHITE, stroke=None)
            + kit.path("M15 32q5 -4 10 0", stroke=P.WHITE, width=1.8))  # fmt: skip


area.picture(D + "qiqiu1.png", BALLOON_W, BALLOON_H, balloon(P.WHITE, P.mix(P.BLUE, P.WHITE, 0.6), happy))
area.picture(D + "qiqiu2.png", BALLOON_W, BALLOON_H, balloon(P.mix(P.EYE, P.PURPLE, 0.25), P.mix(P.EYE, P.OUTLINE, 0.6), grumpy))


def string(colour):
    def draw(c):
        d = "M6 0C11 10 1 20 6 30S3 38 6 40"
        c.add(kit.path(d, stroke=P.OUTLINE, width=2.4), kit.path(d, stroke=colour, width=1))

    return draw


area.picture(D + "xian1.png", STRING_W, STRING_H, string(P.WHITE))
area.picture(D + "xian2.png", STRING_W, STRING_H, string(P.OUTLINE))


@area.picture(D + "wuyun.png", 90, 60)
def thunder_cloud(c):
    """A dark, frowning thunder cloud with a bolt hanging under it."""
    c.add(bolt(38, 40, 22, 100), bolt(60, 40, 18, 80))
    c.add(mini.cloud(45, 30, 84, 42, 2, STORM, dark=P.mix(P.PURPLE, P.OUTLINE, 0.7)))
    c.add(kit.path("M30 26l7 3M60 26l-7 3", stroke=P.WHITE, width=2.2))
    c.add(kit.path(kit.circle_d(35, 32, 2.2) + kit.circle_d(55, 32, 2.2), fill=P.WHITE, stroke=None))
    c.add(kit.path("M39 41q6 -4 12 0", stroke=P.WHITE, width=2))


for name, value, colour in (("add1.png", "+1s", P.GREEN), ("add3.png", "+3s", P.PINK), ("reduce3.png", "-3s", P.PURPLE)):
    area.picture(D + name, 64, 36, arcade.score_word(value, 64, 36, colour))


# --- the far scenery of the middle layer ---------------------------------------------------------------------------------

for number, (w, h, shape) in enumerate(((100, 48, 1), (120, 56, 3), (90, 44, 4)), start=1):
    area.picture(f"{D}yun{number}.png", w, h,
                 lambda c, shape=shape: c.add(mini.cloud(c.cx, c.cy + 2, c.w - 6, c.h - 8, shape)))  # fmt: skip


def far(draw):
    """Far away: paler, the outline softened."""

    def picture(c):
        first = len(c.parts)
        draw(c)
        c.parts[first:] = [kit.group(c.parts[first:], opacity="0.75")]

    return picture


def hill(c):
    """A round green hill with a little windmill on top."""
    c.add(kit.solid("M0 150Q30 44 100 40Q170 44 200 150z", P.mix(P.GREEN, P.WHITE, 0.25), depth=4))
    for x, y in ((60, 100), (130, 80), (150, 120)):
        c.add(kit.path(f"M{x - 8} {y}q8 -8 16 0", stroke=P.DEEP_GREEN, width=2))
    c.add(kit.solid("M94 44l4 -30h6l4 30z", P.WHITE, depth=1.5))
    for a in (20, 110, 200, 290):
        c.add(kit.place(kit.solid(kit.rect_d(-3, -22, 6, 20, 2), P.RED, depth=1), 101, 14, rotate=a))
    c.add(kit.solid(kit.circle_d(101, 14, 3.5), P.YELLOW, depth=0.8))


def trees(c):
    """A clump of round trees, one tall and two short."""
    for x, top, r in ((40, 70, 28), (80, 40, 36), (118, 76, 26)):
        c.add(kit.solid(kit.rect_d(x - 6, top + r - 6, 12, 150 - top - r + 8, 4), P.mix(P.TAN, P.OUTLINE, 0.3), depth=2))
        c.add(kit.solid(kit.circle_d(x, top, r), P.DEEP_GREEN if x == 80 else P.GREEN, depth=4,
                        gloss=f"M{x - r * 0.6} {top - r * 0.2}q{r * 0.2} {-r * 0.5} {r * 0.6} {-r * 0.55}"))  # fmt: skip
    for x, y in ((70, 30), (92, 48), (34, 66), (122, 72)):
        c.add(kit.dot(x, y, 3.2, P.RED))


def bushes(c):
    """A hedge of bushes with pink flowers and a little house behind."""
    c.add(kit.solid(kit.rect_d(70, 30, 44, 40, 4), P.CREAM, depth=2,
                    inner=[kit.path(kit.rect_d(84, 44, 14, 26, 3), fill=P.mix(P.TAN, P.OUTLINE, 0.3), stroke=None)]))  # fmt: skip
    c.add(kit.solid("M64 34L92 8L120 34z", P.RED, depth=2))
    c.add(mini.blob([kit.circle_d(x, y, r) for x, y, r in ((22, 72, 20), (50, 62, 24), (82, 74, 22), (110, 76, 18))]
                    + [kit.rect_d(4, 72, 122, 30)], P.GREEN, depth=3, dark=P.DEEP_GREEN))  # fmt: skip
    for x, y in ((20, 62), (46, 50), (60, 70), (86, 64), (112, 70)):
        c.add(kit.solid(kit.star_d(x, y, 4.5, 0.55), P.PINK, depth=0.8, line=1.4))


area.picture(D + "bj3.png", 200, 150, far(hill))
area.picture(D + "bj4.png", 150, 150, far(trees))
area.picture(D + "bj5.png", 130, 100, far(bushes))


# --- the game put together ---------------------------------------------------------------------------------------------

W, H = 320, 480


def flight(s, camera, bird="n1.png", clouds=(), ground=(), things=(), bolt_on=None):
    """camera: the level layer's scroll (world x at the screen's left edge); the middle layer moves at a quarter."""
    s.put(D + "beijing.png", 160, 240)
    for name, x, y in clouds:
        s.put(D + name, x - camera * 0.25, y)
    for name, x in ground:
        s.put(D + name, x - camera * 0.25, 0, anchor=(0.5, 0))
    shift = camera % STRIP_W
    for k in range(2):
        s.put(D + "qianjing.png", -shift + k * STRIP_W, 0, anchor=(0, 0))
    for name, x, y in things:
        if name in ("qiqiu1.png", "qiqiu2.png"):
            s.put(D + ("xian1.png" if name == "qiqiu1.png" else "xian2.png"), x - camera, y - BALLOON_H / 2, anchor=(0.5, 1))
        s.put(D + name, x - camera, y)
    s.put(D + bird, 0.25 * W, 240)
    if bolt_on:
        s.put(D + bolt_on, 0.25 * W, 240)


CLOUDS = (("yun1.png", 80, 230), ("yun2.png", 260, 280), ("yun3.png", 420, 210))
GROUND = (("bj3.png", 90), ("bj4.png", 250), ("bj5.png", 380), ("bj3.png", 520))


@area.extra("game")
def game(load):
    wait = Screen(load)
    flight(wait, 0, clouds=CLOUDS, ground=GROUND)
    arcade.bar(wait, "0", "20")
    wait.dim(128)
    wait.put("MiniGames/UICommon/shouzhi1.png", 160, 240)
    hearts = Screen(load)
    flight(hearts, 300, "n2.png", CLOUDS, GROUND, (("xin.png", 470, 290), ("xin.png", 520, 250)))
    hearts.put(D + "add3.png", 95, 290)
    arcade.bar(hearts, "60", "18")
    balloons = Screen(load)
    flight(balloons, 900, "n3.png", CLOUDS, GROUND,
           (("qiqiu1.png", 1050, 160), ("qiqiu1.png", 1110, 120), ("qiqiu2.png", 1170, 180), ("qiqiu2.png", 1230, 140),
            ("xin.png", 1150, 320)))  # fmt: skip
    balloons.put(D + "reduce3.png", 90, 290)
    arcade.bar(balloons, "180", "12")
    storm = Screen(load)
    flight(storm, 2400, "n4.png", CLOUDS, GROUND, (("wuyun.png", 2480, 250), ("wuyun.png", 2600, 320)), bolt_on="dian1.png")
    arcade.bar(storm, "480", "6")
    down = Screen(load)
    flight(down, 2460, "n4.png", CLOUDS, GROUND, (("wuyun.png", 2480, 250),))
    down.put(D + "n4.png", 0.25 * W, 24)
    arcade.bar(down, "492", "5")
    game_over_on(down)
    end = Screen(load)
    flight(end, 2460, "n4.png", CLOUDS, GROUND)
    arcade.bar(end, "492", "5")
    result_on(end, "492", "620")
    return board([("tap to start", wait), ("hearts", hearts), ("balloons", balloons), ("thunder cloud", storm),
                  ("landed: game over", down), ("result", end)], 0.6)  # fmt: skip


@area.extra("tiling")
def tiling(load):
    """The grass strip three times end to end, at full size: its ends must join without a seam."""
    s = Screen(load, 3 * STRIP_W, STRIP_H + 40)
    s.put(D + "beijing.png", 0, 0, anchor=(0, 0), sx=3 * STRIP_W / 320, sy=(STRIP_H + 40) / 480)
    for k in range(3):
        s.put(D + "qianjing.png", k * STRIP_W, 0, anchor=(0, 0))
    return board([("qianjing x 3", s)], 0.8)


@area.extra("bird")
def bird_frames(load):
    s = Screen(load, 6 * 96, 90)
    for k, name in enumerate(("n1.png", "n2.png", "n3.png", "n4.png", "dian1.png", "dian2.png")):
        if k >= 4:
            s.put(D + "n4.png", 48 + k * 96, 45)
        s.put(D + name, 48 + k * 96, 45)
    return board([("n1..n4, dian1/2 over n4", s)], 1.0)
