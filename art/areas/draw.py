"""The drawing mode: the four brush dabs, the top bar and its tool buttons, the pens, colour swatches and stamps of
the menus, the menu panels and their buttons. Whatever the game tints is white with alpha; a layer drawn over a
tint is clear where the colour shows."""

import math

import numpy as np
from PIL import Image

import kit
from kit import mini, palette as P
from kit.shapes import ball as round_ball
from workshop import Area

area = Area()

OUT = P.OUTLINE
GREY = "#d6d6d6"  # the shade of a white layer: tinted, it becomes a darker tone of the colour
RAINBOW = [P.RED, P.ORANGE, P.YELLOW, P.GREEN, P.BLUE, P.PURPLE]


# --- brushes: soft-edged white dabs drawn as pixels -------------------------------------------------------------


def _radius_field(size_px: int) -> np.ndarray:
    """The distance of every pixel centre from the middle, in units of the half width."""
    c = (size_px - 1) / 2
    y, x = np.mgrid[0:size_px, 0:size_px]
    return np.hypot(x - c, y - c) / (size_px / 2)


def _white(alpha: np.ndarray) -> Image.Image:
    a = np.clip(alpha, 0, 1)
    rgba = np.zeros(a.shape + (4,), dtype=np.uint8)
    rgba[..., :3] = 255
    rgba[..., 3] = np.round(a * 255).astype(np.uint8)
    return Image.fromarray(rgba, "RGBA")


@area.picture("DrawResources/brush/pen_brush_1.png", 10, 10)
def solid_dab(c):
    """A solid round dab with a one-pixel soft rim: dabs a point apart make a smooth line."""
    r = _radius_field(20)
    return _white(np.clip((1 - r) * 10, 0, 1))


@area.picture("DrawResources/brush/pen_brush_2.png", 16, 16)
def chalk_dab(c):
    """A grainy dab: specks of chalk thinning out toward a ragged edge."""
    rng = np.random.default_rng(7)
    r = _radius_field(32)
    grain = rng.random((32, 32))
    body = np.clip((0.95 - r) * 4, 0, 1)
    alpha = body * (grain > 0.6 + 0.3 * r) * (0.55 + 0.45 * grain)
    return _white(alpha)


@area.picture("DrawResources/brush/pen_brush_3.png", 44, 44)
def glow_dab(c):
    """A wide soft glow that fades to nothing at its edge. Drawn very faint a point apart, its copies build the
    highlighter's halo; each copy must still add at least a step of 8 bits, so it stays strong far out."""
    r = _radius_field(88)
    return _white(np.clip(1 - r, 0, 1) ** 0.6)


@area.picture("DrawResources/brush/pen_brush_4.png", 26, 26)
def body_dab(c):
    """A round dab, full in the middle and soft at its edge: the highlighter's body."""
    r = _radius_field(52)
    return _white(np.clip((1 - r) / 0.3, 0, 1) ** 1.5)


# --- the top bar ---------------------------------------------------------------------------------------------------


@area.picture("DrawResources/ui/draw_xdt.png", 320, 57)
def top_strip(c):
    """A pale shelf along the top with a scalloped edge and a row of crayon dots, under the buttons."""
    c.add(kit.header_strip(0, 0, 320, 57, P.mix(P.BLUE, P.PAPER, 0.55), scallop=16))
    for i, colour in enumerate(RAINBOW):
        c.add(kit.dot(226 + i * 15, 20, 4.5, P.mix(colour, P.PAPER, 0.35)))


def square_face(w, h, colour, pressed=False, radius=10):
    """A rounded square button face on a lip that it sinks onto when pressed."""
    lip = 3
    top = 1 + (lip if pressed else 0)
    face_h = h - lip - 2
    face = P.shade(colour, 0.12) if pressed else colour
    parts = [kit.path(kit.rect_d(1, 1 + lip, w - 2, face_h, radius), fill=P.shade(colour, 0.35))]
    gloss = None if pressed else f"M{radius} {top + 5}h{w * 0.35}"
    parts.append(kit.solid(kit.rect_d(1, top, w - 2, face_h, radius), face, depth=2.5, gloss=gloss))
    return kit.group(parts)


area_common = []


def frame(name, w, h, draw):
    area_common.append(area.frame(name, w, h, draw))


frame("draw_zfh1.png", 48, 48, lambda c: c.add(square_face(48, 48, P.ORANGE)))
frame("draw_zfh2.png", 48, 48, lambda c: c.add(square_face(48, 48, P.ORANGE, pressed=True)))
frame("draw_jtz.png", 40, 40, lambda c: c.add(kit.symbol_back(20, 18, 26)))
frame("draw_zjt1.png", 48, 48, lambda c: c.add(square_face(48, 48, P.CREAM)))


def chosen_tool(c):
    """The chosen tool sinks into a yellow face with a sunny ring."""
    c.add(kit.path(kit.rect_d(0.5, 0.5, 47, 47, 12), fill=P.mix(P.YELLOW, P.WHITE, 0.4), stroke=P.ORANGE, width=1.5))
    c.add(square_face(48, 48, P.YELLOW, pressed=True))


frame("draw_zjtd.png", 48, 48, chosen_tool)


# --- menu parts ----------------------------------------------------------------------------------------------------


frame("draw_gbbtn.png", 40, 40, lambda c: c.add(kit.round_button(20, 20, 17, P.RED, "cross")))


def thumb(c):
    c.add(kit.path(kit.rect_d(13, 2, 4, 30, 2), fill=P.shade(P.TAN, 0.1), width=1.5))
    c.add(round_ball(15, 17, 12, P.YELLOW))


frame("draw_tan.png", 30, 34, thumb)
for name, size in (("ui_xx1.png", 40), ("ui_xx2.png", 50), ("ui_xx3.png", 36)):
    frame(name, size, size, lambda c, size=size: c.add(kit.star(c.cx, c.cy, size * 0.95)))


def cell(w, h, chosen, colour=P.WHITE, radius=9):
    """A cell of a grid: a paper tile, or sunk into a yellow ring when chosen."""
    if not chosen:
        return kit.solid(kit.rect_d(2, 2, w - 4, h - 5, radius), colour, depth=2)
    ring = kit.path(kit.rect_d(1, 1, w - 2, h - 2, radius + 1), fill=P.YELLOW, stroke=P.ORANGE, width=2)
    return ring + kit.path(kit.rect_d(4, 5, w - 8, h - 9, radius - 2), fill=P.mix(P.YELLOW, P.WHITE, 0.7), width=1.5)


frame("draw_xkd.png", 60, 44, lambda c: c.add(cell(60, 44, False, P.CREAM)))
frame("draw_xjd.png", 60, 44, lambda c: c.add(cell(60, 44, True)))
frame("draw_xzd1.png", 38, 38, lambda c: c.add(cell(38, 38, False, P.CREAM)))
frame("draw_xzd.png", 38, 38, lambda c: c.add(cell(38, 38, True)))


def segment(w, h, side, chosen):
    """A segment of a row of buttons: rounded on the outer side of an end, square where it meets its neighbour."""
    r = 14
    x0, x1 = 1, w - 1
    lr = r if side in ("left", "single") else 2
    rr = r if side in ("right", "single") else 2
    top = 2 + (3 if chosen else 0)
    bottom = h - 2

    def d(t, b):
        return (f"M{x0 + lr} {t}H{x1 - rr}Q{x1} {t} {x1} {t + rr}V{b - rr}Q{x1} {b} {x1 - rr} {b}H{x0 + lr}"
                f"Q{x0} {b} {x0} {b - lr}V{t + lr}Q{x0} {t} {x0 + lr} {t}z")

    colour = P.YELLOW if chosen else P.mix(P.BLUE, P.WHITE, 0.55)
    lip = kit.path(d(5, bottom), fill=P.shade(colour, 0.3))
    face = kit.solid(d(top, bottom - 3 + (3 if chosen else 0)), colour, depth=2)
    return lip + face


for name, w, side in (("draw_uiz", 54, "left"), ("draw_uizj", 52, "middle"), ("draw_uiy", 54, "right"),
                      ("draw_ui2z", 89, "left"), ("draw_ui2zj", 88, "middle")):  # fmt: skip
    frame(f"{name}.png", w, 54, lambda c, w=w, side=side: c.add(segment(w, 54, side, False)))
    frame(f"{name}d.png", w, 54, lambda c, w=w, side=side: c.add(segment(w, 54, side, True)))
frame("draw_ui2y.png", 89, 54, lambda c: c.add(segment(89, 54, "right", False)))
frame("draw_ui2yd.png", 89, 54, lambda c: c.add(segment(89, 54, "right", True)))


def plain_colour_icon(c):
    """A paint pot: a plain colour."""
    c.add(kit.solid(kit.rect_d(8, 12, 20, 18, 4), P.STEEL, depth=1.5))
    c.add(kit.path(kit.ellipse_d(18, 12, 10, 3.5), fill=P.PINK))
    c.add(kit.path("M24 12q4 8 0 12", stroke=P.PINK, width=3))


def picture_icon(c):
    """A framed picture with a hill and a sun."""
    c.add(kit.solid(kit.rect_d(5, 8, 26, 21, 3), P.WHITE, depth=1.5))
    c.add(kit.path("M8 26l7 -8l5 5l3 -3l5 6z", fill=P.GREEN, width=1.2))
    c.add(kit.dot(24, 14, 3, P.YELLOW))


def album_icon(c):
    """A stack of photos: the album."""
    c.add(kit.place(kit.solid(kit.rect_d(-11, -9, 22, 18, 3), P.CREAM, depth=1), 16, 20, rotate=-12))
    c.add(kit.place(kit.group(picture_icon_parts()), 20, 17, scale=0.8, rotate=8))


def picture_icon_parts():
    return [kit.solid(kit.rect_d(-13, -10, 26, 21, 3), P.WHITE, depth=1.5), kit.path("M-10 8l7 -8l5 5l3 -3l5 6z", fill=P.BLUE, width=1.2),
            kit.dot(6, -4, 3, P.YELLOW)]  # fmt: skip


frame("draw_xzic1.png", 36, 36, plain_colour_icon)
frame("draw_xzic2.png", 36, 36, picture_icon)
frame("draw_xzic3.png", 36, 36, album_icon)
frame("draw_fxbg.png", 80, 80, lambda c: c.add(square_face(80, 80, P.mix(P.PINK, P.WHITE, 0.3), radius=18)))


def speech_icon(c):
    c.add(kit.solid("M6 8h32q4 0 4 4v16q0 4 -4 4h-18l-8 7v-7h-6q-4 0 -4 -4v-16q0 -4 4 -4z", P.BLUE, depth=2))
    for x in (14, 22, 30):
        c.add(kit.dot(x, 20, 2.5, P.WHITE))


def friends_icon(c):
    for x, colour in ((15, P.ORANGE), (29, P.GREEN)):
        c.add(kit.solid(kit.ellipse_d(x, 34, 10, 8), colour, depth=1.5))
        c.add(round_ball(x, 18, 7, P.SKIN))


frame("draw_fx1.png", 44, 44, lambda c: c.add(kit.place(kit.group(picture_icon_parts()), 22, 22, scale=1.3)))
frame("draw_fx2.png", 44, 44, speech_icon)
frame("draw_fx3.png", 44, 44, friends_icon)
frame("draw_fx4.png", 44, 44, lambda c: c.add(kit.path(kit.rect_d(6, 11, 32, 22, 3), fill=P.WHITE)
                                                  + kit.path("M7 12l15 12l15 -12", width=2)))  # fmt: skip

area.sheet("DrawResources/ui/common.plist", area_common)


# --- pens: a white layer for the tint and an outline layer over it, all on one 44 x 44 canvas ----------------------

# Pens lie along a line from the lower left (the tip) to the upper right, drawn lying flat with the tip on the left.
PEN_TURN = -45


def pen(parts):
    return kit.place(kit.group(parts), 22, 22, rotate=PEN_TURN)


def pencil_tint():
    return [kit.path("M-10 -5.5H14V5.5H-10z", fill=P.WHITE, stroke=None),
            kit.path("M-10 1.9H14V5.5H-10z", fill=GREY, stroke=None),
            kit.path("M-21 0L-17 -1.6V1.6z", fill=P.WHITE, stroke=None)]  # fmt: skip


def pencil_lines():
    wood = kit.path("M-10 -5.5L-17 -1.6V1.6L-10 5.5z", fill=P.mix(P.TAN, P.WHITE, 0.35), stroke=None)
    ferrule = kit.path(kit.rect_d(14, -5.5, 3.5, 11), fill=P.STEEL, stroke=None)
    cap = kit.path(kit.rect_d(17.5, -5.5, 3.5, 11, 2), fill=P.PINK, stroke=None)
    ridges = kit.path("M-10 -1.9H14M-10 1.9H14", stroke=P.WHITE, width=1, opacity="0.6")
    outline = kit.path("M-21 0L-10 -5.5H19Q21 -5.5 21 -3.5V3.5Q21 5.5 19 5.5H-10z", stroke=OUT, width=1.8)
    return [wood, ferrule, cap, ridges, outline]


def highlighter_tint():
    return [kit.path("M-8 -6.5H16V6.5H-8z", fill=P.WHITE, stroke=None), kit.path("M-8 2H16V6.5H-8z", fill=GREY, stroke=None),
            kit.path("M-20 -1L-13 -4V4L-20 2z", fill=P.WHITE, stroke=None)]  # fmt: skip


def highlighter_lines():
    grip = kit.path(kit.rect_d(-13, -4, 5, 8), fill="#6d6d78", stroke=None)
    cap = kit.path(kit.rect_d(16, -6.5, 5, 13, 2.5), fill=P.mix(P.OUTLINE, P.WHITE, 0.55), stroke=None)
    shine = kit.path("M-5 -4H13", stroke=P.WHITE, width=1.6, opacity="0.8")
    outline = kit.path("M-20 -1L-13 -4V-4H-8V-6.5H19Q21 -6.5 21 -4.5V4.5Q21 6.5 19 6.5H-8V4H-13L-20 2z", stroke=OUT,
                       width=1.8)  # fmt: skip
    return [grip, cap, shine, outline]


def glow_layer(c):
    """A soft halo around the highlighter's tip, tinted with its colour."""
    tip = (22 - 16 * 0.707, 22 + 16 * 0.707)
    for r, opacity in ((10, 0.25), (7, 0.35), (4.5, 0.5)):
        c.add(kit.dot(tip[0], tip[1], r, P.WHITE, opacity))
    for a in range(0, 360, 45):
        x, y = tip[0] + 12 * math.cos(math.radians(a)), tip[1] + 12 * math.sin(math.radians(a))
        c.add(kit.path(f"M{tip[0] + 8.5 * math.cos(math.radians(a))} {tip[1] + 8.5 * math.sin(math.radians(a))}L{x} {y}",
                       stroke=P.WHITE, width=1.8, stroke_linecap="round", opacity="0.8"))  # fmt: skip


def two_colour_outside():
    return [kit.path("M-9 -6H18V6H-9z", fill=P.WHITE, stroke=None), kit.path("M-9 2H18V6H-9z", fill=GREY, stroke=None),
            kit.path("M-21 0L-13 -4.5V4.5z", fill=P.WHITE, stroke=None)]  # fmt: skip


def two_colour_inside():
    return [kit.path("M-21 0L-16.5 -2V2z", fill=P.WHITE, stroke=None), kit.path(kit.rect_d(-4, -2.5, 18, 5, 2.5), fill=P.WHITE, stroke=None)]


def two_colour_lines():
    collar = kit.path(kit.rect_d(-13, -5, 4, 10), fill=P.STEEL, stroke=None)
    core = kit.path(kit.rect_d(-4, -2.5, 18, 5, 2.5), stroke=OUT, width=1.2)
    tip = kit.path("M-21 0L-13 -4.5V4.5z", stroke=OUT, width=1.4)
    outline = kit.path("M-21 0L-13 -5H18Q21 -6 21 -3V3Q21 6 18 5H-13z", stroke=OUT, width=1.8)
    return [collar, core, tip, outline]


def chalk_tint():
    return [kit.path(kit.rect_d(-15, -7, 30, 14, 6), fill=P.WHITE, stroke=None),
            kit.path("M-15 2.5H15V7H-15z", fill=GREY, stroke=None)]  # fmt: skip


def chalk_lines():
    dust = [kit.dot(x, y, r, P.WHITE, 0.8) for x, y, r in ((-19, 6, 1.6), (-21, 1, 1.2), (-18, -4, 1), (-9, 3, 0.9), (4, -3, 0.8))]
    end = kit.path(kit.ellipse_d(-13.5, 0, 2.5, 6.5), fill=P.WHITE, stroke=OUT, width=1.2, opacity="0.7")
    outline = kit.path(kit.rect_d(-15, -7, 30, 14, 6), stroke=OUT, width=1.8)
    return [end, outline] + dust


def rainbow_pen():
    stripes = [kit.path(f"M{-9 + i * 4.5} -6h4.5v12h-4.5z", fill=colour, stroke=None) for i, colour in enumerate(RAINBOW)]
    tip = kit.path("M-21 0L-9 -6V6z", fill=P.mix(P.TAN, P.WHITE, 0.35), stroke=None)
    lead = kit.path("M-21 0L-16 -2.5V2.5z", fill=P.PURPLE, stroke=None)
    cap = kit.path(kit.rect_d(18, -6, 3, 12, 1.5), fill=P.WHITE, stroke=None)
    outline = kit.path("M-21 0L-9 -6H19Q21 -6 21 -4V4Q21 6 19 6H-9z", stroke=OUT, width=1.8)
    return stripes + [tip, lead, cap, outline]


def eraser(c):
    """A two-tone block eraser, worn at one corner, with crumbs where it rubbed."""
    block = kit.group(
        kit.solid(kit.rect_d(-16, -8, 16, 16, 3), P.PINK, depth=2.5),
        kit.solid(kit.rect_d(0, -8, 16, 16, 3), P.BLUE, depth=2.5),
        kit.path("M-16 -8H13Q16 -8 16 -5V5Q16 8 13 8H-13Q-16 8 -16 5z", stroke=OUT, width=2),
        kit.path("M0 -8V8", stroke=OUT, width=1.5),
        kit.path("M-12 -4h8", stroke=P.WHITE, width=1.6, opacity="0.8"))
    c.add(kit.place(block, 22, 20, rotate=-30))
    for x, y, r in ((8, 37, 1.8), (13, 40, 1.3), (19, 38, 1.5)):
        c.add(kit.dot(x, y, r, P.PINK))
    c.add(kit.path("M5 33q4 3 10 2", stroke=P.mix(P.OUTLINE, P.WHITE, 0.5), width=1.2, stroke_dasharray="2 2"))


pens = [
    area.frame("draw_qbicd.png", 44, 44, lambda c: c.add(pen(pencil_tint()))),
    area.frame("draw_qbic.png", 44, 44, lambda c: c.add(pen(pencil_lines()))),
    area.frame("draw_ygbicd.png", 44, 44, lambda c: c.add(pen(highlighter_tint()))),
    area.frame("draw_ygbic.png", 44, 44, lambda c: c.add(pen(highlighter_lines()))),
    area.frame("draw_ygbicg.png", 44, 44, glow_layer),
    area.frame("draw_ssicd1.png", 44, 44, lambda c: c.add(pen(two_colour_outside()))),
    area.frame("draw_ssicd2.png", 44, 44, lambda c: c.add(pen(two_colour_inside()))),
    area.frame("draw_ssic.png", 44, 44, lambda c: c.add(pen(two_colour_lines()))),
    area.frame("draw_fbicd.png", 44, 44, lambda c: c.add(pen(chalk_tint()))),
    area.frame("draw_fbic.png", 44, 44, lambda c: c.add(pen(chalk_lines()))),
    area.frame("draw_sbic.png", 44, 44, lambda c: c.add(pen(rainbow_pen()))),
    area.frame("draw_xp.png", 44, 44, eraser),
]


# --- colour swatches: what each pen's stroke looks like, in white for the tint ------------------------------------


def swatch_blob(c):
    c.add(kit.path(kit.smooth_d([(4, 14), (9, 5), (20, 4), (25, 12), (22, 23), (11, 25)], tension=0.9), fill=P.WHITE, stroke=None))


def glow_swatch(c):
    for r, opacity in ((22, 0.18), (18, 0.3), (14, 0.55)):
        c.add(kit.dot(24, 24, r, P.WHITE, opacity))
    c.add(kit.dot(24, 24, 11, P.WHITE))


def grainy_swatch():
    rng = np.random.default_rng(3)
    r = _radius_field(56)
    grain = rng.random((56, 56))
    return _white(np.clip((0.9 - r) * 5, 0, 1) * (grain > 0.25 + 0.5 * r))


def rainbow_swatch(c):
    """A big rainbow arc: the pen that changes colour as it goes."""
    cx, cy = 100, 112
    for i, colour in enumerate(RAINBOW):
        r = 86 - i * 11
        c.add(kit.path(f"M{cx - r} {cy}A{r} {r} 0 0 1 {cx + r} {cy}", stroke=colour, width=11.5))
    c.add(kit.path(f"M{cx - 91.5} {cy}A91.5 91.5 0 0 1 {cx + 91.5} {cy}H{cx + 25}A25 25 0 0 0 {cx - 25} {cy}z", stroke=OUT, width=2))
    c.add(mini.cloud(cx - 82, cy - 14, 40, 22))
    c.add(mini.cloud(cx + 82, cy - 14, 40, 22, shape=2))


swatches = [
    area.frame("draw_qbbc.png", 28, 28, swatch_blob),
    area.frame("draw_scb.png", 48, 48, glow_swatch),
    area.frame("draw_sscb1.png", 28, 28, lambda c: c.add(kit.dot(14, 14, 6.5, P.WHITE))),
    area.frame("draw_sscb2.png", 28, 28, lambda c: c.add(kit.path(kit.circle_d(14, 14, 12) + kit.circle_d(14, 14, 6.5), fill=P.WHITE,
                                                                      stroke=None, fill_rule="evenodd"))),  # fmt: skip
    area.frame("draw_fbbc.png", 28, 28, lambda c: grainy_swatch()),
    area.frame("draw_cbd.png", 200, 120, rainbow_swatch),
]

area.sheet("DrawResources/ui/draw.plist", pens + swatches)


# --- panels --------------------------------------------------------------------------------------------------------


@area.picture("DrawResources/ui/draw_uibg1.png", 280, 320)
def save_panel(c):
    c.add(kit.panel(0, 0, 280, 320, P.GREEN))


@area.picture("DrawResources/ui/draw_uibg2.png", 300, 380)
def stamps_panel(c):
    c.add(kit.panel(0, 0, 300, 380, P.PURPLE))


@area.picture("DrawResources/ui/draw_uibg3.png", 300, 400)
def pens_panel(c):
    """The pens panel, with the width slider's groove along y 72 from the bottom and a dark spot for the preview."""
    c.add(kit.panel(0, 0, 300, 400, P.ORANGE))
    y = 400 - 72
    c.add(kit.path(f"M37 {y}L207 {y - 6}V{y + 6}z", fill=P.mix(P.TAN, P.PAPER, 0.3), width=1.5, stroke_linejoin="round"))
    c.add(kit.path(kit.circle_d(250, y, 24), fill=P.mix(P.OUTLINE, P.PAPER, 0.25), width=1.5))


# --- stamps --------------------------------------------------------------------------------------------------------


def sun(cx, cy, s):
    rays = "".join(kit.path(kit.polygon_d([(cx + s * 0.32 * math.cos(a - 0.18), cy + s * 0.32 * math.sin(a - 0.18)),
                                          (cx + s * 0.48 * math.cos(a), cy + s * 0.48 * math.sin(a)),
                                          (cx + s * 0.32 * math.cos(a + 0.18), cy + s * 0.32 * math.sin(a + 0.18))]),
                            fill=P.ORANGE, width=1.5) for a in (i * math.pi / 5 for i in range(10)))  # fmt: skip
    return rays + round_ball(cx, cy, s * 0.29, P.YELLOW) + face(cx, cy + 2, s * 0.24)


def face(cx, cy, r):
    eyes = kit.dot(cx - r * 0.35, cy - r * 0.25, r * 0.1, OUT) + kit.dot(cx + r * 0.35, cy - r * 0.25, r * 0.1, OUT)
    smile = kit.path(f"M{cx - r * 0.4} {cy + r * 0.15}Q{cx} {cy + r * 0.6} {cx + r * 0.4} {cy + r * 0.15}", width=1.8)
    return eyes + smile


def moon(cx, cy, s):
    d = f"M{cx + s * 0.1} {cy - s * 0.42}A{s * 0.42} {s * 0.42} 0 1 0 {cx + s * 0.3} {cy + s * 0.3}A{s * 0.34} {s * 0.34} 0 1 1 {cx + s * 0.1} {cy - s * 0.42}z"
    return kit.solid(d, P.YELLOW, depth=3) + kit.star(cx + s * 0.32, cy - s * 0.25, s * 0.22)


def rainbow(cx, cy, s):
    parts = [kit.path(f"M{cx - r} {cy + 8}A{r} {r} 0 0 1 {cx + r} {cy + 8}", stroke=colour, width=5.2)
             for colour, r in zip(RAINBOW, (26, 21, 16, 11))]  # fmt: skip
    outline = kit.path(f"M{cx - 28.5} {cy + 8}A28.5 28.5 0 0 1 {cx + 28.5} {cy + 8}H{cx + 8.5}A8.5 8.5 0 0 0 {cx - 8.5} {cy + 8}z", width=1.8)
    return "".join(parts) + outline + mini.cloud(cx - 22, cy + 10, 22, 12) + mini.cloud(cx + 22, cy + 10, 22, 12, shape=2)


def butterfly(cx, cy, s):
    wings = ""
    for side in (-1, 1):
        wings += kit.solid(kit.ellipse_d(cx + side * 13, cy - 8, 12, 13), P.PINK, depth=2)
        wings += kit.solid(kit.ellipse_d(cx + side * 10, cy + 12, 9, 9), P.PURPLE, depth=2)
        wings += kit.dot(cx + side * 14, cy - 9, 4, P.YELLOW)
    body = kit.solid(kit.ellipse_d(cx, cy + 2, 3.5, 17), OUT, depth=0)
    feelers = kit.path(f"M{cx - 1} {cy - 14}q-4 -8 -9 -9M{cx + 1} {cy - 14}q4 -8 9 -9", width=1.8)
    return wings + feelers + body


def ladybird(cx, cy, s):
    head = round_ball(cx, cy - 17, 9, "#4a3a3a")
    shell = kit.solid(kit.circle_d(cx, cy + 3, 21), P.RED, depth=3, gloss=kit.shine(cx, cy + 3, 21, 21))
    spots = "".join(kit.dot(cx + x, cy + y, r, "#3b2a2a") for x, y, r in ((-9, -3, 4), (9, -3, 4), (-11, 10, 3.5), (11, 10, 3.5), (0, 14, 3)))
    line = kit.path(f"M{cx} {cy - 17}V{cy + 24}", width=1.8)
    eyes = kit.dot(cx - 4, cy - 19, 2, P.WHITE) + kit.dot(cx + 4, cy - 19, 2, P.WHITE)
    return head + eyes + shell + spots + line


def cat_face(cx, cy, s):
    ears = kit.solid(f"M{cx - 22} {cy - 4}L{cx - 18} {cy - 26}L{cx - 4} {cy - 16}z", P.ORANGE, depth=1.5) + kit.solid(
        f"M{cx + 22} {cy - 4}L{cx + 18} {cy - 26}L{cx + 4} {cy - 16}z", P.ORANGE, depth=1.5)
    head = kit.solid(kit.ellipse_d(cx, cy + 2, 23, 20), P.ORANGE, depth=3)
    eyes = kit.dot(cx - 8, cy - 1, 3, OUT) + kit.dot(cx + 8, cy - 1, 3, OUT)
    nose = kit.path(f"M{cx - 3} {cy + 6}h6l-3 3z", fill=P.PINK, width=1.2)
    whiskers = kit.path(f"M{cx - 7} {cy + 9}h-14M{cx - 7} {cy + 12}l-13 3M{cx + 7} {cy + 9}h14M{cx + 7} {cy + 12}l13 3", width=1.2)
    mouth = kit.path(f"M{cx - 4} {cy + 12}q4 3 4 -3q0 6 4 3", width=1.3)
    return ears + head + eyes + nose + mouth + whiskers


def paw(cx, cy, s):
    pad = kit.solid(kit.smooth_d([(cx - 15, cy + 12), (cx - 9, cy), (cx, cy - 3), (cx + 9, cy), (cx + 15, cy + 12), (cx, cy + 20)], tension=0.9),
                    P.PINK, depth=2.5)  # fmt: skip
    toes = "".join(kit.solid(kit.ellipse_d(cx + x, cy + y, 5.5, 7), P.PINK, depth=1.5) for x, y in ((-17, -6), (-7, -15), (7, -15), (17, -6)))
    return pad + toes


def crown(cx, cy, s):
    d = kit.polygon_d([(cx - 24, cy + 14), (cx - 26, cy - 12), (cx - 13, cy), (cx, cy - 20), (cx + 13, cy), (cx + 26, cy - 12), (cx + 24, cy + 14)])
    gems = kit.dot(cx, cy + 6, 4, P.RED) + kit.dot(cx - 13, cy + 7, 3, P.BLUE) + kit.dot(cx + 13, cy + 7, 3, P.GREEN)
    tips = "".join(round_ball(x, y, 3, P.WHITE) for x, y in ((cx - 26, cy - 14), (cx, cy - 22), (cx + 26, cy - 14)))
    return kit.solid(d, P.YELLOW, depth=3) + gems + tips


def bow(cx, cy, s):
    loops = kit.solid(f"M{cx} {cy}L{cx - 24} {cy - 14}Q{cx - 30} {cy} {cx - 24} {cy + 14}z", P.PINK, depth=2.5) + kit.solid(
        f"M{cx} {cy}L{cx + 24} {cy - 14}Q{cx + 30} {cy} {cx + 24} {cy + 14}z", P.PINK, depth=2.5)
    tails = kit.solid(f"M{cx - 3} {cy + 3}L{cx - 12} {cy + 24}L{cx - 4} {cy + 21}z", P.ROSE, depth=1) + kit.solid(
        f"M{cx + 3} {cy + 3}L{cx + 12} {cy + 24}L{cx + 4} {cy + 21}z", P.ROSE, depth=1)
    knot = kit.solid(kit.rect_d(cx - 6, cy - 7, 12, 14, 4), P.ROSE, depth=1.5)
    return tails + loops + knot


def note(cx, cy, s):
    stems = kit.path(kit.polygon_d([(cx - 10, cy + 12), (cx - 10, cy - 16), (cx + 16, cy - 22), (cx + 16, cy + 6), (cx + 12, cy + 6),
                                    (cx + 12, cy - 12), (cx - 6, cy - 8), (cx - 6, cy + 12)]), fill=P.PURPLE, width=1.8)  # fmt: skip
    heads = kit.solid(kit.ellipse_d(cx - 15, cy + 13, 8, 6), P.PURPLE, depth=1.5) + kit.solid(kit.ellipse_d(cx + 9, cy + 7, 8, 6), P.PURPLE, depth=1.5)
    return stems + heads


def smiley(cx, cy, s):
    return round_ball(cx, cy, 26, P.YELLOW) + kit.dot(cx - 15, cy + 6, 4, P.PINK, 0.7) + kit.dot(cx + 15, cy + 6, 4, P.PINK, 0.7) + face(cx, cy, 26)


def cupcake(cx, cy, s):
    cup = kit.solid(f"M{cx - 18} {cy + 2}L{cx - 13} {cy + 25}H{cx + 13}L{cx + 18} {cy + 2}z", P.BLUE, depth=2,
                    inner=[kit.path(f"M{cx + x} {cy + 2}l{x * 0.2} 23", stroke=P.WHITE, width=2, opacity="0.6") for x in (-9, 0, 9)])
    icing = kit.solid(kit.smooth_d([(cx - 22, cy + 4), (cx - 18, cy - 8), (cx - 6, cy - 14), (cx + 6, cy - 14), (cx + 18, cy - 8), (cx + 22, cy + 4)],
                                   tension=0.8), P.PINK, depth=2.5)  # fmt: skip
    sprinkles = "".join(kit.path(f"M{cx + x} {cy + y}l3 -2", stroke=colour, width=2) for x, y, colour in
                        ((-10, -4, P.YELLOW), (-1, -8, P.GREEN), (8, -3, P.BLUE), (2, 0, P.ORANGE)))  # fmt: skip
    return cup + icing + sprinkles + round_ball(cx, cy - 18, 5, P.RED)


def chef_hat(cx, cy, s):
    from kit import utensils

    return kit.place(utensils.chef_hat(), cx - 36 * 0.82, cy - 30 * 0.82, scale=0.82)


STAMPS = [
    lambda cx, cy, s: kit.star(cx, cy, 60),
    lambda cx, cy, s: mini.heart(cx, cy, 58),
    lambda cx, cy, s: kit.group([kit.solid(kit.circle_d(cx + 14 * math.cos(a), cy + 14 * math.sin(a), 10), P.PINK, depth=2)
                                 for a in (i * math.pi * 2 / 6 for i in range(6))]) + round_ball(cx, cy, 9, P.YELLOW),  # fmt: skip
    sun,
    moon,
    lambda cx, cy, s: mini.cloud(cx, cy + 6, 56, 34),
    rainbow,
    butterfly,
    ladybird,
    lambda cx, cy, s: kit.fish(cx, cy, 60),
    cat_face,
    paw,
    crown,
    bow,
    lambda cx, cy, s: kit.balloon(cx, cy + 2, 50),
    note,
    smiley,
    lambda cx, cy, s: kit.strawberry(cx, cy, 58),
    lambda cx, cy, s: kit.cherry(cx, cy, 60),
    cupcake,
    lambda cx, cy, s: kit.lollipop(cx, cy, 60),
    lambda cx, cy, s: kit.pizza_slice(cx, cy, 60),
    chef_hat,
    lambda cx, cy, s: kit.gift_box(cx, cy, 58),
]

area.sheet("DrawResources/stamp/stamp.plist", [
    area.frame(f"stamp_{i}.png", 64, 64, lambda c, draw=draw: c.add(draw(32, 32, 64))) for i, draw in enumerate(STAMPS, start=1)])
