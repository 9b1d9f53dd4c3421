"""Turns the sources in assets/ into the package that the game reads; see docs/content.md."""
