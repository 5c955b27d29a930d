"""Level 5, clearing away: the messy kitchen (a worktop seen from above between the wall and the cupboards), its
stains, rubbish and stray utensils, the foam and drops, the five cleaning tools, the bin and the box, the hint
arrow and bubbles, the task book's pictures, and the detergent's puff and the sprayer's stream."""

import math

import kit
from kit import compose, hints as H, palette as P, scenery as S, utensils as U
from workshop import Area

area = Area()

WALL_BOTTOM = 104  # the wall meets the worktop here; the worktop's front edge is at FRONT
FRONT = 334


def kitchen():
    """The whole kitchen from x -64 to 384 (the room's two side pieces are its ends)."""
    parts = [S.striped_wall(448, WALL_BOTTOM + 10, P.YELLOW, stripe=28)]
    parts = [kit.place(p, -64, 0) for p in parts]
    parts.append(S.fill(kit.rect_d(-64, 40, 448, WALL_BOTTOM - 40), S.pale(P.BLUE, 0.8)))
    parts.append(kit.checker_strip(-64, 40, 448, WALL_BOTTOM - 40, S.pale(P.BLUE, 0.78), S.pale(P.WHITE, 0.3), 16))
    for x in (-60, 250):
        parts.append(S.cupboard(x, 0, 120, 42, P.GREEN, doors=3))
    parts.append(S.window(120, 44, 80, 50, curtain=None))
    parts.append(S.shelf(6, 84, 90, [("jar", P.ORANGE), ("pot", P.PINK), ("jar", P.GREEN)]))
    parts.append(S.shelf(226, 84, 90, [("cup", P.BLUE), ("plant", P.ORANGE), ("cup", P.RED)]))
    # the worktop seen from above: a light wooden board with a tiled splash-back edge
    parts.append(S.soft(kit.rect_d(-70, WALL_BOTTOM, 460, FRONT - WALL_BOTTOM, 0), P.TAN, amount=0.62, depth=0))
    for y in range(WALL_BOTTOM + 22, FRONT, 36):
        parts.append(S.outline(f"M-64 {y}H384", width=1, colour=S.pale(P.TAN, 0.25)))
    parts.append(S.soft(kit.rect_d(-70, WALL_BOTTOM - 4, 460, 8, 2), P.TAN, amount=0.35, depth=1))
    # the sink and the hob in the worktop's corners, out of the mess's way
    parts.append(S.soft(kit.rect_d(310, 190, 66, 100, 12), P.STEEL, amount=0.2))
    parts.append(S.fill(kit.rect_d(318, 198, 50, 84, 9), S.pale(P.BLUE, 0.55)))
    parts.append(S.soft(kit.rect_d(-62, 230, 52, 90, 8), P.OUTLINE, amount=0.75))
    for y in (252, 296):
        parts.append(S.outline(kit.circle_d(-36, y, 14), width=2))
    # the cupboards under the worktop, where the tools wait
    parts.append(S.soft(kit.rect_d(-70, FRONT, 460, 16, 3), P.TAN, amount=0.3, depth=2))
    parts.append(S.cupboard(-68, FRONT + 16, 456, 140, P.GREEN, doors=7, drawers=7))
    return "".join(parts)


@area.picture("ss_tool_zz_2.png", 320, 480)
def room(c):
    c.add(kitchen())


for name, x in (("ss_tool_zz_1.png", -64), ("ss_tool_zz_3.png", 320)):
    area.picture(name, 64, 480, lambda c, x=x: c.view(x, 0).add(kitchen()))


@area.picture("ui_bg_5.jpg", 320, 480)
def wall(c):
    """The kitchen wall that shows above the room on a tall window."""
    c.add(S.striped_wall(320, 480, P.YELLOW, stripe=28))
    c.add(S.lamp(90, 60, 30, P.ORANGE), S.lamp(230, 60, 30, P.ORANGE))
    c.add(S.wall_clock(160, 70, 20))


# --- the mess ------------------------------------------------------------------------------------------------------

GREASE = P.mix(P.RED, P.ORANGE, 0.35)  # spilt tomato sauce


def grease(shape: int, w=56, h=44):
    pts = []
    for i in range(10):
        a = i * math.pi * 2 / 10
        r = 1 + 0.18 * math.sin(a * (2 + shape) + shape)
        pts.append((w / 2 + 23 * r * math.cos(a), h / 2 + 13 * r * math.sin(a)))
    d = kit.smooth_d(pts, tension=0.8)
    oil = kit.path(kit.ellipse_d(w / 2 + 6, h / 2 + 3, 8, 4), fill=P.mix(P.YELLOW, P.ORANGE, 0.4), stroke=None, opacity="0.8")
    splats = "".join(kit.path(kit.circle_d(x, y, r), fill=GREASE, stroke=P.OUTLINE, width=1.5) for x, y, r in
                     (((5, 8, 3), (50, 36, 3.5), (48, 8, 2.5)), ((6, 34, 3.5), (52, 14, 3)), ((10, 6, 3), (46, 38, 2.5), (52, 22, 2)))[shape])  # fmt: skip
    return kit.solid(d, GREASE, depth=2.5, line=2, inner=[oil], gloss=f"M{w / 2 - 13} {h / 2 - 4}q5 -5 12 -5") + splats


for i in range(3):
    area.picture(f"ss_tool_yz_{i + 1}.png", 56, 44, lambda c, i=i: c.add(grease(i)))


def paper(shape: int, w=44, h=40):
    colour = (P.WHITE, P.CREAM, P.mix(P.BLUE, P.WHITE, 0.8))[shape]
    pts = []
    for i in range(12):
        a = i * math.pi * 2 / 12
        r = (16 if i % 2 == 0 else 12.5) * (1 + 0.08 * math.sin(a * 3 + shape))
        pts.append((w / 2 + r * math.cos(a) * 1.15, h / 2 + r * math.sin(a)))
    d = kit.smooth_d(pts, tension=0.35)
    creases = kit.path(["M10 16l9 5l7 -8l9 4", "M9 24l10 -2l6 7l10 -5", "M12 12l8 10l10 -6"][shape] +
                       ["M16 30l6 -6l8 4", "M18 12l4 6", "M14 28l10 -2l6 4"][shape], stroke=P.mix(P.STEEL, P.OUTLINE, 0.35), width=1.5)
    lines = [kit.path(f"M0 {y}h44", stroke=P.mix(P.BLUE, P.WHITE, 0.5), width=1.2) for y in (14, 22, 30)] if shape == 2 else []
    return kit.solid(d, colour, depth=3, dark=P.STEEL, inner=lines + [creases])


for i in range(3):
    area.picture(f"ss_tool_zt_{i + 1}.png", 44, 40, lambda c, i=i: c.add(paper(i)))


def bubble(size, w):
    r = size
    c = w / 2
    return (kit.solid(kit.circle_d(c, c, r), P.WHITE, depth=r * 0.18, dark=P.mix(P.BLUE, P.WHITE, 0.55), line=1.6)
            + kit.path(kit.ellipse_d(c - r * 0.35, c - r * 0.38, r * 0.28, r * 0.18), fill=P.WHITE, stroke=None)
            + kit.path(f"M{c + r * 0.2} {c + r * 0.6}q{r * 0.3} -{r * 0.1} {r * 0.45} -{r * 0.4}", stroke=P.mix(P.PURPLE, P.WHITE, 0.4),
                       width=1.4))  # fmt: skip


for i, (r, w) in enumerate(((9, 22), (7, 18), (5.5, 14))):
    area.picture(f"ss_tool_pp_{i + 1}.png", w, w, lambda c, r=r, w=w: c.add(bubble(r, w)))


def drop(shape: int, w=24, h=28):
    tall = (0, 3, -2)[shape]
    d = f"M12 {2 - tall}C{14 + shape} 8 21 14 21 18.5a9 8.5 0 0 1 -18 0C3 14 {10 - shape} 8 12 {2 - tall}z"
    return kit.solid(d, U.WATER, depth=2, gloss="M8 16q0 -3 2 -5", line=1.8)


for i in range(3):
    area.picture(f"xyg_wt_sz_{i + 1}.png", 24, 28, lambda c, i=i: c.add(drop(i)))


# --- stray utensils --------------------------------------------------------------------------------------------------

SUNDRIES = [
    ("ss_tool_ds.png", 36, 80, lambda: kit.place(U.ladle(74), 18, 3)),
    ("ss_tool_mc.png", 30, 80, lambda: kit.place(U.wooden_spoon(74), 15, 3)),
    ("ss_tool_jbq.png", 56, 80, lambda: U.show(lambda: U.mixer_body() + U.beaters(0), 130, 190, 28, 40, 0.41)),
    ("ss_tool_ddq.png", 36, 80, lambda: kit.place(U.whisk(75), 18, 2.5)),
    # The cup stands at the left edge, where the closed task book hangs over its canvas's right half: it is drawn
    # small and to the left so that it shows beside the book.
    ("ss_tool_jb.png", 48, 44, lambda: kit.place(U.cup(colour=P.PINK), 0, 13, 0.76)),
]
for name, w, h, draw in SUNDRIES:
    area.picture(name, w, h, lambda c, draw=draw: c.add(draw()))


# --- tools ------------------------------------------------------------------------------------------------------------

for name, squeezed in (("ss_xzl_xjj_1.png", False), ("ss_xzl_xjj_2.png", True)):
    area.picture(name, 39, 92, lambda c, squeezed=squeezed: c.add(U.spray_bottle(squeezed)))


def sprayer():
    """A hand shower: the head in the top-left corner aiming left (its face at (9, 11)), a thin hose trailing off to
    the lower right."""
    hose = "M30 52C60 100 40 150 110 170S200 230 252 272"
    parts = [kit.path(hose, stroke=P.OUTLINE, width=9), kit.path(hose, stroke=P.mix(P.STEEL, P.BLUE, 0.3), width=5),
             kit.path(hose, stroke=P.WHITE, width=1.2, stroke_dasharray="3 9", opacity="0.8")]
    grip = kit.smooth_d([(20, 22), (34, 18), (40, 50), (32, 58), (22, 54)], tension=0.5)
    parts.append(kit.solid(grip, P.BLUE, depth=2.5, gloss="M29 24l5 18"))
    head = kit.smooth_d([(4, 0), (20, -1), (34, 9), (34, 26), (18, 31), (3, 27)], tension=0.6)
    parts.append(kit.solid(head, P.STEEL, depth=3, gloss="M9 4q5 -2 11 -1"))
    face = kit.smooth_d([(2, 3), (10, 2), (11, 24), (2, 25)], tension=0.6)
    holes = [kit.path(kit.circle_d(6.5, y, 1.3), fill=P.OUTLINE, stroke=None) for y in (7, 11, 15, 19)]
    parts.append(kit.solid(face, P.light(P.BLUE, 0.3), depth=1, inner=holes))
    return kit.place("".join(parts), 0, 1)


area.picture("ss_xzl_sg.png", 250, 270, lambda c: c.add(sprayer()))
area.picture("ss_xzl_mb.png", 60, 68, lambda c: c.add(U.dish_cloth()))
for name, opened in (("ss_xzl_qz_1.png", False), ("ss_xzl_qz_2.png", True)):
    area.picture(name, 40, 90, lambda c, opened=opened: c.add(U.tongs(opened)))
area.picture("ss_tool_st.png", 56, 84, lambda c: c.add(kit.place(U.glove(), -2, 0)))

area.picture("ss_tool_ljt_1.png", 200, 260, lambda c: c.add(U.bin_front()))
area.picture("ss_tool_ljt_2.png", 200, 260, lambda c: c.add(U.bin_back()))
area.picture("ss_tool_hz.png", 240, 200, lambda c: c.add(U.storage_box()))


@area.picture("ui_jt_2.png", 40, 40)
def arrow(c):
    """A hint arrow whose tip is the picture's lower-left corner."""
    c.add(kit.arrow_shape(37, 3, 3, 37, 11, P.YELLOW, head=2.1))


# --- hints and the task book ----------------------------------------------------------------------------------------

def hint_spray():
    return kit.place(grease(0), 8, 30) + kit.place(U.spray_bottle(True), 38, 4, 0.7) + "".join(
        kit.path(kit.circle_d(x, y, r), fill=P.mix(P.GREEN, P.WHITE, 0.7), stroke=P.mix(P.GREEN, P.OUTLINE, 0.3), width=1.2)
        for x, y, r in ((40, 20, 5), (32, 26, 6), (26, 34, 5)))


def hint_rinse():
    foam = "".join(kit.place(bubble(r, 2 * r), x - r, y - r) for x, y, r in ((18, 48, 8), (30, 44, 7), (26, 56, 6), (40, 52, 5)))
    water = "".join(kit.path(f"M{x} {y}l-6 8", stroke=U.WATER, width=2.5) for x, y in ((46, 26), (40, 30), (50, 34), (44, 38)))
    return foam + water + kit.place(sprayer(), 44, 8, 0.7)


def hint_wipe():
    return kit.place(drop(0), 12, 34) + kit.place(U.dish_cloth(), 26, 12, 0.6) + kit.path("M14 30q10 -6 20 0", stroke=P.OUTLINE,
                                                                                    width=1.5, stroke_dasharray="3 3")  # fmt: skip


def hint_tongs():
    return (kit.place(U.bin_back(), 6, 30, 0.17) + kit.place(paper(0), 14, 26, 0.5) + kit.place(U.bin_front(), 6, 30, 0.17)
            + kit.place(U.tongs(True), 50, 8, 0.5, rotate=30) + kit.place(paper(1), 40, 8, 0.45)
            + H.path_arrow([(42, 30), (30, 26), (22, 32)], width=3))  # fmt: skip


def hint_glove():
    return (kit.place(U.storage_box(), 4, 34, 0.16) + kit.place(kit.place(U.ladle(40), 0, 0), 28, 22, rotate=80)
            + kit.place(U.glove(), 38, 6, 0.42) + H.path_arrow([(40, 40), (28, 36), (22, 40)], width=3))  # fmt: skip


HINTS = [hint_spray, hint_rinse, hint_wipe, hint_tongs, hint_glove]
COLOURS = [P.GREEN, P.BLUE, P.PINK, P.ORANGE, P.YELLOW]
for i, (hint, colour) in enumerate(zip(HINTS, COLOURS), start=1):
    area.picture(f"tsb_ss_{i}.png", 70, 70, lambda c, hint=hint, colour=colour: c.add(H.hint_bubble(70, 70, hint(), colour)))

ICONS = [
    lambda: U.show(lambda: U.spray_bottle(), 39, 92, 35, 30, 0.6),
    lambda: U.scaled(sprayer, 20, 4, 0.42),
    lambda: U.show(U.dish_cloth, 60, 68, 35, 30, 0.8),
    lambda: U.show(U.tongs, 40, 90, 35, 30, 0.62, rotate=30),
    lambda: U.show(U.glove, 56, 84, 35, 30, 0.66),
]
for i, icon in enumerate(ICONS, start=10):
    area.picture(f"ts_tsb_gj_{i}.png", 70, 60, lambda c, icon=icon: c.add(icon()))


# --- the detergent's puff and the sprayer's stream --------------------------------------------------------------------

area.particle_system(
    "penwu.plist", "penwu.png", 32,
    lambda c: c.add(kit.path(kit.circle_d(16, 16, 13), fill=P.mix(P.GREEN, P.WHITE, 0.72), stroke=P.mix(P.GREEN, P.OUTLINE, 0.25),
                             width=1.6), kit.path(kit.ellipse_d(11, 11, 4, 2.6), fill=P.WHITE, stroke=None)),
    maxParticles=30, duration=0.25, emissionRate=110, lifespan=0.5, lifespanVariance=0.15,
    angle=180, angleVariance=14, speed=90, speedVariance=25, gravityX=0, gravityY=-20,
    startSize=14, startSizeVariance=4, endSize=26, endSizeVariance=6, startSpin=0, startSpinVariance=40,
    endSpin=0, endSpinVariance=60, startColor=[1, 1, 1, 0.95], startColorVariance=[0, 0, 0, 0],
    endColor=[1, 1, 1, 0], endColorVariance=[0, 0, 0, 0], additive=False,
)  # fmt: skip

area.particle_system(
    "water.plist", "water.png", 16,
    lambda c: c.add(U.scaled(lambda: drop(0), -1, -3, 0.75)),
    maxParticles=80, duration=-1, emissionRate=60, lifespan=0.6, lifespanVariance=0.1,
    angle=200, angleVariance=8, speed=120, speedVariance=20, gravityX=0, gravityY=-260,
    startSize=10, startSizeVariance=3, endSize=7, endSizeVariance=2, startSpin=0, startSpinVariance=0,
    endSpin=0, endSpinVariance=0, startColor=[1, 1, 1, 1], startColorVariance=[0, 0, 0, 0],
    endColor=[1, 1, 1, 0.3], endColorVariance=[0, 0, 0, 0], additive=False,
)  # fmt: skip


# --- the scene, put together -----------------------------------------------------------------------------------------

TOOLS = [("ss_xzl_xjj_1.png", (0.51, 0.8261), 0.05, 0.17), ("ss_xzl_sg.png", (0.03586, 0.95926), 0.25, 0.15),
         ("ss_xzl_mb.png", (0.3, 0.7942), 0.5, 0.14), ("ss_xzl_qz_1.png", (0.5, 0.975), 0.7, 0.16),
         ("ss_tool_st.png", (0.5, 1), 0.9, 0.17)]  # fmt: skip
TARGETS = [("ss_tool_yz_1.png", 0.17, 0.68, 0), ("ss_tool_yz_2.png", 0.45, 0.575, 0), ("ss_tool_yz_3.png", 0.5, 0.42, 0),
           ("ss_tool_zt_1.png", 0.0875, 0.57, 0), ("ss_tool_zt_2.png", 0.67, 0.42, 0), ("ss_tool_zt_3.png", 0.68, 0.7, 0),
           ("ss_tool_ds.png", 0.27, 0.44, 60), ("ss_tool_mc.png", 0.78, 0.47, 150), ("ss_tool_jbq.png", 0.45, 0.75, 30),
           ("ss_tool_ddq.png", 0.88, 0.72, -20)]  # fmt: skip


def level_scene(load):
    scene = compose.Scene(load, "ui_bg_5.jpg")
    scene.put("ss_tool_zz_1.png", 0, 0, anchor=(1, 0), pin="lb")
    scene.put("ss_tool_zz_3.png", 320, 0, anchor=(0, 0), pin="lb")
    scene.put("ss_tool_zz_2.png", 0, 480, anchor=(0, 1), pin="lb")
    for name, fx, fy, turn in TARGETS:
        scene.put(name, 320 * fx, 480 * fy, rotate=turn, pin="lb")
    scene.put("ss_tool_jb.png", 0.08 * 320, 0.8 * 480 - 22 - 20, anchor=(0.5, 0), pin="lb")
    scene.put("ui_jt_2.png", 0.17 * 320 + 0.3 * 56, 0.68 * 480 + 0.5 * 44, anchor=(0, 0), scale=0.8, pin="lb")
    scene.put("ui_jt_2.png", 0.45 * 320, 0.575 * 480 + 0.5 * 44, anchor=(0, 0), scale=0.8, pin="lb")
    for name, anchor, fx, fy in TOOLS:
        scene.put(name, 320 * fx, 480 * fy, anchor=anchor, scale=0.8, pin="lb")
    scene.put("ss_tool_ljt_2.png", 200 * 0.25, 260 * 0.35, anchor=(0.5, 1), scale=0.5, pin="lb")
    scene.put("ss_tool_ljt_1.png", 200 * 0.25, 260 * 0.35 - 65, scale=0.5, pin="lb")
    scene.put("ui_ad.png", 0, 480, anchor=(0, 1), pin="lt")
    scene.put("tsb_ss_1.png", 320 - 35, 480 - 50 - 35, pin="lt")
    scene.put("ts_tsb_1.png", 280 * 0.2, 480 - 50 - 34 - 20, scale=0.2, pin="lt")
    scene.put("ui_gift.png", 320 - 24, 0.22 * 480, pin="lb")
    return scene


@area.extra("assembled")
def assembled(load):
    """The room with all its mess, the tools at home and the bin slid in, on the design, a short and a tall window."""
    return level_scene(load).sheet()
