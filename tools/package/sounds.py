"""Sound: recipes yield WAV files, and LAME turns them into MP3."""

import tempfile
from pathlib import Path

from . import layout
from .families import find_families, run_families
from .output import PackageFile


def build_sounds(workshop, assets):
    folder = assets / "sounds"
    sounds = run_families(workshop, find_families(folder), "sounds", folder / "synth", finish=_encode)
    return [PackageFile(f"{layout.SOUNDS}/{name}.mp3", mp3, origin) for name, mp3, origin in sounds]


def _encode(workshop, wav, origin):
    # Only in a real file can LAME go back and note how much padding it added. The decoder drops that padding,
    # so that effects start at once and music loops without a gap.
    with tempfile.TemporaryDirectory() as folder:
        mp3 = Path(folder) / "sound.mp3"
        workshop.run(["lame", "--silent", "--noreplaygain", "-V3", "-", mp3], origin, wav)
        return mp3.read_bytes()
