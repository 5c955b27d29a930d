"""A small synthesiser toolkit on numpy: oscillators, envelopes, filtered noise, a reverb and a note renderer.

Signals are float64 arrays at RATE samples a second, mono (n,) or stereo (n, 2), nominally within -1..1.
Filters work in the frequency domain (no recursion in Python), so time-varying filters use short overlapping frames.
"""

import wave

import numpy as np

RATE = 44100


def samples(seconds):
    return max(0, int(round(seconds * RATE)))


def clock(n):
    """Times in seconds of n samples."""
    return np.arange(n) / RATE


def hz(midi):
    """Frequency of a MIDI note number (69 = A4 = 440 Hz)."""
    return 440.0 * 2.0 ** ((np.asarray(midi, dtype=float) - 69.0) / 12.0)


# --- Oscillators -------------------------------------------------------------------------------------------------


def as_curve(value, n):
    """A constant or a per-sample array, as an array of n samples."""
    value = np.asarray(value, dtype=float)
    return np.full(n, float(value)) if value.ndim == 0 else value[:n]


def phase(freq, n, start=0.0):
    """Running phase in radians of an oscillator whose frequency (Hz, constant or per sample) may glide."""
    f = as_curve(freq, n)
    return start + 2.0 * np.pi * np.concatenate(([0.0], np.cumsum(f[:-1]))) / RATE


def sine(freq, n, start=0.0):
    return np.sin(phase(freq, n, start))


def additive(freq, n, gains, ratios=None, decays=None, phases=None):
    """Sum of partials at ratio * freq with the given gains (and optional exponential decay times in seconds).

    Partials above the Nyquist frequency are left out, so the result is band-limited.
    """
    ph = phase(freq, n)
    top = float(np.max(as_curve(freq, n))) if n else 0.0
    ratios = np.arange(1, len(gains) + 1) if ratios is None else ratios
    t = clock(n)
    out = np.zeros(n)
    for i, (gain, ratio) in enumerate(zip(gains, ratios)):
        if gain == 0 or ratio * top >= RATE * 0.45:
            continue
        partial = gain * np.sin(ratio * ph + (0.0 if phases is None else phases[i]))
        if decays is not None:
            partial *= np.exp(-t / decays[i])
        out += partial
    return out


def struck(freq, n, gains, ratios=None, decays=None, attack=0.002):
    """A struck or plucked tone: partials dying away, with a soft attack and a fade over the last fifth so that
    cutting it at n samples makes no click."""
    tone = additive(freq, n, gains, ratios, decays) * perc(n, attack, 1e9)
    return fade(tone, 0.0, n / RATE / 5)


def saw(freq, n, harmonics=24):
    return additive(freq, n, [1.0 / k for k in range(1, harmonics + 1)])


def square(freq, n, harmonics=24):
    return additive(freq, n, [1.0 / k if k % 2 else 0.0 for k in range(1, harmonics + 1)])


def harmonic_filter(freq, n, response, harmonics=40, tilt=1.0):
    """A harmonic tone (saw-like, amplitude 1/k^tilt) whose partials pass through response(freq_hz, t) -> gain.

    Because the response is evaluated per partial and per sample, this is a time-varying filter for free: wah
    sweeps, vowel formants, a mixer's resonance.
    """
    f = as_curve(freq, n)
    ph = phase(f, n)
    t = clock(n)
    out = np.zeros(n)
    for k in range(1, harmonics + 1):
        fk = k * f
        if float(np.min(fk)) >= RATE * 0.45:
            break
        gain = response(fk, t) / k**tilt
        gain = np.where(fk < RATE * 0.45, gain, 0.0)
        out += gain * np.sin(k * ph)
    return out


def vibrato(freq, n, rate=5.5, depth=0.01, delay=0.0):
    """A frequency curve wobbling around freq by depth (a fraction), fading in after delay seconds."""
    t = clock(n)
    fade_in = np.clip((t - delay) / 0.15, 0.0, 1.0)
    return as_curve(freq, n) * (1.0 + depth * fade_in * np.sin(2 * np.pi * rate * t))


def glide(start, end, n, curve=1.0):
    """A curve from start to end over n samples (curve > 1 eases in, < 1 eases out); exponential in frequency."""
    x = np.linspace(0.0, 1.0, n) ** curve if n else np.zeros(0)
    return start * (end / start) ** x


# --- Envelopes ---------------------------------------------------------------------------------------------------


def ramp(n):
    """Raised-cosine rise from 0 to 1 over n samples."""
    return 0.5 - 0.5 * np.cos(np.pi * np.arange(n) / max(n, 1))


def fade(x, fade_in=0.004, fade_out=0.01):
    """Raised-cosine fades at both ends so that a sound starts and ends at silence (no click)."""
    x = np.array(x, dtype=float)
    a, b = min(samples(fade_in), len(x)), min(samples(fade_out), len(x))
    if a:
        x[:a] = (x[:a].T * ramp(a)).T
    if b:
        x[len(x) - b :] = (x[len(x) - b :].T * ramp(b)[::-1]).T
    return x


def perc(n, attack=0.002, decay=0.1):
    """Percussive envelope: raised-cosine attack, then exponential decay (decay = time constant in seconds)."""
    a = min(samples(attack), n)
    env = np.exp(-np.maximum(clock(n) - attack, 0.0) / decay)
    env[:a] *= ramp(a)
    return env


def adsr(n, attack=0.01, decay=0.1, sustain=0.7, release=0.1):
    """Attack, decay to sustain, and a release that ends exactly at the last sample."""
    t = clock(n)
    length = n / RATE
    env = np.where(t < attack, t / max(attack, 1e-9), sustain + (1 - sustain) * np.exp(-(t - attack) / max(decay, 1e-9)))
    tail = np.clip((length - t) / max(release, 1e-9), 0.0, 1.0)
    return env * tail


def curve(n, points):
    """Piecewise-linear envelope through (seconds, value) points, held flat past the last one."""
    times, values = zip(*points)
    return np.interp(clock(n), times, values)


def bell_curve(n, centre, width):
    """Gaussian bump in time: centre and width in seconds."""
    return np.exp(-0.5 * ((clock(n) - centre) / width) ** 2)


# --- Noise and filters -------------------------------------------------------------------------------------------


def noise(n, rng):
    return rng.standard_normal(n)


def lowpass(cutoff, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (f / cutoff) ** (2 * order))


def highpass(cutoff, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order))


def bandpass(centre, octaves=1.0):
    """A bump centred on centre Hz, octaves wide between its -6 dB points (Gaussian in log frequency)."""
    sigma = octaves / 2.355
    return lambda f: np.exp(-0.5 * (np.log2(np.maximum(f, 1.0) / centre) / sigma) ** 2)


def resonance(centre, bandwidth):
    """Magnitude of a two-pole resonator peaking at 1 on centre Hz (formants, body resonances)."""
    return lambda f: 1.0 / np.sqrt((1.0 - (f / centre) ** 2) ** 2 + (f * bandwidth / centre**2) ** 2) * (bandwidth / centre)


def combine(*responses):
    return lambda f: np.prod([r(f) for r in responses], axis=0)


def filtered(x, response, circular=False):
    """x through a zero-phase filter with gain response(freq_hz); circular keeps a looped signal looped."""
    n = len(x)
    size = n if circular else 1 << int(np.ceil(np.log2(n + RATE // 10)))
    spectrum = np.fft.rfft(x, size, axis=0)
    gain = response(np.fft.rfftfreq(size, 1.0 / RATE))
    return np.fft.irfft((spectrum.T * gain).T, size, axis=0)[:n]


def coloured_noise(n, rng, response, circular=False):
    return filtered(noise(n, rng), response, circular)


def swept(x, response, frame=1024):
    """x through a time-varying filter: response(freq_hz, seconds) -> gain, applied in overlapping frames."""
    hop = frame // 4
    n = len(x)
    pad = np.concatenate((np.zeros(frame), x, np.zeros(frame)))
    window = np.hanning(frame + 1)[:-1]
    freqs = np.fft.rfftfreq(frame, 1.0 / RATE)
    out = np.zeros_like(pad)
    norm = np.zeros_like(pad)
    for start in range(0, len(pad) - frame, hop):
        seconds = (start + frame / 2 - frame) / RATE
        spectrum = np.fft.rfft(pad[start : start + frame] * window)
        out[start : start + frame] += np.fft.irfft(spectrum * response(freqs, seconds), frame) * window
        norm[start : start + frame] += window**2
    return (out / np.maximum(norm, 1e-6))[frame : frame + n]


def grains(n, rng, times, length, response, gains=None):
    """Short bursts of filtered noise at the given times (seconds): crackle, crunch, shaker and rain."""
    out = np.zeros(n)
    m = samples(length)
    burst_env = fade(perc(m, attack=min(0.0008, length / 4), decay=length / 3), 0.0, length / 4)
    for i, t in enumerate(times):
        start = samples(t)
        if start >= n:
            continue
        burst = filtered(noise(m, rng), response) * burst_env
        gain = 1.0 if gains is None else gains[i]
        end = min(n, start + m)
        out[start:end] += gain * burst[: end - start]
    return out


# --- Space -------------------------------------------------------------------------------------------------------


def impulse_response(rng, seconds=1.2, brightness=5000.0, predelay=0.012):
    """A room's echo tail: decaying noise that also darkens as it decays (a -60 dB drop after seconds)."""
    n = samples(seconds)
    t = clock(n)
    tail = noise(n, rng) * np.exp(-6.9 * t / seconds)
    dark = swept(tail, lambda f, s: 1.0 / np.sqrt(1.0 + (f / (brightness / (1.0 + 6.0 * max(s, 0.0)))) ** 4))
    dark[: samples(predelay)] = 0.0
    return dark / np.sqrt(np.sum(dark**2))


def reverb(x, rng, seconds=1.0, mix=0.2, brightness=5000.0, circular=False):
    """x plus its echo in a small room (convolution with a synthetic tail). Stereo input gets two different tails.

    Not circular: the result is longer than x by the tail. Circular: the tail folds into the start (for loops).
    """
    stereo = x.ndim == 2
    channels = x.T if stereo else [x]
    wet = []
    for channel in channels:
        ir = impulse_response(rng, seconds, brightness)
        size = len(channel) if circular else len(channel) + len(ir)
        if circular and len(ir) > size:
            ir = ir[:size]
        fft = 1 << int(np.ceil(np.log2(size))) if not circular else size
        w = np.fft.irfft(np.fft.rfft(channel, fft) * np.fft.rfft(ir, fft), fft)[:size]
        wet.append(w)
    wet = np.stack(wet, axis=1) if stereo else wet[0]
    dry = x if circular else np.concatenate((x, np.zeros((len(wet) - len(x),) + x.shape[1:])))
    return (1.0 - mix) * dry + mix * wet


# --- Arranging ---------------------------------------------------------------------------------------------------


def mix_at(out, sound, seconds, gain=1.0, pan=None, wrap=False):
    """Add sound into out starting at seconds; pan (-1 left .. 1 right) for stereo out; wrap for looped out."""
    start = samples(seconds)
    if out.ndim == 2:
        p = 0.0 if pan is None else pan
        sound = np.stack((sound * np.cos((p + 1) * np.pi / 4), sound * np.sin((p + 1) * np.pi / 4)), axis=1) * np.sqrt(2)
    n = len(out)
    sound = sound * gain
    if wrap:
        index = (start + np.arange(len(sound))) % n
        np.add.at(out, index, sound)
    else:
        end = min(n, start + len(sound))
        if end > start:
            out[start:end] += sound[: end - start]
    return out


def render_notes(notes, instrument, length, stereo=False, wrap=False):
    """Notes (start_s, duration_s, midi, velocity[, pan]) played by instrument(freq, duration_s, velocity) -> signal.

    The instrument may return more than duration_s of sound (its release); with wrap the excess folds into the start.
    """
    out = np.zeros((samples(length), 2) if stereo else samples(length))
    for note in notes:
        start, duration, midi, velocity = note[:4]
        pan = note[4] if len(note) > 4 else None
        mix_at(out, instrument(float(hz(midi)), duration, velocity), start, pan=pan, wrap=wrap)
    return out


def join(*parts, gap=0.0):
    """Parts one after another with gap seconds of silence between them."""
    pieces = []
    for i, p in enumerate(parts):
        if i and gap:
            pieces.append(np.zeros(samples(gap)))
        pieces.append(p)
    return np.concatenate(pieces)


# --- Levels and files --------------------------------------------------------------------------------------------


def a_weighting(f):
    """The ear's sensitivity by frequency (IEC A curve, as a linear gain, 0 dB at 1 kHz)."""
    f2 = np.asarray(f, dtype=float) ** 2
    ra = 12194.0**2 * f2**2 / ((f2 + 20.6**2) * np.sqrt((f2 + 107.7**2) * (f2 + 737.9**2)) * (f2 + 12194.0**2))
    return ra * 10 ** (2.0 / 20)


def loudness(x, window=0.05):
    """Short-term loudness in dBFS: the loudest window's A-weighted RMS (mono mix of stereo)."""
    mono = x.mean(axis=1) if x.ndim == 2 else x
    weighted = filtered(mono, a_weighting)
    w = samples(window)
    padded = np.concatenate((weighted, np.zeros(w)))
    energy = np.concatenate(([0.0], np.cumsum(padded**2)))
    rms = np.sqrt(np.max(energy[w:] - energy[:-w]) / w) if len(mono) else 0.0
    return 20 * np.log10(max(rms, 1e-9))


def peak_db(x):
    return 20 * np.log10(max(float(np.max(np.abs(x))) if len(x) else 0.0, 1e-9))


def normalise(x, target_db, peak_ceiling_db=-2.0):
    """Scale x to the target loudness, or lower when its peak would pass the ceiling."""
    gain_db = min(target_db - loudness(x), peak_ceiling_db - peak_db(x))
    return x * 10 ** (gain_db / 20)


def write_wav(path, x):
    """16-bit PCM WAV, mono or stereo."""
    pcm = np.round(np.clip(x, -1.0, 1.0) * 32767).astype("<i2")
    with wave.open(str(path), "wb") as w:
        w.setnchannels(2 if x.ndim == 2 else 1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(pcm.tobytes())


def read_wav(path):
    with wave.open(str(path), "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError(f"{path}: not 16-bit")
        data = np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(float) / 32767
        return data.reshape(-1, w.getnchannels()) if w.getnchannels() == 2 else data


# --- Voices ------------------------------------------------------------------------------------------------------

# Formant frequencies (Hz) of a child's vowels, and the voiced consonants' targets, with their bandwidths.
VOWELS = {
    "a": (1000, 1550, 3100),
    "e": (700, 2150, 3100),
    "i": (380, 3000, 3700),
    "o": (620, 1050, 3000),
    "u": (420, 1100, 2900),
    "r": (460, 1250, 1750),
    "y": (330, 2700, 3400),
}
BANDWIDTHS = (90, 130, 200)
FORMANT_GAINS = (1.0, 0.6, 0.25)


def voice(pitch, n, vowels, breath=0.04, rng=None, tilt=1.1):
    """A sung or called vowel sequence: a harmonic source through three formants that glide between vowels.

    pitch: Hz (constant or per sample); vowels: (seconds, vowel letter) points, interpolated between them;
    tilt: how fast the source's harmonics weaken (1 speaks, lower shouts).
    """
    t = clock(n)
    times = [p[0] for p in vowels]
    tracks = [np.interp(t, times, [VOWELS[v][i] for _, v in vowels]) for i in range(3)]

    def formants(fk, _t):
        return sum(g * resonance(tracks[i], bw)(fk) for i, (g, bw) in enumerate(zip(FORMANT_GAINS, BANDWIDTHS)))

    out = harmonic_filter(pitch, n, formants, harmonics=60, tilt=tilt)
    if breath and rng is not None:
        def breathy(f, s):
            i = min(int(s * RATE), n - 1) if n else 0
            return sum(g * resonance(tracks[k][max(i, 0)], bw)(f) for k, (g, bw) in enumerate(zip(FORMANT_GAINS, BANDWIDTHS)))

        out += breath * swept(noise(n, rng), breathy, frame=512) * np.std(out) * 8
    return out
