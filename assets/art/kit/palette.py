"""The game's colours."""

from typing import NamedTuple


class Material(NamedTuple):
    """One colour in the light, as it is, and in the shade."""

    light: str
    base: str
    dark: str


WHITE = "#ffffff"
INK = "#0d1240"
SPACE = "#0a0d33"
SPACE_LIGHT = "#17124d"
TEXT_SHADOW = "#002679"
PANEL_TOP = "#3450c4"
PANEL_BOTTOM = "#1d2a80"
PANEL_RIM = "#7fe3ff"

MINT = Material("#d4fff0", "#4ff0c4", "#12a58e")
AMBER = Material("#fff3b0", "#ffc53d", "#e8800f")
RED = Material("#ffa39b", "#ff4560", "#a80f3f")
ORANGE = Material("#ffdc94", "#ff9a2e", "#d1560a")
PINK = Material("#ffc4ec", "#ff5cc0", "#b01a84")
VIOLET = Material("#d9b8ff", "#9757f5", "#5522ad")
BLUE = Material("#b5e2ff", "#5cb8ff", "#2458d0")
CYAN = Material("#e0fbff", "#4fdcff", "#1483d6")
GREEN = Material("#b8ffd9", "#4fe0a0", "#0f8f5f")
LIME = Material("#f0ffa8", "#b4e02e", "#5f940c")
ICE = Material("#ffffff", "#a8e4ff", "#4a90e0")
DUSK = Material("#b3a5f5", "#6f5ccc", "#382c85")
NAVY = Material("#5a6fd6", "#2f3f9e", "#1a2268")
STEEL = Material("#eef3fc", "#97a7cb", "#4c5a82")
IRON = Material("#8490bd", "#4b5585", "#272e5c")
SAND = Material("#fff6e8", "#ecc9a2", "#a87450")
BRONZE = Material("#ffcf9e", "#d9843f", "#8a4318")
IVORY = Material("#ffffff", "#fff1d2", "#d1ab7c")
SNOW = Material("#ffffff", "#f0f5ff", "#a9b8e6")


def mix(first, second, share):
    """The colour `share` (0 to 1) of the way from `first` to `second`."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def tinted(material, colour, share):
    """`material` with `share` of `colour` mixed into each of its tones."""
    return Material(*(mix(tone, colour, share) for tone in material))
