"""Family scripts: Python files in assets/ that yield (name, content) pairs."""

import os
import pickle
import sys
from pathlib import Path

from .workshop import folder_digest

_RUNNER = Path(__file__).with_name("run_family.py")


def is_family(path):
    return path.suffix == ".py" and not path.name.startswith("_")


def run_families(workshop, scripts, function, library):
    """The (name, content, origin) of everything that `function` yields in each script.

    A script may import or read the package `library` and whatever lies in its own folder; it is run again
    when any of that changes.
    """
    digests = {folder: folder_digest(folder) for folder in {library, *(script.parent for script in scripts)}}

    def run(script):
        command = [sys.executable, "-B", "-P", _RUNNER, script, function, library.parent]
        environment = os.environ | {"PYTHONHASHSEED": "0", "OPENBLAS_NUM_THREADS": "1"}
        key = ("family", script.name, function, digests[script.parent], digests[library])
        items = workshop.cached(key, lambda: pickle.loads(workshop.run(command, script, env=environment)))
        return [(name, content, str(script)) for name, content in items]

    return [item for items in workshop.map(run, scripts) for item in items]
