"""Contact-sheet previews of a scene: built pictures placed the way the scene places them, on the 320 x 480 design
(y up, anchors as fractions), seen through windows of other shapes. The background fills the window; each layer is
scaled to fit and pinned to its corner."""

from __future__ import annotations

from dataclasses import dataclass, field

PX = 2  # pixels a point


@dataclass
class Sprite:
    name: str
    x: float
    y: float
    anchor: tuple = (0.5, 0.5)
    scale: float = 1.0
    rotate: float = 0.0  # degrees clockwise
    flip: bool = False
    pin: str = "rb"  # the corner its layer is pinned to: lb, rb, lt, rt


@dataclass
class Scene:
    load: object
    background: str | None = None
    sprites: list = field(default_factory=list)

    def put(self, name, x, y, anchor=(0.5, 0.5), scale=1.0, rotate=0.0, flip=False, pin="rb"):
        self.sprites.append(Sprite(name, x, y, anchor, scale, rotate, flip, pin))
        return self

    def _layer(self, pin):
        from PIL import Image

        layer = Image.new("RGBA", (320 * PX, 480 * PX))
        for s in self.sprites:
            if s.pin != pin:
                continue
            image = self.load(s.name)
            if s.flip:
                image = image.transpose(Image.FLIP_LEFT_RIGHT)
            w, h = image.size
            if s.scale != 1:
                image = image.resize((max(1, round(w * s.scale)), max(1, round(h * s.scale))), Image.LANCZOS)
            ax = image.width * (1 - s.anchor[0] if s.flip else s.anchor[0])
            ay = image.height * (1 - s.anchor[1])
            if s.rotate:
                # turn about the anchor: pad so that the anchor is the middle, then rotate
                pad_w = 2 * max(ax, image.width - ax)
                pad_h = 2 * max(ay, image.height - ay)
                padded = Image.new("RGBA", (round(pad_w), round(pad_h)))
                padded.alpha_composite(image, (round(pad_w / 2 - ax), round(pad_h / 2 - ay)))
                image = padded.rotate(-s.rotate, resample=Image.BICUBIC, expand=True)
                ax, ay = image.width / 2, image.height / 2
            layer.alpha_composite(image, (round(s.x * PX - ax), round((480 - s.y) * PX - ay)))
        return layer

    def window(self, width=320, height=480):
        """The scene on a window of width x height points."""
        from PIL import Image

        out = Image.new("RGBA", (width * PX, height * PX), (90, 90, 90, 255))
        if self.background:
            fill = max(width / 320, height / 480)
            bg = self.load(self.background).convert("RGBA")
            bg = bg.resize((round(bg.width * fill), round(bg.height * fill)), Image.LANCZOS)
            out.alpha_composite(bg, ((out.width - bg.width) // 2, (out.height - bg.height) // 2))
        fit = min(width / 320, height / 480)
        for pin in ("lb", "rb", "lt", "rt"):
            layer = self._layer(pin)
            if fit != 1:
                layer = layer.resize((round(layer.width * fit), round(layer.height * fit)), Image.LANCZOS)
            x = 0 if pin[0] == "l" else out.width - layer.width
            y = out.height - layer.height if pin[1] == "b" else 0
            out.alpha_composite(layer, (x, y))
        return out

    def sheet(self, windows=((320, 480), (320, 427), (320, 569))):
        from PIL import Image

        frames = [self.window(w, h) for w, h in windows]
        sheet = Image.new("RGBA", (sum(f.width for f in frames) + 20 * (len(frames) - 1), max(f.height for f in frames)),
                          (255, 246, 227, 255))  # fmt: skip
        x = 0
        for frame in frames:
            sheet.alpha_composite(frame, (x, 0))
            x += frame.width + 20
        return sheet


def sheets(*scenes):
    """Several scene sheets one above the other."""
    from PIL import Image

    images = [s.sheet() if isinstance(s, Scene) else s for s in scenes]
    out = Image.new("RGBA", (max(i.width for i in images), sum(i.height for i in images) + 20 * (len(images) - 1)),
                    (255, 246, 227, 255))  # fmt: skip
    y = 0
    for image in images:
        out.alpha_composite(image, (0, y))
        y += image.height + 20
    return out
