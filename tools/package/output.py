"""The package folder."""

import fcntl
import os
from dataclasses import dataclass
from pathlib import PurePosixPath

from . import layout
from .errors import SourceError, require_unique
from .workshop import write_atomically


@dataclass(frozen=True)
class PackageFile:
    path: str  # Within the package.
    data: bytes
    origin: str  # The source to name in an error.


def write_package(folder, files):
    """Makes the search folders hold exactly `files`. Returns how many were written or removed."""
    _check_reachable(files)
    for search_folder in layout.SEARCH_FOLDERS:
        (folder / search_folder).mkdir(parents=True, exist_ok=True)

    lock = os.open(folder, os.O_RDONLY)
    try:
        fcntl.flock(lock, fcntl.LOCK_EX)
        return _write_changed(folder, files) + _remove_stale(folder, files)
    finally:
        os.close(lock)


def _check_reachable(files):
    for file in files:
        if str(PurePosixPath(file.path).parent) not in layout.SEARCH_FOLDERS:
            raise SourceError(f"{file.origin}: the game would not look for {file.path} in that folder")
    require_unique("the file", ((PurePosixPath(file.path).name, file.origin) for file in files))


def _write_changed(folder, files):
    written = 0
    for file in files:
        target = folder / file.path
        if not target.exists() or target.read_bytes() != file.data:
            write_atomically(target, file.data)
            written += 1
    return written


def _remove_stale(folder, files):
    present = {path for name in layout.SEARCH_FOLDERS for path in (folder / name).iterdir() if path.is_file()}
    stale = present - {folder / file.path for file in files}
    for path in stale:
        path.unlink()
    return len(stale)
