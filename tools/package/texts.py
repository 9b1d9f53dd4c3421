"""The localised texts: one gettext file per language, whose msgids are the game's text keys."""

import re

import polib

from . import layout
from .errors import SourceError, require_unique
from .output import PackageFile
from .textform import serialize
from .workshop import digest

_PERCENT = re.compile(r"%(%|\d+|)")


def build_texts(workshop, assets):
    paths = {language: assets / "text" / f"{language}.po" for language in layout.LANGUAGES}
    texts = {language: _read(workshop, path) for language, path in paths.items()}

    keys = sorted(set().union(*texts.values()))
    problems = [
        f'{paths[language]}: "{key}" {problem}'
        for language in layout.LANGUAGES
        for key in keys
        if (problem := _problem_of(texts[language].get(key), texts["en"].get(key)))
    ]
    if problems:
        raise SourceError("\n".join(problems))

    return [
        PackageFile(f"{layout.META}/locale_{language}.ns", serialize(texts[language]).encode(), str(path))
        for language, path in paths.items()
    ]


def _read(workshop, path):
    def parse():
        entries = [entry for entry in polib.pofile(str(path), encoding="utf-8") if not entry.obsolete]
        require_unique("the text", ((entry.msgid, f"{path}:{entry.linenum}") for entry in entries))
        return dict(sorted((entry.msgid, entry.msgstr) for entry in entries))

    try:
        return workshop.cached(("texts", digest(path.read_bytes())), parse)
    except (OSError, UnicodeError) as error:
        raise SourceError(f"{path}: {error}") from None


def _problem_of(text, english):
    if not text:
        return "is missing"
    # A text without placeholders is shown as it is, so its percent signs need no doubling.
    if _placeholders(text) and "" in _PERCENT.findall(text):
        return "has a stray %; write %% for a percent sign"
    if english and _placeholders(text) != _placeholders(english):
        return f"has the placeholders {_placeholders(text)}, but in English {_placeholders(english)}"
    return None


def _placeholders(text):
    return sorted({f"%{index}" for index in _PERCENT.findall(text) if index.isdigit()})
