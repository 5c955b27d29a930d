"""The girl of the dressing, cleaning and dress-up levels, in the layers those levels stack on one another.

Every piece is a window onto a layer drawn whole on the 320 x 480 design (see kit.girl.PIECES), so the pieces
meet without a seam. The garments of the dress-up level are drawn elsewhere, in the same windows.
"""

from kit import girl
from workshop import Area

area = Area()

LAYERS = {
    "body_body.png": girl.body_layer,
    "body_yy.png": girl.shadow_layer,
    "body_zs_1.png": lambda: girl.hand_layer(-1, "open"),
    "body_zs_2.png": lambda: girl.hand_layer(-1, "fist"),
    "body_ys_1.png": lambda: girl.hand_layer(1, "open"),
    "body_ys_2.png": lambda: girl.hand_layer(1, "fist"),
    "gys_xzt_sz_sz_0.png": girl.top_layer,
    "gys_xzt_qk_qk_0.png": girl.skirt_layer,
    "gys_xzt_xz_xz_0.png": girl.shoes_layer,
    "gys_xzt_cq_cq_0.png": lambda: "",  # no dress at the start: the top and skirt show
    "gys_xzt_bb_bb_0.png": lambda: "",  # no bag at the start
    "hyf_tool_wq.png": girl.apron_layer,
    "hyf_tool_cm.png": girl.chef_hat_layer,
    "hyf_tool_mc.png": girl.spatula_layer,
    "hyf_tool_cd.png": girl.knife_layer,
}

for name, layer in LAYERS.items():
    x, y, w, h = girl.PIECES[name]
    area.picture(name, w, h, lambda c, layer=layer, x=x, y=y: c.view(x, y).add(layer()))


# How three levels stack the pieces, bottom first.
STACKS = {
    "dressing, start": ["body_yy.png", "body_body.png", "gys_xzt_qk_qk_0.png", "gys_xzt_sz_sz_0.png",
                        "body_zs_1.png", "body_ys_1.png"],
    "dressing, done": girl.LEVEL_ONE,
    "cleaning": ["body_body.png", "body_zs_1.png", "gys_xzt_sz_sz_0.png", "hyf_tool_wq.png", "hyf_tool_cm.png",
                 "body_ys_1.png", "gys_xzt_xz_xz_0.png"],
    "dress-up": ["body_yy.png", "body_body.png", "gys_xzt_qk_qk_0.png", "gys_xzt_cq_cq_0.png",
                 "gys_xzt_sz_sz_0.png", "gys_xzt_xz_xz_0.png", "body_zs_2.png", "body_ys_1.png",
                 "gys_xzt_bb_bb_0.png"],
}


@area.extra("assembled")
def assembled(load):
    """The girl put together from her packaged pieces at their places, as each level stacks them."""
    from PIL import Image, ImageDraw

    from workshop.contact import _font

    top, bottom = 40, 440  # the rows of the design that she occupies
    panel_w, panel_h = 640, (bottom - top) * 2
    sheet = Image.new("RGBA", (panel_w * len(STACKS), panel_h + 40), (255, 246, 227, 255))
    draw = ImageDraw.Draw(sheet)
    for i, (title, stack) in enumerate(STACKS.items()):
        scene = Image.new("RGBA", (640, 960), (255, 236, 207, 255))
        for name in stack:
            x, y, _, _ = girl.PIECES[name]
            scene.alpha_composite(load(name), (round(x * 2), round(y * 2)))
        sheet.alpha_composite(scene.crop((0, top * 2, 640, bottom * 2)), (i * panel_w, 40))
        draw.text((i * panel_w + 20, 8), title, fill=(107, 63, 42, 255), font=_font(24))
    return sheet
