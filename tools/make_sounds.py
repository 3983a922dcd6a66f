#!/usr/bin/env python3
"""Synthesises every sound effect and music loop the game ships under resources/Audio/.

The WAVs are committed, but they are only ever produced by this script: all notes, envelopes and
filter settings live here and all noise comes from a seeded generator, so two runs write
byte-identical files and a sound can be changed by editing its recipe and rerunning.
Needs only the Python 3 standard library.

Usage: python3 tools/make_sounds.py [OUTPUT_DIR]   (default: resources/Audio next to this tools/ folder)
"""

import math
import os
import struct
import sys
import wave

RATE = 22050
# Partials above this are dropped rather than left to alias back down as inharmonic whine.
PARTIAL_LIMIT = 0.45 * RATE
TWO_PI = 2.0 * math.pi

EFFECT_PEAK_DB = -3.0
# Music sits under the effects so that a click or a whistle always reads over it.
MUSIC_PEAK_DB = -9.0


# ---------------------------------------------------------------------------------------------
# Building blocks
# ---------------------------------------------------------------------------------------------

class Lcg:
    """32-bit linear congruential noise: Python's own random module may change between
    versions, and the committed files must not depend on which Python rebuilt them."""

    def __init__(self, seed):
        self.state = seed & 0xFFFFFFFF

    def next(self):
        self.state = (1664525 * self.state + 1013904223) & 0xFFFFFFFF
        return self.state / 2147483648.0 - 1.0


class OnePole:
    """One-pole low-pass; high-pass is taken as input minus low-pass, which is all the slope
    crowd noise and whistle breath need."""

    def __init__(self, cutoff_hz):
        self.coeff = 1.0 - math.exp(-TWO_PI * cutoff_hz / RATE)
        self.state = 0.0

    def low(self, x):
        self.state += self.coeff * (x - self.state)
        return self.state

    def high(self, x):
        return x - self.low(x)


class Band:
    """Band-pass from one high-pass and a chain of low-passes: more low-pass stages steepen the
    top, which is what turns hiss into a dull roar."""

    def __init__(self, low_hz, high_hz, lows=2):
        self.hp = OnePole(low_hz)
        self.lps = [OnePole(high_hz) for _ in range(lows)]

    def process(self, x):
        y = self.hp.high(x)
        for lp in self.lps:
            y = lp.low(y)
        return y


class Adsr:
    """Attack/decay/sustain/release with raised-cosine attack and release so that every note
    starts and ends at exactly zero, which is what keeps note edges free of clicks.
    With sustain 0 it is a plucked or struck envelope: decay is then the e-folding time."""

    def __init__(self, attack, decay, sustain, release, gate):
        self.attack = max(attack, 1.0 / RATE)
        self.decay = max(decay, 1.0 / RATE)
        self.sustain = sustain
        self.release = max(release, 1.0 / RATE)
        self.gate = gate
        self.gate_level = self._held(gate)

    @property
    def length(self):
        return self.gate + self.release

    def _held(self, t):
        if t < self.attack:
            return 0.5 - 0.5 * math.cos(math.pi * t / self.attack)
        return self.sustain + (1.0 - self.sustain) * math.exp(-(t - self.attack) / self.decay)

    def __call__(self, t):
        if t < self.gate:
            return self._held(t)
        r = (t - self.gate) / self.release
        if r >= 1.0:
            return 0.0
        return self.gate_level * (0.5 + 0.5 * math.cos(math.pi * r))


NOTE_STEPS = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def note(name):
    """'A4' -> 440 Hz; accepts sharps and flats ('F#3', 'Bb4')."""
    steps = NOTE_STEPS[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        steps += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 440.0 * 2.0 ** ((steps + 12 * (int(rest) - 4)) / 12.0)


def tone(freq, env, partials, amp=1.0, vibrato=None, damp=0.0):
    """Additive voice. freq is a number or a function of time (glides, drum pitch drops);
    partials are (frequency ratio, amplitude); vibrato is (rate Hz, depth ratio, onset s);
    damp makes upper partials die away faster than the fundamental, as in struck or plucked
    sounds."""
    n = int(round(env.length * RATE))
    freq_at = freq if callable(freq) else (lambda _t, f=freq: f)
    vib_depth = vibrato[1] if vibrato else 0.0
    top = max(freq_at(i / 1000.0) for i in range(int(env.length * 1000) + 1)) * (1.0 + vib_depth)
    kept = [(ratio, a) for ratio, a in partials if ratio * top < PARTIAL_LIMIT]
    ratios = [r for r, _ in kept]
    gains = [a for _, a in kept]
    fades = [math.exp(-damp * (r - 1.0) / RATE) for r in ratios]
    out = [0.0] * n
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq_at(t)
        if vibrato:
            rate, depth, onset = vibrato
            if t > onset:
                ramp = min(1.0, (t - onset) / 0.25)
                f *= 1.0 + depth * ramp * math.sin(TWO_PI * rate * (t - onset))
        # Left unwrapped on purpose: wrapping the fundamental's phase would make every
        # non-integer partial jump once per cycle (buzz at the harmonics). Notes are seconds
        # long, so a double keeps far more precision than 16-bit output can show.
        phase += f / RATE
        p = TWO_PI * phase
        s = 0.0
        for k in range(len(ratios)):
            s += gains[k] * math.sin(ratios[k] * p)
            gains[k] *= fades[k]
        out[i] = s * env(t) * amp
    return out


def noise_burst(rng, env, band, amp=1.0, flutter=None):
    """Filtered seeded noise shaped by env; flutter is a function of time scaling the level
    (crowd surges, whistle rattle)."""
    n = int(round(env.length * RATE))
    out = [0.0] * n
    for i in range(n):
        t = i / RATE
        x = band.process(rng.next())
        level = env(t) * amp
        if flutter:
            level *= flutter(t)
        out[i] = x * level
    return out


def silence(seconds):
    return [0.0] * int(round(seconds * RATE))


def mix(buf, samples, at_seconds, gain=1.0, wrap=False):
    """Adds samples into buf starting at at_seconds. With wrap the tail that runs past the end
    comes back in at the start, which is how music loops stay seamless."""
    start = int(round(at_seconds * RATE))
    n = len(buf)
    for i, s in enumerate(samples):
        j = start + i
        if wrap:
            j %= n
        elif j >= n:
            break
        buf[j] += s * gain


def fade_edges(buf, fade_in, fade_out):
    """Raised-cosine fades so a clipped tail or a noise onset can never click."""
    n_in = max(1, int(fade_in * RATE))
    n_out = max(1, int(fade_out * RATE))
    for i in range(min(n_in, len(buf))):
        buf[i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_in)
    for i in range(min(n_out, len(buf))):
        buf[len(buf) - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / n_out)


def remove_dc(buf):
    mean = sum(buf) / len(buf)
    for i in range(len(buf)):
        buf[i] -= mean


def normalise(buf, peak_db):
    peak = max(abs(s) for s in buf)
    if peak == 0.0:
        raise ValueError("sound rendered as silence")
    scale = 10.0 ** (peak_db / 20.0) / peak
    for i in range(len(buf)):
        buf[i] *= scale


def rotate_to_zero_crossing(buf, search_seconds=0.04):
    """A wrapped loop is continuous at its seam wherever it is cut, so cut it at the gentlest
    rising zero crossing just before the first downbeat: the file then begins and ends at
    (almost exactly) zero, and the first play still opens with a whole downbeat."""
    n = len(buf)
    best, best_size = None, None
    for k in range(-int(search_seconds * RATE), 1):
        prev, cur = buf[k - 1], buf[k]
        if prev < 0.0 <= cur:
            size = abs(prev) + abs(cur)
            if best is None or size < best_size:
                best, best_size = k, size
    if best is None:
        raise ValueError("no zero crossing near the loop start")
    best %= n
    return buf[best:] + buf[:best]


def write_wav(path, buf):
    frames = [max(-32767, min(32767, int(round(s * 32767.0)))) for s in buf]
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(struct.pack("<%dh" % len(frames), *frames))


# Timbres, as partial lists.
SOFT = [(1, 1.0), (2, 0.18), (3, 0.06)]
BELL = [(1, 1.0), (2, 0.45), (3, 0.2), (4.2, 0.08), (5.4, 0.04)]
BRASS = [(n, 1.0 / n ** 0.9) for n in range(1, 11)]
PLUCK = [(1, 1.0), (2, 0.5), (3, 0.3), (4, 0.15), (5, 0.08)]
MUTED = [(1, 1.0), (2, 0.25), (3, 0.08)]
# Low notes need strong overtones to be heard at all on small speakers.
BASS = [(1, 1.0), (2, 0.45), (3, 0.2), (4, 0.08)]


# ---------------------------------------------------------------------------------------------
# Effects
# ---------------------------------------------------------------------------------------------

def click():
    buf = silence(0.04)
    mix(buf, tone(lambda t: 1900.0 - 500.0 * min(1.0, t / 0.02),
                  Adsr(0.0008, 0.006, 0.0, 0.02, 0.015), [(1, 1.0), (2.01, 0.2)], damp=120.0), 0.0)
    # A low body under the tick makes it sound like a soft press rather than a beep.
    mix(buf, tone(620.0, Adsr(0.001, 0.01, 0.0, 0.02, 0.015), [(1, 1.0)]), 0.0, 0.5)
    fade_edges(buf, 0.0005, 0.008)
    return buf


def match_event():
    buf = silence(0.4)
    for at, name in ((0.0, "G5"), (0.12, "C6")):
        mix(buf, tone(note(name), Adsr(0.004, 0.16, 0.0, 0.12, 0.28 - at), BELL, damp=6.0), at)
    fade_edges(buf, 0.002, 0.04)
    return buf


def goal():
    buf = silence(1.5)
    rng = Lcg(0x60A1)
    steps = (("C5", 0.0), ("E5", 0.09), ("G5", 0.18), ("C6", 0.27))
    for name, at in steps[:-1]:
        mix(buf, tone(note(name), Adsr(0.012, 0.08, 0.55, 0.08, 0.09), BRASS), at, 0.55)
    last_at = steps[-1][1]
    mix(buf, tone(note("C6"), Adsr(0.015, 0.2, 0.7, 0.3, 0.75), BRASS, vibrato=(5.5, 0.006, 0.2)),
        last_at, 0.55)
    for name in ("E5", "G5"):
        mix(buf, tone(note(name), Adsr(0.02, 0.2, 0.6, 0.3, 0.75), BRASS), last_at, 0.3)

    # The crowd: two noise bands, each surging at its own slow irregular rate, swelling after
    # the fanfare lands and dying away by the end.
    swell = Adsr(0.45, 0.5, 0.55, 0.55, 0.9)
    for band, seed_rates, level in ((Band(250, 900, 3), (2.3, 3.7, 6.1), 1.2),
                                    (Band(900, 2600, 3), (3.1, 4.9, 7.3), 0.8)):
        phases = [rng.next() * math.pi for _ in seed_rates]

        def surge(t, rates=seed_rates, ph=phases):
            return 1.0 + 0.12 * sum(math.sin(TWO_PI * r * t + p) for r, p in zip(rates, ph))

        mix(buf, noise_burst(rng, swell, band, 2.2 * level, surge), 0.05)
    fade_edges(buf, 0.003, 0.15)
    return buf


def whistle_blast(rng, pitch, length, attack, rattle_depth):
    """A pea whistle: the pea rattling in the chamber warbles both pitch and level at ~30 Hz,
    and a band of breath noise rides along; the pitch scoops up as the blast starts."""
    env = Adsr(attack, 0.1, 0.85, 0.04, length - 0.04)
    rattle = 31.0

    def freq(t):
        scoop = 1.0 - 0.06 * math.exp(-t / 0.02)
        return pitch * scoop * (1.0 + 0.025 * rattle_depth * math.sin(TWO_PI * rattle * t))

    blast = tone(freq, env, [(1, 1.0), (2, 0.12), (3, 0.04)])
    for i in range(len(blast)):
        blast[i] *= 1.0 - 0.3 * rattle_depth * (0.5 + 0.5 * math.sin(TWO_PI * rattle * i / RATE))
    breath = noise_burst(rng, env, Band(2200, 6000), 0.5)
    return [b + n for b, n in zip(blast, breath)]


def yellow_card():
    buf = silence(0.35)
    mix(buf, whistle_blast(Lcg(0x7E11), 2900.0, 0.33, 0.02, 1.0), 0.005)
    fade_edges(buf, 0.002, 0.02)
    return buf


def thud(rng):
    env = Adsr(0.002, 0.07, 0.0, 0.08, 0.15)
    # Pitched well above a real drum's fundamental so laptop speakers still carry it.
    body = tone(lambda t: 58.0 + 80.0 * math.exp(-t / 0.04), env, [(1, 1.0), (2, 0.35), (3, 0.1)])
    knock = noise_burst(rng, Adsr(0.001, 0.015, 0.0, 0.02, 0.03), Band(60, 350), 2.0)
    mix(body, knock, 0.0)
    return body


def red_card():
    buf = silence(0.8)
    rng = Lcg(0x12ED)
    mix(buf, thud(rng), 0.0, 0.9)
    mix(buf, whistle_blast(rng, 3100.0, 0.2, 0.006, 1.3), 0.03, 0.8)
    mix(buf, whistle_blast(rng, 3100.0, 0.34, 0.006, 1.3), 0.38, 0.8)
    fade_edges(buf, 0.002, 0.03)
    return buf


def injury():
    buf = silence(0.6)
    steps = ((0.0, 0.12, "G4", None), (0.14, 0.12, "Eb4", None), (0.28, 0.2, "C4", "B3"))
    for at, gate, name, bend_to in steps:
        f0 = note(name)
        if bend_to:
            f1 = note(bend_to)
            freq = (lambda t, a=f0, b=f1: a + (b - a) * min(1.0, max(0.0, (t - 0.06) / 0.2)))
        else:
            freq = f0
        mix(buf, tone(freq, Adsr(0.012, 0.08, 0.6, 0.1, gate), MUTED), at)
    # A gentle low-pass is what makes the motif sound muffled and sympathetic, not alarming.
    lp1, lp2 = OnePole(1100), OnePole(1100)
    for i in range(len(buf)):
        buf[i] = lp2.low(lp1.low(buf[i]))
    fade_edges(buf, 0.003, 0.05)
    return buf


def winner():
    buf = silence(2.0)
    rng = Lcg(0x714E)
    lead = (("G4", 0.0, 0.1), ("G4", 0.13, 0.1), ("G4", 0.26, 0.1), ("C5", 0.39, 0.38),
            ("G4", 0.8, 0.1), ("C5", 0.93, 0.1))
    for name, at, gate in lead:
        mix(buf, tone(note(name), Adsr(0.012, 0.1, 0.6, 0.06, gate), BRASS), at, 0.5)
    chord_at = 1.06
    for name, gain in (("E5", 0.5), ("C5", 0.35), ("G4", 0.35), ("E4", 0.3), ("C3", 0.45)):
        mix(buf, tone(note(name), Adsr(0.02, 0.3, 0.7, 0.35, 0.55), BRASS,
                      vibrato=(5.0, 0.005, 0.15)), chord_at, gain)
    # Cymbal shimmer on the final chord.
    mix(buf, noise_burst(rng, Adsr(0.003, 0.35, 0.0, 0.2, 0.7), Band(5000, 9000), 1.2), chord_at)
    fade_edges(buf, 0.003, 0.08)
    return buf


def division_up():
    buf = silence(1.0)
    rng = Lcg(0xD1F7)
    steps = (("C5", None, 0.0, 0.18), ("G5", "C5", 0.2, 0.18), ("C6", "G5", 0.4, 0.35))
    for name, from_name, at, gate in steps:
        f1 = note(name)
        f0 = note(from_name) if from_name else f1 * 0.94
        # Each note slides up out of the one before it, so the three read as a single sweep.
        freq = (lambda t, a=f0, b=f1: b + (a - b) * math.exp(-t / 0.018))
        mix(buf, tone(freq, Adsr(0.008, 0.15, 0.5, 0.25, gate), PLUCK, damp=4.0), at, 0.6)
    # A quiet rising whoosh under the notes.
    whoosh = Adsr(0.35, 0.2, 0.0, 0.1, 0.45)
    n = int(round(whoosh.length * RATE))
    lp = OnePole(500)
    hp = OnePole(300)
    air = []
    for i in range(n):
        t = i / RATE
        lp.coeff = 1.0 - math.exp(-TWO_PI * (500.0 + 5000.0 * t / whoosh.length) / RATE)
        air.append(lp.low(hp.high(rng.next())) * whoosh(t) * 0.35)
    mix(buf, air, 0.0)
    fade_edges(buf, 0.003, 0.1)
    return buf


# ---------------------------------------------------------------------------------------------
# Music
# ---------------------------------------------------------------------------------------------

def menu_music():
    """Calm loop in G major, I-V-vi-IV twice at 80 bpm: 8 bars of 3 s = 24 s exactly."""
    beat = 0.75
    bar = 4 * beat
    total = 8 * bar
    buf = silence(total)
    chords = [("G3", "B3", "D4"), ("F#3", "A3", "D4"), ("G3", "B3", "E4"), ("G3", "C4", "E4")]
    roots = ["G2", "D2", "E2", "C2"]

    for b in range(8):
        at = b * bar
        chord = chords[b % 4]
        # Pad: two slightly detuned copies of each chord note give a slow gentle beating.
        for name in chord:
            for detune in (0.9985, 1.0015):
                mix(buf, tone(note(name) * detune, Adsr(0.5, 1.0, 0.75, 1.2, bar), SOFT),
                    at, 0.075, wrap=True)
        root = note(roots[b % 4])
        for beat_no, gate in ((0, 1.3), (2, 1.2)):
            mix(buf, tone(root, Adsr(0.03, 0.6, 0.6, 0.35, gate), BASS), at + beat_no * beat,
                0.25, wrap=True)
        # Arpeggio: quarter notes in the first half, eighths in the second, for a little lift.
        arp = [chord[0], chord[2], chord[1], chord[2]]
        step = beat if b < 4 else beat / 2
        for k in range(int(bar / step)):
            name = arp[k % 4]
            mix(buf, tone(note(name) * 2.0, Adsr(0.006, 0.35, 0.0, 0.3, 0.6), PLUCK, damp=3.0),
                at + k * step, 0.1, wrap=True)

    melody = [
        [("D5", 1.5), ("B4", 0.5), ("G4", 1), ("B4", 1)],
        [("A4", 2), ("F#4", 1), ("A4", 1)],
        [("B4", 1.5), ("G4", 0.5), ("E4", 1), ("G4", 1)],
        [("E4", 1), ("G4", 1), ("A4", 2)],
        [("D5", 1.5), ("E5", 0.5), ("D5", 1), ("B4", 1)],
        [("A4", 1.5), ("B4", 0.5), ("A4", 1), ("F#4", 1)],
        [("G4", 1), ("B4", 1), ("E5", 2)],
        [("D5", 1), ("C5", 0.5), ("B4", 0.5), ("A4", 2)],
    ]
    for b, line in enumerate(melody):
        pos = b * bar
        for name, beats in line:
            length = beats * beat
            mix(buf, tone(note(name), Adsr(0.06, 0.4, 0.7, 0.3, length * 0.9), SOFT,
                          vibrato=(4.8, 0.004, 0.25)), pos, 0.33, wrap=True)
            pos += length

    remove_dc(buf)
    return rotate_to_zero_crossing(buf)


def team_main_music():
    """Livelier loop in D major, vi-IV-I-V at 120 bpm with drums: 12 bars of 2 s = 24 s."""
    beat = 0.5
    bar = 4 * beat
    total = 12 * bar
    buf = silence(total)
    rng = Lcg(0x7EA3)
    chords = [("B3", "D4", "F#4"), ("B3", "D4", "G4"), ("A3", "D4", "F#4"), ("A3", "C#4", "E4")]
    roots = ["B2", "G2", "D2", "A2"]

    kick_env = Adsr(0.002, 0.1, 0.0, 0.06, 0.16)
    for b in range(12):
        at = b * bar
        chord = chords[b % 4]
        root = note(roots[b % 4])
        for k in range(4):
            t = at + k * beat
            if k in (0, 2):
                mix(buf, tone(lambda x: 48.0 + 70.0 * math.exp(-x / 0.025), kick_env,
                              [(1, 1.0)]), t, 0.4, wrap=True)
            else:
                snare = noise_burst(rng, Adsr(0.001, 0.06, 0.0, 0.05, 0.1), Band(900, 4500), 0.9)
                mix(snare, tone(190.0, Adsr(0.001, 0.04, 0.0, 0.03, 0.06), [(1, 1.0)]), 0.0, 0.3)
                mix(buf, snare, t, 0.4, wrap=True)
        for k in range(8):
            # Off-beat hats a little louder: that lilt is most of the groove.
            level = 0.4 if k % 2 else 0.22
            mix(buf, noise_burst(rng, Adsr(0.001, 0.018, 0.0, 0.02, 0.03), Band(6000, 9500), 2.0),
                at + k * beat / 2, level, wrap=True)
        # Bass in eighths: root, root, octave, root, fifth, root, octave, fifth.
        pattern = (1.0, 1.0, 2.0, 1.0, 1.5, 1.0, 2.0, 1.5)
        for k, mult in enumerate(pattern):
            mix(buf, tone(root * mult, Adsr(0.005, 0.12, 0.5, 0.06, 0.2), PLUCK, damp=2.0),
                at + k * beat / 2, 0.25, wrap=True)
        # Chord stabs on the off-beats of beats 2 and 4, and a held one at the bar start.
        for k, gate, gain in ((0, 0.35, 0.08), (3, 0.12, 0.11), (7, 0.12, 0.11)):
            for name in chord:
                mix(buf, tone(note(name), Adsr(0.004, 0.15, 0.4, 0.08, gate), PLUCK, damp=3.0),
                    at + k * beat / 2, gain, wrap=True)

    riff = [
        [("B4", 0.5), ("D5", 0.5), ("F#5", 1), ("E5", 0.5), ("D5", 0.5), ("B4", 1)],
        [("B4", 0.5), ("D5", 0.5), ("G5", 1), ("F#5", 0.5), ("E5", 0.5), ("D5", 1)],
        [("A4", 0.5), ("D5", 0.5), ("F#5", 1), ("E5", 0.5), ("D5", 0.5), ("A4", 1)],
        [("C#5", 0.5), ("E5", 0.5), ("A5", 1.5), ("G5", 0.5), ("E5", 1)],
    ]
    answer = [
        [("F#5", 2), ("E5", 1), ("D5", 1)],
        [("D5", 2), ("B4", 2)],
        [("A4", 1), ("D5", 1), ("F#5", 2)],
        [("E5", 3), (None, 1)],
    ]
    melody = riff + answer + riff
    for b, line in enumerate(melody):
        pos = b * bar
        for name, beats in line:
            length = beats * beat
            if name:
                mix(buf, tone(note(name), Adsr(0.01, 0.12, 0.65, 0.1, length * 0.85),
                              [(1, 1.0), (2, 0.35), (3, 0.18), (4, 0.07)],
                              vibrato=(5.5, 0.004, 0.2)), pos, 0.3, wrap=True)
            pos += length

    remove_dc(buf)
    return rotate_to_zero_crossing(buf)


EFFECTS = {
    "Effects/Click.wav": click,
    "Effects/MatchEvent.wav": match_event,
    "Effects/Goal.wav": goal,
    "Effects/YellowCard.wav": yellow_card,
    "Effects/RedCard.wav": red_card,
    "Effects/Injury.wav": injury,
    "Effects/Winner.wav": winner,
    "Effects/DivisionUp.wav": division_up,
}

MUSIC = {
    "Music/Menu.wav": menu_music,
    "Music/TeamMain.wav": team_main_music,
}


def main(argv):
    here = os.path.dirname(os.path.abspath(__file__))
    out_dir = argv[1] if len(argv) > 1 else os.path.join(here, os.pardir, "resources", "Audio")
    out_dir = os.path.normpath(out_dir)
    for table, peak_db in ((EFFECTS, EFFECT_PEAK_DB), (MUSIC, MUSIC_PEAK_DB)):
        for rel, make in table.items():
            buf = make()
            normalise(buf, peak_db)
            path = os.path.join(out_dir, rel)
            write_wav(path, buf)
            print("%-24s %6.2f s" % (rel, len(buf) / RATE))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
