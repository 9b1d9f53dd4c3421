"""The makings of effects. All are centred on the origin."""

from .lighting import haze, orb
from .palette import WHITE
from .shapes import circle, polar, polygon, star
from .svg import around, blurred, concentric, fill, place, silhouette


def shockwave(radius, material):
    """A bright ring that trails off inwards."""
    colour = material.base
    return orb(
        radius,
        (0.45, colour, 0),
        (0.78, colour, 0.45),
        (0.86, material.light, 1),
        (0.9, colour, 0.5),
        (1, colour, 0),
    )


def rays(count, radius, colour, spread=6, start=0):
    """Beams that fade outwards; `spread` is half the angle of each."""
    beam = polygon((0, 0), polar(radius, -spread), polar(radius, spread))
    return around(
        fill(beam, concentric(radius, (0, colour, 1), (0.45, colour, 0.6), (1, colour, 0))), count, start
    )


def flare(radius, material):
    """A white-hot point of light."""
    core = orb(radius * 0.42, (0.35, WHITE, 1), (1, material.light, 0))
    glints = fill(star(4, radius * 0.95, radius * 0.12), material.light) + fill(
        star(4, radius * 0.55, radius * 0.1, start=45), WHITE
    )
    return haze(radius, material.base, 1) + glints + core


def mote(radius, material, shape=None):
    """A particle: `shape` or a small star, in a haze that keeps the trimmed frame square."""
    return haze(radius, material.base, 0.9) + fill(
        shape or star(5, radius * 0.55, radius * 0.26, 1), material.light
    )


def glimmer(radius, material, shape):
    """A dim particle, for emitters that add up the light of dozens: a mote would burn them out to white."""
    return haze(radius * 0.6, material.dark, 0.25) + fill(shape, material.base, 0.9)


def afterimage(drawing, material):
    """`drawing` turned to light, as it is beamed in or out. The glow reaches about 12 beyond it."""
    glow = blurred(silhouette(drawing, material.base), 5)
    return 3 * glow + silhouette(drawing, material.light) + place(drawing, opacity=0.22)


def puffs(lumps, material):
    """A cloud of (radius, x, y) lumps."""
    shade = "".join(fill(circle(radius, x, y), material.dark) for radius, x, y in lumps)
    light = (
        fill(circle(radius * 0.84, x - radius * 0.08, y - radius * 0.13), material.base)
        for radius, x, y in lumps
    )
    return shade + "".join(light)
