"""The odd-one-out game: a grid of the same animal face on little tiles, one of them different. Each animal has three
faces: the odd one, a neighbour that lacks its big feature (a bow, a patch, a folded ear, glasses, a flower, a crown,
a leaf, an eggshell) and a neighbour that changes one smaller but plain feature (its eyes, tongue, mouth, a tuft, its
ears, a wink, a grin, its beak)."""

import kit
from kit import faces
from kit import palette as P
from kit.arcade import bar
from kit.preview import Screen, board, result_on
from workshop import Area

area = Area()
D = "MiniGames/FindDifferences/"
UI = "MiniGames/UICommon/"
CW, CH = 64, 50


def tile(c, colour):
    tint = P.mix(colour, P.WHITE, 0.72)
    c.add(kit.solid(kit.rect_d(1.5, 1.5, c.w - 3, c.h - 3, 12), tint, depth=2.5, gloss="M12 6h14",
                    dark=P.mix(colour, P.WHITE, 0.45)))  # fmt: skip


def face_picture(draw, tint, **switches):
    def picture(c):
        tile(c, tint)
        c.add(draw(c.cx, c.cy + 2.5, 41, **switches))

    return picture


for f, (draw, clear, (slight, odd_value)) in enumerate(faces.FAMILIES):
    tint = faces.TILES[f]
    odd = {clear: True, slight: odd_value}
    area.picture(f"{D}a{3 * f + 1}.png", CW, CH, face_picture(draw, tint, **{**odd, slight: not odd_value}))
    area.picture(f"{D}a{3 * f + 2}.png", CW, CH, face_picture(draw, tint, **{**odd, clear: False}))
    area.picture(f"{D}a{3 * f + 3}.png", CW, CH, face_picture(draw, tint, **odd))


@area.picture(D + "select1.png", CW, CH)
def cross(c):
    """A fat red cross over the tapped tile: not this one."""
    c.add(kit.place(kit.symbol_cross(0, 0, 44, P.RED), c.cx, c.cy))


@area.picture(D + "select2.png", CW, CH)
def ring(c):
    """A fat green ring round the tapped tile: found it."""
    d = kit.ellipse_d(c.cx, c.cy, 29, 22)
    c.add(kit.path(d, stroke=P.OUTLINE, width=9), kit.path(d, stroke=P.GREEN, width=5))
    c.add(kit.path(kit.line_d(kit.arc_points(c.cx, c.cy, 29, 22, 200, 250, 8)), stroke=P.WHITE, width=1.8, opacity="0.8"))


# --- the game put together ---------------------------------------------------------------------------------------------

GAP = 10


def grid(s, family, rows, cols, odd, common, marker=None):
    """odd: (row, col) of the odd face; marker: (row, col, picture) of the tap's mark."""
    s.put(UI + "gamebg.png", 160, 240)
    x0 = (320 - cols * CW - (cols - 1) * GAP) * 0.5
    y0 = (480 * 0.9 - rows * CH - (rows - 1) * GAP) * 0.5

    def at(r, col):
        return x0 + col * (GAP + CW) + CW * 0.5, y0 + r * (GAP + CH) + CH * 0.5

    for col in range(cols):
        for r in range(rows):
            number = 3 * family + 3 if (r, col) == odd else 3 * family + common
            s.put(f"{D}a{number}.png", *at(r, col))
    if marker:
        s.put(D + marker[2], *at(marker[0], marker[1]))


@area.extra("game")
def game(load):
    screens = []
    for caption, (family, rows, cols, odd, common, marker, seconds, score) in {
        "2 x 2, clear": (0, 2, 2, (0, 1), 2, None, "44", "0"),
        "2 x 3, clear, found": (1, 2, 3, (1, 2), 2, (1, 2, "select2.png"), "37", "6"),
        "3 x 3, slight": (2, 3, 3, (2, 0), 1, None, "30", "12"),
        "3 x 3, slight, missed": (3, 3, 3, (0, 1), 1, (1, 1, "select1.png"), "26", "14"),
        "3 x 4, slight": (4, 3, 4, (1, 3), 1, None, "19", "20"),
        "4 x 4, slight": (5, 4, 4, (3, 2), 1, None, "11", "26"),
    }.items():
        s = Screen(load)
        grid(s, family, rows, cols, odd, common, marker)
        bar(s, score, seconds)
        screens.append((caption, s))
    end = Screen(load)
    grid(end, 6, 4, 4, (0, 0), 1)
    bar(end, "30", "0")
    result_on(end, "30", "30")
    screens.append(("result", end))
    return board(screens, 0.55)


@area.extra("faces")
def all_faces(load):
    """Each family at twice the size: slight neighbour, clear neighbour, the odd one."""
    s = Screen(load, 3 * 74 * 2 + 20, 4 * 60)
    for f in range(8):
        col, row = divmod(f, 4)
        for k in range(3):
            s.put(f"{D}a{3 * f + k + 1}.png", 37 + col * (3 * 74 + 20) + k * 74, 210 - row * 60)
    return board([("a1..a24: slight, clear, odd", s)], 1.0)
