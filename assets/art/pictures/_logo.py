"""The game's name, in letters bent from tubes like its tracks. The runner looks out of the Q."""

from kit import *
from kit.runner import runner

WORD = "uantiver"
PEN = 27
GAP = 42
RING = 78

# The centre line and the width of each letter; the base line is at 0 and small letters are 76 high.
LETTERS = {
    "u": ("M0 -76V-34A34 34 0 0 0 68 -34M68 -76V0", 68),
    "a": ("M76 -76V0M76 -38A38 38 0 0 0 0 -38A38 38 0 0 0 76 -38", 76),
    "n": ("M0 0V-76M0 -42A34 34 0 0 1 68 -42V0", 66),
    "t": ("M14 -112V-26Q14 0 42 0M0 -76H42", 44),
    "i": ("M0 -76V0", 0),
    "v": ("M0 -76L33 0L66 -76", 56),
    "e": ("M76 -42A38 39 0 1 0 58 -3", 78),
    "r": ("M0 0V-76M0 -36Q2 -76 42 -76", 42),
}
# The bar of the e is thinner, so that its eye stays open.
E_BAR, E_BAR_THINNING = "M3 -35H82", 13


def _upright(top, bottom, *colours):
    """A gradient between two heights. One across a shape's bounds would fail on a plain upright line."""
    stops = "".join(
        element("stop", offset=index / (len(colours) - 1), stop_color=colour)
        for index, colour in enumerate(colours)
    )
    return define("linearGradient", stops, x1=0, y1=top, x2=0, y2=bottom, gradientUnits="userSpaceOnUse")


def _tubes(lines, material, top, bottom):
    """(line, x, thinning) triples as one body with a side wall, an outline and a gleam."""

    def layer(paint, width, right=0, down=0):
        return "".join(place(stroke(line, paint, width - less), x + right, down) for line, x, less in lines)

    depths = range(8, -1, -2)
    face = _upright(top, bottom, material.light, material.base, mix(material.base, material.dark, 0.6))
    gleam = masked(layer(WHITE, PEN - 7) + layer("#000", PEN - 4, 3, 5), layer(WHITE, PEN))
    return (
        "".join(layer(INK, PEN + 15, down=depth) for depth in depths)
        + "".join(layer(mix(material.dark, INK, 0.25), PEN, down=depth) for depth in depths)
        + layer(face, PEN)
        + group(gleam, opacity=0.8)
    )


def _initial():
    window = circle(RING)
    sky = fill(window, radial(PANEL_TOP, SPACE_LIGHT)) + haze(RING, MINT.base, 0.5)
    ring = _tubes([(window + "M54 58Q72 98 118 98", 0, -3)], CYAN, -RING - 20, RING + 30)
    return sky + place(runner(), 0, 12, 1.02, -8) + ring


def logo():
    """About 970 x 240, centred."""
    lines, x = [], 0
    for letter in WORD:
        line, width = LETTERS[letter]
        lines.append((line, x, 0))
        x += width + GAP
    dot, bar = (lines[WORD.index(letter)][1] for letter in "ie")
    lines.append((E_BAR, bar, E_BAR_THINNING))
    word = _tubes(lines, AMBER, -110, 20) + place(ruby(), dot, -128, 1.05, 10)
    glints = sparkle(20, WHITE, 128, -86) + sparkle(15, WHITE, x - 52, -88)
    return place(word + glints, -266, 44) + place(_initial(), -392, -14)
