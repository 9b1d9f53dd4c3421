"""The first three planets in small, for the sheet of the rookie missions."""

import re

import halo
import meadow
import turbo

# How wide each picture is shown. Rings make a canvas wider than its globe.
PLANETS = ((meadow, "level_planet_f7", 172), (halo, "level_planet_f3", 184), (turbo, "level_planet_f0", 180))


def resized(picture, width):
    size = re.search(r' width="(\d+)" height="(\d+)"', picture)
    height = round(int(size[2]) * width / int(size[1]))
    return picture.replace(size[0], f' width="{width}" height="{height}"', 1)


def pictures():
    for quest, (planet, face, width) in enumerate(PLANETS):
        yield f"quest0_planet{quest}", resized(dict(planet.pictures())[face], width)
