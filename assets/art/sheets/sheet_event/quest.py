"""The sheet of the rookie missions. Its plate lies to the left, and the runner cheers beside it."""

from kit import *
from kit.effects import rays
from kit.runner import runner

PLATE_X = -95


def plate():
    window = box(520, 216, 30, 0, -68)
    watermark = place(fill(star(5, 120, 62, 14), PANEL_RIM, 0.08), 196, -70, turn=14)
    task = showcase(window, 60, NAVY.light) + clipped(window, haze(170, PANEL_RIM, 0.5, -155, -70), watermark)
    progress = place(pill(136, 44), 30, -134) + place(prize_star(), 92, -136, 0.85)
    reward = place(pill(240, 70, AMBER.base), -14, 100) + haze(60, RED.base, 0.7, -100, 100) + place(ruby(), -100, 100, 1.3)
    return task + progress + reward


def cheering_runner():
    stars = ((-92, -128, 1.15, -18), (0, -168, 1.55, 0), (92, -128, 1.15, 18))
    return (
        place(rays(14, 160, AMBER.base), y=-30, opacity=0.6)
        + haze(160, AMBER.base, 0.6, y=-30)
        + place(runner(), 0, 30, 2.5, 8)
        + "".join(place(prize_star(), *where) for where in stars)
    )


def pictures():
    sheet = place(frame_plate(620, 630) + plate(), PLATE_X)
    yield "quest0_frame", document(900, 650, sheet, place(cheering_runner(), 268, 130))
    yield from button_faces("quest0_btn_ok", (256, 126), (208, 88), GREEN, 30)
