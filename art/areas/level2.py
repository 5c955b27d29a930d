"""Level 2, making the dough: the table and its five tools, the mixing bowl in two layers with what goes into it,
the pourers and their streams, the shaker and its salt, the mixer and its turning beaters, the dough's swirl, the
task book's pictures and the offer panel that nothing opens."""

import kit
from kit import compose, palette as P, utensils as U
from workshop import Area

area = Area()


@area.picture("ql_xzl_zz.png", 400, 80)
def table(c):
    """A table along the bottom under a checked cloth; the tools stand on its top band. 400 wide, so that it still
    reaches both edges of a short window, where the mixing level's layers stand at the right."""
    c.add(kit.solid(kit.rect_d(-6, 10, 412, 80, 8), P.TAN, depth=4))
    cloth = kit.rect_d(-6, 4, 412, 50, 6)
    checks = kit.checker_strip(-6, 4, 412, 50, P.light(P.BLUE, 0.25), P.WHITE, 16)
    c.add(kit.solid(cloth, P.BLUE, depth=0, inner=[checks]))
    scallops = "".join(kit.path(f"M{x} 52a8 8 0 0 0 16 0z", fill=P.WHITE, stroke=P.OUTLINE, width=1.6) for x in range(-6, 410, 16))
    c.add(scallops, kit.path("M-6 52H406", stroke=P.OUTLINE, width=2))


# --- the tools on the table ---------------------------------------------------------------------------------------

TABLE_TOOLS = [
    ("ql_xzl_mf.png", 64, 84, lambda: U.show(U.flour_bag, 60, 80, 32, 42)),
    ("ql_xzl_qs.png", 44, 96, lambda: U.show(lambda: U.water_bottle(closed=True), 50, 120, 22, 48, 0.78)),
    ("ql_xzl_yp.png", 44, 76, lambda: U.show(U.salt_shaker, 50, 90, 22, 38, 0.84)),
    ("ql_xzl_hy.png", 64, 56, lambda: U.show(U.cheese_block, 60, 50, 32, 28, 1.05)),
    ("ql_xzl_jbq.png", 64, 96, lambda: U.show(lambda: U.mixer_body() + U.beaters(0), 130, 190, 32, 48, 0.47, rotate=-12)),
]
for name, w, h, draw in TABLE_TOOLS:
    area.picture(name, w, h, lambda c, draw=draw: c.add(draw()))

for i, (name, w, h, draw) in enumerate(TABLE_TOOLS, start=5):
    area.picture(f"ts_tsb_gj_{i}.png", 70, 60, lambda c, w=w, h=h, draw=draw: c.add(
        U.scaled(lambda: draw(), 35 - w / 2 * min(1, 56 / h), 30 - h / 2 * min(1, 56 / h), min(1, 56 / h))))


# --- the bowl and what goes into it -------------------------------------------------------------------------------

area.picture("zb_tool_mp_1.png", 284, 170, lambda c: c.add(U.bowl_back()))
area.picture("zb_tool_mp_2.png", 284, 170, lambda c: c.add(U.bowl_front()))
area.picture("zb_tool_mf.png", 236, 90, lambda c: c.add(U.flour_heap()))
area.picture("zb_tool_qs.png", 236, 90, lambda c: c.add(U.water_pool()))
area.picture("zb_tool_yp.png", 236, 90, lambda c: c.add(U.salt_on_heap()))
area.picture("zb_tool_hy.png", 236, 90, lambda c: c.add(U.cheese_bits()))
for frame in range(5):
    area.picture(f"zb_tool_mh_{frame + 1}.png", 236, 90, lambda c, frame=frame: c.add(U.dough_swirl(frame)))


# --- the working sprites -------------------------------------------------------------------------------------------

area.picture("zb_tool_mfd_1.png", 80, 110, lambda c: c.add(U.flour_bag(opened=True)))
for frame, number in ((0, 2), (1, 3)):
    area.picture(f"zb_tool_mfd_{number}.png", 60, 130, lambda c, frame=frame: c.add(U.flour_stream(frame)))
area.picture("zb_tool_qsd_1.png", 50, 120, lambda c: c.add(U.water_bottle(tilted=False)))
area.picture("zb_tool_qsd_2.png", 50, 120, lambda c: c.add(U.water_bottle(tilted=True)))
for frame in range(3):
    area.picture(f"zb_tool_qsd_{frame + 3}.png", 30, 130, lambda c, frame=frame: c.add(U.water_stream(frame)))
area.picture("zb_tool_ypd_1.png", 50, 90, lambda c: c.add(U.salt_shaker(working=True)))
for frame, number in ((0, 2), (1, 3)):
    area.picture(f"zb_tool_ypd_{number}.png", 50, 190, lambda c, frame=frame: c.add(U.salt_grains(frame)))
area.picture("zb_tool_jbq_1.png", 130, 190, lambda c: c.add(U.mixer_body()))
for frame, number in ((0, 2), (1, 3)):
    area.picture(f"zb_tool_jbq_{number}.png", 130, 190, lambda c, frame=frame: c.add(U.beaters(frame)))


# --- the offer panel (nothing opens it) ----------------------------------------------------------------------------


@area.picture("mb1.png", 240, 260)
def offer(c):
    c.add(kit.panel(0, 0, 240, 260, P.ORANGE))
    c.add(kit.star(48, 46, 30), kit.star(192, 46, 30), kit.pizza_slice(120, 48, 50))


def symbol_games(cx, cy, s, colour=P.WHITE):
    """A little game pad."""
    r = s / 2
    pad = kit.path(kit.rect_d(cx - r * 0.85, cy - r * 0.45, r * 1.7, r * 0.9, r * 0.4), fill=colour)
    cross = kit.path(f"M{cx - r * 0.55} {cy}h{r * 0.4}M{cx - r * 0.35} {cy - r * 0.2}v{r * 0.4}", stroke=P.OUTLINE, width=r * 0.14)
    buttons = kit.path(kit.circle_d(cx + r * 0.35, cy - r * 0.08, r * 0.1), fill=P.RED, width=1) + kit.path(
        kit.circle_d(cx + r * 0.55, cy + r * 0.12, r * 0.1), fill=P.BLUE, width=1)
    return pad + cross + buttons


def games_button(c, pressed):
    lip = 52 * 0.1
    face_top = 2 + 1 + (lip if pressed else 0)
    c.add(kit.pill_button(2, 2, 156, 52, P.PURPLE, pressed), symbol_games(80, face_top + (52 - lip - 2) / 2, 40))


for state, pressed in ((1, False), (2, True)):
    area.picture(f"play_mini_{state}.png", 160, 56, lambda c, pressed=pressed: games_button(c, pressed))
    area.picture(f"NEXT{state}.png", 160, 56, lambda c, pressed=pressed: c.add(
        kit.pill_button(2, 2, 156, 52, P.GREEN, pressed, symbol="next")))
    area.picture(f"guanbi{state}.png", 44, 44, lambda c, pressed=pressed: c.add(
        kit.round_button(22, 21, 19, P.RED, "cross", pressed)))


# --- the scene, put together ---------------------------------------------------------------------------------------

HOMES = [0.12, 0.32, 0.5, 0.66, 0.88]


def base(load, tools=True):
    try:
        load("ui_bg_kj.jpg")
        scene = compose.Scene(load, "ui_bg_kj.jpg")
    except OSError:
        scene = compose.Scene(load, None)
    scene.put("zb_tool_mp_1.png", 18, 284, anchor=(0, 1))
    scene.put("ql_xzl_zz.png", 160, 0, anchor=(0.5, 0))
    if tools:
        for fx, (name, *_rest) in zip(HOMES, TABLE_TOOLS):
            scene.put(name, 320 * fx, 48, scale=0.8)
    scene.put("ui_ad.png", 0, 480, anchor=(0, 1), pin="rt")
    scene.put("ts_tsb_1.png", 32, 360, scale=0.2, pin="rt")
    scene.put("ui_gift.png", 24, 288)
    return scene


def contents(scene, names):
    for name in names:
        scene.put(name, 42, 244, anchor=(0, 1))


def pouring(load):
    scene = base(load)
    contents(scene, ["zb_tool_mf.png"])
    scene.put("zb_tool_mfd_2.png", 187.8, 292.8, anchor=(0.8, 0.93), scale=0.64)
    scene.put("zb_tool_mfd_1.png", 208, 300, scale=0.8, rotate=-90)
    scene.put("zb_tool_mp_2.png", 18, 284, anchor=(0, 1))
    return scene


def watering(load):
    scene = base(load)
    contents(scene, ["zb_tool_mf.png", "zb_tool_qs.png"])
    scene.put("zb_tool_qsd_4.png", 164.8, 294.8, anchor=(0.5, 0.93), scale=0.64)
    scene.put("zb_tool_qsd_2.png", 208, 300, scale=0.8, rotate=-90)
    scene.put("zb_tool_mp_2.png", 18, 284, anchor=(0, 1))
    return scene


def salting(load):
    scene = base(load)
    contents(scene, ["zb_tool_mf.png", "zb_tool_yp.png"])
    scene.put("zb_tool_ypd_2.png", 160, 271, rotate=180)
    scene.put("zb_tool_ypd_1.png", 160, 271, rotate=180)
    scene.put("zb_tool_mp_2.png", 18, 284, anchor=(0, 1))
    scene.put("ui_jt.png", 0.585 * 320, 0.83 * 480 - 50)
    return scene


def mixing(load):
    scene = base(load)
    contents(scene, ["zb_tool_mf.png", "zb_tool_yp.png", "zb_tool_mh_2.png"])
    scene.put("zb_tool_jbq_3.png", 176, 292.8)
    scene.put("zb_tool_jbq_1.png", 176, 292.8)
    scene.put("zb_tool_mp_2.png", 18, 284, anchor=(0, 1))
    return scene


@area.extra("assembled")
def assembled(load):
    """The flour pouring, the water pouring, the salt shaking and the mixing, each as the scene stacks them."""
    return compose.sheets(*(f(load).sheet(((320, 480), (320, 427))) for f in (pouring, watering, salting, mixing)))
