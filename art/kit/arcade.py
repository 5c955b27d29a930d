"""What the later mini-games share: picture cards, floating score words, and the game screens of the contact sheets
(the top bar with or without its clock)."""

from __future__ import annotations

from . import palette as P
from .mini import lettering
from .shapes import path, rect_d, solid

UI = "MiniGames/UICommon/"


def card(x, y, w, h, rim=P.PINK, face=P.WHITE, radius=9, border=3.5) -> str:
    """A picture card lying flat: a paper face in a coloured rim, with the outline, one shade and one highlight."""
    outer = rect_d(x + 1, y + 1, w - 2, h - 2, radius)
    inner = rect_d(x + 1 + border, y + 1 + border, w - 2 - 2 * border, h - 2 - 2 * border, radius - border * 0.6)
    return solid(outer, rim, depth=2.5, gloss=f"M{x + radius} {y + 4}h{w * 0.3:.1f}") + path(inner, fill=face,
                                                                                          width=1.2)


def score_word(value, w, h, fill=P.YELLOW, outline=P.OUTLINE):
    """A floating score or praise word: outlined lettering with a soft drop shade, filling the picture."""

    def draw(c):
        c.add(lettering(value, 2, 2, w - 4, h - 4, fill, outline, ratio=0.2))

    return draw


def bar(s, score="0", seconds=None):
    """The in-game top bar as a game puts it on, with its clock only when `seconds` is given."""
    s.put("ui_ad.png", 160, 480 - 25)
    frame = s.put(UI + "bigmb1.png", 160, 480 - 50 - 25)
    s.put(UI + "pause1.png", 320 - 28, 56 * 0.62, scale=0.7, parent=frame)
    if seconds is not None:
        plate = s.put(UI + "time.png", 56, 391.2)
        s.put(UI + "clock.png", 112 * 0.2, 18, parent=plate)
        s.label("m", 34 * 1.2, 374.4, "00:", lambda ch: UI + ("maohao.png" if ch == ":" else f"time_{ch}.png"), spacing=-4)
        s.label("s", 34 * 2.3, 374.4, seconds, lambda ch: f"{UI}time_{ch}.png", spacing=-4)
    s.put(UI + "sc.png", 201.6, 391.2)
    s.label("score", 185.6, 374.4, score, lambda ch: f"{UI}score_{ch}.png", spacing=-4)
