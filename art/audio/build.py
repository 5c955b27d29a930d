#!/usr/bin/python3
"""Builds the game's sound effects and music into the package: 16-bit WAV files and MP3 files (through lame).

    art/audio/build.py --out DIR [--jobs N] [--scope DIR]

Each sound is rendered, set to its level, faded at its ends (loops are not), written to a temporary file and renamed
into place, so a half-written file never looks built. A sound whose file is newer than every source here is skipped.
MP3s are decoded again after encoding to make sure the encoder's ringing kept the peaks under the ceiling.
"""

import argparse
import multiprocessing
import os
import shutil
import subprocess
import sys
import tempfile
import time
import zlib
from pathlib import Path

import numpy as np

HERE = Path(__file__).resolve().parent
if not __package__:  # run as a script: load the rest of the workshop as the package it is
    sys.path.insert(0, str(HERE.parent))
    __package__ = HERE.name

from . import music, synth  # noqa: E402
from .sounds import SOUNDS  # noqa: E402

# Loudness targets in dBFS (A-weighted, loudest 50 ms): one level for all effects, so none jumps out.
LEVELS = {"effect": -17.0, "loop": -19.0, "quiet": -33.0, "music": -21.0}
PEAK_CEILING_DB = -2.0  # before encoding
PEAK_LIMIT_DB = -1.2  # after decoding; the package promises under -1 dBFS
BITRATE_KBPS = {"music": 112}
EFFECT_BITRATE_KBPS = 96
LOOP_OVERLAP = 2304  # samples of context before a loop's start (two MP3 frames)
MP3_FRAME, MP3_GRANULE = 1152, 576


def catalogue():
    """Every sound of the package: file name -> (render function taking a random generator, kind)."""
    entries = dict(SOUNDS)
    entries[music.NAME] = (music.tune, "music")
    return entries


def sources():
    return sorted(HERE.glob("*.py"))


def render(name):
    function, kind = catalogue()[name]
    rng = np.random.default_rng(zlib.crc32(name.encode()))
    signal = np.asarray(function(rng), dtype=float)
    if kind in ("effect", "quiet"):
        signal = synth.fade(signal - np.mean(signal), 0.004, 0.012)
    return synth.normalise(signal, LEVELS[kind], PEAK_CEILING_DB), kind


def lame(*args):
    result = subprocess.run(["lame", "--quiet", *map(str, args)], capture_output=True, text=True)
    if result.returncode != 0:
        raise RuntimeError(f"lame {' '.join(map(str, args))} failed: {result.stderr.strip()}")


def crc16(data):
    """The CRC the MP3 encoder's information tag carries over itself (CRC-16, polynomial 0x8005 reflected)."""
    crc = 0
    for byte in data:
        crc ^= byte
        for _ in range(8):
            crc = (crc >> 1) ^ 0xA001 if crc & 1 else crc >> 1
    return crc


def extend_trim(mp3, front, back):
    """Tell decoders to drop front more samples at the start and back more at the end, by raising the encoder delay
    and padding in the information tag of the first frame (decoders that play gaplessly honour them)."""
    data = bytearray(mp3)
    tag = data.find(b"LAME", 0, 400)
    if tag < 0 or data[:3] == b"ID3":
        raise RuntimeError("the encoder wrote no information tag")
    field = tag + 21
    delay = (data[field] << 4) | (data[field + 1] >> 4)
    padding = ((data[field + 1] & 0x0F) << 8) | data[field + 2]
    delay, padding = delay + front, padding + back
    if max(delay, padding) > 0xFFF:
        raise RuntimeError("the loop's overlap does not fit the information tag")
    data[field : field + 3] = bytes((delay >> 4, ((delay & 0x0F) << 4) | (padding >> 8), padding & 0xFF))
    data[tag + 34 : tag + 36] = crc16(data[: tag + 34]).to_bytes(2, "big")
    return bytes(data)


def encode_mp3(signal, kind, target, scratch):
    """Encode into target, lowering the level until the decoded peak is under the limit.

    A loop is encoded with some samples of its other end before and after it, so that the encoder sees the signal
    flow across the loop point; the tag then trims that overlap, and the decoded file joins end to start. The overlap
    after it is chosen to end on a frame boundary, which keeps the padding small enough for decoders to trust.
    """
    source, decoded = scratch / "source.wav", scratch / "decoded.wav"
    bitrate = BITRATE_KBPS.get(kind, EFFECT_BITRATE_KBPS)
    mode = "j" if signal.ndim == 2 else "m"
    looped = kind in ("loop", "music")
    front = LOOP_OVERLAP
    back = MP3_GRANULE + (-(front + len(signal) + 2 * MP3_GRANULE) % MP3_FRAME)
    for _attempt in range(4):
        wrapped = np.concatenate((signal[-front:], signal, signal[:back])) if looped else signal
        synth.write_wav(source, wrapped)
        lame("--noreplaygain", "-q", "2", "-b", bitrate, "-m", mode, source, target)
        if looped:
            target.write_bytes(extend_trim(target.read_bytes(), front, back))
        lame("--decode", target, decoded)
        result = synth.read_wav(decoded)
        if len(result) != len(signal):
            raise RuntimeError(f"decodes to {len(result)} samples, not {len(signal)}")
        over = synth.peak_db(result) - PEAK_LIMIT_DB
        if over <= 0:
            return
        signal = signal * 10 ** (-(over + 0.3) / 20)
    raise RuntimeError("the encoded peak stays over the limit")


def build_one(name, out_dir):
    """Render and write one sound; returns its name and the seconds it took. Raises naming the sound."""
    began = time.monotonic()
    target = out_dir / name
    partial = out_dir / f".{name}.partial"
    try:
        signal, kind = render(name)
        with tempfile.TemporaryDirectory(prefix="sound-") as scratch:
            if target.suffix == ".wav":
                synth.write_wav(partial, signal)
            elif target.suffix == ".mp3":
                encode_mp3(signal, kind, partial, Path(scratch))
            else:
                raise RuntimeError(f"unknown sound format {target.suffix}")
        os.replace(partial, target)
    except Exception as error:
        partial.unlink(missing_ok=True)
        raise RuntimeError(f"sound {name}: {error}") from error
    return name, time.monotonic() - began


def _build_task(task):
    return build_one(*task)


def stale(out_dir):
    newest_source = max(p.stat().st_mtime for p in sources())
    names = [n for n in catalogue() if not (out_dir / n).exists() or (out_dir / n).stat().st_mtime <= newest_source]
    # The music takes longest: start it first.
    return sorted(names, key=lambda n: catalogue()[n][1] != "music")


def build(out_dir: Path, jobs: int):
    """Build every sound and the music into out_dir (in parallel over jobs processes); returns the names built."""
    out_dir = Path(out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)
    if shutil.which("lame") is None:
        raise RuntimeError("sounds: the MP3 encoder lame is not installed")
    remove_partials(out_dir)  # from a build that was stopped
    names = stale(out_dir)
    if not names:
        return []
    tasks = [(name, out_dir) for name in names]
    if jobs <= 1 or len(tasks) == 1:
        return [build_one(*task)[0] for task in tasks]
    try:
        with multiprocessing.get_context("fork").Pool(min(jobs, len(tasks))) as pool:
            return [name for name, _seconds in pool.imap_unordered(_build_task, tasks)]
    except BaseException:
        remove_partials(out_dir)  # the pool stopped the other workers halfway
        raise


def remove_partials(out_dir):
    for leftover in out_dir.glob(".*.partial"):
        leftover.unlink(missing_ok=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=Path, required=True, help="the package folder")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--scope", type=Path, help="also write spectrograms and a level table into this folder")
    args = parser.parse_args()
    began = time.monotonic()
    built = build(args.out, args.jobs)
    print(f"sounds: built {len(built)} of {len(catalogue())} in {time.monotonic() - began:.1f} s")
    if args.scope:
        from . import scope

        scope.report(args.out, sorted(catalogue()), args.scope)


if __name__ == "__main__":
    try:
        main()
    except RuntimeError as error:
        sys.exit(f"error: {error}")
