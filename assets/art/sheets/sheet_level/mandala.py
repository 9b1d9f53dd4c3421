"""Mandala: a lotus of rings within rings, which lights up from its heart outwards."""

from _globe import *

SILK = Material("#ff9cdc", "#c82c9c", "#58147c")


def petal(foot, tip, width):
    shoulder = (foot + tip) / 2
    handles = f"{width * 0.4} {width * 0.6 - tip} {width} {-shoulder - width * 0.4}"
    return symmetric(f"M0 {-tip}C{handles} {width} {width * 0.3 - shoulder}Q{width} {-foot} 0 {-foot}")


# The rings of the pattern, from the outside in: petal, count, first angle and colour.
OUTER = ((petal(78, 140, 21), 16, 11.25, VIOLET), (petal(58, 118, 24), 8, 22.5, CYAN))
INNER = ((petal(34, 98, 25), 8, 0, PINK), (petal(12, 58, 15), 8, 22.5, AMBER))


def pattern():
    def ring(shape, count, start, material):
        paint = linear(material.light, material.base, material.dark)
        return around(outlined(shape, paint, 4) + stroke(shape, AMBER.light, 2.5), count, start)

    beads = around(fill(circle(4.5, 0, -136), AMBER.base), 16)
    heart = solid(circle(19), RED) + shine(-6, -7, 6)
    return beads + "".join(ring(*layer) for layer in OUTER + INNER) + heart


def corona():
    long = solid(petal(120, 206, 32), AMBER, fill(petal(140, 186, 14), ORANGE.dark, 0.7), outline=4)
    return around(solid(petal(120, 188, 28), PINK, outline=4), 12, 15) + around(long, 12)


def lit_edges(rings, covering=()):
    """The outlines of `rings` alight, except where later rings or those of `covering` lie on top."""

    def stencil(layers, edge):
        return "".join(
            around(fill(shape, "#000") + stroke(shape, edge, 4), count, start)
            for shape, count, start, _ in layers
        )

    return glowing(
        masked(stencil(rings, WHITE) + stencil(covering, "#000"), fill(GLOBE, WHITE)), AMBER.light, 4
    )


def behind_name(top):
    """A mask that is `top` (1 or 0) over most of the picture and turns to the opposite under the name."""
    return fill(box(430, 430), linear((0.62, WHITE, top), (0.8, WHITE, 1 - top)))


def pictures():
    shade = masked(behind_name(0), group(silhouette(corona(), INK), opacity=0.72))
    yield "level_planet_f5", document(430, 430, corona(), shade, globe(SILK, pattern()))
    yield "level_planet_b5", pulse(PINK.base, drop=7)
    yield "level_ani_f5_a0", document(260, 260, haze(90, AMBER.light, 0.7), lit_edges(INNER), sparkle(30))
    tips = around(sparkle(17, AMBER.light, 0, -196), 12)
    yield "level_ani_f5_a1", document(430, 430, masked(behind_name(1), lit_edges(OUTER, INNER), tips))
