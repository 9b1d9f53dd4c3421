"""The magenta tracks."""

from kit.tracks import track_pictures


def pictures():
    return track_pictures(1)
