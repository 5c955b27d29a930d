"""The oven, the second half of level 3: the kitchen wall, the counter under the oven, the oven door with the pizza
baking behind its window (five frames of a loop), the baking timer and its hand, and the next button."""

import math

import kit
from kit import palette as P, rooms as R
from kit.preview import Screen, board
from workshop import Area

area = Area()

DOOR = (275, 200)
ENAMEL = P.RED


@area.picture("ui_bg_3.jpg", 320, 480)
def kitchen(c):
    c.add(R.wallpaper(320, 480, P.ORANGE, 24, "star"))
    c.add(R.tiles(0, 150, 320, 330, P.BLUE, 20))
    c.add(R.soft(kit.rect_d(-4, 144, 328, 8, 3), P.TAN, 0.4, 1.5))
    # a hood over the oven and shelves either side
    c.add(R.soft("M70 0H250V60L290 120H30L70 60z", P.STEEL, 0.3))
    c.add(R.soft(kit.rect_d(26, 116, 268, 10, 3), P.STEEL, 0.25))
    c.add(R.line("M100 20H220M100 36H220", 1.2))
    c.add(R.shelf(-4, 232, 30, [("jar", P.YELLOW)]), R.shelf(294, 232, 30, [("jar", P.GREEN)]))
    c.add(R.frame_picture(4, 66, 40, 44, "pizza", P.GREEN), R.frame_picture(276, 66, 40, 44, "heart", P.PURPLE))
    c.add(R.wash(320, 480, 0.1))


@area.picture("psqc_kx_zz.png", 320, 140)
def counter(c):
    wood = P.light(P.TAN, 0.2)
    c.add(kit.solid(kit.rect_d(-6, 0, 332, 140), P.mix(P.BLUE, P.WHITE, 0.35), depth=4))
    for x in (-6, 296):
        c.add(kit.solid(kit.rect_d(x + 4, 14, 22, 108, 5), P.mix(P.BLUE, P.WHITE, 0.5), depth=2))
    # the oven's base: a warming drawer with a handle, and its feet
    c.add(kit.solid(kit.rect_d(22, 10, 276, 112, 10), P.shade(ENAMEL, 0.05), depth=4))
    c.add(kit.solid(kit.rect_d(38, 40, 244, 66, 8), P.light(ENAMEL, 0.2), depth=3, gloss="M50 48h60"))
    c.add(kit.solid(kit.rect_d(120, 54, 80, 10, 5), P.STEEL, depth=2, gloss="M128 57h30"))
    for x in (60, 100, 220, 260):
        c.add(kit.solid(kit.circle_d(x, 26, 6), P.WHITE, depth=1.5))
        c.add(kit.path(f"M{x} 21v5", width=2))
    c.add(kit.solid(kit.rect_d(-6, 122, 332, 18), P.mix(P.TAN, P.OUTLINE, 0.2), depth=2))
    c.add(kit.solid(kit.rect_d(-6, 0, 332, 10, 3), wood, depth=2))


def door(c, frame):
    """The oven door: enamel frame, steel handle and a window onto the pizza on its rack; `frame` 1..5 of a loop of
    glowing heat, rising wisps and bubbling cheese."""
    w, h = DOOR
    phase = (frame - 1) / 5
    c.add(kit.solid(kit.rect_d(2, 2, w - 4, h - 4, 20), ENAMEL, depth=5, gloss="M24 12h70"))
    c.add(kit.solid(kit.rect_d(30, 8, w - 60, 14, 7), P.STEEL, depth=3, gloss="M40 12h50"))
    for x in (44, w - 44):
        c.add(kit.solid(kit.rect_d(x - 5, 18, 10, 10, 3), P.shade(P.STEEL, 0.2), depth=1))
    wx, wy, ww, wh = 24, 38, w - 48, h - 58
    win = kit.rect_d(wx, wy, ww, wh, 16)
    glow = 0.55 + 0.3 * (0.5 + 0.5 * math.cos(2 * math.pi * phase))
    inner = [kit.path(kit.rect_d(wx, wy, ww, wh), fill=P.mix(P.OUTLINE, P.ORANGE, 0.55), stroke=None),
             kit.path(kit.ellipse_d(w / 2, wy + wh * 0.62, ww * 0.6, wh * 0.55), fill=P.ORANGE, stroke=None,
                      opacity=f"{glow:.2f}")]  # fmt: skip
    # the heating element across the top, glowing brighter and dimmer
    element = "M" + " ".join(f"{wx + 14 + i * (ww - 28) / 12:.1f} {wy + 12 + (6 if i % 2 else 0)}" for i in range(13))
    inner.append(kit.path(element, stroke=P.mix(P.RED, P.YELLOW, glow - 0.3), width=4))
    # the rack and the pizza on it
    cx, cy = w / 2, wy + wh * 0.7
    inner.append(kit.path(f"M{wx} {cy + 14}H{wx + ww}", stroke=P.STEEL, width=3))
    for x in range(int(wx) + 10, int(wx + ww), 16):
        inner.append(kit.path(f"M{x} {cy + 8}v12", stroke=P.STEEL, width=1.5))
    inner.append(kit.path(kit.ellipse_d(cx, cy + 4, 86, 22), fill=P.mix(P.TAN, P.OUTLINE, 0.2), stroke=kit.OUTLINE, width=2))
    inner.append(kit.path(kit.ellipse_d(cx, cy, 86, 22), fill=P.TAN, stroke=kit.OUTLINE, width=2))
    inner.append(kit.path(kit.ellipse_d(cx, cy - 1, 74, 17), fill=P.YELLOW, stroke=P.shade(P.YELLOW, 0.3), width=1.5))
    for i, (x, y) in enumerate(((-44, -4), (-18, 6), (10, -7), (36, 3), (56, -4), (-58, 4), (-4, -2), (24, 8))):
        colour = (P.RED, P.GREEN, P.mix(P.TAN, P.OUTLINE, 0.3), P.PURPLE)[i % 4]
        inner.append(kit.path(kit.ellipse_d(cx + x, cy + y, 6, 3.5), fill=colour, stroke=kit.OUTLINE, width=1))
    # bubbles of cheese swelling and popping in turn
    for i, (x, y) in enumerate(((-30, 2), (20, -3), (46, 6), (-52, -2), (0, 8))):
        t = (phase + i / 5) % 1
        if t < 0.6:
            r = 1.5 + 4 * t / 0.6
            inner.append(kit.path(kit.ellipse_d(cx + x, cy + y - r * 0.3, r, r * 0.7), fill=P.light(P.YELLOW, 0.5),
                                  stroke=P.shade(P.YELLOW, 0.3), width=1))  # fmt: skip
    # wisps of heat rising
    for i, x in enumerate((-50, -10, 30, 66)):
        t = (phase + i * 0.27) % 1
        y0 = cy - 24 - t * 60
        inner.append(kit.path(f"M{cx + x} {y0}q-8 -8 0 -16q8 -8 0 -16", stroke=P.WHITE, width=4, opacity=f"{0.7 * (1 - t):.2f}"))
    c.add(kit.clipped(win, *inner))
    c.add(kit.path(win, stroke=kit.OUTLINE, width=2.5))
    c.add(kit.path(f"M{wx + 14} {wy + 30}l30 -22M{wx + 14} {wy + 52}l50 -38", stroke=P.WHITE, width=4, opacity="0.45"))
    c.add(kit.path(kit.rect_d(wx - 5, wy - 5, ww + 10, wh + 10, 20), stroke=P.shade(ENAMEL, 0.25), width=2))


for frame in range(1, 6):
    area.picture(f"psqc_kx_kx_{frame}.png", *DOOR, lambda c, frame=frame: door(c, frame))


@area.picture("psqc_kx_clock_1.png", 100, 100)
def timer_face(c):
    c.add(kit.solid(kit.circle_d(50, 52, 46), P.YELLOW, depth=5, gloss=kit.shine(50, 52, 46, 46)))
    c.add(kit.path(kit.circle_d(50, 50, 37), fill=P.WHITE, width=2))
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 29 if i % 3 else 25
        c.add(kit.path(f"M{50 + r0 * math.sin(a):.1f} {50 - r0 * math.cos(a):.1f}L{50 + 33 * math.sin(a):.1f} {50 - 33 * math.cos(a):.1f}",
                       width=2.5 if i % 3 == 0 else 1.6))  # fmt: skip
    for i, colour in enumerate((P.GREEN, P.YELLOW, P.ORANGE, P.RED)):
        a0, a1 = math.radians(i * 90 + 8), math.radians(i * 90 + 82)
        c.add(kit.path(f"M{50 + 20 * math.sin(a0):.1f} {50 - 20 * math.cos(a0):.1f}A20 20 0 0 1 {50 + 20 * math.sin(a1):.1f} "
                       f"{50 - 20 * math.cos(a1):.1f}", stroke=colour, width=4))  # fmt: skip
    c.add(kit.solid(kit.rect_d(42, -1, 16, 8, 3), P.shade(P.YELLOW, 0.2), depth=1.5))


@area.picture("psqc_kx_clock_2.png", 100, 100)
def timer_hand(c):
    c.add(kit.solid("M50 14L56 50L50 58L44 50z", P.RED, depth=1.5))
    c.add(kit.solid(kit.circle_d(50, 50, 6), P.RED, depth=1))
    c.add(kit.path(kit.circle_d(50, 50, 2), fill=P.WHITE, stroke=None))


for state, pressed in ((1, False), (2, True)):
    area.picture(f"ui_next_{state}.png", 64, 64,
                 lambda c, pressed=pressed: c.add(kit.round_button(c.cx, c.cy, 28, P.GREEN, "next", pressed)))


@area.extra("screens")
def screens(load):
    """The oven on the 320 x 480 design while baking (three moments) and when the next button shows."""
    panels = []
    for title, frame, turn, done in (("baking, frame 1", 1, 0, False), ("frame 3", 3, 140, False),
                                     ("frame 5", 5, 280, False), ("done", 2, 0, True)):
        s = Screen(load)
        s.put("ui_bg_3.jpg", 160, 240)
        s.put("psqc_kx_zz.png", 160, 0, anchor=(0.5, 0))
        s.put(f"psqc_kx_kx_{frame}.png", 22.5, 321.5, anchor=(0, 1))
        clock = s.put("psqc_kx_clock_1.png", 160, 384)
        s.put("psqc_kx_clock_2.png", 50, 50, parent=clock, rotate=turn)
        s.put("ui_ad.png", 0, 480, anchor=(0, 1))
        if done:
            s.put("ui_next_1.png", 320 - 64 * 0.6, 384)
        panels.append((title, s))
    frames = Screen(load, 320, 360)
    for i in range(5):
        frames.put(f"psqc_kx_kx_{i + 1}.png", 6 + (i % 2) * 158, 356 - (i // 2) * 118, anchor=(0, 1), scale=0.55)
    panels.append(("the five door frames", frames))
    return board(panels, 0.6)
