"""The buttons and signs that several dialogs share."""

from kit import *

ROUND = 200


def upgrade_arrow():
    corners = [(-14, -6), (-1, -6), (-1, -15), (16, 0), (-1, 15), (-1, 6), (-14, 6)]
    return solid(rounded_polygon(corners, 2.5), GREEN, depth=2)


def pictures():
    # The yes button's picture is also the tick of the chosen language, beside a name on a row of 72: it must
    # fit the row, and leave the name clear. The socket's canvas is the size of the button made on it, so its
    # margin is there to be touched.
    yield "btn_alert_frame", document(130, 130, socket(48))
    for answer, material, sign in (("yes", GREEN, tick()), ("no", RED, cross())):
        for state, pressed in BUTTON_STATES:
            answer_button = button(66, 70, material, pressed, ROUND, place(sign, scale=0.7))
            yield f"btn_alert_{answer}_{state}", document(72, 72, answer_button)

    yield from button_faces("btn_action", (180, 90), (176, 84), GREEN, 30)
    yield from button_faces("dlg_outfit_btn", (256, 130), (192, 82), BUY)
    yield "dlg_btn_close", document(80, 80, button(68, 72, RED, False, ROUND, place(cross(), scale=0.72)))
    yield "icon_action_ok", document(64, 64, tick())
    yield "dlg_upgp_arrow", document(40, 40, upgrade_arrow())
