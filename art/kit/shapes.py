"""SVG building blocks and the toy look: a flat fill, one shade, one highlight and a 2-point brown outline.

Path data helpers return `d` strings; drawing helpers return SVG fragments (strings). Units are points, y down.
"""

from __future__ import annotations

import functools
import math

from workshop import new_id

from .palette import OUTLINE, WHITE, shade

LINE = 2.0
_scales = [1.0]  # the scale of the item being drawn, so that outlines stay 2 points on the screen


def line_width(points: float = LINE) -> float:
    """A stroke width of `points` on the final picture, in the units of the item being drawn."""
    return points / _scales[-1]


def item(draw):
    """Makes a drawing in a 100-unit box centred on (0, 0) into `name(cx, cy, size, ..., rotate=0, flip=False)`,
    drawn size points across with its outline still 2 points wide."""

    @functools.wraps(draw)
    def at(cx: float, cy: float, size: float, *args, rotate: float = 0, flip: bool = False, **kwargs) -> str:
        scale = size / 100
        _scales.append(_scales[-1] * scale)
        try:
            body = draw(*args, **kwargs)
        finally:
            _scales.pop()
        return place(body, cx, cy, scale, rotate, flip)

    return at


def f(x: float) -> str:
    return f"{x:.2f}".rstrip("0").rstrip(".")


def attrs(**values) -> str:
    out = []
    for key, value in values.items():
        if value is None:
            continue
        out.append(f'{key.rstrip("_").replace("_", "-")}="{f(value) if isinstance(value, float) else value}"')
    return " ".join(out)


# --- path data ---------------------------------------------------------------------------------------------------


def circle_d(cx: float, cy: float, r: float) -> str:
    return ellipse_d(cx, cy, r, r)


def ellipse_d(cx: float, cy: float, rx: float, ry: float) -> str:
    return (
        f"M{f(cx - rx)} {f(cy)}a{f(rx)} {f(ry)} 0 1 0 {f(2 * rx)} 0a{f(rx)} {f(ry)} 0 1 0 {f(-2 * rx)} 0z"
    )


def rect_d(x: float, y: float, w: float, h: float, r: float = 0) -> str:
    r = min(r, w / 2, h / 2)
    if r <= 0:
        return f"M{f(x)} {f(y)}h{f(w)}v{f(h)}h{f(-w)}z"
    return (
        f"M{f(x + r)} {f(y)}h{f(w - 2 * r)}a{f(r)} {f(r)} 0 0 1 {f(r)} {f(r)}v{f(h - 2 * r)}"
        f"a{f(r)} {f(r)} 0 0 1 {f(-r)} {f(r)}h{f(-(w - 2 * r))}a{f(r)} {f(r)} 0 0 1 {f(-r)} {f(-r)}"
        f"v{f(-(h - 2 * r))}a{f(r)} {f(r)} 0 0 1 {f(r)} {f(-r)}z"
    )


def polygon_d(points) -> str:
    return "M" + "L".join(f"{f(x)} {f(y)}" for x, y in points) + "z"


def smooth_d(points, closed: bool = True, tension: float = 1.0) -> str:
    """A smooth curve through the points (Catmull-Rom turned into Béziers)."""
    pts = list(points)
    n = len(pts)
    if n < 3:
        return polygon_d(pts)
    out = [f"M{f(pts[0][0])} {f(pts[0][1])}"]
    count = n if closed else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        out.append(f"C{f(c1[0])} {f(c1[1])} {f(c2[0])} {f(c2[1])} {f(p2[0])} {f(p2[1])}")
    return "".join(out) + ("z" if closed else "")


def star_points(cx: float, cy: float, r: float, inner: float = 0.5, points: int = 5, turn: float = 0):
    out = []
    for i in range(points * 2):
        radius = r if i % 2 == 0 else r * inner
        a = math.radians(-90 + turn + i * 180 / points)
        out.append((cx + radius * math.cos(a), cy + radius * math.sin(a)))
    return out


def star_d(cx: float, cy: float, r: float, inner: float = 0.5, points: int = 5, turn: float = 0) -> str:
    """A star with softly rounded points."""
    return smooth_d(star_points(cx, cy, r, inner, points, turn), tension=0.25)


def arc_points(cx, cy, rx, ry, start_deg, end_deg, steps=12):
    return [
        (cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))
        for a in (start_deg + (end_deg - start_deg) * i / steps for i in range(steps + 1))
    ]


def line_d(points) -> str:
    return "M" + "L".join(f"{f(x)} {f(y)}" for x, y in points)


# --- fragments ---------------------------------------------------------------------------------------------------


def path(d: str, fill: str | None = None, stroke: str | None = OUTLINE, width: float | None = None, **extra) -> str:
    width = line_width() if width is None else width
    return f'<path {attrs(d=d, fill=fill or "none", stroke=stroke or "none", stroke_width=width, **extra)}/>'


def group(*parts, transform: str | None = None, **extra) -> str:
    body = "".join(_flatten(parts))
    return f"<g {attrs(transform=transform, **extra)}>{body}</g>"


def _flatten(parts):
    for part in parts:
        if isinstance(part, (list, tuple)):
            yield from _flatten(part)
        elif part:
            yield str(part)


def place(parts, x: float = 0, y: float = 0, scale: float = 1, rotate: float = 0, flip: bool = False) -> str:
    """Moves a drawing: translate to (x, y), then rotate (degrees, clockwise), then scale (mirrored with flip)."""
    steps = []
    if x or y:
        steps.append(f"translate({f(x)} {f(y)})")
    if rotate:
        steps.append(f"rotate({f(rotate)})")
    if scale != 1 or flip:
        steps.append(f"scale({f(-scale if flip else scale)} {f(scale)})")
    return group(parts, transform=" ".join(steps) or None)


def clipped(d: str, *parts) -> str:
    """Parts painted only inside the outline d."""
    key = new_id("clip")
    return f'<clipPath id="{key}"><path d="{d}"/></clipPath>' + group(parts, clip_path=f"url(#{key})")


def solid(
    d: str,
    colour: str,
    depth: float = 3.0,
    gloss: str | None = None,
    line: float | None = None,
    dark: str | None = None,
    inner: tuple | list = (),
) -> str:
    """The toy look. The shade is the same shape peeking out at the lower right; `gloss` is the highlight's path
    (drawn as a soft white stroke); `inner` is detail painted inside the shape before the outline."""
    line = line_width() if line is None else line
    parts = [path(d, fill=dark or shade(colour), stroke=None)]
    if depth:
        parts.append(clipped(d, path(d, fill=colour, stroke=None, transform=f"translate({f(-depth * 0.35)} {f(-depth)})")))
    else:
        parts = [path(d, fill=colour, stroke=None)]
    if inner:
        parts.append(clipped(d, *inner))
    if gloss:
        parts.append(path(gloss, stroke=WHITE, width=max(1.2, depth * 0.8), opacity="0.75"))
    if line:
        parts.append(path(d, stroke=OUTLINE, width=line))
    return "".join(parts)


def shine(cx: float, cy: float, rx: float, ry: float, start: float = 195, end: float = 245) -> str:
    """Path of the highlight on a round thing: an arc inside its upper left."""
    return line_d(arc_points(cx, cy, rx * 0.68, ry * 0.68, start, end, 8))


def ball(cx: float, cy: float, r: float, colour: str, depth: float | None = None, ry: float | None = None) -> str:
    ry = ry or r
    return solid(ellipse_d(cx, cy, r, ry), colour, depth if depth is not None else r * 0.22, gloss=shine(cx, cy, r, ry))


def dot(cx: float, cy: float, r: float, colour: str, opacity: float | None = None) -> str:
    return path(circle_d(cx, cy, r), fill=colour, stroke=None, opacity=opacity)


def stroke_line(points, colour: str = OUTLINE, width: float | None = None, **extra) -> str:
    return path(line_d(points), stroke=colour, width=width, **extra)


def shadow(cx: float, cy: float, rx: float, ry: float, opacity: float = 0.18) -> str:
    """A soft floor shadow (no outline)."""
    return path(ellipse_d(cx, cy, rx, ry), fill=OUTLINE, stroke=None, opacity=opacity)


def text(value: str, x: float, y: float, size: float, fill: str, outline: str = OUTLINE, width: float | None = None,
         anchor: str = "middle") -> str:
    """Outlined lettering in the game's rounded hand: the outline first, the fill over it."""
    width = width if width is not None else max(line_width(), size * 0.16)
    esc = value.replace("&", "&amp;").replace("<", "&lt;")
    common = attrs(x=x, y=y, font_size=size, text_anchor=anchor)
    return (
        f'<text {common} fill="{outline}" stroke="{outline}" stroke-width="{f(width)}">{esc}</text>'
        f'<text {common} fill="{fill}">{esc}</text>'
    )
