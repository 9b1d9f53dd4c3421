"""The command line; scripts/package starts it."""

import argparse
import os
import sys
from pathlib import Path

from . import layout
from .build import build_package, texture_megabytes
from .errors import SourceError
from .output import write_package
from .preview import draw_contact_sheet, select_pictures
from .workshop import Workshop, default_cache_folder, default_jobs

_NICENESS = 10


def _build(workshop, options):
    files = build_package(workshop, options.assets)
    changed = write_package(options.folder, files)
    if changed:
        megabytes = texture_megabytes(files)
        print(f"Package: {changed} of {len(files)} files changed; the textures take {megabytes:.0f} MB")
        if megabytes > layout.TEXTURE_BUDGET_MB:
            print(f"warning: the textures are over {layout.TEXTURE_BUDGET_MB} MB", file=sys.stderr)
        workshop.forget_unused()


def _preview(workshop, options):
    pictures = select_pictures(workshop, options.assets, options.sources, options.only)
    draw_contact_sheet(workshop, pictures, options.zoom).save(options.png, "PNG")


def _parse_options():
    parser = argparse.ArgumentParser(prog="scripts/package", description="Turns assets/ into the package.")
    parser.add_argument("--assets", type=Path, default=Path(__file__).resolve().parents[2] / "assets")
    commands = parser.add_subparsers(required=True)

    build = commands.add_parser("build", help="bring a package folder up to date")
    build.add_argument("folder", type=Path)
    build.set_defaults(command=_build)

    preview = commands.add_parser("preview", help="draw pictures on a labelled contact sheet")
    preview.add_argument("png", type=_png_path, help="the file to write")
    preview.add_argument("sources", nargs="+", help="sheet names, folders, family scripts or SVG files")
    preview.add_argument("--only", nargs="+", default=["*"], metavar="PATTERN", help="such as 'icon_*'")
    preview.add_argument("--zoom", type=float, default=1, help="pixels per point")
    preview.set_defaults(command=_preview)
    return parser.parse_args()


def _png_path(text):
    """Keeps a forgotten first argument from overwriting a source."""
    if not text.endswith(".png"):
        raise argparse.ArgumentTypeError("must end in .png")
    return Path(text)


def main():
    options = _parse_options()
    os.nice(_NICENESS)
    try:
        options.command(Workshop(default_cache_folder(), default_jobs()), options)
    except SourceError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
