"""Bastion: a planet built of stone, with towers, a rampart and a shield that shimmers."""

from _globe import *

STONE = Material("#fff8fa", "#e0c8d0", "#7a68a8")
ROOF = Material("#a8d0ff", "#4a78f0", "#2438a8")


def window(x, y, size=1):
    return place(outlined("M-4 7V-2C-4 -9 4 -9 4 -2V7Z", AMBER.base, 2), x, y, size)


def tower(height):
    roof = rounded_polygon([(0, -height - 36), (23, -height + 2), (-23, -height + 2)], 4)
    pennant = outlined(polygon((0, -height - 48), (17, -height - 43), (0, -height - 37)), RED.base, 2)
    shaft = solid(box(32, height + 12, 2, 0, 6 - height / 2), STONE, window(0, 17 - height))
    return (
        shaft + pennant + tube(f"M0 {-height - 49}V{-height - 30}", STEEL.light, 2, 1.5) + solid(roof, ROOF)
    )


def turret():
    outline = [(-16, 8), (-16, -18), (-21, -22), (-21, -40), (-11, -40), (-11, -32), (-5, -32), (-5, -40)]
    return solid(polygon(*outline, *((-x, y) for x, y in reversed(outline))), STONE, window(0, -14, 0.8))


def masonry():
    courses = range(-72, 73, 16)
    joints = (
        polyline(on_globe(latitude, longitude), on_globe(latitude + 16, longitude))
        for row, latitude in enumerate(courses)
        for longitude in range(-96 + 12 * (row % 2), 97, 24)
    )
    mortar = "".join(map(parallel, courses)) + "".join(joints)
    return place(stroke(mortar, WHITE, 2.5, 0.5), y=2.5) + stroke(mortar, STONE.dark, 3, 0.6)


def rampart():
    def at(longitude, rise):
        x, y = on_globe(0, longitude)
        return x * 1.07, y + 26 - rise

    top = [
        at(step + edge, rise)
        for step in range(-86, 86, 18)
        for edge, rise in ((0, 30), (0, 44), (10, 44), (10, 30))
    ]
    foot = [at(step, -14) for step in range(86, -87, -4)]
    slits = "".join(window(*at(longitude, 8), 0.9) for longitude in (-62, -36, 36, 62))
    return place(fill(polygon(*top, *foot), INK, 0.25), y=9, scale=(0.9, 1)) + solid(
        polygon(*top, *foot), STEEL, slits, outline=4
    )


def gate():
    arch = "M-19 36V4C-19 -20 19 -20 19 4V36Z"
    bars = stroke("M-10 -14V22M0 -16V22M10 -14V22M-20 0H20M-20 13H20", INK, 2.5)
    door = outlined(arch, linear(AMBER.dark, AMBER.light)) + clipped(arch, bars)
    return mirrored(place(tower(62), 42, 32, 0.78)) + solid(box(62, 72, 4, 0, 2), STONE, door)


def shield():
    cells = "".join(
        moved(regular(6, 25), 45 * column + 22.5 * (row % 2), 39 * row)
        for row in range(-5, 4)
        for column in range(-5, 4)
    )
    dome = circle(RADIUS + 22)
    mesh = clipped(dome, fill(dome, CYAN.base, 0.35), stroke(cells, CYAN.light, 4)) + neon(dome, CYAN.base, 7)
    return masked(haze(190, WHITE, 1.4, -95, -95), mesh)


def pictures():
    skyline = (
        on_rim(turret(), -164) + on_rim(turret(), -16) + on_rim(tower(40), -134) + on_rim(tower(46), -48)
    )
    yield "level_planet_f8", document(
        420, 420, atmosphere(BLUE.base), skyline, globe(STONE, masonry()), rampart(), place(gate(), y=48)
    )
    yield "level_planet_b8", pulse(BLUE.base)
    yield "level_ani_f8_a0", reduced(400, 400, place(shield(), 48, 48), 2)
