"""The game's look: chunky outlined bodies lit from the upper left, and things that glow."""

from .palette import INK, WHITE
from .shapes import box, circle, ellipse, flipped, twinkle
from .svg import blurred, clipped, concentric, fill, place, radial, silhouette, stroke

OUTLINE = 3


def lit(material):
    """The paint of a rounded body."""
    return radial(*material, centre=(0.36, 0.26), reach=0.88)


def outlined(shape, paint, outline=OUTLINE):
    """`shape` with the dark outline around the outside of it."""
    return stroke(shape, INK, 2 * outline) + fill(shape, paint)


def _crescent(shape, shift, colour, opacity):
    outside = fill(box(4000, 4000) + shape, colour, opacity, fill_rule="evenodd")
    return place(outside, shift * 0.7, shift)


def solid(shape, material, *markings, outline=OUTLINE, depth=3):
    """A chunky outlined body with `markings`, a bright edge above and a shaded one `depth` wide below."""
    edges = _crescent(shape, -depth, material.dark, 0.6) + _crescent(shape, depth * 0.5, material.light, 0.7)
    return outlined(shape, lit(material), outline) + clipped(shape, *markings, edges)


def solid_pair(shape, material, **options):
    """A `solid` and its mirror image, both lit from the same side."""
    return solid(shape, material, **options) + solid(flipped(shape), material, **options)


def tube(line, paint, width, outline=OUTLINE):
    """An outlined line."""
    return stroke(line, INK, width + 2 * outline) + stroke(line, paint, width)


def shine(x, y, size, turn=-35, opacity=0.75):
    """The one highlight of a glossy body."""
    return place(fill(ellipse(size, size * 0.48), WHITE, opacity), x, y, turn=turn)


def orb(radius, *stops):
    """A disc painted with gradient stops from its middle to its edge."""
    return fill(circle(radius), concentric(radius, *stops))


def haze(radius, colour, opacity=0.7, x=0, y=0):
    """Light that dies away softly."""
    return place(
        orb(radius, *((step / 6, colour, opacity * (1 - step / 6) ** 1.7) for step in range(7))), x, y
    )


def glowing(drawing, colour, radius=4):
    """`drawing` with light of `colour` around it."""
    return blurred(silhouette(drawing, colour), radius) + drawing


def neon(line, colour, width, radius=None):
    """A line of light with a white core."""
    return glowing(stroke(line, colour, width), colour, radius or width * 0.8) + stroke(
        line, WHITE, width * 0.4, 0.9
    )


def sparkle(radius, colour=WHITE, x=0, y=0):
    """A white glint in a haze of `colour`."""
    return place(haze(radius * 0.9, colour, 0.9) + fill(twinkle(radius), WHITE), x, y)
