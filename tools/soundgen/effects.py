"""The short effect clips: blows landing, swings, the blow's overlay, the retreat, the death
sting and the button click. Each function returns mono float samples in -1..1 at dsp.RATE."""

import math

import dsp


def hit(seed, body_from, body_to, body_decay, noise_cutoff, noise_decay, length, drive):
    """A blow landing: a sine thump whose pitch falls fast, a burst of dark noise, and a bright
    3 ms crack at the front, pushed into a soft clipper for punch."""
    noise = dsp.Noise(seed)
    tone = dsp.OnePole(noise_cutoff)
    crack = dsp.OnePole(4000.0)
    n = dsp.frames(length)
    body_env = 1.0
    body_step = dsp.decay_factor(body_decay)
    noise_env = 1.0
    noise_step = dsp.decay_factor(noise_decay)
    pitch_step = dsp.decay_factor(0.035)
    pitch = 1.0  # falls from 1 to 0: body_from -> body_to
    phase = 0.0
    crack_frames = dsp.frames(0.003)
    out = []
    for i in range(n):
        freq = body_to + (body_from - body_to) * pitch
        phase += freq / dsp.RATE
        body = dsp.sin(dsp.TWO_PI * phase) * body_env
        white = noise.next()
        burst = tone.low(white) * noise_env * 1.6
        front = crack.high(white) * (1.0 - i / crack_frames) if i < crack_frames else 0.0
        out.append(dsp.soft_clip((body + burst + 0.6 * front) * drive))
        body_env *= body_step
        noise_env *= noise_step
        pitch *= pitch_step
    return dsp.normalize(dsp.fade_out(out, 0.01), 0.95)


def swing(seed, low, high, q, rise, length):
    """A weapon cutting the air: noise through a band-pass whose centre sweeps from `low` up to
    `high` as the swing peaks at `rise` seconds, then sinks back while it fades."""
    noise = dsp.Noise(seed)
    band = dsp.Svf(low, q)
    n = dsp.frames(length)
    peak_at = dsp.frames(rise)
    out = []
    for i in range(n):
        if i < peak_at:
            t = i / peak_at
            env = t * t
            centre = low + (high - low) * t
        else:
            t = (i - peak_at) / (n - peak_at)
            env = (1.0 - t) * (1.0 - t) * (1.0 - t)
            centre = high - (high - low) * 0.6 * t
        if i % 16 == 0:
            band.set(centre)
        _, b, _ = band.run(noise.next())
        out.append(b * env)
    return dsp.normalize(dsp.fade_out(out, 0.01), 0.8)


def overlay(seed, ring, length):
    """Laid over a landed blow: a sharp high crack and a short inharmonic ring, the weapon's bite."""
    noise = dsp.Noise(seed)
    bright = dsp.OnePole(2500.0)
    n = dsp.frames(length)
    crack_env = 1.0
    crack_step = dsp.decay_factor(0.012)
    ring_env = 1.0
    ring_step = dsp.decay_factor(0.07)
    partials = [(ring, 1.0), (ring * 1.51, 0.6), (ring * 2.37, 0.35)]
    phases = [0.0] * len(partials)
    out = []
    for i in range(n):
        crack = bright.high(noise.next()) * crack_env
        tone = 0.0
        for p, (freq, gain) in enumerate(partials):
            phases[p] += freq / dsp.RATE
            tone += dsp.sin(dsp.TWO_PI * phases[p]) * gain
        out.append(crack * 1.4 + tone * 0.35 * ring_env)
        crack_env *= crack_step
        ring_env *= ring_step
    return dsp.normalize(dsp.fade_out(out, 0.015), 0.85)


def whoosh(seed, length):
    """The back-step: air rushing past, a wide noise band falling from bright to dull, swelling
    to its loudest a third of the way in."""
    noise = dsp.Noise(seed)
    band = dsp.Svf(2600.0, 0.9)
    body = dsp.OnePole(500.0)
    n = dsp.frames(length)
    peak_at = n // 3
    out = []
    for i in range(n):
        t = i / n
        centre = 2600.0 - 2200.0 * t
        if i % 16 == 0:
            band.set(centre)
        white = noise.next()
        _, b, _ = band.run(white)
        if i < peak_at:
            u = i / peak_at
            env = u * u
        else:
            s = (i - peak_at) / (n - peak_at)
            env = (1.0 - s) * (1.0 - s)
        out.append((b + 0.5 * body.low(white)) * env)
    return dsp.normalize(dsp.fade_out(out, 0.02), 0.75)


def death_sting(seed):
    """The hero falls: a heavy thud, then a falling minor line (E4, C4, A3) and a long low A that
    sags a semitone as it dies away, in a buzzy tone darkened by a closing filter."""
    out = hit(seed, 140.0, 40.0, 0.18, 900.0, 0.06, 0.5, 1.8)
    out = [s * 0.9 for s in out]
    line = [(64, 0.10, 0.20), (60, 0.30, 0.20), (57, 0.50, 0.22), (45, 0.72, 1.25)]
    for note, start, length in line:
        dsp.mix_into(out, _sting_note(note, length, sag=(length > 1.0)), dsp.frames(start), 0.55)
    return dsp.normalize(dsp.fade_out(out, 0.05), 0.9)


def _sting_note(note, length, sag):
    n = dsp.frames(length)
    base = dsp.midi_hz(note)
    lowpass = dsp.Svf(2400.0, 0.8)
    phase = 0.0
    out = []
    for i in range(n):
        t = i / n
        freq = base * (1.0 - 0.0561 * t * t) if sag else base
        phase += freq / dsp.RATE
        frac = phase - int(phase)
        saw = 2.0 * frac - 1.0
        if i % 32 == 0:
            lowpass.set(2400.0 - 2000.0 * t)
        low, _, _ = lowpass.run(saw)
        attack = min(1.0, i / dsp.frames(0.01))
        fall = 1.0 - t
        out.append(low * attack * fall * math.sqrt(fall))
    return out


def click():
    """A button press: a 1.6 kHz blip with a faint octave above, gone in a few hundredths."""
    noise = dsp.Noise(0xC11C)
    n = dsp.frames(0.06)
    env = 1.0
    step = dsp.decay_factor(0.011)
    out = []
    phase = 0.0
    for i in range(n):
        phase += 1600.0 / dsp.RATE
        tone = dsp.sin(dsp.TWO_PI * phase) + 0.3 * dsp.sin(2.0 * dsp.TWO_PI * phase)
        tick = noise.next() * 0.5 if i < dsp.frames(0.0015) else 0.0
        out.append((tone + tick) * env)
        env *= step
    return dsp.normalize(dsp.fade_out(out, 0.005), 0.7)
