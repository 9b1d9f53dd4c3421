"""Dialog frames, the two faces of a button, and the white symbols that buttons carry."""

from .emblems import gem
from .lighting import glowing, haze, neon, outlined, solid
from .palette import AMBER, BLUE, CYAN, INK, NAVY, PANEL_RIM, PANEL_TOP, SNOW, WHITE, Material, mix, Material, tinted
from .shapes import arc, box, circle, polar, rounded_polygon, twinkle
from .svg import blurred, clipped, document, fill, linear, mirrored, place, stroke
from .widgets import BUTTON_LIP, BUTTON_STATES, button, panel

FRAME_MARGIN = 14
# The buttons that buy something: amber, but deep enough to carry a white label and the gold coin.
BUY = Material("#ffdf7e", "#ffa91f", "#c85c06")


def _track_corner():
    """A bend of track with two gems, faint enough to lie under text. The origin is the corner of the plate."""
    bend = "M22 -104V-52Q22 -22 52 -22H104"
    studs = fill(twinkle(6, 0.4), PANEL_RIM)
    return place(
        stroke(bend, PANEL_RIM, 3) + place(studs, 122, -22) + place(studs, 22, -122), opacity=0.22
    )


def _crest():
    """The clasp on a frame's upper rim."""
    clasp = rounded_polygon([(-78, -9), (78, -9), (58, 15), (-58, 15)], 9)
    lights = mirrored(neon("M24 3H50", CYAN.base, 4, 2.5))
    return solid(clasp, NAVY) + lights + haze(30, AMBER.base, 0.6, y=4) + place(gem(), y=4, scale=0.56)


def frame_plate(width, height, crest=True, corners=True):
    """The plate of a dialog's frame. It ends `FRAME_MARGIN` inside the size, leaving room for a glow."""
    across, down = width - 2 * FRAME_MARGIN, height - 2 * FRAME_MARGIN
    inside = box(across - 15, down - 15, 34)
    sheen = place(place(haze(100, PANEL_RIM, 0.2), scale=(across / 150, 1.5)), -across * 0.08, -down / 2)
    bends = mirrored(place(_track_corner(), 6 - across / 2, down / 2 - 6))
    return (
        blurred(fill(box(across, down, 42), "#3f8cff", 0.6), 5.5)
        + panel(across, down, 42)
        + clipped(inside, sheen, bends if corners else "")
        + (place(_crest(), y=4 - down / 2) if crest else "")
    )


def dialog_frame(width, height, *contents, crest=True, canvas=None):
    """The whole picture of a dialog's frame. A layout that measures from a larger one gives its size as `canvas`."""
    return document(*(canvas or (width, height)), frame_plate(width, height, crest), *contents)


def button_faces(stem, canvas, size, material, radius=26, face=""):
    """Yields "<stem>_off" and "<stem>_on": a button of `size` in a picture of `canvas`.

    The code centres icons and labels on the picture, so the cap is centred as far as the canvas has room.
    """
    drop = min(BUTTON_LIP, canvas[1] - size[1]) / 2
    for state, pressed in BUTTON_STATES:
        drawing = place(button(*size, material, pressed, radius, face), y=drop)
        yield f"{stem}_{state}", document(*canvas, drawing)


def socket(radius):
    """The lit hollow in which a round button sits."""
    ring = circle(radius - 6)
    rim = linear((0, PANEL_RIM, 0.25), (1, PANEL_RIM, 0.85))
    return fill(ring, INK, 0.55) + glowing(stroke(ring, rim, 2.5), PANEL_RIM, 2)


def line_symbol(line, width=11):
    """A white sign drawn with a thick line, outlined and casting a short shadow."""
    edge = stroke(line, INK, width + 6)
    return place(edge, y=2, opacity=0.55) + edge + stroke(line, WHITE, width)


def shape_symbol(shape, material=SNOW):
    """The same for a filled sign."""
    paint = linear(material.light, material.base, material.dark, end=(0, 1.5))
    return place(outlined(shape, INK), y=2, opacity=0.55) + outlined(shape, paint)


def tick():
    return line_symbol("M-18 1L-6 13L18 -13")


def cross():
    return line_symbol("M-14 -14L14 14M14 -14L-14 14")


def plus():
    return line_symbol("M-14 0H14M0 -14V14", 9)


def play_sign():
    """A triangle that points right."""
    return shape_symbol(rounded_polygon([(-15, -24), (25, 0), (-15, 24)], 8))


def again_sign():
    """An arrow that runs clockwise in a ring."""
    head = place(
        outlined(rounded_polygon([(-13, 0), (13, 0), (0, 17)], 2), WHITE, 2.5), *polar(21, -50), turn=-50
    )
    ring = arc(21, 20, 312)
    return stroke(ring, INK, 13) + head + stroke(ring, WHITE, 8)


def question_mark():
    return line_symbol("M-12 -12C-12 -27 13 -27 13 -12C13 -3 0 -4 0 5M0 22V22.1", 9)


def showcase(shape, radius, colour=PANEL_RIM):
    """A dark window with a rim, in which an icon stands in a pool of light of `radius`."""
    inside = outlined(shape, linear("#141a58", "#23339a")) + clipped(shape, haze(radius, colour, 0.65))
    return inside + stroke(shape, linear(colour, mix(colour, PANEL_TOP, 0.6)), 2.5)


def tabbed_page(width, height):
    """The dark sheet on which a dialog's tabs stand."""
    paint = linear((0, "#2b3da6"), (0.2, "#17206b"), (1, "#10164f"))
    rim = linear((0, PANEL_RIM, 0.9), (1, PANEL_RIM, 0.25))
    return outlined(box(width, height, 26), paint) + stroke(box(width - 3, height - 3, 24.5), rim, 2)


def page_tab(half_width, top, foot, selected, *markings):
    """A tab that rises from the height `foot`, where it is cut off, to `top`."""
    material = Material(BLUE.base, "#3f8cf0", BLUE.dark) if selected else tinted(NAVY, INK, 0.3)
    low = foot + 30
    corners = [(-half_width - 3, low), (3 - half_width, top), (half_width - 3, top), (half_width + 3, low)]
    return clipped(box(400, 400, 0, 0, foot - 200), solid(rounded_polygon(corners, 22), material, *markings))
