"""The synthesizer behind every sound of the game.

A signal is a NumPy array of samples at `waves.RATE`, of shape (n,) in mono and (2, n) in stereo. Times are in
seconds, frequencies in hertz and levels in decibels below full scale.
"""
