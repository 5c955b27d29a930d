"""Composite previews for contact sheets: built pictures placed as a scene places them, on the 320 x 480 design
with y running up, anchors and nested parents as the engine has them."""

from __future__ import annotations

from dataclasses import dataclass

SCALE = 2  # pixels a point


@dataclass
class Frame:
    """Where a placed picture lies: its bottom-left corner on the screen and its scale; children count from it."""

    x: float
    y: float
    sx: float
    sy: float
    w: float
    h: float


class Screen:
    def __init__(self, load, width=320, height=480, ground=(255, 246, 227, 255)):
        from PIL import Image

        self.load = load
        self.w, self.h = width, height
        self.image = Image.new("RGBA", (width * SCALE, height * SCALE), ground)
        self.root = Frame(0, 0, 1, 1, width, height)

    def size(self, name):
        image = self.load(name)
        return image.width / SCALE, image.height / SCALE

    def put(self, name, x, y, anchor=(0.5, 0.5), scale=1.0, sx=None, sy=None, parent=None, opacity=1.0,
            rotate=0.0) -> Frame:
        """Places the picture's anchor at (x, y) of the parent (the screen when None); returns its frame."""
        from PIL import Image

        parent = parent or self.root
        image = self.load(name)
        w, h = image.width / SCALE, image.height / SCALE
        kx = (sx if sx is not None else scale) * parent.sx
        ky = (sy if sy is not None else scale) * parent.sy
        ax, ay = parent.x + x * parent.sx, parent.y + y * parent.sy
        left, bottom = ax - anchor[0] * w * kx, ay - anchor[1] * h * ky
        size = (max(1, round(w * kx * SCALE)), max(1, round(h * ky * SCALE)))
        shown = image if size == image.size else image.resize(size, Image.LANCZOS)
        if rotate:
            shown = shown.rotate(-rotate, resample=Image.BICUBIC, expand=False)
        if opacity < 1:
            alpha = shown.getchannel("A").point(lambda a: round(a * opacity))
            shown = shown.copy()
            shown.putalpha(alpha)
        self.image.alpha_composite(shown, (round(left * SCALE), round((self.h - bottom) * SCALE) - shown.height))
        return Frame(left, bottom, kx, ky, w, h)

    def dim(self, opacity=150):
        from PIL import Image

        self.image.alpha_composite(Image.new("RGBA", self.image.size, (0, 0, 0, opacity)))

    def label(self, name, x, y, text, step, align=0, spacing=0.0, parent=None):
        """An image label: one picture a character (`step(ch)` names it), placed as the engine's label places them."""
        names = [step(ch) for ch in text]
        widths = [self.size(n)[0] for n in names]
        total = sum(w + spacing for w in widths)
        offset = {0: 0, 1: -total * 0.5}.get(align, -total)
        for i, (n, w) in enumerate(zip(names, widths)):
            self.put(n, x + i * (spacing + w) + offset, y, anchor=(0, 0), parent=parent)


def board(panels, shrink=1.0, title_size=24):
    """Screens side by side with a caption above each: [(caption, Screen)], shrunk by `shrink`."""
    from PIL import Image, ImageDraw

    from workshop.contact import _font

    images = [s.image if shrink == 1 else s.image.resize((round(s.image.width * shrink), round(s.image.height * shrink)),
                                                         Image.LANCZOS) for _, s in panels]  # fmt: skip
    gap = 20
    width = sum(i.width for i in images) + gap * (len(panels) + 1)
    height = max(i.height for i in images) + 50
    sheet = Image.new("RGBA", (width, height), (255, 250, 240, 255))
    draw = ImageDraw.Draw(sheet)
    x = gap
    for (caption, _), image in zip(panels, images):
        draw.text((x, 10), caption, fill=(107, 63, 42, 255), font=_font(title_size))
        sheet.alpha_composite(image, (x, 44))
        x += image.width + gap
    return sheet


UI = "MiniGames/UICommon/"


def top_bar(s, seconds="45", score="120"):
    """The in-game bar as the games put it on: awning, bar, pause button, time and score."""
    if _exists(s, "ui_ad.png"):
        s.put("ui_ad.png", 160, 480 - 25)
    bar = s.put(UI + "bigmb1.png", 160, 480 - 50 - 25)
    s.put(UI + "pause1.png", 320 - 28, 56 * 0.62, scale=0.7, parent=bar)
    plate = s.put(UI + "time.png", 56, 391.2)
    s.put(UI + "clock.png", 112 * 0.2, 18, parent=plate)
    s.label("m", 34 * 1.2, 374.4, "00:", lambda ch: UI + ("maohao.png" if ch == ":" else f"time_{ch}.png"), spacing=-4)
    s.label("s", 34 * 2.3, 374.4, seconds, lambda ch: f"{UI}time_{ch}.png", spacing=-4)
    s.put(UI + "sc.png", 201.6, 391.2)
    s.label("score", 185.6, 374.4, score, lambda ch: f"{UI}score_{ch}.png", spacing=-4)


def _exists(s, name):
    try:
        s.load(name)
        return True
    except Exception:
        return False


def game_over_on(s):
    s.dim(150)
    panel = s.put(UI + "newpannel.png", 160, 240)
    s.put(UI + "gameOver.png", 130, 220 * 0.8, parent=panel)
    s.put(UI + "newzi.png", 130, 220 * 0.6, parent=panel)
    s.put(UI + "ok1.png", 130, 220 * 0.3, parent=panel)


def result_on(s, score="1250", high="1800"):
    s.dim(150)
    bar = s.put(UI + "resultBar.png", 160, 240)
    s.put(UI + "gameOver.png", 130, 360 * 0.87, parent=bar)
    s.put(UI + "score.png", 130, 360 * 0.77, parent=bar)
    s.label("r", 130, 360 * 0.6, score, lambda ch: f"{UI}redNumber_{ch}.png", align=1, parent=bar)
    s.put(UI + "hs.png", 130, 360 * 0.51, parent=bar)
    s.label("g", 130, 360 * 0.35, high, lambda ch: f"{UI}greenNumber_{ch}.png", align=1, parent=bar)
    s.put(UI + "done1.png", 130, 360 * 0.23, parent=bar)
