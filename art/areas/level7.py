"""Level 7, dressing up: the bedroom, the five category buttons, the grid cells, forty garments with their
thumbnails, the undo button and the sparkle of a new garment. The girl herself, her starting clothes and the empty
dress and bag are area girl's; each garment here is a window onto the same design as her pieces."""

import kit
from kit import girl, palette as P, rooms as R, wardrobe as W
from kit.mini import scaled
from kit.preview import Screen, board
from workshop import Area

area = Area()

# The window of each category on the design (the starting garment's picture shares it).
WINDOWS = {key: girl.PIECES[f"gys_xzt_{key}_{key}_0.png"] for key in W.CATEGORIES}
Z = {"qk": 4, "xz": 4, "cq": 5, "sz": 6, "bb": 10}


# --- the bedroom -----------------------------------------------------------------------------------------------


@area.picture("ui_bg_7.jpg", 320, 480)
def bedroom(c):
    c.add(R.wallpaper(320, 480, P.PINK, 24, "heart"))
    c.add(R.planks(372, 320, 108, P.TAN))
    c.add(R.bunting(8, 312, 58, [P.RED, P.YELLOW, P.BLUE, P.GREEN, P.PURPLE], 8, 11))
    c.add(R.window(118, 92, 84, 78, P.YELLOW))
    # a bed on the left, low behind the category buttons
    c.add(R.soft(kit.rect_d(-20, 262, 104, 62, 10), P.BLUE, 0.55))
    c.add(R.soft(kit.rect_d(-20, 300, 110, 60, 8), P.TAN, 0.45))
    c.add(R.soft(kit.smooth_d([(-24, 300), (96, 298), (102, 330), (-24, 336)], tension=0.3), P.PURPLE, 0.55,
                 inner=[R.fill(kit.circle_d(x, 316, 3), R.pale(P.WHITE, 0.1)) for x in range(0, 100, 14)]))  # fmt: skip
    c.add(R.soft(kit.rect_d(4, 282, 40, 20, 9), P.WHITE, 0.2))
    c.add(R.soft(kit.rect_d(-20, 356, 8, 26, 2), P.TAN, 0.4), R.soft(kit.rect_d(88, 340, 8, 40, 2), P.TAN, 0.4))
    # a wardrobe on the right with its door open on hanging clothes
    c.add(R.soft(kit.rect_d(232, 176, 110, 202, 6), P.TAN, 0.45))
    c.add(R.fill(kit.rect_d(240, 186, 92, 150), R.pale(P.TAN, 0.72)))
    c.add(R.line("M240 198H332", 2.5))
    for i, (colour, x) in enumerate(((P.BLUE, 246), (P.YELLOW, 264), (P.GREEN, 284), (P.PINK, 304))):
        c.add(R.line(f"M{x + 7} 198v6", 1.2))
        c.add(R.soft(kit.smooth_d([(x - 1, 204), (x + 15, 204), (x + 17, 250 + (i % 2) * 22), (x - 3, 250 + (i % 2) * 22)],
                                  tension=0.2), colour, 0.5))  # fmt: skip
    c.add(R.soft(kit.rect_d(240, 342, 92, 30, 3), P.TAN, 0.4))
    c.add(R.soft(kit.circle_d(286, 357, 3), P.WHITE, 0.2))
    c.add(R.soft(kit.smooth_d([(232, 176), (206, 190), (206, 372), (232, 378)], tension=0.1), P.TAN, 0.5))
    c.add(R.soft(kit.ellipse_d(219, 282, 7, 40), P.WHITE, 0.15))  # mirror on the door
    # pictures, a lamp and a toy shelf on the wall
    c.add(R.frame_picture(30, 106, 36, 44, "flower", P.ORANGE), R.frame_picture(248, 96, 40, 34, "heart", P.GREEN))
    c.add(R.shelf(20, 214, 76, [("book", P.RED), ("jar", P.YELLOW), ("plant", P.BLUE)]))
    c.add(R.rug(160, 424, 96, 24, P.PURPLE))
    c.add(R.potted_plant(300, 468, 0.9, P.BLUE))
    c.add(R.wash(320, 480, 0.18))


# --- buttons and cells -----------------------------------------------------------------------------------------


def garment_icon(draw, size):
    """A garment shrunk into a symbol box of `size`, keeping its 2-point outline."""

    def symbol(cx, cy, s, colour):
        x0, y0, x1, y1 = _ink_box(draw)
        k = size / max(x1 - x0, y1 - y0)
        return scaled(draw, cx - (x0 + x1) / 2 * k, cy - (y0 + y1) / 2 * k, k)

    return symbol


ICONS = {
    "sz": (girl.top_layer, P.BLUE),
    "qk": (girl.skirt_layer, P.YELLOW),
    "cq": (W.dress_gown, P.PURPLE),
    "xz": (girl.shoes_layer, P.GREEN),
    "bb": (lambda: W.bag_tote(worn=False), P.ORANGE),
}
for key, (draw, colour) in ICONS.items():
    for state, pressed in ((1, False), (2, True)):
        def category_button(c, draw=draw, colour=colour, pressed=pressed):
            icon = garment_icon(draw, 38)
            face = kit.path(kit.circle_d(c.cx, c.cy - 1.5 + (3 if pressed else 0), 22), fill=P.light(colour, 0.72), stroke=None)
            c.add(kit.round_button(c.cx, c.cy, 29, colour, lambda x, y, s, col: face + icon(x, y, s, col), pressed))

        area.picture(f"ui_gys_{key}_{state}.png", 64, 64, category_button)


for state, pressed in ((1, False), (2, True)):
    area.picture(f"ui_undo_{state}.png", 56, 56,
                 lambda c, pressed=pressed: c.add(kit.round_button(c.cx, c.cy, 25, P.ORANGE, "undo", pressed)))


def cell(c, pressed):
    sink = 3 if pressed else 0
    rim = P.shade(P.PINK, 0.15) if pressed else P.PINK
    c.add(kit.path(kit.rect_d(2, 5, 72, 69, 16), fill=P.shade(P.PINK, 0.4), stroke=None))
    c.add(kit.solid(kit.rect_d(2, 2 + sink, 72, 69, 16), rim, depth=3))
    face = P.mix(P.PINK, P.PAPER, 0.7) if pressed else P.PAPER
    c.add(kit.path(kit.rect_d(8, 8 + sink, 60, 57, 11), fill=face, stroke=P.shade(P.PINK, 0.3), width=1.5))
    if not pressed:
        c.add(kit.path("M16 6.5h22", stroke=P.WHITE, width=2.5, opacity="0.8"))


area.picture("ui_xzk_1.png", 76, 76, lambda c: cell(c, False))
area.picture("ui_xzk_2.png", 76, 76, lambda c: cell(c, True))


# --- the garments and their thumbnails -------------------------------------------------------------------------


def _ink_box(draw):
    """The design box (x0, y0, x1, y1) that a garment's drawing covers, found by rasterising it."""
    from workshop.canvas import Canvas
    from workshop.render import canvas_image

    canvas = Canvas(320, 480).add(draw())
    box = canvas_image(canvas).getchannel("A").point(lambda a: 255 if a > 24 else 0).getbbox()
    x0, y0, x1, y1 = box
    return x0 / 2, y0 / 2, x1 / 2, y1 / 2


def thumbnail(c, draw, fill=58.0):
    x0, y0, x1, y1 = _ink_box(draw)
    k = min(fill / (x1 - x0), fill / (y1 - y0), 0.9)
    c.add(scaled(draw, c.cx - (x0 + x1) / 2 * k, c.cy - (y0 + y1) / 2 * k, k))


for key, garments in W.CATEGORIES.items():
    x, y, w, h = WINDOWS[key]
    for n, draw in enumerate(garments, start=1):
        area.picture(f"gys_xzt_{key}_{key}_{n}.png", w, h, lambda c, draw=draw, x=x, y=y: c.view(x, y).add(draw()))
        alone = (lambda draw=draw: draw(worn=False)) if key == "bb" else draw  # a bag's handle whole, not in her hand
        area.picture(f"gys_sl_{key}_{key}_{n}.png", 64, 64, lambda c, alone=alone: thumbnail(c, alone))


area.particle_system(
    "jjy_spread.plist", "jjy_spread.png", 32, lambda c: c.add(kit.sparkle_star(c.cx, c.cy, c.w * 0.47, P.YELLOW)),
    maxParticles=60, duration=0.15, emissionRate=400,
    lifespan=0.9, lifespanVariance=0.25,
    angle=90, angleVariance=180, speed=150, speedVariance=60,
    gravityX=0, gravityY=-60, radialAccel=-40,
    positionVarianceX=30, positionVarianceY=50,
    startSize=22, startSizeVariance=8, endSize=4, endSizeVariance=2,
    startSpin=0, startSpinVariance=90, endSpin=180, endSpinVariance=90,
    startColor=[1.0, 0.95, 0.6, 1.0], startColorVariance=[0.0, 0.05, 0.4, 0.0],
    endColor=[1.0, 0.56, 0.7, 0.0], endColorVariance=[0.0, 0.2, 0.2, 0.0],
    additive=False,
)  # fmt: skip


# --- previews ---------------------------------------------------------------------------------------------------


def outfit(top=0, skirt=0, dress=0, shoes=0, bag=0):
    """The stack of pictures the level shows for an outfit, bottom first, with their z."""
    layers = [(0, "body_yy.png"), (1, "body_body.png")]
    if dress:
        layers.append((5, f"gys_xzt_cq_cq_{dress}.png"))
    else:
        layers += [(4, f"gys_xzt_qk_qk_{skirt}.png"), (6, f"gys_xzt_sz_sz_{top}.png")]
        if top == 0 and skirt == 0:
            layers.append((5, "gys_xzt_cq_cq_0.png"))
    layers += [(4, f"gys_xzt_xz_xz_{shoes}.png"), (7, "body_zs_2.png"), (8, "body_ys_1.png"), (10, f"gys_xzt_bb_bb_{bag}.png")]
    return [name for _, name in sorted(layers, key=lambda zn: zn[0])]


def girl_on(s, names):
    for name in names:
        x, y, _, _ = girl.PIECES.get(name) or _window_of(name)
        s.put(name, x, 480 - y, anchor=(0, 1))


def _window_of(name):
    key = name.split("_")[2]
    return WINDOWS[key]


def dress_up_screen(load, look, buttons=True, grid=None):
    s = Screen(load)
    s.put("ui_bg_7.jpg", 160, 240)
    girl_on(s, outfit(**look))
    s.put("ui_ad.png", 0, 480, anchor=(0, 1))
    if buttons:
        keys = ["sz", "qk", "cq", "xz", "bb"]
        pitch = 64 * 0.6 + 1
        for i, key in enumerate(keys):
            s.put(f"ui_gys_{key}_{2 if grid == key else 1}.png", 44.8, 240 + (2 - i) * pitch, scale=0.6)
        s.put("ui_undo_1.png", 44.8, 28.8)
        if _has(load, "ui_next_1.png"):
            s.put("ui_next_1.png", 275.2, 393.6, scale=0.6)
        s.put("ui_gift.png", 320 - 24, 28.8)
    if grid:
        s.dim(90)
        s.put("ui_slt.png", 160, 300 + 32)
        s.put("ui_choose.png", 160, 300 + 36)
        s.put("ui_cancel.png", 320 - 26, 300 + 36)
        for n in range(8):
            cx, cy = 40 + (n % 4) * 80, 260 - (n // 4) * 80
            s.put("ui_xzk_2.png" if n == 2 else "ui_xzk_1.png", cx, cy)
            s.put(f"gys_sl_{grid}_{grid}_{n + 1}.png", cx, cy)
    return s


@area.extra("screens")
def screens(load):
    """The level on the 320 x 480 design: at the start in her kitchen clothes, dressing, a grid open, and a whole
    outfit."""
    start = Screen(load)
    start.put("ui_bg_7.jpg", 160, 240)
    girl_on(start, outfit() + ["hyf_tool_wq.png", "hyf_tool_cm.png"])
    start.put("ui_ad.png", 0, 480, anchor=(0, 1))
    start.put("ui_jt.png", 0.585 * 320, 0.83 * 480, sx=-1, sy=1) if _has(load, "ui_jt.png") else None
    start.put("ui_jt.png", 0.38 * 320, 0.48 * 480) if _has(load, "ui_jt.png") else None
    panels = [("start: apron and hat on", start),
              ("dressing", dress_up_screen(load, {})),
              ("tops grid", dress_up_screen(load, {"top": 2, "skirt": 4}, grid="sz")),
              ("skirts grid", dress_up_screen(load, {"top": 6, "skirt": 1, "shoes": 2, "bag": 3}, grid="qk")),
              ("dresses grid", dress_up_screen(load, {"dress": 1, "shoes": 8, "bag": 7}, grid="cq")),
              ("shoes grid", dress_up_screen(load, {"dress": 6, "shoes": 3}, grid="xz")),
              ("bags grid", dress_up_screen(load, {"top": 1, "skirt": 6, "bag": 2}, grid="bb")),
              ("a whole outfit", dress_up_screen(load, {"dress": 8, "shoes": 5, "bag": 8}))]  # fmt: skip
    return board(panels, 0.6)


def _has(load, name):
    try:
        load(name)
        return True
    except Exception:
        return False


LOOKS = [{"top": n, "skirt": (n * 3) % 8 + 1, "shoes": n, "bag": (n + 2) % 8 + 1} for n in range(1, 9)]
LOOKS += [{"dress": n, "shoes": (n + 3) % 8 + 1, "bag": (n * 5) % 8 + 1} for n in range(1, 9)]
LOOKS += [{"top": n, "skirt": 0} for n in range(1, 9)] + [{"top": 0, "skirt": n} for n in range(1, 9)]


@area.extra("outfits")
def outfits(load):
    """The girl in many combinations: every top with another skirt, every dress, and each top and skirt beside her
    starting clothes; shoes and bags change along the way."""
    from PIL import Image

    top, bottom = 40, 436
    cell_w, cell_h = 300, (bottom - top) * 2
    columns = 8
    rows = -(-len(LOOKS) // columns)
    sheet = Image.new("RGBA", (cell_w * columns, cell_h * rows), (255, 246, 227, 255))
    for i, look in enumerate(LOOKS):
        s = Screen(load)
        s.put("ui_bg_7.jpg", 160, 240)
        girl_on(s, outfit(**look))
        crop = s.image.crop((170, top * 2, 470, bottom * 2))
        sheet.alpha_composite(crop, ((i % columns) * cell_w, (i // columns) * cell_h))
    return sheet


@area.extra("thumbnails")
def thumbnails(load):
    """Each thumbnail in its cell above the garment it stands for."""
    from PIL import Image

    keys = list(W.CATEGORIES)
    cell = 160
    sheet = Image.new("RGBA", (cell * 8, cell * 2 * len(keys)), (255, 246, 227, 255))
    for r, key in enumerate(keys):
        for n in range(1, 9):
            x, y = (n - 1) * cell, r * 2 * cell
            frame = load("ui_xzk_1.png")
            sheet.alpha_composite(frame, (x + (cell - frame.width) // 2, y + (cell - frame.height) // 2))
            thumb = load(f"gys_sl_{key}_{key}_{n}.png")
            sheet.alpha_composite(thumb, (x + (cell - thumb.width) // 2, y + (cell - thumb.height) // 2))
            worn = load(f"gys_xzt_{key}_{key}_{n}.png")
            k = min((cell - 8) / worn.width, (cell - 8) / worn.height, 1)
            worn = worn.resize((max(1, round(worn.width * k)), max(1, round(worn.height * k))), Image.LANCZOS)
            sheet.alpha_composite(worn, (x + (cell - worn.width) // 2, y + cell + (cell - worn.height) // 2))
    return sheet
