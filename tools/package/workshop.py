"""Where the work is done: a cache of results by content, and a limit on how much runs at once."""

import contextlib
import hashlib
import os
import pickle
import subprocess
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from .errors import SourceError

CACHE_LIFETIME_SECONDS = 14 * 24 * 3600


def digest(*parts):
    """A name for the given strings, bytes and numbers, and for tuples and lists of them."""
    return hashlib.sha256(repr(parts).encode()).hexdigest()


def source_files(folder):
    """The files below `folder` in a fixed order, without editors' and Python's leftovers."""
    return sorted(
        path
        for path in folder.rglob("*")
        if path.is_file() and not path.name.startswith(".") and path.suffix != ".pyc" and path.name[-1] != "~"
    )


def folder_digest(folder):
    return digest([(str(path.relative_to(folder)), path.read_bytes()) for path in source_files(folder)])


def write_atomically(path, data):
    """A reader, or another build, sees the old file or the new one and never a part."""
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.NamedTemporaryFile(dir=path.parent, prefix=".", delete=False) as aside:
        aside.write(data)
    os.chmod(aside.name, 0o644)
    os.replace(aside.name, path)


def default_cache_folder():
    if chosen := os.environ.get("QUANTIVER_PACKAGE_CACHE"):
        return Path(chosen)
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "quantiver" / "package"


def default_jobs():
    limit = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "")
    return int(limit) if limit.isdigit() and int(limit) > 0 else os.cpu_count() or 1


class Workshop:
    """Any number of builds may share one cache folder at the same time."""

    def __init__(self, cache_folder, jobs):
        self.made = []  # The keys of the results that were not in the cache.
        self.job_slot = threading.BoundedSemaphore(jobs)  # Held during heavy work, never while waiting.
        self._cache_folder = cache_folder
        self._jobs = jobs
        self._builder_digest = folder_digest(Path(__file__).parent)

    def map(self, function, items):
        """Calls `function` on the items side by side and keeps their order. Calls may nest."""
        with ThreadPoolExecutor(self._jobs) as pool:
            return list(pool.map(function, items))

    def cached(self, key, make):
        """The result of `make()`, which must depend on nothing but `key` and the builder itself."""
        entry = self._cache_folder / digest(self._builder_digest, key)
        with contextlib.suppress(OSError, EOFError, pickle.UnpicklingError):
            os.utime(entry)
            return pickle.loads(entry.read_bytes())
        result = make()
        self.made.append(key)
        write_atomically(entry, pickle.dumps(result))
        return result

    def run(self, command, origin, stdin=b"", env=None):
        """The output of a program that works on the source `origin`."""
        with self.job_slot:
            try:
                done = subprocess.run(command, input=stdin, capture_output=True, env=env, check=False)
            except FileNotFoundError:
                raise SourceError(f"{origin}: {command[0]} is not installed; run scripts/setup") from None
        if done.returncode != 0:
            raise SourceError(f"{origin}: {done.stderr.decode(errors='replace').strip()}")
        return done.stdout

    def forget_unused(self):
        oldest = time.time() - CACHE_LIFETIME_SECONDS
        for entry in self._cache_folder.glob("[0-9a-f]" * 64):
            with contextlib.suppress(FileNotFoundError):
                if entry.stat().st_mtime < oldest:
                    entry.unlink()
