"""Panels, buttons and lettering. Sizes are those of the whole drawing, outline included."""

from xml.sax.saxutils import escape

from .lighting import OUTLINE, outlined
from .palette import BLUE, INK, PANEL_BOTTOM, PANEL_RIM, PANEL_TOP, TEXT_SHADOW, WHITE, mix, tinted
from .shapes import box
from .svg import blurred, clipped, element, fill, linear, place, stroke

BUTTON_LIP = 8
BUTTON_TRAVEL = 5
BUTTON_STATES = (("off", False), ("on", True))


def panel(width, height, radius=34, rim=PANEL_RIM):
    """The plate of a dialog."""
    plate = box(width - 12, height - 12, radius - 6)
    return (
        fill(box(width, height, radius), INK)
        + fill(plate, linear(PANEL_TOP, PANEL_BOTTOM))
        + clipped(plate, blurred(stroke(plate, rim, 10, 0.35), 5))
        + stroke(plate, linear(rim, mix(rim, PANEL_TOP, 0.45)), 3)
    )


def well(width, height, radius=22, opacity=0.5):
    """A sunken area on a panel."""
    shape = box(width, height, radius)
    return fill(shape, INK, opacity) + clipped(
        shape,
        place(stroke(shape, INK, 6, 0.35), y=1),
        place(stroke(box(width + 4, height + 4, radius + 2), PANEL_RIM, 3, 0.2), y=-2),
    )


def pill(width, height, rim=PANEL_TOP, radius=None):
    """The dark plate behind a counter or a bar."""
    shape = box(width - 7, height - 7, radius or height)
    return stroke(shape, INK, 7) + fill(shape, linear("#0a0e36", "#18206a")) + stroke(shape, rim, 3)


def button(width, height, material=BLUE, pressed=False, radius=26, face=""):
    """A glossy button on its lip, showing the drawing `face`. A large radius makes it round."""
    inner, travel = width - 2 * OUTLINE, BUTTON_TRAVEL if pressed else 0
    top_height = height - 2 * OUTLINE - BUTTON_LIP
    if pressed:
        material = tinted(material, INK, 0.16)
    top = box(inner, top_height, radius)
    gloss = box(inner - 14, top_height - 10, max(radius - 6, 2))
    cap = (
        fill(top, linear(mix(material.base, material.light, 0.15), mix(material.base, material.dark, 0.62)))
        + clipped(top, place(stroke(top, material.light, 3, 0.45), y=0.5))
        + fill(gloss, linear((0, WHITE, 0.45), (0.42, WHITE, 0.1), (0.43, WHITE, 0)))
        + face
    )
    lip = box(inner, top_height + BUTTON_LIP - travel, radius, 0, travel / 2)
    return outlined(lip, mix(material.dark, INK, 0.3)) + place(cap, y=travel - BUTTON_LIP / 2)


def bar(width, height, material, radius=None, shine=0.4):
    """The glossy filling of a gauge."""
    shape = box(width, height, height if radius is None else radius)
    gloss = box(width - height * 0.6, height * 0.26, height, 0, -height * 0.24)
    return fill(shape, linear((0, material.light), (0.35, material.base), (1, material.dark))) + fill(
        gloss, WHITE, shine
    )


def lettering(text, size, paint=WHITE, outline=0):
    """One centred line in the game's type, with a shadow or, if `outline` is given, the dark outline."""

    def line(drop, **paints):
        style = {
            "font_family": "Quicksand",
            "font_weight": "bold",
            "font_size": size,
            "text_anchor": "middle",
        }
        return element("text", escape(text), y=size * (0.35 + drop), **style, **paints)

    if not outline:
        return line(0.07, fill=TEXT_SHADOW, opacity=0.6) + line(0, fill=paint)
    edge = {"fill": INK, "stroke": INK, "stroke_width": 2 * outline}
    return line(0.06, **edge) + line(0, **edge) + line(0, fill=paint, stroke=paint, stroke_width=size * 0.03)
