"""Checks the packaged sounds and music: present, decodable, under the peak limit, click-free, evenly loud, looping.

The package is BRELO_ASSETS_DIR; without it the sounds are built into a temporary folder first.
"""

import os
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np

ROOT = Path(__file__).resolve().parents[2]
RATE = 44100

SOUNDS = """
    game.mp3 sub_button.wav chuifeng.mp3 jianzi.mp3 tuizi.mp3 cheer.mp3 main_button.wav shake_salt.mp3
    pour_water.mp3 mix.wav ready.mp3 go.mp3 hit.wav sword1.mp3 sword2.mp3 sword3.mp3 time_count.mp3
    oven_end.mp3 bite.wav penwu.mp3 shower.mp3 button.wav counter.mp3 Common_countdown.mp3
    Common_countdown_go.mp3 WhackBoo_boom.mp3 slRight1.mp3 slRight2.mp3 slRight3.mp3 touchWrong.mp3
    touchCorrect.mp3 WhackBoo_time.mp3 WhackBoo_normal.mp3 WhackBoo_baohu.mp3 lagan.mp3 slWrong.mp3
    WhackBoo_coin.mp3
""".split()
MUSIC = "game.mp3"
LOOPS = {MUSIC, "pour_water.mp3", "lagan.mp3"}  # played looping: the end must flow into the start
QUIET = {"time_count.mp3"}  # restarted every frame

PEAK_LIMIT_DB = -1.0
EFFECT_LOUDNESS_DB = (-24.0, -12.0)  # A-weighted RMS of the loudest 50 ms
QUIET_LOUDNESS_DB = (-45.0, -28.0)
MUSIC_LOUDNESS_DB = (-26.0, -14.0)
EVEN_SPREAD_DB = 6.0
TOTAL_BYTES = 4_000_000


def package():
    folder = os.environ.get("BRELO_ASSETS_DIR")
    if folder:
        return Path(folder)
    sys.path.insert(0, str(ROOT / "art"))
    from audio import build

    scratch = Path(tempfile.mkdtemp(prefix="sounds-"))
    build.build(scratch, os.cpu_count() or 1)
    return scratch


def read_wav(path):
    with wave.open(str(path), "rb") as w:
        if w.getcomptype() != "NONE" or w.getsampwidth() != 2:
            raise ValueError("not 16-bit PCM")
        if w.getframerate() != RATE:
            raise ValueError(f"rate {w.getframerate()}")
        data = np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(float) / 32768
        return data.reshape(-1, w.getnchannels()).mean(axis=1)


def decode(path):
    """Mono samples of a packaged sound; MP3 goes through lame's decoder (which drops the encoder's padding)."""
    if path.suffix == ".wav":
        return read_wav(path)
    head = path.read_bytes()[:3]
    if head != b"ID3" and not (head[0] == 0xFF and head[1] & 0xE0 == 0xE0):
        raise ValueError("no MP3 header")
    with tempfile.TemporaryDirectory() as scratch:
        wav = Path(scratch) / "decoded.wav"
        subprocess.run(["lame", "--quiet", "--decode", str(path), str(wav)], check=True)
        return read_wav(wav)


def a_weighted(x):
    f2 = np.fft.rfftfreq(len(x), 1.0 / RATE) ** 2
    gain = 12194.0**2 * f2**2 / ((f2 + 20.6**2) * np.sqrt((f2 + 107.7**2) * (f2 + 737.9**2)) * (f2 + 12194.0**2))
    return np.fft.irfft(np.fft.rfft(x) * gain * 10 ** (2.0 / 20), len(x))


def loudness_db(x, window=0.05):
    w = int(window * RATE)
    energy = np.concatenate(([0.0], np.cumsum(np.concatenate((a_weighted(x), np.zeros(w))) ** 2)))
    return 10 * np.log10(max(np.max(energy[w:] - energy[:-w]) / w, 1e-18))


def db(value):
    return 20 * np.log10(max(value, 1e-9))


class Sounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = package()
        cls.samples = {}
        cls.errors = {}
        for name in SOUNDS:
            try:
                cls.samples[name] = decode(cls.folder / name)
            except Exception as error:  # reported per sound below
                cls.errors[name] = error

    def test_every_sound_is_packaged_and_decodes(self):
        for name in SOUNDS:
            with self.subTest(name):
                self.assertTrue((self.folder / name).is_file(), "missing")
                self.assertNotIn(name, self.errors)
                self.assertGreater(len(self.samples[name]), RATE // 100)

    def test_the_catalogue_lists_no_other_sounds(self):
        catalogue = ROOT / "art" / "catalogue.tsv"
        if not catalogue.exists():
            self.skipTest("no catalogue")
        lines = [line.split("\t") for line in catalogue.read_text().splitlines()]
        kind, path = lines[0].index("kind"), lines[0].index("path")
        listed = {row[path] for row in lines[1:] if len(row) > kind and row[kind] in ("sound", "music")}
        self.assertEqual(listed, set(SOUNDS))

    def test_peaks_stay_under_the_limit(self):
        for name, x in self.samples.items():
            with self.subTest(name):
                self.assertLess(db(np.max(np.abs(x))), PEAK_LIMIT_DB)

    def test_one_shots_start_and_end_in_silence(self):
        half_ms, five_ms = RATE // 2000, RATE // 200
        for name, x in self.samples.items():
            if name in LOOPS:
                continue
            with self.subTest(name):
                self.assertLess(abs(x[0]), 0.01, "first sample")
                self.assertLess(np.max(np.abs(x[:half_ms])), 0.1, "click at the start")
                self.assertLess(np.max(np.abs(x[-five_ms:])), 0.02, "click at the end")

    def test_loops_flow_from_end_to_start(self):
        edge = RATE // 20
        for name in LOOPS & self.samples.keys():
            x = self.samples[name]
            with self.subTest(name):
                steps = np.abs(np.diff(x))
                self.assertLessEqual(abs(x[0] - x[-1]), np.percentile(steps, 99.5), "jump at the loop point")
                # Encoder noise at a badly joined loop shows as a burst of sharp bends right at the seam.
                bends = np.abs(np.diff(np.concatenate((x[-edge:], x[:edge])), 2))
                seam = np.max(bends[edge - 12 : edge + 10])
                self.assertLessEqual(seam, 3 * np.percentile(np.abs(np.diff(x, 2)), 99), "noise at the loop point")
                whole = np.sqrt(np.mean(x**2))
                for part, label in ((x[:edge], "start"), (x[-edge:], "end")):
                    self.assertGreater(db(np.sqrt(np.mean(part**2))), db(whole) - 12, f"faded {label}")

    def test_loudness_is_even(self):
        effects = {}
        for name, x in self.samples.items():
            with self.subTest(name):
                level = loudness_db(x)
                low, high = (
                    MUSIC_LOUDNESS_DB if name == MUSIC else QUIET_LOUDNESS_DB if name in QUIET else EFFECT_LOUDNESS_DB
                )
                self.assertTrue(low <= level <= high, f"{level:.1f} dB outside {low}..{high}")
                if name != MUSIC and name not in QUIET:
                    effects[name] = level
        if effects:
            loudest, softest = max(effects, key=effects.get), min(effects, key=effects.get)
            spread = effects[loudest] - effects[softest]
            self.assertLessEqual(spread, EVEN_SPREAD_DB, f"{loudest} is {spread:.1f} dB louder than {softest}")

    def test_lengths(self):
        for name, x in self.samples.items():
            seconds = len(x) / RATE
            with self.subTest(name):
                if name == MUSIC:
                    self.assertGreaterEqual(seconds, 30.0)
                elif name in QUIET:
                    self.assertLessEqual(seconds, 0.05)
                else:
                    self.assertLessEqual(seconds, 5.0)

    def test_sounds_are_distinct(self):
        names = sorted(n for n in self.samples if n != MUSIC)
        for i, a in enumerate(names):
            for b in names[i + 1 :]:
                x, y = self.samples[a], self.samples[b]
                n = min(len(x), len(y))
                similarity = abs(np.dot(x[:n], y[:n])) / (np.linalg.norm(x[:n]) * np.linalg.norm(y[:n]) + 1e-12)
                with self.subTest(f"{a} {b}"):
                    self.assertLess(similarity, 0.9)

    def test_the_package_stays_small(self):
        total = sum((self.folder / n).stat().st_size for n in SOUNDS if (self.folder / n).exists())
        self.assertLess(total, TOTAL_BYTES)


if __name__ == "__main__":
    unittest.main()
