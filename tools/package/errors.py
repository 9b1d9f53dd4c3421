"""How the builder reports a mistake in the sources."""


class SourceError(Exception):
    """Something in assets/ is wrong. The message names the file and is shown without a traceback."""


def require_unique(what, named_origins):
    """Fails if two of the (name, origin) pairs share a name."""
    seen = {}
    for name, origin in named_origins:
        if name in seen:
            raise SourceError(f'{what} "{name}" comes from both {seen[name]} and {origin}')
        seen[name] = origin
