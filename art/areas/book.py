"""The task book of the levels: its page (also its corner button), tool slots, ticks, close button, the star burst
of a finished step, and the balloons that rise when a level is done."""

import kit
from kit import palette as P
from workshop import Area

area = Area()


@area.picture("ts_tsb_1.png", 280, 340)
def page(c):
    c.add(kit.notebook(0, 0, c.w, c.h, P.ORANGE))


@area.picture("ts_tsb_2.png", 30, 30)
def tick(c):
    c.add(kit.tick_mark(c.cx, c.cy, 28, P.GREEN))


@area.picture("ts_tsb_5.png", 100, 76)
def slot(c):
    c.add(kit.slot(2, 2, c.w - 4, c.h - 4))


for name, pressed in (("ts_tsb_3.png", False), ("ts_tsb_4.png", True)):
    area.picture(name, 44, 44, lambda c, pressed=pressed: c.add(kit.round_button(c.cx, c.cy, 19, P.RED, "cross", pressed)))


BALLOONS = [P.RED, P.YELLOW, P.BLUE, P.GREEN]
for i, colour in enumerate(BALLOONS):
    for frame, sway in enumerate((-1.0, 1.0)):
        area.picture(f"ui_qiqiu_{2 * i + frame + 1}.png", 70, 140,
                     lambda c, colour=colour, sway=sway: c.add(kit.balloon(35, 72, 70, colour, sway, rotate=-7 * sway)))


area.particle_system(
    "jilu_ok.plist", "jilu_ok.png", 32, lambda c: c.add(kit.sparkle_star(c.cx, c.cy, c.w * 0.47)),
    maxParticles=40, duration=0.12, emissionRate=300,
    lifespan=0.7, lifespanVariance=0.2,
    angle=90, angleVariance=180, speed=110, speedVariance=40,
    gravityX=0, gravityY=-180,
    startSize=20, startSizeVariance=8, endSize=6, endSizeVariance=2,
    startSpin=0, startSpinVariance=90, endSpin=180, endSpinVariance=90,
    startColor=[1, 1, 1, 1], startColorVariance=[0, 0, 0, 0], endColor=[1, 1, 1, 0], endColorVariance=[0, 0, 0, 0],
    additive=False,
)


@area.extra("open")
def open_book(load):
    """The page as the levels lay it out: four slots in two columns, two of them ticked, the close button."""
    from PIL import Image

    page = load("ts_tsb_1.png")
    slot, tick, close = load("ts_tsb_5.png"), load("ts_tsb_2.png"), load("ts_tsb_3.png")
    sheet = Image.new("RGBA", (page.width + 40, page.height + 40), (255, 236, 207, 255))
    sheet.alpha_composite(page, (20, 20))
    wb, hb, hr = 280, 340, 76
    for i in range(5):
        cx = 0.3 * wb + (i % 2) * 0.4 * wb
        cy = hb - (0.54 * hb + 0.5 * hr - (i // 2) * hr)  # the levels count y upward
        left, top = cx - 50, cy - 38
        sheet.alpha_composite(slot, (round(20 + 2 * left), round(20 + 2 * top)))
        if i in (0, 3):
            sheet.alpha_composite(tick, (round(20 + 2 * (left + 74)), round(20 + 2 * (top + 53.2 - 15))))
    sheet.alpha_composite(close, (round(20 + 2 * (wb - 44 + 5)), round(20 + 2 * 10)))
    return sheet
