"""The frames that several dialogs share."""

from kit import dialog_frame

SIZES = {"alert": (860, 430), "play": (680, 640), "large": (1140, 720)}


def pictures():
    for name, size in SIZES.items():
        yield f"dlg_frame_{name}", dialog_frame(*size)
