"""What the package holds, and where."""

from dataclasses import dataclass
from fnmatch import fnmatchcase

META = "meta"
FONTS = "fonts"
SOUNDS = "sounds"
MAPS = "maps"
MAP_FOLDERS = (MAPS, "maps/single", "maps/template")
SERVER_MAPS = "maps/opponents/"  # Built into the server, so not part of the package.
IMAGES = "images"
SHEETS_FOLDER = "images/sheets"
SETS_FOLDER = "images/sheets_set"
# The translucent glow beside a board's tracks, laid in tiles that end exactly on each other's edges.
HALO_PREFIX = "brel_"

# The game finds a file by its bare name in these folders (AppConst::ResourcePathList).
SEARCH_FOLDERS = (META, FONTS, SOUNDS, *MAP_FOLDERS, IMAGES, SHEETS_FOLDER, SETS_FOLDER)

LANGUAGES = ("en", "fr", "de", "it", "es", "ru", "ja", "ko", "cn")

MAX_TEXTURE_SIDE = 4096
TEXTURE_BUDGET_MB = 110


@dataclass(frozen=True)
class Sheet:
    name: str
    density: int  # Pixels per point: 2 for the board, icons and small things, 1 for huge frames.
    folder: str = SHEETS_FOLDER

    @property
    def is_track_set(self):
        """One track set is loaded at a time, so the sets share their frame names."""
        return self.folder == SETS_FOLDER


SHEETS = (
    Sheet("sheet_dlg_shared", 2),
    Sheet("sheet_dlg_shared_frame", 1),
    Sheet("sheet_dlg_shop", 1),
    Sheet("sheet_dlg_option", 2),
    Sheet("sheet_dlg_league", 1),
    Sheet("sheet_shared_ui", 2),
    Sheet("sheet_tutorial", 1),
    Sheet("sheet_lobby", 2),
    Sheet("sheet_play", 2),
    Sheet("sheet_play_ani", 1),
    Sheet("sheet_play_clear", 1),
    Sheet("sheet_play_bg", 1),
    Sheet("sheet_play_ready", 2),
    Sheet("sheet_play_wait", 1),
    Sheet("sheet_level", 1),
    Sheet("sheet_level_ani", 1),
    Sheet("sheet_level_ui", 2),
    Sheet("sheet_edit", 2),
    Sheet("sheet_event", 1),
    Sheet("sheet_play_path_set0", 2, SETS_FOLDER),
    Sheet("sheet_play_path_set1", 2, SETS_FOLDER),
    Sheet("sheet_play_path_set2", 2, SETS_FOLDER),
)

# Pictures kept whole on their canvas: the game clones them from their rectangle in the texture alone, so
# that rectangle must be the whole canvas for the clone to cover the original.
UNTRIMMED_PICTURES = ("lobby_bar_gems_a2",)

# Holds the pages of the bitmap fonts. At density 1 a glyph table's pixels are also points.
FONT_SHEET = "sheet_dlg_shared_frame"

# Loose pictures, all at density 1: pattern, folder, format. The first match holds.
LOOSE_PICTURES = (
    ("bg_play_set[0-9]", SETS_FOLDER, "jpg"),
    ("bg_level", IMAGES, "jpg"),
    ("bg_load", IMAGES, "jpg"),
    ("*", IMAGES, "png"),
)


def loose_picture_path(name):
    return next(
        f"{folder}/{name}.{extension}"
        for pattern, folder, extension in LOOSE_PICTURES
        if fnmatchcase(name, pattern)
    )
