"""The battle music: 16 bars at 120 beats a minute in A minor, exactly 32 seconds, made to loop.

Drums and bass run throughout; a lead melody enters at bar 5 and a quiet arpeggio at bar 9; bar
16 ends on a snare fill into the top of the loop. Every note is rendered once and reused, and
whatever rings past the end is folded back onto the start, so the loop has no seam."""

import math

import dsp

BPM = 120
BARS = 16
STEPS_PER_BAR = 16
STEP_SECONDS = 60.0 / BPM / 4.0
LOOP_SECONDS = BARS * STEPS_PER_BAR * STEP_SECONDS

# One chord per bar: (bass root, chord tones for the arpeggio), as MIDI notes.
AM = (45, (57, 60, 64))
F = (41, (53, 57, 60))
G = (43, (55, 59, 62))
DM = (38, (50, 53, 57))
E = (40, (52, 56, 59))
CHORDS = [AM, AM, F, G, AM, AM, F, G, DM, DM, AM, AM, F, G, E, E]

# Lead: (bar from 0, step, note, length in steps).
MELODY = [
    (4, 0, 69, 3), (4, 3, 72, 3), (4, 6, 76, 2), (4, 8, 74, 4), (4, 12, 72, 2), (4, 14, 71, 2),
    (5, 0, 69, 6), (5, 8, 64, 4), (5, 12, 67, 4),
    (6, 0, 72, 3), (6, 3, 69, 3), (6, 6, 65, 2), (6, 8, 69, 4), (6, 12, 72, 4),
    (7, 0, 74, 6), (7, 6, 71, 2), (7, 8, 67, 4), (7, 12, 71, 4),
    (8, 0, 74, 4), (8, 4, 77, 4), (8, 8, 76, 4), (8, 12, 74, 4),
    (9, 0, 72, 8), (9, 8, 69, 8),
    (10, 0, 76, 6), (10, 6, 74, 2), (10, 8, 72, 4), (10, 12, 71, 4),
    (11, 0, 69, 12), (11, 12, 64, 4),
    (12, 0, 72, 4), (12, 4, 69, 4), (12, 8, 72, 4), (12, 12, 77, 4),
    (13, 0, 74, 8), (13, 8, 79, 8),
    (14, 0, 76, 8), (14, 8, 80, 8),
    (15, 0, 76, 12), (15, 12, 71, 4),
]

KICK_STEPS = (0, 6, 8, 11)
SNARE_STEPS = (4, 12)
OPEN_HAT_STEP = 14
# Bass in eighths: root, octave up or fifth up.
BASS_PATTERN = (0, 0, 12, 0, 0, 12, 0, 7)


def at_step(bar, step):
    return dsp.frames((bar * STEPS_PER_BAR + step) * STEP_SECONDS)


def kick():
    phase = 0.0
    pitch = 1.0
    pitch_step = dsp.decay_factor(0.03)
    env = 1.0
    env_step = dsp.decay_factor(0.13)
    out = []
    for _ in range(dsp.frames(0.32)):
        phase += (45.0 + 95.0 * pitch) / dsp.RATE
        out.append(dsp.soft_clip(2.2 * dsp.sin(dsp.TWO_PI * phase) * env))
        pitch *= pitch_step
        env *= env_step
    return dsp.fade_out(out, 0.01)


def snare(seed):
    noise = dsp.Noise(seed)
    band = dsp.Svf(1900.0, 0.7)
    phase = 0.0
    noise_env = 1.0
    noise_step = dsp.decay_factor(0.075)
    tone_env = 1.0
    tone_step = dsp.decay_factor(0.04)
    out = []
    for _ in range(dsp.frames(0.22)):
        _, b, _ = band.run(noise.next())
        phase += 190.0 / dsp.RATE
        out.append(1.3 * b * noise_env + 0.5 * dsp.sin(dsp.TWO_PI * phase) * tone_env)
        noise_env *= noise_step
        tone_env *= tone_step
    return dsp.fade_out(out, 0.01)


def hat(seed, decay, length):
    noise = dsp.Noise(seed)
    high = dsp.OnePole(6000.0)
    env = 1.0
    step = dsp.decay_factor(decay)
    out = []
    for _ in range(dsp.frames(length)):
        out.append(high.high(noise.next()) * env)
        env *= step
    return dsp.fade_out(out, 0.005)


def bass(note, seconds):
    freq = dsp.midi_hz(note)
    low = dsp.Svf(650.0, 1.3)
    phase = 0.0
    env = 1.0
    step = dsp.decay_factor(0.22)
    out = []
    for i in range(dsp.frames(seconds)):
        phase += freq / dsp.RATE
        saw = 2.0 * (phase - math.floor(phase)) - 1.0
        l, _, _ = low.run(saw)
        attack = min(1.0, i / dsp.frames(0.004))
        out.append(l * attack * (0.35 + 0.65 * env))
        env *= step
    return dsp.fade_out(out, 0.02)


def lead(note, seconds):
    """A 25 % pulse with a slow vibrato that sets in after the attack, softened by a low-pass."""
    freq = dsp.midi_hz(note)
    low = dsp.Svf(3200.0, 0.9)
    phase = 0.0
    vib_phase = 0.0
    n = dsp.frames(seconds)
    release = dsp.frames(0.06)
    out = []
    for i in range(n + release):
        t = i / dsp.RATE
        depth = 0.0 if t < 0.15 else min(1.0, (t - 0.15) / 0.2) * 0.006
        vib_phase += 5.5 / dsp.RATE
        phase += freq * (1.0 + depth * dsp.sin(dsp.TWO_PI * vib_phase)) / dsp.RATE
        pulse = 1.0 if phase - math.floor(phase) < 0.25 else -0.33
        l, _, _ = low.run(pulse)
        attack = min(1.0, i / dsp.frames(0.01))
        tail = 1.0 if i < n else 1.0 - (i - n) / release
        out.append(l * attack * tail)
    return out


def arp(note, seconds):
    freq = dsp.midi_hz(note)
    phase = 0.0
    env = 1.0
    step = dsp.decay_factor(0.07)
    out = []
    for _ in range(dsp.frames(seconds)):
        phase += freq / dsp.RATE
        frac = phase - math.floor(phase)
        tri = 4.0 * frac - 1.0 if frac < 0.5 else 3.0 - 4.0 * frac
        out.append(tri * env)
        env *= step
    return dsp.fade_out(out, 0.01)


def battle_loop():
    loop = dsp.frames(LOOP_SECONDS)
    out = [0.0] * (loop + dsp.frames(2.0))
    cache = {}

    def once(key, make):
        if key not in cache:
            cache[key] = make()
        return cache[key]

    for bar in range(BARS):
        root, tones = CHORDS[bar]
        fill = bar == BARS - 1
        for step in range(STEPS_PER_BAR):
            at = at_step(bar, step)
            if step in KICK_STEPS:
                dsp.mix_into(out, once("kick", kick), at, 0.85)
            if step in SNARE_STEPS or (fill and step >= 8 and step % 2 == 0) or (fill and step >= 12):
                dsp.mix_into(out, once("snare", lambda: snare(0x5A4E)), at, 0.55 if step in SNARE_STEPS else 0.35)
            if step == OPEN_HAT_STEP:
                dsp.mix_into(out, once("open", lambda: hat(0x0DE7, 0.11, 0.25)), at, 0.14)
            elif step % 2 == 0:
                dsp.mix_into(out, once("hat", lambda: hat(0x4A77, 0.018, 0.05)), at, 0.16 if step % 4 == 2 else 0.1)
            if step % 2 == 0:
                note = root + BASS_PATTERN[step // 2]
                dsp.mix_into(out, once(("bass", note), lambda: bass(note, 2 * STEP_SECONDS)), at, 0.42)
            if bar >= 8:
                tone = tones[step % 3] + (12 if (step // 3) % 2 else 0)
                dsp.mix_into(out, once(("arp", tone), lambda: arp(tone, STEP_SECONDS)), at, 0.1)

    for bar, step, note, steps in MELODY:
        seconds = steps * STEP_SECONDS
        sound = once(("lead", note, steps), lambda: lead(note, seconds))
        dsp.mix_into(out, sound, at_step(bar, step), 0.3)

    # What rings on past the last bar belongs to the top of the next pass.
    for i in range(loop, len(out)):
        out[i - loop] += out[i]
    return dsp.normalize(out[:loop], 0.9)
