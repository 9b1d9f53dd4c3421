"""The runner, in layers that share one origin. It faces down and fits a picture of `RUNNER_SIZE` squared."""

from .faces import eyes, mouth, tongue
from .lighting import shine, solid, solid_pair
from .palette import BLUE, MINT, PINK, WHITE
from .shapes import box, ellipse, symmetric
from .svg import fill, mirrored

RUNNER_SIZE = 128
RUNNER_BODY = symmetric("M0 -35C22 -35 38 -19 38 3C38 25 22 37 0 37")
EYES_APART, EYES_Y, EYE_RADIUS = 14.5, -1, 11

_EAR = "M11 -28C15 -44 30 -52 42 -49C47 -36 42 -21 31 -14Z"
_INNER_EAR = "M21 -29C24 -38 31 -43 37 -43C39 -36 37 -28 32 -23Z"


def runner_body(material=MINT):
    """Ears, feet and body, without a face."""
    muzzle = fill(ellipse(24, 16, 0, 27), material.light, 0.55)
    cheeks = mirrored(fill(ellipse(6, 4, 26, 15), PINK.base, 0.6))
    spots = mirrored(fill(ellipse(2, 3.4, 7, -25), material.dark, 0.5)) + fill(
        ellipse(2.4, 5, 0, -26), material.dark, 0.5
    )
    return (
        solid_pair(_EAR, material)
        + mirrored(fill(_INNER_EAR, PINK.light, 0.9))
        + solid_pair(ellipse(9, 7, 22, 34), material, depth=4)
        + solid(RUNNER_BODY, material, muzzle, cheeks, spots, depth=4)
        + shine(-19, -22, 7)
    )


def runner_eyes():
    return eyes(EYES_APART, EYES_Y, EYE_RADIUS, BLUE.base)


def runner_smile():
    shape = symmetric("M0 17C4 17 7 16 10 15C11 24 6 29 0 29")
    return mouth(shape, tongue(29, 7), fill(box(8, 7, 1.5, 0, 17), WHITE))


def runner(material=MINT):
    return runner_body(material) + runner_eyes() + runner_smile()
