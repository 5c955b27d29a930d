"""Shared interface pictures: the awning band, the thumbnail grid's header, hint arrows, the gift button and the
promotion letters."""

import kit
from kit import palette as P
from workshop import Area

area = Area()


@area.picture("ui_ad.png", 320, 50)
def awning(c):
    c.add(kit.awning(0, 0, c.w, c.h, [P.RED, P.CREAM]))


@area.picture("ui_slt.png", 320, 64)
def grid_header(c):
    c.add(kit.header_strip(0, 0, c.w, c.h, P.PINK))


@area.picture("ui_choose.png", 180, 40)
def choose(c):
    c.add(kit.fitted_text("Choose", 4, 2, c.w - 8, c.h - 4, P.YELLOW))


@area.picture("ui_cancel.png", 44, 44)
def cancel(c):
    c.add(kit.round_button(c.cx, c.cy, 19, P.RED, "cross"))


@area.picture("zzgc_gj_zsjt.png", 90, 70)
def tilt_left(c):
    c.add(kit.curved_arrow(50, 62, 38, -20, -165, P.YELLOW, 13))


for number, flip in ((1, False), (2, True)):
    area.picture(f"zzgc_gj_jt_{number}.png", 36, 80, lambda c, flip=flip: c.add(kit.shake_marks(c.w, c.h, flip)))


for pressed, name in ((False, "ui_gift.png"), (True, "ui_gift_1.png")):
    area.picture(name, 48, 48, lambda c, pressed=pressed: c.add(kit.gift_button(c.cx, c.cy, 44, pressed)))


for number, letter in enumerate("MOREGAMES", start=1):
    colour = kit.BRIGHT[(number - 1) % len(kit.BRIGHT)]
    area.picture(f"3904k/{number}.png", 12, 16,
                 lambda c, letter=letter, colour=colour: c.add(kit.fitted_text(letter, 0, 0, c.w, c.h, colour)))
