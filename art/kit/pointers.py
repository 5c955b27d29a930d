"""The pointing hand of the tip cards and the hints: a right hand seen from the back, the index finger up beside the
thumb and the other fingers curled. One drawing serves every area; `hints` places it by its fingertip."""

from __future__ import annotations

from .hints import tap_hand as pointing_hand  # noqa: F401

__all__ = ["pointing_hand"]
