#!/usr/bin/env python3
"""Writes the program's short sounds to resources/sounds/ as 16-bit mono WAV files.

Every sound is synthesised here from a formula, so the files are ours and can be made again:
    scripts/make-sounds.py [output folder]
The clicker has three up and three down clicks; the finish sounds are named after the
reminder sound they play (bark, meow, moo, drop); "Bubble Pop Kit" starts the party in
Settings.
"""
import math
import pathlib
import random
import struct
import sys
import wave

RATE = 22050


def write(folder, name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    frames = b"".join(struct.pack("<h", int(round(s / peak * 0.8 * 32767))) for s in samples)
    with wave.open(str(folder / f"{name}.wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames)


def envelope(t, attack, decay):
    """A quick rise, then an exponential fall."""
    return min(1.0, t / attack) * math.exp(-t / decay) if attack > 0 else math.exp(-t / decay)


def click(pitch, decay, seed):
    rng = random.Random(seed)
    length = int(RATE * 0.045)
    samples = []
    for n in range(length):
        t = n / RATE
        tone = math.sin(2 * math.pi * pitch * t) + 0.4 * math.sin(2 * math.pi * pitch * 2.7 * t)
        noise = rng.uniform(-1, 1) * math.exp(-t / 0.002)
        samples.append((0.7 * tone + noise) * envelope(t, 0.0005, decay))
    return samples


def sweep(duration, pitch_at, shape, harmonics=(1.0,), vibrato=0.0):
    """A tone whose pitch follows pitch_at(position) and whose loudness follows shape(position)."""
    samples, phase = [], 0.0
    length = int(RATE * duration)
    for n in range(length):
        x = n / length
        frequency = pitch_at(x) * (1 + vibrato * math.sin(2 * math.pi * 6 * n / RATE))
        phase += 2 * math.pi * frequency / RATE
        tone = sum(weight * math.sin(k * phase) for k, weight in enumerate(harmonics, start=1))
        samples.append(tone * shape(x))
    return samples


def drop():
    return sweep(0.18, lambda x: 700 + 900 * x ** 0.6,
                 lambda x: min(1.0, x / 0.05) * math.exp(-4 * x))


def meow():
    return sweep(0.55, lambda x: 520 + 330 * math.sin(math.pi * min(1.0, x * 1.2)),
                 lambda x: math.sin(math.pi * x) ** 0.7, harmonics=(1.0, 0.6, 0.35, 0.2),
                 vibrato=0.01)


def moo():
    return sweep(0.9, lambda x: 110 + 35 * math.sin(math.pi * x * 0.8),
                 lambda x: math.sin(math.pi * x) ** 0.5,
                 harmonics=(1.0, 0.8, 0.6, 0.45, 0.3, 0.2, 0.1), vibrato=0.008)


def bark():
    rng = random.Random(7)
    woof = sweep(0.14, lambda x: 420 - 180 * x, lambda x: math.exp(-5 * x) * min(1.0, x / 0.04),
                 harmonics=(1.0, 0.7, 0.5, 0.3))
    woof = [s + 0.35 * rng.uniform(-1, 1) * abs(s) for s in woof]
    gap = [0.0] * int(RATE * 0.08)
    return woof + gap + [0.8 * s for s in woof]


def bubble_pops():
    """Eight quick pops climbing a major scale, the last one ringing."""
    samples = []
    for step, semitones in enumerate((0, 2, 4, 5, 7, 9, 11, 12)):
        pitch = 523.25 * 2 ** (semitones / 12)
        length = 0.42 if step == 7 else 0.12
        samples += sweep(length, lambda x, p=pitch: p * (0.7 + 0.3 * min(1.0, x * 8)),
                         lambda x, last=step == 7: min(1.0, x / 0.03) *
                         math.exp(-(2.5 if last else 6) * x), harmonics=(1.0, 0.3, 0.1))
    return samples


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else
                          pathlib.Path(__file__).resolve().parent.parent / "resources" / "sounds")
    folder.mkdir(parents=True, exist_ok=True)
    for number, (pitch, decay) in enumerate([(2400, 0.006), (2700, 0.005), (2200, 0.007)], 1):
        write(folder, f"Clicker Up {number}", click(pitch, decay, seed=number))
    for number, (pitch, decay) in enumerate([(1500, 0.007), (1300, 0.008), (1650, 0.006)], 1):
        write(folder, f"Clicker Down {number}", click(pitch, decay, seed=10 + number))
    for name, make in (("bark", bark), ("meow", meow), ("moo", moo), ("drop", drop)):
        write(folder, name, make())
    write(folder, "Bubble Pop Kit", bubble_pops())


if __name__ == "__main__":
    main()
