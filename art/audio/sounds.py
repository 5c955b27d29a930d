"""The game's sound effects, one small function each, registered under the packaged file name.

Each function gets its own random generator and returns the raw signal; the build sets its level and fades its ends.
Kinds: "effect" (a one-shot at the common loudness), "quiet" (a one-shot well below it), "loop" (plays seamlessly
end to start, so it is neither faded nor padded).
"""

import numpy as np

from .synth import (
    RATE,
    additive,
    adsr,
    bandpass,
    bell_curve,
    clock,
    coloured_noise,
    combine,
    curve,
    fade,
    glide,
    grains,
    harmonic_filter,
    highpass,
    hz,
    lowpass,
    mix_at,
    noise,
    perc,
    resonance,
    reverb,
    struck,
    samples,
    sine,
    swept,
    vibrato,
    voice,
)

SOUNDS = {}


def sound(name, kind="effect"):
    def register(function):
        SOUNDS[name] = (function, kind)
        return function

    return register


# --- Buttons and ticks -------------------------------------------------------------------------------------------


def click(rng, pitch, body, length=0.06, brightness=6000.0):
    """A button's click: a tiny noise tick plus a short pitched knock."""
    n = samples(length)
    tick = coloured_noise(n, rng, combine(bandpass(brightness, 1.5))) * perc(n, 0.0005, 0.003)
    knock = struck(pitch, n, [1.0, 0.35, 0.12], decays=[body, body / 2, body / 3], attack=0.001)
    return 0.5 * tick + knock


@sound("sub_button.wav")
def sub_button(rng):
    return click(rng, pitch=1900.0, body=0.012, length=0.05, brightness=7000.0)


@sound("main_button.wav")
def main_button(rng):
    n = samples(0.16)
    first = click(rng, pitch=1320.0, body=0.03, length=0.16)
    second = struck(1980.0, n - samples(0.035), [1.0, 0.25], decays=[0.05, 0.02])
    return first + 0.7 * mix_at(np.zeros(n), second, 0.035)


@sound("button.wav")
def button(rng):
    """A round wooden pop."""
    n = samples(0.09)
    pitch = glide(700.0, 980.0, n, curve=0.3)
    pop = sine(pitch, n) * perc(n, 0.001, 0.022)
    return pop + 0.4 * coloured_noise(n, rng, bandpass(2500.0, 1.0)) * perc(n, 0.0005, 0.004)


@sound("counter.mp3")
def counter(rng):
    """A wood block's tock."""
    n = samples(0.12)
    body = struck(1250.0, n, [1.0, 0.5, 0.25], ratios=[1.0, 2.7, 4.1], decays=[0.03, 0.012, 0.006], attack=0.001)
    return body + 0.3 * coloured_noise(n, rng, bandpass(3000.0, 1.0)) * perc(n, 0.0005, 0.003)


@sound("time_count.mp3", kind="quiet")
def time_count(rng):
    """A tiny soft tick; it is restarted every frame, so it lasts little more than one."""
    n = samples(0.025)
    tick = struck(2400.0, n, [1.0, 0.3], ratios=[1.0, 2.3], decays=[0.004, 0.002], attack=0.0008)
    return tick + 0.2 * coloured_noise(n, rng, bandpass(5000.0, 1.0)) * perc(n, 0.0005, 0.002)


@sound("Common_countdown.mp3")
def countdown(rng):
    n = samples(0.28)
    return additive(880.0, n, [1.0, 0.18, 0.06]) * adsr(n, 0.004, 0.08, 0.5, 0.1)


@sound("Common_countdown_go.mp3")
def countdown_go(rng):
    n = samples(0.55)
    return additive(1760.0, n, [1.0, 0.15, 0.05]) * adsr(n, 0.004, 0.12, 0.55, 0.25)


# --- Kitchen -----------------------------------------------------------------------------------------------------


@sound("shake_salt.mp3")
def shake_salt(rng):
    """One shake: a forward and a back rush of fine grains against a tin."""
    n = samples(0.26)
    times = np.concatenate((rng.normal(0.045, 0.014, 45), rng.normal(0.16, 0.02, 30)))
    times = np.clip(times, 0.004, 0.23)
    gains = rng.uniform(0.3, 1.0, len(times))
    return grains(n, rng, times, 0.004, combine(highpass(3500.0, 2), bandpass(7000.0, 2.0)), gains)


@sound("pour_water.mp3", kind="loop")
def pour_water(rng):
    """Water running into a bowl: a stream's rush and many bubbles, four seconds that loop end to start."""
    n = samples(4.0)
    t = clock(n)
    swell = 1.0 + 0.25 * np.sin(2 * np.pi * t / 4.0 * 3) + 0.15 * np.sin(2 * np.pi * t / 4.0 * 7 + 1.0)
    rush = coloured_noise(n, rng, combine(bandpass(900.0, 2.5), lowpass(2500.0)), circular=True) * swell
    out = 0.5 * rush
    for _ in range(110):
        start = rng.uniform(0.0, 4.0)
        f0 = rng.uniform(350.0, 1300.0)
        m = samples(rng.uniform(0.025, 0.06))
        bubble = fade(sine(f0 * (1.0 + 2.5 * clock(m) / 0.05), m) * perc(m, 0.002, m / RATE / 3), 0.0, 0.01)
        mix_at(out, bubble * rng.uniform(0.2, 0.8) * np.std(rush) * 3, start, wrap=True)
    return out


@sound("mix.wav")
def mix(rng):
    """A hand mixer whirring for a second: a motor's harmonic buzz in a plastic body, with wobbling beaters."""
    n = samples(1.0)
    t = clock(n)
    pitch = 95.0 * (1.0 + 0.15 * (1 - np.exp(-t / 0.08))) * (1.0 + 0.01 * np.sin(2 * np.pi * 11 * t))
    body = combine(resonance(750.0, 400.0), lowpass(3000.0))
    motor = harmonic_filter(pitch, n, lambda f, _t: body(f), harmonics=40, tilt=0.8)
    whir = coloured_noise(n, rng, bandpass(1800.0, 2.0)) * (1.0 + 0.6 * np.sin(2 * np.pi * 23 * t))
    beat = 1.0 + 0.2 * np.sin(2 * np.pi * 6 * t)
    return fade((motor / np.std(motor) + 0.35 * whir / np.std(whir)) * beat, 0.04, 0.1)


@sound("oven_end.mp3")
def oven_end(rng):
    """The oven timer's bell: two strikes of a small bell."""
    n = samples(1.8)
    ratios = [1.0, 2.02, 2.76, 3.01, 4.1, 5.43, 6.8]
    gains = [1.0, 0.5, 0.55, 0.3, 0.25, 0.15, 0.08]
    decays = [0.9, 0.5, 0.4, 0.3, 0.2, 0.12, 0.08]
    strike = struck(1318.5, n, gains, ratios=ratios, decays=decays, attack=0.0015)
    out = mix_at(np.zeros(n), strike, 0.0)
    mix_at(out, strike * 0.8, 0.32)
    return reverb(out, rng, seconds=0.6, mix=0.12)[:n]


# --- Level sounds ------------------------------------------------------------------------------------------------


@sound("bite.wav")
def bite(rng):
    """Teeth through a crust: a snap, then a quick crumble of crunches, over a soft chomp."""
    n = samples(0.28)
    snap = coloured_noise(n, rng, combine(highpass(1800.0), bandpass(4000.0, 2.5))) * perc(n, 0.0005, 0.008)
    times = np.sort(rng.uniform(0.012, 0.16, 14))
    gains = np.exp(-times / 0.08) * rng.uniform(0.4, 1.0, len(times))
    crunch = grains(n, rng, times, 0.009, combine(bandpass(2600.0, 2.0), highpass(900.0)), gains)
    chomp = sine(glide(170.0, 90.0, n), n) * perc(n, 0.002, 0.03)
    return 1.2 * snap + 0.8 * crunch + 0.5 * chomp


@sound("hit.wav")
def hit(rng):
    """A juicy splat: a wet thump, a squelch of falling brightness and a few droplets."""
    n = samples(0.36)
    thump = sine(glide(190.0, 70.0, n, curve=0.5), n) * perc(n, 0.001, 0.04)
    squelch = swept(noise(n, rng), lambda f, s: bandpass(2400.0 * np.exp(-max(s, 0.0) / 0.06) + 350.0, 1.3)(f))
    squelch *= perc(n, 0.002, 0.05)
    out = thump + 0.8 * squelch / np.max(np.abs(squelch))
    for _ in range(5):
        m = samples(0.03)
        f0 = rng.uniform(900.0, 1800.0)
        drop = fade(sine(f0 * (1.0 + 1.5 * clock(m) / 0.03), m) * perc(m, 0.001, 0.008), 0.0, 0.008)
        mix_at(out, drop * rng.uniform(0.15, 0.35), rng.uniform(0.04, 0.2))
    return out


def swish(rng, length, low, high, bright_at):
    """A blade through the air: noise whose pitch sweeps up and back as it passes the ear."""
    n = samples(length)
    centre = length * bright_at
    width = length / 5.0

    def passing(f, s):
        nearness = np.exp(-0.5 * ((s - centre) / width) ** 2)
        return bandpass(low + (high - low) * nearness, 1.2)(f)

    whoosh = swept(noise(n, rng), passing, frame=512)
    return whoosh * bell_curve(n, centre, width * 1.2)


@sound("sword1.mp3")
def sword1(rng):
    return swish(rng, 0.24, 700.0, 3800.0, 0.45)


@sound("sword2.mp3")
def sword2(rng):
    return swish(rng, 0.3, 550.0, 3000.0, 0.5)


@sound("sword3.mp3")
def sword3(rng):
    return swish(rng, 0.2, 900.0, 4800.0, 0.4)


@sound("penwu.mp3")
def penwu(rng):
    """A spray bottle's short hiss."""
    n = samples(0.42)
    hiss = coloured_noise(n, rng, combine(highpass(3000.0, 3), bandpass(7500.0, 2.0)))
    return hiss * adsr(n, 0.015, 0.08, 0.75, 0.16)


@sound("shower.mp3")
def shower(rng):
    """About four seconds of running shower water: a soft rush and a patter of drops. It is started again every
    four seconds, so it runs a little longer and the next one fades in over its fade-out."""
    n = samples(4.3)
    t = clock(n)
    rush = coloured_noise(n, rng, combine(bandpass(2500.0, 4.0), lowpass(9000.0)))
    rush *= 1.0 + 0.1 * np.sin(2 * np.pi * 0.7 * t) + 0.05 * np.sin(2 * np.pi * 2.3 * t)
    rush /= np.std(rush)
    times = rng.uniform(0.0, 4.3, 960)
    patter = grains(n, rng, times, 0.003, bandpass(4500.0, 1.5), rng.uniform(0.2, 1.0, len(times)))
    return fade(rush + 0.6 * patter / np.std(patter), 0.3, 0.3)


# --- Salon sounds (loaded but unused) ----------------------------------------------------------------------------


@sound("chuifeng.mp3")
def chuifeng(rng):
    """A hair dryer blowing: a broad rush of air over a fan's whine."""
    n = samples(1.4)
    air = coloured_noise(n, rng, combine(bandpass(1200.0, 3.5), lowpass(6000.0)))
    whine = harmonic_filter(310.0, n, lambda f, _t: bandpass(1500.0, 2.0)(f), harmonics=12)
    return fade(air / np.std(air) + 0.25 * whine / np.std(whine), 0.1, 0.25)


@sound("jianzi.mp3")
def jianzi(rng):
    """Scissors: two quick metal snips."""
    n = samples(0.45)
    out = np.zeros(n)
    for start in (0.02, 0.22):
        m = samples(0.1)
        scrape = swept(noise(m, rng), lambda f, s: bandpass(4200.0 + 9000.0 * max(s, 0.0), 1.0)(f), frame=256)
        scrape *= perc(m, 0.004, 0.02)
        ring = struck(3150.0, m, [0.6, 0.4, 0.25], ratios=[1.0, 1.68, 2.51], decays=[0.04, 0.025, 0.015])
        mix_at(out, scrape / np.max(np.abs(scrape)), start)
        mix_at(out, ring, start + 0.03)
    return out


@sound("tuizi.mp3")
def tuizi(rng):
    """Hair clippers buzzing: a 120 Hz rattle of blades with a bright edge."""
    n = samples(1.2)
    t = clock(n)
    edge = combine(resonance(2800.0, 1500.0), lowpass(6000.0))
    buzz = harmonic_filter(120.0, n, lambda f, _t: 0.3 + edge(f), harmonics=45, tilt=0.9)
    rattle = coloured_noise(n, rng, highpass(2000.0)) * (0.5 + 0.5 * np.sin(2 * np.pi * 120 * t)) ** 4
    return fade(buzz / np.std(buzz) + 0.4 * rattle / np.std(rattle), 0.05, 0.15)


# --- Calls and cheers --------------------------------------------------------------------------------------------


@sound("ready.mp3")
def ready(rng):
    """A child's bright call of "ready": two syllables, the second rising in anticipation."""
    n = samples(0.62)
    t = clock(n)
    pitch = np.interp(t, [0.0, 0.2, 0.25, 0.34, 0.62], [300.0, 350.0, 330.0, 330.0, 400.0])
    pitch = vibrato(pitch, n, rate=6.0, depth=0.015, delay=0.4)
    vowels = [(0.0, "r"), (0.07, "r"), (0.13, "e"), (0.21, "e"), (0.26, "y"), (0.33, "i"), (0.62, "i")]
    call = voice(pitch, n, vowels, rng=rng, tilt=0.9)
    level = curve(n, [(0.0, 0.0), (0.03, 0.6), (0.1, 1.0), (0.22, 1.0), (0.255, 0.1), (0.285, 0.15), (0.31, 1.0), (0.5, 0.9), (0.62, 0.0)])
    burst = coloured_noise(n, rng, bandpass(3500.0, 1.0)) * bell_curve(n, 0.29, 0.006)
    return call * level + 0.3 * burst * np.std(call)


@sound("go.mp3")
def go(rng):
    """A child's excited "go!"."""
    n = samples(0.5)
    t = clock(n)
    pitch = np.interp(t, [0.0, 0.04, 0.15, 0.5], [330.0, 360.0, 440.0, 320.0])
    vowels = [(0.0, "o"), (0.25, "o"), (0.5, "u")]
    call = voice(pitch, n, vowels, rng=rng, tilt=0.9)
    level = curve(n, [(0.0, 0.0), (0.035, 0.0), (0.06, 1.0), (0.3, 0.9), (0.5, 0.0)])
    burst = coloured_noise(n, rng, bandpass(1700.0, 1.0)) * bell_curve(n, 0.03, 0.006)
    return call * level + 0.5 * burst * np.std(call)


@sound("cheer.mp3")
def cheer(rng):
    """Children cheering: a crowd of "yay!"s and "woo!"s with clapping, in a room."""
    length = 2.4
    n = samples(length)
    crowd = np.zeros(n)
    for _ in range(18):
        start = rng.uniform(0.0, 0.35)
        span = rng.uniform(0.9, 1.7)
        m = samples(span)
        t = clock(m)
        base = rng.uniform(260.0, 430.0)
        pitch = base * np.interp(t, [0.0, 0.15, span * 0.7, span], [0.85, 1.15, 1.05, 0.8])
        pitch = vibrato(pitch, m, rate=rng.uniform(5.0, 7.0), depth=0.02)
        pitch *= 1.0 + 0.006 * np.cumsum(rng.standard_normal(m)) / np.sqrt(RATE)
        if rng.random() < 0.6:
            vowels = [(0.0, "y"), (0.08, "e"), (0.2, "a"), (span, "e")]
        else:
            vowels = [(0.0, "u"), (0.12, "u"), (span, "o")]
        shout = voice(pitch, m, vowels, breath=0.08, rng=rng, tilt=0.7)
        shout *= adsr(m, 0.05, 0.3, 0.7, span * 0.5) * rng.uniform(0.5, 1.0)
        mix_at(crowd, shout / np.std(shout), start)
    claps = np.zeros(n)
    for _ in range(5):
        first = rng.uniform(0.05, 0.3)
        rate = rng.uniform(5.5, 7.5)
        times = first + np.arange(int((length - 0.6 - first) * rate)) / rate + rng.normal(0.0, 0.01)
        claps += grains(n, rng, times, 0.012, combine(bandpass(1400.0, 1.5), highpass(500.0)), rng.uniform(0.5, 1.0, len(times)))
    out = crowd / np.std(crowd) + 0.8 * claps / np.max(np.abs(claps)) * 3
    return fade(reverb(out, rng, seconds=0.8, mix=0.25)[:n], 0.01, 0.5)


# --- Mini-game sounds --------------------------------------------------------------------------------------------


@sound("WhackBoo_boom.mp3")
def boom(rng):
    """A cartoon bomb: a crack, a deep falling thump and a rumbling cloud that darkens as it fades."""
    n = samples(1.3)
    crack = coloured_noise(n, rng, highpass(1200.0)) * perc(n, 0.001, 0.015)
    thump = sine(glide(110.0, 32.0, n, curve=0.5), n) * perc(n, 0.003, 0.25)
    rumble = swept(noise(n, rng), lambda f, s: lowpass(3500.0 * np.exp(-max(s, 0.0) / 0.18) + 150.0, 2)(f))
    rumble *= perc(n, 0.005, 0.35)
    return 0.5 * crack + thump + 1.2 * rumble / np.max(np.abs(rumble))


def pop(rng, low, high, length=0.09):
    """A bubble's pop: a sine chirping upwards, very short."""
    n = samples(length)
    chirp = sine(glide(low, high, n, curve=0.6), n) * perc(n, 0.001, length / 3.5)
    return chirp + 0.15 * coloured_noise(n, rng, bandpass(3000.0, 1.0)) * perc(n, 0.0005, 0.002)


@sound("slRight1.mp3")
def sl_right1(rng):
    return pop(rng, 520.0, 1150.0)


@sound("slRight2.mp3")
def sl_right2(rng):
    return pop(rng, 620.0, 1400.0)


@sound("slRight3.mp3")
def sl_right3(rng):
    return pop(rng, 740.0, 1700.0)


def mallet(freq, n, brightness=1.0):
    """A marimba bar: a warm fundamental and two quickly dying overtones."""
    return struck(freq, n, [1.0, 0.35 * brightness, 0.12 * brightness], ratios=[1.0, 3.93, 9.2], decays=[0.35, 0.06, 0.02])


def bell(freq, n, length=0.8):
    """A small glass bell: inharmonic partials, the higher ones dying first."""
    decays = [length * d for d in (1.0, 0.6, 0.4, 0.25, 0.15)]
    return struck(freq, n, [1.0, 0.55, 0.4, 0.25, 0.12], ratios=[1.0, 2.0, 2.76, 4.07, 5.4], decays=decays, attack=0.0015)


@sound("touchWrong.mp3")
def happy_chime(rng):
    """Success: a rising major arpeggio on a marimba, crowned by a bell."""
    n = samples(0.95)
    out = np.zeros(n)
    for i, note in enumerate((72, 76, 79, 84)):
        m = samples(0.7)
        mix_at(out, mallet(float(hz(note)), m), 0.07 * i)
    m = samples(0.7)
    mix_at(out, 0.35 * bell(float(hz(96)), m, 0.4), 0.21)
    return fade(reverb(out, rng, seconds=0.5, mix=0.15)[:n], 0.002, 0.2)


@sound("touchCorrect.mp3")
def sad_trombone(rng):
    """Failure: two falling notes through a muted horn's closing wah."""
    n = samples(0.85)
    t = clock(n)
    pitch = np.where(t < 0.3, hz(67.0), hz(63.0) * np.interp(t, [0.3, 0.55, 0.85], [1.0, 1.0, 0.94]))
    pitch = vibrato(pitch, n, rate=5.0, depth=0.012, delay=0.45)
    second = np.clip((t - 0.3) / 0.03, 0.0, 1.0)
    cutoff = 400.0 + 1400.0 * ((1 - second) * np.exp(-t / 0.15) + second * np.exp(-np.maximum(t - 0.3, 0.0) / 0.25))
    tone = harmonic_filter(pitch, n, lambda f, _t: 1.0 / np.sqrt(1.0 + (f / cutoff) ** 4), harmonics=30)
    level = curve(n, [(0.0, 0.0), (0.02, 1.0), (0.26, 0.8), (0.3, 0.1), (0.34, 1.0), (0.6, 0.8), (0.85, 0.0)])
    return tone * level


@sound("WhackBoo_time.mp3")
def extra_time(rng):
    """Extra time: a quick upward sparkle of bells."""
    n = samples(0.9)
    out = np.zeros(n)
    for i, note in enumerate((84, 88, 91, 96, 100)):
        m = samples(0.6)
        mix_at(out, bell(float(hz(note)), m, 0.35) * (0.6 + 0.1 * i), 0.045 * i)
    return fade(reverb(out, rng, seconds=0.6, mix=0.2)[:n], 0.002, 0.2)


@sound("WhackBoo_normal.mp3")
def blip(rng):
    """A pickup: two bouncy upward blips."""
    n = samples(0.2)
    out = np.zeros(n)
    for start, low, high in ((0.0, 420.0, 900.0), (0.07, 620.0, 1300.0)):
        m = samples(0.1)
        tone = additive(glide(low, high, m, curve=0.4), m, [1.0, 0.0, 0.2, 0.0, 0.06])
        mix_at(out, fade(tone * perc(m, 0.002, 0.03), 0.0, 0.02), start)
    return out


@sound("WhackBoo_baohu.mp3")
def dull_crack(rng):
    """A shield or black balloon giving way: a dull, muffled crack."""
    n = samples(0.3)
    crack = coloured_noise(n, rng, lowpass(1300.0, 2)) * perc(n, 0.0008, 0.025)
    thud = sine(glide(140.0, 70.0, n), n) * perc(n, 0.002, 0.05)
    times = np.sort(rng.uniform(0.005, 0.06, 6))
    crackle = grains(n, rng, times, 0.006, bandpass(900.0, 1.5), np.exp(-times / 0.03))
    return crack / np.max(np.abs(crack)) + 0.6 * thud + 0.5 * crackle


@sound("lagan.mp3", kind="loop")
def reel(rng):
    """A fishing reel winding in: an even ratchet over a soft whir, one second that loops end to start."""
    n = samples(1.0)
    t = clock(n)
    clicks = np.zeros(n)
    teeth = 16
    for i in range(teeth):
        m = samples(0.02)
        tooth = struck(3300.0, m, [1.0, 0.5], ratios=[1.0, 1.7], decays=[0.004, 0.002], attack=0.0003)
        tooth += 0.5 * coloured_noise(m, rng, bandpass(5000.0, 1.0)) * perc(m, 0.0003, 0.0015)
        mix_at(clicks, tooth * (1.0 if i % 2 else 0.7), i / teeth, wrap=True)
    whir = coloured_noise(n, rng, bandpass(700.0, 1.5), circular=True) * (1.0 + 0.5 * np.sin(2 * np.pi * teeth * t))
    return clicks + 0.15 * whir / np.std(whir) * np.max(np.abs(clicks))


@sound("slWrong.mp3")
def soft_buzz(rng):
    """A wrong swipe: a short, soft, low buzz."""
    n = samples(0.32)
    pitch = glide(150.0, 132.0, n)
    tone = harmonic_filter(pitch, n, lambda f, _t: lowpass(900.0, 2)(f), harmonics=25, tilt=0.8)
    return tone * adsr(n, 0.01, 0.1, 0.8, 0.08)


@sound("WhackBoo_coin.mp3")
def coin(rng):
    """A double coin: two bright two-note metal chimes, the second an octave up, with a shimmer."""
    n = samples(0.8)
    out = np.zeros(n)

    def chime(freq, m):
        return struck(freq, m, [1.0, 0.4, 0.3, 0.15], ratios=[1.0, 2.0, 2.76, 5.4], decays=[0.3, 0.15, 0.1, 0.05])

    for start, note, gain in ((0.0, 83, 0.8), (0.07, 88, 1.0), (0.16, 95, 0.5), (0.23, 100, 0.6)):
        m = samples(0.5)
        mix_at(out, gain * chime(float(hz(note)), m), start)
    return fade(reverb(out, rng, seconds=0.5, mix=0.15)[:n], 0.002, 0.2)
