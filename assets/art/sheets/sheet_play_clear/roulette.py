"""The ruby wheel, the video buttons, and the banner of extra gold."""

from kit import *
from kit.effects import glimmer

# The wheel's lamps are lit by sprites on this circle, which is centred a little off the picture's middle.
LAMPS, LAMP_RADIUS, WHEEL_CENTRE = 40, 212, (2, 3)
SECTORS = ((18, 162, NAVY), (162, 252, BLUE), (252, 324, VIOLET), (324, 378, ORANGE))
NEEDLE_HEIGHT = 200
NEEDLE_PIVOT_Y = 0.04 * NEEDLE_HEIGHT
# Where the green video plate lies on its picture, from the picture's middle, and where the television sits on its own.
VIDEO_PLATE_LEFT, VIDEO_PLATE_RIGHT = -92, 66
VIDEO_PLATE_MIDDLE = (VIDEO_PLATE_LEFT + VIDEO_PLATE_RIGHT) / 2
VIDEO_ICON_X = -14


def wheel():
    drawing = solid(circle(230), AMBER, outline=5, depth=5) + outlined(circle(222), NAVY.dark, 1.5)
    for start, end, material in SECTORS:
        drawing += fill(sector(200, start, end), concentric(200, material.dark, material.base))
    drawing += orb(200, (0.86, INK, 0), (1, INK, 0.4))
    drawing += "".join(tube(polyline((0, 0), polar(200, start)), AMBER.base, 4, 2) for start, _, _ in SECTORS)
    drawing += tube(circle(201), AMBER.base, 4, 2)
    return drawing + around(fill(circle(5, LAMP_RADIUS, 0), radial(AMBER.light, AMBER.dark)), LAMPS)


def needle():
    pointer = crystal([(0, -92), (19, -14), (0, 10), (-19, -14)], RED, centre=(0, -14))
    return pointer + solid(circle(27), AMBER) + place(ruby(), y=2, scale=0.58)


def television():
    aerial = mirrored(
        tube("M0 -32L15 -52", STEEL.base, 3.5, 2.5) + outlined(circle(4.5, 16, -53), RED.base, 2.5)
    )
    screen = outlined(box(68, 52, 12), linear(CYAN.base, BLUE.dark), 2.5) + outlined(
        regular(3, 18, 4, 0), WHITE, 2
    )
    return aerial + solid(box(88, 72, 18), PINK, depth=4) + screen


def small_wheel():
    """Stands for the roulette in the dialog of a cleared invasion; drawn to the right, clear of the stars."""
    sectors = "".join(
        fill(sector(33, 60 * i, 60 * i + 60), lit(material)) + stroke(polyline((0, 0), polar(33, 60 * i)), INK, 2)
        for i, material in enumerate((BLUE, VIOLET, ORANGE) * 2)
    )
    lamps = around(fill(circle(1.8, 37.5, 0), WHITE), 12, 15)
    pointer = outlined(rounded_polygon([(-8, -46), (8, -46), (0, -28)], 2), RED.base, 2.5)
    hub = outlined(circle(19), NAVY.dark, 2) + place(ruby(), y=1, scale=0.52)
    drawing = solid(circle(41), AMBER) + sectors + stroke(circle(33), INK, 2) + lamps + hub + pointer
    return place(drawing, 16)


def pictures():
    yield "play_clear_circle", document(480, 480, place(wheel(), *WHEEL_CENTRE))
    yield "play_clear_cursor", document(68, NEEDLE_HEIGHT, place(needle(), y=NEEDLE_PIVOT_Y))
    # The icon stands 103 left of the video plate's picture and under it, which covers its right edge.
    yield "play_clear_ad_icon", document(170, 136, place(television(), VIDEO_ICON_X, 12, 0.8, -8))
    # The fail dialog puts the video button's middle 70 inside its frame's right edge, so the plate is drawn
    # mostly leftwards of it, ending at the rim; the labels that other dialogs set 4 right of the middle still
    # fit on it in every language.
    plate = button(VIDEO_PLATE_RIGHT - VIDEO_PLATE_LEFT, 82, tinted(GREEN, GREEN.dark, 0.5))
    yield "play_clear_ad1_btn", document(338, 158, place(plate, VIDEO_PLATE_MIDDLE, 4))
    yield "play_clear_ad1_front", document(120, 76, place(again_sign(), VIDEO_PLATE_MIDDLE, 1))
    # The picture of the bonus button reaches beyond its dialog, so the button is drawn to the left.
    yield "play_clear_ad0_btn", document(200, 150, place(button(128, 76, AMBER), -42, -14))
    doubled = place(gold(), -74, -18, 0.62) + place(lettering("×2", 38, outline=3), -22, -19)
    yield "play_clear_ad0_front", document(200, 150, doubled)
    yield "play_clear_circle_icon", document(132, 100, small_wheel())
    yield "play_clear_circle_icon_gray", document(132, 100, place(greyed(small_wheel()), opacity=0.6))
    # It stands on its canvas's lower edge; the spare height lifts it between the reward and the stars.
    yield "play_clear_extra_frame", document(256, 140, glowing(pill(232, 58, AMBER.base), AMBER.dark))
    yield "play_clear_extra_plus", document(48, 48, tube("M-13 0H13M0 -13V13", AMBER.base, 10))
    yield "play_clear_extra_ptc", document(64, 64, glimmer(32, AMBER, star(5, 12, 6, 1)))
