"""Checks the sounds of the built package, as a decoder delivers them."""

import os
import subprocess
import unittest
from pathlib import Path

import numpy as np

RATE = 44100
SOUNDS = Path(os.environ["QUANTIVER_PACKAGE_DIR"]) / "sounds"

EFFECTS = """
    alert buy_monster clear click dead fuel_use league_reward outfit_buy planet reverse rotate ruby_hit
    ruby_spin sell_monster shop_tab slide stamp steal_gem take_gem take_storage tier_down tier_up ufo_begin
    ufo_completed ufo_end ufo_mine ufo_monster
""".split()

# The beats of each piece, and its beats per minute.
MUSIC = {"lobby": (128, 84), "play": (176, 135)}


def decode(name):
    command = ["lame", "--silent", "--decode", "-t", SOUNDS / f"{name}.mp3", "-"]
    pcm = subprocess.run(command, capture_output=True, check=True).stdout
    return np.frombuffer(pcm, np.int16).reshape(-1, 2) / 32768


def rms(signal):
    return np.sqrt(np.mean(signal**2))


class Sounds(unittest.TestCase):
    def test_every_effect_starts_at_once_leaves_headroom_and_ends_in_silence(self):
        for name in EFFECTS:
            with self.subTest(name):
                effect = np.abs(decode(f"snd_{name}"))
                self.assertGreater(effect[: RATE // 20].max(), 0.01)
                self.assertTrue(0.2 < effect.max() < 0.6, effect.max())
                self.assertLess(effect[-20:].max(), 0.005)

    def test_music_loops_in_time_without_a_click_and_stays_under_the_gem(self):
        gem = decode("snd_take_gem")
        for name, (beats, tempo) in MUSIC.items():
            with self.subTest(name):
                music = decode(f"bgm_{name}")
                self.assertEqual(len(music), beats * 60 * RATE // tempo)

                steps = np.abs(np.diff(np.concatenate([music[-200:], music[:200]]), axis=0))
                self.assertLess(steps[199].max(), 4 * rms(steps))
                self.assertGreater(rms(music[-200:]), 0.002)
                self.assertLess(2 * rms(music), rms(gem))
