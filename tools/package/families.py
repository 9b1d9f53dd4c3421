"""Family scripts: Python files in assets/ that yield (name, content) pairs."""

import os
import pickle
import sys
from pathlib import Path

from .workshop import folder_digest

_RUNNER = Path(__file__).with_name("run_family.py")


def find_families(source):
    """The family scripts in a folder, or the file `source` if it is one."""
    return [path for path in list_sources(source, ".py") if not path.name.startswith("_")]


def list_sources(source, suffix):
    paths = [source] if source.is_file() else sorted(source.glob("[!.]*"))
    return [path for path in paths if path.suffix == suffix]


def run_families(workshop, scripts, function, library, finish=None):
    """The (name, content, origin) of everything that `function` yields in each script.

    A script may import or read the package `library` and whatever lies in its own folder; it is run again
    when any of that changes. With `finish(workshop, content, origin)`, its result replaces each content.
    """
    digests = {folder: folder_digest(folder) for folder in {library, *(script.parent for script in scripts)}}

    def make(script):
        command = [sys.executable, "-B", "-P", _RUNNER, script, function, library.parent]
        environment = os.environ | {"PYTHONHASHSEED": "0", "OPENBLAS_NUM_THREADS": "1"}
        items = pickle.loads(workshop.run(command, script, env=environment))
        return [(name, finish(workshop, content, script) if finish else content) for name, content in items]

    def run(script):
        key = ("family", script.name, function, digests[script.parent], digests[library])
        items = workshop.cached(key, lambda: make(script))
        return [(name, content, str(script)) for name, content in items]

    return [item for items in workshop.map(run, scripts) for item in items]
