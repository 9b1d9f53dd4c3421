"""The ring of buttons around the selected object."""

from kit import *

RING_RADIUS = 88


def ring():
    """Clear in the middle, where four arrows say that the object can be dragged."""
    line = circle(RING_RADIUS)
    shade = orb(RING_RADIUS, (0.4, INK, 0), (0.62, INK, 0.55), (1, PANEL_BOTTOM, 0.85))
    arrow = outlined(rounded_polygon([(-10, -50), (10, -50), (0, -62)], 3), WHITE, 2.5)
    return shade + stroke(line, INK, 11) + neon(line, CYAN.base, 5, 4) + around(arrow, 4, 45)


def storage_sign():
    """An arrow into an open box."""
    return line_symbol("M-14 1V12H14V1", 5) + line_symbol("M0 -14V2M-6 -4L0 3L6 -4", 5)


def move_sign():
    arrow = outlined(rounded_polygon([(-6, -10), (6, -10), (0, -18)], 1.5), WHITE, 2)
    return around(arrow, 4) + outlined(circle(3), WHITE, 2)


def pictures():
    yield "edit_context_frame", document(240, 240, ring())
    yield from button_faces("edit_context_btn", (64, 72), (62, 66), BLUE, radius=30)
    yield "edit_context_remove", document(48, 48, storage_sign())

    signs = {"rotate": place(again_sign(), scale=0.66), "ok": place(tick(), scale=0.68), "move": move_sign()}
    for name, sign in signs.items():
        for state, pressed in BUTTON_STATES:
            yield f"edit_context_{name}_{state}", document(48, 52, place(sign, y=BUTTON_TRAVEL * pressed - 1))
