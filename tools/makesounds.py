#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Synthesises the four feedback sounds of tallowin into tallowin/ (16-bit mono PCM,
22050 Hz, each under 2 s). Standard library only; a fixed seed makes the files the same
on every run. Usage: tools/makesounds.py [output folder]"""
import math
import os
import random
import struct
import sys
import wave

RATE = 22050


def write(path, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = 0.85 * 32767 / peak
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(round(s * scale))) for s in samples))


def envelope(i, n, attack=0.01, release=0.08):
    t = i / RATE
    total = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (total - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def applause(seconds=1.7):
    """Many hands clapping: short bursts of band-limited noise at random times, the
    crowd swelling and then dying away."""
    rng = random.Random(7)
    n = int(seconds * RATE)
    out = [0.0] * n
    clap_len = int(0.03 * RATE)
    t = 0.0
    while t < seconds - 0.05:
        # density: about 60 claps a second at the height of it
        swell = min(1.0, t / 0.25) * min(1.0, (seconds - t) / 0.6)
        t += rng.expovariate(20 + 50 * swell)
        start = int(t * RATE)
        gain = (0.3 + 0.7 * rng.random()) * (0.2 + 0.8 * swell)
        decay = rng.uniform(0.004, 0.009)
        low = 0.0
        for k in range(clap_len):
            if start + k >= n:
                break
            white = rng.uniform(-1, 1)
            low += 0.35 * (white - low)          # keeps the hiss off the top
            out[start + k] += gain * (white - low) * math.exp(-k / (decay * RATE))
    return out


def tone(freq_at, n, harmonics, vibrato=0.0, rate_hz=5.5):
    out = []
    phase = 0.0
    for i in range(n):
        f = freq_at(i / RATE) * (1 + vibrato * math.sin(2 * math.pi * rate_hz * i / RATE))
        phase += 2 * math.pi * f / RATE
        out.append(sum(a * math.sin(h * phase) for h, a in harmonics))
    return out


def too_bad():
    """The sad trombone: two falling 'wah' notes, the second one longer and drooping."""
    brass = [(1, 1.0), (2, 0.6), (3, 0.45), (4, 0.3), (5, 0.2), (6, 0.12)]
    out = []
    for freq, secs, droop in ((196.0, 0.42, 0.0), (185.0, 0.9, 0.06)):
        n = int(secs * RATE)
        notes = tone(lambda t, f=freq, s=secs, d=droop: f * (1 - d * t / s), n, brass, vibrato=0.012)
        for i, s in enumerate(notes):
            # each note opens like a mute lifted from the bell
            wah = 0.35 + 0.65 * math.sin(math.pi * min(1.0, i / (0.5 * n)))
            out.append(s * wah * envelope(i, n, 0.03, 0.12))
    return out


def sorry():
    """A soft falling two-note chime."""
    bell = [(1, 1.0), (2, 0.35), (3, 0.12)]
    out = []
    for freq, secs in ((659.3, 0.3), (523.3, 0.6)):
        n = int(secs * RATE)
        notes = tone(lambda t, f=freq: f, n, bell)
        out += [s * math.exp(-3.0 * i / n) * envelope(i, n, 0.005, 0.05) for i, s in enumerate(notes)]
    return out


def well_done():
    """A rising major arpeggio ending on a held high note: a small fanfare."""
    trumpet = [(1, 1.0), (2, 0.5), (3, 0.35), (4, 0.2), (5, 0.1)]
    out = []
    for freq, secs in ((523.3, 0.16), (659.3, 0.16), (784.0, 0.16), (1046.5, 0.75)):
        n = int(secs * RATE)
        notes = tone(lambda t, f=freq: f, n, trumpet, vibrato=0.004 if secs > 0.5 else 0.0)
        out += [s * envelope(i, n, 0.01, 0.04 if secs < 0.5 else 0.3) for i, s in enumerate(notes)]
    return out


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "tallowin")
    for name, make in (("applaus", applause), ("toobad", too_bad), ("Sorry", sorry), ("welldone", well_done)):
        write(os.path.join(folder, name + ".wav"), make())


if __name__ == "__main__":
    main()
