"""Where the planet and its ten level buttons lie on each page of the level scene."""

PLANETS = 9
PLANET_PLACE = (420, 319)
LEVEL_PLACES = [(100 + 160 * (level % 5), 540 if level < 5 else 100) for level in range(10)]


def files():
    for planet in range(PLANETS):
        yield f"level_offset_{planet}.ns", [f"{x},{y}" for x, y in (PLANET_PLACE, *LEVEL_PLACES)]
