"""The game's background tune: a cheerful 32-second loop in C major at 120 beats a minute.

Sixteen bars, an A part and a B part, with a reed-like lead, a bouncing bass, piano stabs on the off-beats, a
glockenspiel doubling the B part, and drums made of pitched thumps and noise. Everything is placed on a circle:
whatever rings past the end (a release, the echo) continues at the start, so the loop has no seam.
"""

import numpy as np

from .synth import (
    RATE,
    additive,
    bandpass,
    coloured_noise,
    combine,
    glide,
    highpass,
    mix_at,
    perc,
    render_notes,
    reverb,
    samples,
    sine,
    vibrato,
)

NAME = "game.mp3"
BEAT = 0.5  # seconds
BAR = 4 * BEAT
BARS = 16
LENGTH = BARS * BAR

LENGTHS = {"s": 0.25, "e": 0.5, "q": 1.0, "dq": 1.5, "h": 2.0, "dh": 3.0, "w": 4.0}
NOTE_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

MELODY = [
    # A part
    "G4:e C5:e E5:q D5:e C5:e E5:q",
    "D5:dq B4:e G4:h",
    "A4:e C5:e E5:q D5:e C5:e A4:q",
    "F5:q E5:e D5:e C5:h",
    "G4:e C5:e E5:q G5:q E5:q",
    "F5:e E5:e D5:e C5:e A4:h",
    "B4:e C5:e D5:e E5:e D5:q G4:q",
    "C5:dh r:q",
    # B part
    "A4:e C5:e F5:q F5:e E5:e F5:q",
    "G5:q F5:e E5:e D5:h",
    "E5:e G5:e E5:q D5:e E5:e B4:q",
    "C5:q A4:e B4:e C5:h",
    "F5:q A5:q G5:e F5:e E5:q",
    "D5:q G5:q F5:e E5:e D5:q",
    "E5:e D5:e C5:e E5:e G5:q E5:q",
    "D5:q F5:e E5:e D5:q B4:q",
]

CHORDS = "C G Am F C F G C F G Em Am F G C G7".split()
VOICINGS = {
    "C": (60, 64, 67),
    "G": (59, 62, 67),
    "Am": (57, 60, 64),
    "F": (57, 60, 65),
    "Em": (59, 64, 67),
    "G7": (59, 65, 67),
}
ROOTS = {"C": 48, "G": 43, "Am": 45, "F": 41, "Em": 40, "G7": 43}


def midi(name):
    """MIDI number of a note name such as "C5" or "F#4"."""
    pitch = NOTE_NAMES[name[0]] + name.count("#") - name.count("b")
    return 12 * (int(name[-1]) + 1) + pitch


def parse(bars):
    """(start_beat, beats, midi) of every note of the written bars; "r" is a rest."""
    notes, beat = [], 0.0
    for bar in bars:
        for token in bar.split():
            name, length = token.split(":")
            beats = LENGTHS[length]
            if name != "r":
                notes.append((beat, beats, midi(name)))
            beat += beats
    return notes


# --- Instruments: (freq, seconds held, velocity) -> signal including its release ----------------------------------


def envelope(n, held, attack, release):
    t = np.arange(n) / RATE
    rise = np.clip(t / attack, 0.0, 1.0)
    fall = np.clip(1.0 - (t - held) / release, 0.0, 1.0)
    return (0.5 - 0.5 * np.cos(np.pi * rise)) * (0.5 - 0.5 * np.cos(np.pi * fall))


def lead(freq, held, velocity):
    n = samples(held + 0.12)
    pitch = vibrato(freq, n, rate=5.2, depth=0.006, delay=0.18)
    tone = additive(pitch, n, [1.0, 0.42, 0.3, 0.12, 0.08, 0.04])
    body = 0.8 + 0.2 * np.exp(-np.arange(n) / RATE / 0.15)
    return velocity * tone * body * envelope(n, held * 0.92, 0.012, 0.1)


def stab(freq, held, velocity):
    n = samples(0.6)
    tone = additive(freq, n, [1.0, 0.55, 0.3, 0.18, 0.08], decays=[0.35, 0.22, 0.14, 0.09, 0.06])
    return velocity * tone * envelope(n, held, 0.004, 0.08)


def bass(freq, held, velocity):
    n = samples(held + 0.08)
    tone = additive(freq, n, [1.0, 0.6, 0.25, 0.12], decays=[0.8, 0.4, 0.2, 0.12])
    return velocity * tone * envelope(n, held * 0.9, 0.006, 0.07)


def glock(freq, held, velocity):
    n = samples(0.9)
    tone = additive(freq, n, [1.0, 0.3, 0.12], ratios=[1.0, 2.76, 5.4], decays=[0.45, 0.12, 0.05])
    return velocity * tone * envelope(n, 0.8, 0.001, 0.1)


def kick(rng):
    n = samples(0.3)
    return sine(glide(150.0, 45.0, n, curve=0.4), n) * perc(n, 0.001, 0.09)


def snare(rng):
    n = samples(0.25)
    rattle = coloured_noise(n, rng, combine(bandpass(3000.0, 2.5), highpass(800.0)))
    rattle = rattle / np.std(rattle) * perc(n, 0.001, 0.05)
    skin = sine(glide(230.0, 180.0, n), n) * perc(n, 0.001, 0.035)
    return 0.25 * rattle + 0.8 * skin


def hat(rng, open_=False):
    n = samples(0.2)
    sizzle = coloured_noise(n, rng, combine(highpass(7000.0, 3), bandpass(10000.0, 1.5)))
    return sizzle / np.std(sizzle) * perc(n, 0.0005, 0.06 if open_ else 0.018)


# --- Parts ---------------------------------------------------------------------------------------------------------


def melody_part():
    return [(b * BEAT, beats * BEAT, m, 0.9 if b % 2 == 0 else 0.75, -0.15) for b, beats, m in parse(MELODY)]


def glock_part():
    b_part = parse(MELODY[8:])
    return [((b + 8 * 4) * BEAT, beats * BEAT, m + 12, 0.3, 0.45) for b, beats, m in b_part]


def chord_part():
    notes = []
    for bar, chord in enumerate(CHORDS):
        for beat, velocity in ((1.0, 0.5), (3.0, 0.5), (3.5, 0.3)):
            for i, m in enumerate(VOICINGS[chord]):
                notes.append(((bar * 4 + beat) * BEAT, 0.3, m, velocity, 0.35 if i % 2 else 0.15))
    return notes


def bass_part():
    notes = []
    for bar, chord in enumerate(CHORDS):
        root = ROOTS[chord]
        following = ROOTS[CHORDS[(bar + 1) % BARS]]
        start = bar * 4
        pattern = [(0.0, 0.9, root, 1.0), (1.5, 0.4, root + 12, 0.6), (2.0, 0.9, root + 7, 0.9), (3.0, 0.4, root + 12, 0.6)]
        # The bar before a new part steps into it from the note below; the others bounce back to the fifth.
        step = following - 1 if bar % 8 == 7 else root + 7
        pattern.append((3.5, 0.4, step, 0.7))
        notes += [((start + beat) * BEAT, beats * BEAT, m, v) for beat, beats, m, v in pattern]
    return notes


def drum_part(rng, out):
    sounds = {"kick": kick(rng), "snare": snare(rng), "hat": hat(rng), "open": hat(rng, open_=True)}
    for bar in range(BARS):
        hits = [("kick", 0.0, 1.0), ("kick", 2.0, 0.9), ("snare", 1.0, 0.8), ("snare", 3.0, 0.8)]
        if bar % 2:
            hits.append(("kick", 2.5, 0.6))
        hits += [("hat", i / 2, 0.35 if i % 2 else 0.22) for i in range(8)]
        if bar % 4 == 3:
            hits.append(("open", 3.5, 0.3))
        if bar % 8 == 7:
            hits = [h for h in hits if not (h[0] == "snare" and h[1] == 3.0)]
            hits += [("snare", 3.0 + i / 4, 0.35 + 0.12 * i) for i in range(4)]
        for kind, beat, velocity in hits:
            pan = 0.25 if kind in ("hat", "open") else 0.0
            mix_at(out, sounds[kind], (bar * 4 + beat) * BEAT, gain=velocity, pan=pan, wrap=True)
    return out


def tune(rng):
    """The whole loop as stereo samples; its end flows straight into its start."""
    n = samples(LENGTH)
    melody = render_notes(melody_part(), lead, LENGTH, stereo=True, wrap=True)
    bells = render_notes(glock_part(), glock, LENGTH, stereo=True, wrap=True)
    chords = render_notes(chord_part(), stab, LENGTH, stereo=True, wrap=True)
    low = render_notes(bass_part(), bass, LENGTH, stereo=True, wrap=True)
    drums = drum_part(rng, np.zeros((n, 2)))
    airy = reverb(0.5 * melody + 0.5 * bells + 0.25 * chords, rng, seconds=1.3, mix=0.3, circular=True)
    return airy + 0.2 * chords + 0.55 * low + 0.8 * drums
