"""The stars and signs of a play's result, and the button of a notice."""

from kit import *


def unlit_star():
    shape = moved(star(5, 54, 27, 7), 0, 3.5)
    hollow = clipped(shape, place(stroke(shape, INK, 8, 0.6), y=3))
    return stroke(shape, linear((0, PANEL_RIM, 0.2), (1, PANEL_RIM, 0.6)), 5) + fill(shape, NAVY.dark) + hollow


def lit_star():
    return haze(62, AMBER.base, 0.9) + place(prize_star(), scale=1.75) + sparkle(11, WHITE, -14, -15)


def pictures():
    yield "dlg_star_off", document(124, 124, unlit_star())
    yield "dlg_star_on", document(124, 124, lit_star())
    yield "icon_action_play", document(64, 64, play_sign())
    yield "icon_action_quit", document(64, 64, cross())
    yield "icon_action_retry", document(64, 64, place(again_sign(), y=1, scale=0.88))
    yield from button_faces("dlg_completed_btn", (130, 130), (96, 100), GREEN, 52)
