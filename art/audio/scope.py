"""Looks at built sounds: a spectrogram with the waveform's envelope above it, and a table of levels."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

from . import synth


def decode(path):
    """Samples of a WAV or MP3 file (MP3 through lame's decoder), mono."""
    path = Path(path)
    if path.suffix == ".mp3":
        with tempfile.TemporaryDirectory() as scratch:
            wav = Path(scratch) / "decoded.wav"
            subprocess.run(["lame", "--quiet", "--decode", str(path), str(wav)], check=True)
            x = synth.read_wav(wav)
    else:
        x = synth.read_wav(path)
    return x.mean(axis=1) if x.ndim == 2 else x


def spectrogram(x, width=900, height=300, top_hz=16000.0):
    """An image of x: time across, frequency up on a log scale from 50 Hz, brightness in dB (70 dB range)."""
    frame = 1024 if len(x) > synth.RATE else 256
    hop = max(16, len(x) // width)
    pad = np.concatenate((np.zeros(frame // 2), x, np.zeros(frame)))
    columns = max(1, (len(pad) - frame) // hop)
    window = np.hanning(frame)
    spectra = np.array([np.abs(np.fft.rfft(pad[i * hop : i * hop + frame] * window)) for i in range(columns)])
    db = 20 * np.log10(np.maximum(spectra, 1e-9) / (frame / 4))
    freqs = np.fft.rfftfreq(frame, 1.0 / synth.RATE)
    rows = np.geomspace(50.0, top_hz, height)[::-1]
    picture = np.array([np.interp(rows, freqs, column) for column in db]).T
    level = np.clip((picture - picture.max() + 70.0) / 70.0, 0.0, 1.0)
    rgb = np.stack((level**0.6, level**1.5, 0.3 * (1 - level) + level**3), axis=-1)
    image = Image.fromarray((rgb * 255).astype(np.uint8)).resize((width, height))
    envelope = Image.new("RGB", (width, 80), (20, 20, 30))
    draw = ImageDraw.Draw(envelope)
    step = len(x) / width
    for i in range(width):
        chunk = x[int(i * step) : int((i + 1) * step) + 1]
        if len(chunk):
            draw.line((i, 40 - chunk.max() * 39, i, 40 - chunk.min() * 39), fill=(120, 220, 140))
    sheet = Image.new("RGB", (width, height + 80))
    sheet.paste(envelope, (0, 0))
    sheet.paste(image, (0, 80))
    return sheet


def levels(x):
    rms = np.sqrt(np.mean(x**2)) if len(x) else 0.0
    return {
        "seconds": len(x) / synth.RATE,
        "peak": synth.peak_db(x),
        "rms": 20 * np.log10(max(rms, 1e-9)),
        "loudness": synth.loudness(x),
    }


def report(package, names, out_dir):
    out_dir = Path(out_dir)
    out_dir.mkdir(parents=True, exist_ok=True)
    lines = [f"{'sound':28} {'seconds':>8} {'peak dB':>8} {'rms dB':>8} {'loud dB':>8} {'bytes':>8}"]
    for name in names:
        x = decode(Path(package) / name)
        spectrogram(x).save(out_dir / (Path(name).stem + ".png"))
        m = levels(x)
        size = (Path(package) / name).stat().st_size
        lines.append(f"{name:28} {m['seconds']:8.2f} {m['peak']:8.1f} {m['rms']:8.1f} {m['loudness']:8.1f} {size:8}")
    sheet(out_dir, [Path(n).stem for n in names])
    table = "\n".join(lines)
    (out_dir / "levels.txt").write_text(table + "\n")
    print(table)


def sheet(out_dir, stems, columns=4, size=(450, 190)):
    """All spectrograms of out_dir on one contact sheet, labelled."""
    rows = (len(stems) + columns - 1) // columns
    board = Image.new("RGB", (columns * size[0], rows * (size[1] + 14)), (0, 0, 0))
    draw = ImageDraw.Draw(board)
    for i, stem in enumerate(stems):
        x, y = (i % columns) * size[0], (i // columns) * (size[1] + 14)
        board.paste(Image.open(out_dir / (stem + ".png")).resize(size), (x, y + 14))
        draw.text((x + 4, y + 1), stem, fill=(255, 255, 255))
    board.save(out_dir / "sheet.png")
