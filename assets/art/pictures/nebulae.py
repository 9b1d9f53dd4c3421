"""The skies behind the track sets and the planets. They repeat sideways, and stay dark to set those off."""

import random
from typing import NamedTuple

from kit import *

WIDTH, HEIGHT = 2048, 1002
SKY = box(WIDTH, HEIGHT)


class Nebula(NamedTuple):
    sky: tuple
    main: str
    second: str
    core: str
    seed: int


NEBULAE = (
    Nebula((SPACE, SPACE_LIGHT, "#0b1a45"), "#7a35e8", "#1495d0", "#b9a0ff", 7),
    Nebula(("#120829", "#220d42", "#150b38"), "#b0268c", "#4a3ae0", "#ff9a8a", 21),
    Nebula(("#050f26", "#082338", "#0a1438"), "#0f9a84", "#2558d0", "#b6f09a", 34),
)
# A little lighter, so that the black shapes of locked planets show.
CAROUSEL = Nebula(("#12164f", "#1f1a68", "#102660"), "#5a3ce0", "#1683d8", "#a9b4ff", 52)


def repeating(drawing):
    return "".join(place(drawing, x) for x in (-WIDTH, 0, WIDTH))


def clouds(colour, seed, cycles, density):
    """Wisps of gas over the whole sky; `cycles` is how many fit across it."""
    noise = element(
        "feTurbulence",
        type="fractalNoise",
        baseFrequency=f"{cycles / WIDTH} {cycles * 1.5 / WIDTH}",
        numOctaves=6,
        seed=seed,
    )
    red, green, blue = (channel / 255 for channel in bytes.fromhex(colour[1:]))
    tint = element(
        "feColorMatrix", values=f"0 0 0 0 {red} 0 0 0 0 {green} 0 0 0 0 {blue} 2.4 0 0 0 {density - 1.2}"
    )
    gas = define("filter", noise + tint, x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB")
    return fill(SKY, WHITE, filter=gas)


def wisps(colour, seed, cycles, density):
    """`clouds` that repeat: towards the sky's edges they give way to a copy moved by half its width."""
    gas = clouds(colour, seed, cycles, density)

    def window(edge, middle):
        stops = ((0, WHITE, edge), (0.2, WHITE, middle), (0.8, WHITE, middle), (1, WHITE, edge))
        return fill(SKY, linear(*stops, end=(1, 0)))

    return masked(window(0, 1), gas) + masked(window(1, 0), place(gas, -WIDTH / 2), place(gas, WIDTH / 2))


def patches(colour, opacity, spots):
    stops = [(step / 10, colour, opacity * (1 - (step / 10) ** 2) ** 3) for step in range(11)]
    return repeating("".join(place(orb(size, *stops), x, y, (1.15, 0.6), -16) for x, y, size in spots))


def gas_bank(colour, core, seed, spots):
    cores = [(x, y, size * 0.5) for x, y, size in spots]
    return (
        patches(colour, 0.26, spots)
        + masked(patches(WHITE, 0.5, spots), wisps(colour, seed, 8, 0.45))
        + masked(patches(WHITE, 0.26, cores), wisps(core, seed + 1, 12, 0.2))
    )


def dust(chance):
    def speck():
        x, y = chance.uniform(-0.499, 0.499) * WIDTH, chance.uniform(-0.5, 0.5) * HEIGHT
        return fill(circle(chance.uniform(0.5, 1.2), x, y), "#cfe0ff", chance.uniform(0.1, 0.5))

    return "".join(speck() for _ in range(700))


def far_planet(radius, nebula, colour, ringed):
    globe = circle(radius)
    night = nebula.sky[0]
    bands = (
        stroke(
            f"M{-radius} {y * radius}Q0 {(y + 0.3) * radius} {radius} {y * radius}", night, radius * 0.13, 0.2
        )
        for y in (-0.55, -0.2, 0.25)
    )
    body = fill(
        globe,
        radial(mix(colour, nebula.core, 0.4), mix(colour, night, 0.55), night, centre=(0.3, 0.2), reach=0.8),
    )
    drawing = haze(radius * 1.7, colour, 0.6) + body + clipped(globe, *bands)
    if ringed:
        ring = stroke(ellipse(radius * 1.75, radius * 0.4), nebula.core, radius * 0.11, 0.3)
        drawing = ring + drawing + clipped(box(radius * 1.9, radius, 0, 0, radius / 2), ring)
    return place(drawing, turn=-18, opacity=0.6)


def sky(nebula, side):
    """`side` is 1 or -1, which turns the banks of gas upside down."""
    main = [(-720, -200 * side, 760), (520, 270 * side, 620)]
    second = [(30, 210 * side, 680), (640, -260 * side, 560)]
    return (
        fill(SKY, linear(*nebula.sky))
        + gas_bank(nebula.main, nebula.core, nebula.seed, main)
        + gas_bank(nebula.second, nebula.core, nebula.seed + 5, second)
        + dust(random.Random(nebula.seed))
    )


def pictures():
    for index, nebula in enumerate(NEBULAE):
        side = -1 if index % 2 else 1
        yield f"bg_play_set{index}", document(
            WIDTH,
            HEIGHT,
            sky(nebula, side),
            place(far_planet(62, nebula, nebula.main, ringed=index != 1), 620, -190 * side),
            place(far_planet(24, nebula, nebula.second, ringed=index == 1), -330, 310 * side),
        )
    yield "bg_level", document(WIDTH, HEIGHT, sky(CAROUSEL, 1))
    yield "bg_level_brel", document(960, 560, place(haze(280, PINK.dark, 0.5), scale=(1.7, 1)))
