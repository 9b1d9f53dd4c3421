"""Maps and level tables."""

from . import layout
from .errors import SourceError
from .families import find_families, run_families
from .output import PackageFile
from .textform import serialize
from .workshop import source_files

_DATA_SUFFIXES = (".xml", ".ns")


def build_maps(assets):
    maps = _copy_data(assets / "maps", layout.MAPS)
    return [file for file in maps if not file.path.startswith(layout.SERVER_MAPS)]


def build_level_tables(workshop, assets):
    folder = assets / "levels"
    yielded = run_families(workshop, find_families(folder), "files", assets / "art" / "kit")
    return _copy_data(folder, layout.META) + [
        PackageFile(f"{layout.META}/{name}", _to_bytes(content, origin), origin)
        for name, content, origin in yielded
    ]


def _copy_data(folder, destination):
    return [
        PackageFile(f"{destination}/{path.relative_to(folder)}", path.read_bytes(), str(path))
        for path in source_files(folder)
        if path.suffix in _DATA_SUFFIXES
    ]


def _to_bytes(content, origin):
    if isinstance(content, bytes):
        return content
    try:
        return (content if isinstance(content, str) else serialize(content)).encode()
    except TypeError as error:
        raise SourceError(f"{origin}: {error}") from None
