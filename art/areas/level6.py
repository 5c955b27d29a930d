"""Level 6, cleaning the clothes: the laundry room, the flies, the dirt on the girl (stains, a paper scrap, scrapes
and torn holes) and the holes sewn shut, the five tools with their mist and working pictures, the hints and the task
book's pictures. The girl herself, her shoes and the tray are drawn by areas girl and level2."""

import math

import kit
from kit import compose, hints as H, palette as P, scenery as S, utensils as U
from workshop import Area

area = Area()


@area.picture("ui_bg_6.jpg", 320, 480)
def laundry(c):
    c.add(S.striped_wall(320, 480, P.BLUE, stripe=24))
    c.add(S.tiled_floor(380, 320, 100, P.PURPLE, square=20))
    # a clothes line with socks and shirts across the top
    c.add(S.outline("M0 70Q160 96 320 70", width=2))
    for x, colour, kind in ((30, P.PINK, "shirt"), (74, P.YELLOW, "sock"), (236, P.GREEN, "shirt"), (288, P.ORANGE, "sock")):
        y = 70 + 26 * (1 - ((x - 160) / 160) ** 2) - 4
        if kind == "shirt":
            d = kit.smooth_d([(x - 16, y), (x + 16, y), (x + 22, y + 12), (x + 13, y + 14), (x + 13, y + 38), (x - 13, y + 38),
                              (x - 13, y + 14), (x - 22, y + 12)], tension=0.2)  # fmt: skip
        else:
            d = kit.smooth_d([(x - 6, y), (x + 6, y), (x + 6, y + 22), (x + 14, y + 30), (x + 8, y + 38), (x - 6, y + 30)], tension=0.4)
        c.add(S.soft(d, colour, amount=0.45), S.soft(kit.rect_d(x - 3, y - 5, 6, 9, 1.5), P.TAN, amount=0.3, depth=0))
    # a washing machine on the left, a basket of laundry on the right, a shelf of bottles
    c.add(S.soft(kit.rect_d(4, 236, 84, 146, 8), P.WHITE, amount=0.15))
    c.add(S.soft(kit.rect_d(10, 244, 72, 20, 4), P.BLUE, amount=0.55, depth=0))
    c.add(S.fill(kit.circle_d(20, 254, 4), S.pale(P.RED, 0.3)), S.fill(kit.circle_d(34, 254, 4), S.pale(P.GREEN, 0.3)))
    c.add(S.soft(kit.circle_d(46, 318, 30), P.STEEL, amount=0.2), S.soft(kit.circle_d(46, 318, 22), P.BLUE, amount=0.5, depth=0))
    c.add(S.outline("M32 312q14 -12 28 0", colour=P.WHITE, width=3))
    c.add(S.soft(kit.smooth_d([(236, 322), (312, 322), (304, 384), (244, 384)], tension=0.1), P.TAN, amount=0.35))
    for x in range(244, 310, 10):
        c.add(S.outline(f"M{x} 330L{x + 2} 378", width=1.2))
    c.add(S.soft(kit.ellipse_d(262, 318, 20, 10), P.PINK, amount=0.45), S.soft(kit.ellipse_d(288, 316, 18, 11), P.YELLOW, amount=0.45))
    c.add(S.shelf(220, 176, 96, [("jar", P.GREEN), ("pot", P.PURPLE), ("jar", P.YELLOW)]))
    c.add(S.shelf(6, 176, 84, [("book", P.RED), ("plant", P.BLUE)]))
    c.add(S.rug(160, 418, 90, 20, P.GREEN))


# --- flies -------------------------------------------------------------------------------------------------------------

for frame in range(3):
    area.picture(f"ql_tool_fc_{frame + 1}.png", 24, 24, lambda c, frame=frame: c.add(U.fly(frame)))


# --- dirt on the girl ---------------------------------------------------------------------------------------------

MUD = P.mix(P.TAN, P.OUTLINE, 0.4)


def mud(shape: int, w=26, h=24):
    """A splash of mud: a flat blot with a few spatters round it."""
    pts = []
    for i in range(12):
        a = i * math.pi * 2 / 12
        r = (1.0 if i % 2 == 0 else 0.8) * (1 + 0.12 * math.sin(a * 2 + shape * 1.3))
        pts.append((w / 2 + 10 * r * math.cos(a + shape), h / 2 + 8.5 * r * math.sin(a + shape)))
    d = kit.smooth_d(pts, tension=0.9)
    spots = "".join(kit.path(kit.circle_d(x, y, r), fill=MUD, stroke=P.OUTLINE, width=1.2) for x, y, r in
                    (((3, 4, 1.8), (23, 20, 1.6), (22, 3, 1.2)), ((4, 20, 1.8), (23, 5, 1.5)), ((3, 12, 1.5), (22, 21, 1.8), (14, 2, 1.2)),
                     ((5, 3, 1.4), (24, 12, 1.8), (6, 21, 1.3)))[shape])  # fmt: skip
    gloss = kit.path(kit.ellipse_d(w / 2 - 3, h / 2 - 2, 3, 1.6), fill=P.mix(MUD, P.WHITE, 0.35), stroke=None)
    return kit.solid(d, MUD, depth=1.5, line=1.8, inner=[gloss]) + spots


for i in range(4):
    area.picture(f"ql_tool_wz_{i + 1}.png", 26, 24, lambda c, i=i: c.add(mud(i)))


@area.picture("ql_tool_cz.png", 30, 24)
def paper_scrap(c):
    """A torn scrap of paper, stuck up at the collar: its top half shows above the top."""
    d = "M4 3L26 1L28 9L24 12L27 17L22 22L6 22L3 15L6 11z"
    lines = [kit.path(f"M7 {y}h16", stroke=P.mix(P.BLUE, P.WHITE, 0.4), width=1.2) for y in (6, 10, 14, 18)]
    c.add(kit.solid(d, P.WHITE, depth=2, dark=P.STEEL, inner=lines, line=1.8))


@area.picture("ql_tool_sk.png", 14, 14)
def scrape(c):
    c.add(kit.path(kit.ellipse_d(7, 7, 6, 5), fill=P.mix(P.PINK, P.WHITE, 0.35), stroke=None))
    c.add(kit.path("M3 5l7 -2M3 8.5l8 -2.5M4 12l6 -2", stroke=P.RED, width=1.5))


APRON_DARK = P.shade(P.PINK, 0.55)
HOLES = {1: (19, 34), 2: (27, 46), 3: (34, 42)}
# The needle's stitch points over each hole, in the hole's own points with y up (the scene takes them as given).
STITCHES = {
    1: [(14, 24), (10, 40), (18, 20), (12, 48), (26, 14), (18, 54), (28, 22), (26, 52)],
    2: [(12, 48), (18, 60), (12, 40), (20, 64), (18, 32), (28, 60), (26, 28), (36, 52), (38, 30), (42, 40)],
    3: [(20, 30), (18, 38), (20, 24), (22, 42), (34, 26), (28, 50), (38, 34), (34, 56), (50, 48), (48, 60)],
}


def tear_d(w, h, ragged=1.0):
    pts = []
    for i in range(14):
        a = i * math.pi * 2 / 14
        r = 1 - ragged * (0.28 if i % 2 else 0.0)
        pts.append((w / 2 + (w / 2 - 2.5) * r * math.cos(a), h / 2 + (h / 2 - 2.5) * r * math.sin(a)))
    return kit.polygon_d(pts)


def hole(n):
    w, h = HOLES[n]
    d = tear_d(w, h)
    under = kit.path(d, fill=P.mix(P.OUTLINE, P.PURPLE, 0.3), width=1.8)
    threads = "".join(kit.path(f"M{w / 2 + (w / 2 - 3) * math.cos(a):.1f} {h / 2 + (h / 2 - 3) * math.sin(a):.1f}l{3 * math.cos(a):.1f} "
                               f"{3 * math.sin(a):.1f}", stroke=P.WHITE, width=1.2) for a in (0.4, 1.9, 3.3, 4.6, 5.6))  # fmt: skip
    shade = kit.path(kit.ellipse_d(w / 2 + 2, h / 2 + 3, w / 2 - 6, h / 2 - 8), fill=P.mix(P.OUTLINE, P.PURPLE, 0.15), stroke=None)
    return under + kit.clipped(d, shade) + threads


def sewn(n):
    """The hole closed under a pink patch, zigzag red stitches through the needle's points."""
    w, h = HOLES[n]
    patch = kit.solid(tear_d(w, h, 0.35), P.PINK, depth=1.5, line=1.6)
    pts = [(x / 2, h - y / 2) for x, y in STITCHES[n]]
    zig = kit.line_d(pts)
    return patch + kit.path(zig, stroke=P.OUTLINE, width=3.2) + kit.path(zig, stroke=P.RED, width=1.6)


for n in (1, 2, 3):
    w, h = HOLES[n]
    area.picture(f"ql_tool_pd_{n}.png", w, h, lambda c, n=n: c.add(hole(n)))
    area.picture(f"ql_tool_fb_{n}.png", w, h, lambda c, n=n: c.add(sewn(n)))


# --- tools ---------------------------------------------------------------------------------------------------------------

area.picture("ql_xzl_scj.png", 51, 86, lambda c: c.add(U.insecticide_can()))
for frame, number in ((0, 2), (1, 3)):
    area.picture(f"ql_tool_scj_{number}.png", 76, 100, lambda c, frame=frame: c.add(U.mist(frame)))
area.picture("ql_xzl_mj.png", 60, 80, lambda c: c.add(U.cloth(True, P.GREEN)))
area.picture("ql_tool_mj.png", 60, 80, lambda c: c.add(U.cloth_held(P.GREEN)))
area.picture("ql_xzl_zj.png", 56, 68, lambda c: c.add(U.tweezers(True)))
area.picture("ql_tool_zj.png", 70, 92, lambda c: c.add(U.tweezers(False)))
area.picture("ql_xzl_ckt.png", 50, 80, lambda c: c.add(U.plaster()))
area.picture("ql_xzl_fyfz.png", 78, 82, lambda c: c.add(U.needle()))


# --- hints and the task book -------------------------------------------------------------------------------------------

def hint_fly():
    return (kit.place(U.mist(1), 4, 6, 0.75) + U.scaled(lambda: U.fly(2), 8, 26, 1.2)
            + kit.place(U.insecticide_can(), 34, 16, 0.55))  # fmt: skip


def hint_wipe():
    cloth = P.PINK
    return (S.fill(kit.rect_d(0, 0, 70, 70), cloth) + kit.place(mud(0), 10, 30) + kit.path("M10 30q12 -8 24 0", stroke=P.WHITE,
            width=2, stroke_dasharray="3 3") + kit.place(U.cloth_held(P.GREEN), 30, 8, 0.55))  # fmt: skip


def hint_pick():
    collar = S.fill(kit.rect_d(0, 0, 70, 70), P.YELLOW) + kit.path("M6 20q29 20 58 0", fill=P.SKIN, width=1.6)
    return collar + kit.place(paper_scrap_d(), 20, 24) + kit.place(U.tweezers(False), 28, 20, 0.5, rotate=20)


def paper_scrap_d():
    from workshop import Canvas

    c = Canvas(30, 24)
    paper_scrap(c)
    return "".join(c.parts)


def hint_plaster():
    arm = S.fill(kit.rect_d(0, 0, 70, 70), P.mix(P.BLUE, P.WHITE, 0.7)) + kit.path("M-4 40Q35 30 74 44L74 62Q35 50 -4 58z", fill=P.SKIN,
                                                                               width=1.6)  # fmt: skip
    return arm + kit.place(kit.group(U.plaster()), 44, 20, 0.42, rotate=70) + kit.place(U.plaster(), 14, 28, 0.36, rotate=80)


def hint_sew():
    apron = S.fill(kit.rect_d(0, 0, 70, 70), P.PINK)
    return apron + kit.place(sewn(2), 14, 18, 0.9) + kit.place(U.needle(), 30, 14, 0.5)


HINTS = [hint_fly, hint_wipe, hint_pick, hint_plaster, hint_sew]
COLOURS = [P.GREEN, P.BLUE, P.ORANGE, P.PINK, P.PURPLE]
for i, (hint, colour) in enumerate(zip(HINTS, COLOURS), start=1):
    area.picture(f"tsb_ql_{i}.png", 70, 70, lambda c, hint=hint, colour=colour: c.add(H.hint_bubble(70, 70, hint(), colour)))

ICONS = [
    lambda: U.show(U.insecticide_can, 51, 86, 35, 30, 0.62),
    lambda: U.show(lambda: U.cloth(True, P.GREEN), 60, 80, 35, 30, 0.8),
    lambda: U.show(lambda: U.tweezers(True), 56, 68, 35, 30, 0.8, rotate=30),
    lambda: U.show(U.plaster, 50, 80, 35, 30, 0.66, rotate=60),
    lambda: U.show(U.needle, 78, 82, 35, 30, 0.66),
]
for i, icon in enumerate(ICONS, start=15):
    area.picture(f"ts_tsb_gj_{i}.png", 70, 60, lambda c, icon=icon: c.add(icon()))


# --- the scene, put together -------------------------------------------------------------------------------------------

BODY = [("body_body.png", 98, 408), ("body_zs_1.png", 108, 231), ("gys_xzt_sz_sz_0.png", 106, 334),
        ("hyf_tool_wq.png", 112, 327), ("hyf_tool_cm.png", 126, 432), ("body_ys_1.png", 178, 272),
        ("gys_xzt_xz_xz_0.png", 108, 92)]  # fmt: skip
DIRT = [("ql_tool_pd_1.png", 162, 193), ("ql_tool_pd_2.png", 122, 208), ("ql_tool_pd_3.png", 160, 237),
        ("ql_tool_wz_1.png", 134, 297), ("ql_tool_wz_2.png", 161, 274), ("ql_tool_wz_3.png", 132, 221),
        ("ql_tool_wz_4.png", 139, 184), ("ql_tool_cz.png", 139, 347)]  # fmt: skip
TOOLS = [("ql_xzl_scj.png", (0.7059, 0.837), 0.1, 0.12, 0.8), ("ql_xzl_mj.png", (0.53, 0.911), 0.25, 0.14, 0.8),
         ("ql_xzl_zj.png", (0.5, 0.7942), 0.49, 0.13, 1.0), ("ql_xzl_ckt.png", (0.5, 1), 0.7, 0.14, 0.8),
         ("ql_xzl_fyfz.png", (0.1154, 0.7317), 0.78, 0.12, 0.8)]  # fmt: skip


def level_scene(load, mended=False):
    scene = compose.Scene(load, "ui_bg_6.jpg")
    scene.put("ql_xzl_zz.png", 0, 0, anchor=(0, 0), pin="lb")
    order = sorted(range(len(BODY)), key=lambda i: (1, 2, 3, 3, 3, 4, 4)[i])
    for i in order:
        name, x, y = BODY[i]
        scene.put(name, x, y, anchor=(0, 1), pin="lb")
    if mended:
        for n, (name, x, y) in enumerate(DIRT[:3], start=1):
            scene.put(f"ql_tool_fb_{n}.png", x, y, anchor=(0, 1), pin="lb")
        scene.put("ql_xzl_ckt.png", 116, 231, scale=0.2, pin="lb")
        scene.put("ql_xzl_ckt.png", 195, 262, scale=0.2, rotate=30, pin="lb")
    else:
        for name, x, y in DIRT:
            scene.put(name, x, y, anchor=(0, 1), pin="lb")
        scene.put("ql_tool_sk.png", 116, 231, pin="lb")
        scene.put("ql_tool_sk.png", 195, 262, rotate=30, pin="lb")
        for fx, fy, frame in ((0.4, 0.81, 1), (0.55, 0.79, 2), (0.75, 0.83, 1)):
            scene.put(f"ql_tool_fc_{frame}.png", 320 * fx, 480 * fy, pin="lb")
        scene.put("ui_jt_2.png", 139 + 15, 347 - 12, anchor=(0, 0), scale=0.5, rotate=180, pin="lb")
        scene.put("ui_jt_2.png", 134 + 13, 297 - 12, anchor=(0, 0), scale=0.5, pin="lb")
    for name, anchor, fx, fy, scale in TOOLS:
        scene.put(name, 320 * fx, 480 * fy, anchor=anchor, scale=scale, pin="lb")
    scene.put("ui_ad.png", 0, 480, anchor=(0, 1), pin="lt")
    scene.put("ts_tsb_1.png", 280 * 0.125, 480 - 50 - 34 - 20, scale=0.2, pin="lt")
    scene.put("tsb_ql_1.png", 320 - 35, 480 - 50 - 35, pin="lt")
    scene.put("ui_gift.png", 24, 240, pin="lt")
    return scene


@area.extra("assembled")
def assembled(load):
    """The girl with all her dirt, the flies and the tools at home, then mended, on the design, a short and a tall
    window."""
    return compose.sheets(level_scene(load), level_scene(load, mended=True))
