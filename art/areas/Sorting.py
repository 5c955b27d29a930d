"""The sorting game: a stack of fruit cards stands on the lawn between open boxes; the bottom card is swiped into the box
whose label shows the same fruit. The sixteen fruits differ in shape, so the label is matched without its colour."""

import kit
from kit import arcade, basket
from kit import palette as P
from kit.preview import Screen, board, result_on
from workshop import Area

area = Area()
D = "MiniGames/Sorting/"
UI = "MiniGames/UICommon/"
CARD = 60


def fruit_card(draw):
    def picture(c):
        c.add(arcade.card(0, 0, c.w, c.h, P.YELLOW, P.PAPER, radius=11, border=4))
        c.add(draw(c.cx, c.cy + 1, 44))

    return picture


for number, draw in enumerate(basket.SIXTEEN, start=1):
    area.picture(f"{D}d{number}.png", CARD, CARD, fruit_card(draw))


@area.picture(D + "kuang.png", 72, 72)
def frame(c):
    """A glowing orange frame round the card to swipe, with a little arrow out of each side."""
    c.add(kit.path(kit.rect_d(1, 1, 70, 70, 15), fill=P.light(P.YELLOW, 0.55), stroke=None, opacity="0.8"))
    ring = kit.rect_d(5, 5, 62, 62, 12)
    c.add(kit.path(ring, stroke=P.OUTLINE, width=10), kit.path(ring, stroke=P.ORANGE, width=6))
    c.add(kit.path("M16 4h20", stroke=P.WHITE, width=2, opacity="0.8"))
    for side in (-1, 1):
        x = 36 + side * 33
        c.add(kit.path(f"M{x - side * 2} 30L{x + side * 2} 36L{x - side * 2} 42", stroke=P.WHITE, width=2.4))


@area.picture(D + "xiangzi.png", 110, 100)
def box(c):
    """An open cardboard box: its back flaps up, the front flap folded down, a clear patch for the fruit label."""
    brown, dark = P.mix(P.TAN, P.ORANGE, 0.2), P.mix(P.TAN, P.OUTLINE, 0.3)
    # inside and back flaps
    c.add(kit.solid("M14 34L2 10L46 16L54 34z", P.light(brown, 0.2), depth=1.5))
    c.add(kit.solid("M96 34L108 10L64 16L56 34z", P.light(brown, 0.2), depth=1.5))
    c.add(kit.path("M12 34L22 24H88L98 34z", fill=dark, width=2))
    # the front, with a tape strip and the label patch
    front = kit.rect_d(10, 32, 90, 66, 6)
    c.add(kit.solid(front, brown, depth=4, gloss="M18 40h20",
                    inner=[kit.path("M10 40H100", stroke=P.shade(brown, 0.15), width=3)]))  # fmt: skip
    c.add(kit.path(kit.rect_d(33, 42, 44, 40, 8), fill=P.PAPER, stroke=P.shade(brown, 0.4), width=1.6))
    # the front flap folded out and down
    c.add(kit.solid("M10 32L100 32L106 40L4 40z", P.light(brown, 0.1), depth=1.5))


# --- the game put together ---------------------------------------------------------------------------------------------

W, H = 320, 480
BOXES = [(0.2 * W, 0.1 * H), (0.8 * W, 0.1 * H), (0.8 * W, 0.3 * H), (0.2 * W, 0.3 * H)]


def field(s, labels, cards, open_boxes=2, bottom=None):
    """labels: the four box pictures; cards: the stack bottom first; bottom: (x, y, scale) of a flying bottom card."""
    s.put(UI + "gamebg.png", 160, 240)
    s.put(D + "kuang.png", W / 2, 0.2 * H)
    for k, (x, y) in enumerate(BOXES[:open_boxes]):
        frame = s.put(D + "xiangzi.png", x, y, scale=0.8)
        s.put(f"{D}d{labels[k]}.png", 55, 40, scale=0.6, parent=frame)
    for k, number in enumerate(cards):
        if k == 0 and bottom:
            s.put(f"{D}d{number}.png", bottom[0], bottom[1], scale=bottom[2])
        else:
            s.put(f"{D}d{number}.png", W / 2, 0.2 * H + k * CARD)


@area.extra("game")
def game(load):
    start = Screen(load)
    field(start, [3, 13, 16, 11], [3, 13, 13, 3])
    arcade.bar(start, "0", "45")
    start.put(UI + "GO.png", 160, 240)
    swipe = Screen(load)
    field(swipe, [3, 13, 16, 11], [13, 3, 13, 3], bottom=(205, 72, 0.6))
    arcade.bar(swipe, "4", "38")
    three = Screen(load)
    field(three, [3, 13, 16, 11], [16, 3, 13, 16], open_boxes=3)
    arcade.bar(three, "7", "29")
    four = Screen(load)
    field(four, [3, 13, 16, 11], [11, 16, 3, 13], open_boxes=4)
    arcade.bar(four, "14", "12")
    end = Screen(load)
    field(end, [3, 13, 16, 11], [11, 16, 3, 13], open_boxes=4)
    arcade.bar(end, "19", "0")
    result_on(end, "19", "23")
    return board([("GO", start), ("a swipe into the right box", swipe), ("third box", three), ("four boxes", four),
                  ("result", end)], 0.6)  # fmt: skip


@area.extra("cards")
def cards(load):
    """All sixteen cards at twice the size, and the four-box look with the hardest pairs next to each other."""
    s = Screen(load, 8 * 66, 2 * 66)
    for k in range(16):
        s.put(f"{D}d{k + 1}.png", 33 + (k % 8) * 66, 99 - (k // 8) * 66)
    return board([("d1..d16", s)], 1.0)
