"""Runs one family script in a process of its own and pickles what it yields to standard output.

Arguments: the script, its generator function, and the folder that holds its library.
"""

import contextlib
import pickle
import runpy
import sys
from pathlib import Path


def main(script, function, library_parent):
    # Last on the path, so that a family named like a standard module does not hide it.
    sys.path += [library_parent, str(Path(script).parent)]
    with contextlib.redirect_stdout(sys.stderr):
        names = runpy.run_path(script)
        if function not in names:
            sys.exit(f"has no {function}(); the name of a helper module starts with an underscore")
        items = [(name, content) for name, content in names[function]()]
    pickle.dump(items, sys.stdout.buffer)


if __name__ == "__main__":
    main(*sys.argv[1:])
