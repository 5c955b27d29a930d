"""The tap-the-coins game: nine burrows in the lawn; coins, shielded coins, double coins, alarm clocks and bombs pop
up out of them for a moment. The burrow is two pictures: its back with the dark opening, and its front, which hides
an item sunk inside it."""

import kit
from kit import mini
from kit import palette as P
from kit.arcade import bar
from kit.preview import Screen, board, game_over_on, result_on
from workshop import Area

area = Area()
D = "MiniGames/WhackBoo/"
UI = "MiniGames/UICommon/"
HOLE_W, HOLE_H = 96, 112
ITEM = 56
EARTH = P.mix(P.TAN, P.OUTLINE, 0.12)
EARTH_TOP = P.mix(P.TAN, P.PAPER, 0.25)
DARK = P.mix(P.OUTLINE, P.EYE, 0.5)

# The opening: the item's way up. The front's top edge (the opening's lower rim) stays between 42 and 54 from the top
# across the item's width, so a sunk item is hidden and a risen one stands clear of it.
OPEN_CX, OPEN_CY, OPEN_RX, OPEN_RY = 48, 44, 38, 9


@area.picture(D + "dong2.png", HOLE_W, HOLE_H)
def hole_back(c):
    """The back of the burrow: the far rim of heaped earth and the dark opening."""
    rim = kit.ellipse_d(OPEN_CX, OPEN_CY - 1, OPEN_RX + 8, OPEN_RY + 12)
    c.add(kit.solid(rim, EARTH_TOP, depth=2.5, dark=EARTH, gloss="M22 30q10 -7 24 -8"))
    for x, y in ((20, 34), (76, 32), (50, 26)):
        c.add(kit.dot(x, y, 1.8, P.shade(EARTH_TOP, 0.25)))
    c.add(kit.path(kit.ellipse_d(OPEN_CX, OPEN_CY, OPEN_RX, OPEN_RY + 1), fill=DARK, width=2))
    c.add(kit.path(kit.ellipse_d(OPEN_CX, OPEN_CY + 3, OPEN_RX - 8, OPEN_RY - 4), fill=P.mix(DARK, P.EYE, 0.6), stroke=None))


@area.picture(D + "dong1.png", HOLE_W, HOLE_H)
def hole_front(c):
    """The near rim of heaped earth and, below it, the grassy hill the burrow is dug in: opaque from the opening
    down, so that a sunk item is hidden."""
    import math

    lip = [(OPEN_CX + OPEN_RX * math.cos(math.radians(a)), OPEN_CY + (OPEN_RY + 1) * math.sin(math.radians(a)))
           for a in range(0, 181, 10)]  # fmt: skip
    back = "".join(f"L{x:.1f} {y:.1f}" for x, y in reversed(lip))
    hill = ("M90 46C90 70 96 86 95 100C88 108 70 110 48 110C26 110 8 108 1 100C0 86 6 70 6 46" + back + "z")
    lumps = [kit.path(kit.ellipse_d(x, y, r, r * 0.62), fill=P.shade(EARTH, 0.14), stroke=None)
             for x, y, r in ((24, 74, 6), (66, 84, 7), (46, 94, 5), (80, 68, 4), (14, 92, 4), (36, 64, 3.5), (60, 70, 3))]
    band = kit.path("M8 56Q48 74 88 56", stroke=EARTH_TOP, width=5, opacity="0.9")
    c.add(kit.solid(hill, EARTH, depth=4, inner=lumps + [band], gloss="M12 64q0 12 4 22"))
    # a skirt of grass round the foot
    for x in range(2, 98, 9):
        y = 109 - abs(x - 48) * 0.12
        c.add(kit.solid(f"M{x - 6} {y}l2 -9l2.5 5l2 -8l2.5 7l2 -5l1 10z", P.GREEN, depth=1, line=1.6))


# --- items -------------------------------------------------------------------------------------------------------------


def coin_at(c, dx=0.0, dy=0.0, size=46, mark="star"):
    c.add(kit.coin(c.cx + dx, c.cy + dy, size))


area.picture(D + "coins1.png", ITEM, ITEM, lambda c: coin_at(c))


@area.picture(D + "coins2.png", ITEM, ITEM)
def shielded(c):
    """The coin inside a round glassy bubble with a rim: a first tap pops the bubble."""
    coin_at(c, size=38)
    bubble = kit.circle_d(c.cx, c.cy, 25)
    c.add(kit.path(bubble, fill=P.BLUE, stroke=None, opacity="0.16"))
    c.add(kit.path(bubble, stroke=P.OUTLINE, width=5), kit.path(bubble, stroke=P.light(P.BLUE, 0.3), width=2.6))
    c.add(kit.path(kit.line_d(kit.arc_points(c.cx, c.cy, 21, 21, 200, 260, 8)), stroke=P.WHITE, width=3.5, opacity="0.9"))
    c.add(kit.path(kit.circle_d(c.cx + 14, c.cy + 13, 2.2), fill=P.WHITE, stroke=None, opacity="0.9"))


@area.picture(D + "coinsx2.png", ITEM, ITEM)
def double(c):
    """Two coins, one behind the other, and a bold x2."""
    c.add(kit.coin(c.cx - 7, c.cy - 7, 36, P.ORANGE))
    c.add(kit.coin(c.cx + 5, c.cy + 3, 40))
    c.add(mini.lettering("x2", c.cx - 8, c.cy + 4, 34, 24, P.RED))


@area.picture(D + "time.png", ITEM, ITEM)
def alarm(c):
    """A red alarm clock with two bells, little feet and a white face."""
    cx, cy = c.cx, c.cy + 3
    for side in (-1, 1):
        c.add(kit.place(kit.solid("M-10 4A11 11 0 0 1 10 4z", P.YELLOW, depth=1.5), cx + side * 15, cy - 19, rotate=side * 35))
        c.add(kit.path(f"M{cx + side * 10} {cy + 17}l{side * 5} 8", stroke=P.OUTLINE, width=4))
    c.add(kit.path(f"M{cx} {cy - 22}v-6", stroke=P.OUTLINE, width=3), kit.dot(cx, cy - 28, 3, P.OUTLINE))
    c.add(kit.solid(kit.circle_d(cx, cy, 20), P.RED, depth=3, gloss=kit.shine(cx, cy, 20, 20)))
    c.add(kit.path(kit.circle_d(cx, cy, 14), fill=P.WHITE, width=1.6))
    for k in range(12):
        import math

        a = math.radians(k * 30)
        c.add(kit.dot(cx + 11 * math.cos(a), cy + 11 * math.sin(a), 1.1 if k % 3 else 1.6, P.OUTLINE))
    c.add(kit.path(f"M{cx} {cy}V{cy - 9}M{cx} {cy}l6 4", stroke=P.OUTLINE, width=2.4), kit.dot(cx, cy, 1.8, P.RED))


area.picture(D + "bomb.png", ITEM, ITEM, lambda c: c.add(mini.bomb(c.cx - 1, c.cy + 2, 50)))
area.picture(D + "boom.png", ITEM, ITEM, lambda c: c.add(mini.blast(c.cx, c.cy, 56, frame=2)))


# --- pop-up lettering: points in yellow, time in blue with a green plus and a red minus --------------------------------

for ch, draw in kit.digits("0123456789", 14, 20, P.YELLOW, margin=1).items():
    area.picture(f"{D}h_{ch}.png", 14, 20, draw)

TIME_CHARS = "0123456789+-s"
TIME_SIZE = kit.glyph_size(TIME_CHARS, 14, 20, 1)
TIME_NAMES = {**{d: f"{d}.png" for d in "0123456789"}, "+": "jia.png", "-": "jian.png", "s": "s.png"}
TIME_COLOURS = {"+": P.GREEN, "-": P.RED}


def sign(plus):
    """A fat plus or minus, as bold as the digits beside it."""

    def draw(c):
        bars = [kit.rect_d(1.5, 7.5, 11, 5, 2.2)] + ([kit.rect_d(4.5, 4.5, 5, 11, 2.2)] if plus else [])
        c.add(mini.blob(bars, TIME_COLOURS["+" if plus else "-"], depth=1.2))

    return draw


for ch, name in TIME_NAMES.items():
    if ch in "+-":
        area.picture(D + name, 14, 20, sign(ch == "+"))
        continue
    area.picture(D + name, 14, 20, lambda c, ch=ch: c.add(kit.glyph(ch, 14, 20, P.light(P.BLUE, 0.15), TIME_SIZE)))


# --- the game put together ---------------------------------------------------------------------------------------------


def holes(s, items):
    """items: {(row, col): (picture, risen fraction 0..1, scale)} over the 3 x 3 burrows."""
    s.put(UI + "gamebg.png", 160, 240)
    for i in range(3):
        for j in range(3):
            back = s.put(D + "dong2.png", 160 - 100 + j * 100, 192 + 92.5 - i * 92.5)
            if (i, j) in items:
                name, risen, scale = items[(i, j)]
                s.put(D + name, HOLE_W / 2, HOLE_H / 4 + 70 * risen, scale=scale, parent=back)
            s.put(D + "dong1.png", HOLE_W / 2, HOLE_H / 2, parent=back)


def popup(s, x, y, text, names):
    s.label("p", x, y, text, lambda ch: D + names(ch), align=1)


@area.extra("game")
def game(load):
    start = Screen(load)
    holes(start, {})
    bar(start, "0", "45")
    start.put(UI + "daojishi_3.png", 160, 240, scale=0.9)
    wave = Screen(load)
    holes(wave, {(0, 1): ("coins1.png", 1, 1), (1, 0): ("coins2.png", 1, 1), (2, 2): ("coinsx2.png", 0.5, 0.5),
                 (1, 2): ("coins1.png", 0.15, 0.15)})  # fmt: skip
    bar(wave, "80", "41")
    later = Screen(load)
    holes(later, {(0, 0): ("time.png", 1, 1), (0, 2): ("bomb.png", 1, 1), (1, 1): ("coinsx2.png", 1, 1),
                  (2, 0): ("coins1.png", 1, 1.4), (2, 1): ("coins2.png", 1, 1)})  # fmt: skip
    popup(later, 60, 99.5 + 70 + 28 * 0.8, "40", lambda ch: f"h_{ch}.png")
    bar(later, "520", "23")
    boom = Screen(load)
    holes(boom, {(0, 2): ("boom.png", 1, 1.1), (1, 1): ("coins1.png", 1, 1), (2, 1): ("time.png", 1, 1)})
    boom.put(UI + "clock.png", 232 + 11, 298.5 + 44.8 + 20, scale=0.8)
    boom.label("t", 232 + 25.2, 298.5 + 44.8 - 10 + 20, "-5s", lambda ch: D + TIME_NAMES[ch])
    popup(boom, 160, 192 + 28 + 70 + 14, "200", lambda ch: f"h_{ch}.png")
    bar(boom, "715", "9")
    over = Screen(load)
    holes(over, {(1, 1): ("coins1.png", 1, 1)})
    bar(over, "1240", "0")
    game_over_on(over)
    end = Screen(load)
    holes(end, {})
    bar(end, "1240", "0")
    result_on(end, "1240", "1240")
    return board([("count-down", start), ("a wave rising", wave), ("a coin tapped", later), ("a bomb tapped", boom),
                  ("game over", over), ("result", end)], 0.6)  # fmt: skip


@area.extra("burrow")
def burrow(load):
    """One burrow at three times the size: sunk, half risen and risen, and the two layers on their own."""
    s = Screen(load, 5 * 110, 150)
    for k, risen in enumerate((0, 0.5, 1)):
        back = s.put(D + "dong2.png", 55 + k * 110, 70)
        s.put(D + "coins2.png", HOLE_W / 2, HOLE_H / 4 + 70 * risen, scale=max(risen, 0.05), parent=back)
        s.put(D + "dong1.png", HOLE_W / 2, HOLE_H / 2, parent=back)
    s.put(D + "dong2.png", 55 + 3 * 110, 70)
    s.put(D + "dong1.png", 55 + 4 * 110, 70)
    return board([("sunk, rising, risen; back; front", s)], 1.0)
