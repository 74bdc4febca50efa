"""Building blocks for the synthesized clips, written so that a run gives the same bytes anywhere.

Only IEEE-754 arithmetic is used (+, -, *, /, floor, ldexp, sqrt: each exact or correctly
rounded); the sine and the exponential are computed here rather than taken from the platform's
maths library, whose last bits may differ between machines. Noise comes from a seeded xorshift
generator of our own.
"""

import math

RATE = 22050
PI = 3.141592653589793
TWO_PI = 2.0 * PI
HALF_PI = 0.5 * PI
LN2 = 0.6931471805599453

_SIN_TERMS = [(1.0 if n % 2 == 0 else -1.0) / math.factorial(2 * n + 1) for n in range(8)]


def sin(x):
    """Sine to within 1e-9: fold into [-pi/2, pi/2], then an odd Taylor polynomial."""
    r = x - TWO_PI * math.floor(x / TWO_PI + 0.5)
    if r > HALF_PI:
        r = PI - r
    elif r < -HALF_PI:
        r = -PI - r
    r2 = r * r
    total = 0.0
    for c in reversed(_SIN_TERMS):
        total = total * r2 + c
    return total * r


def cos(x):
    return sin(x + HALF_PI)


def tan(x):
    return sin(x) / cos(x)


def exp(x):
    """e**x for the moderate arguments envelopes use: 2**k * e**r with |r| <= ln2 / 2."""
    k = math.floor(x / LN2 + 0.5)
    r = x - k * LN2
    term = 1.0
    total = 1.0
    for n in range(1, 15):
        term *= r / n
        total += term
    return math.ldexp(total, int(k))


def decay_factor(seconds):
    """Per-sample multiplier that shrinks a value to 1/e in `seconds`."""
    return exp(-1.0 / (seconds * RATE))


def frames(seconds):
    return int(math.floor(seconds * RATE + 0.5))


def midi_hz(note):
    """Equal temperament, A4 (note 69) = 440 Hz: 2**(n/12) through our own exp."""
    return 440.0 * exp((note - 69) * LN2 / 12.0)


class Noise:
    """White noise in [-1, 1) from a 32-bit xorshift; the seed fixes the whole sequence."""

    def __init__(self, seed):
        self.state = (seed & 0xFFFFFFFF) or 0x9E3779B9

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x / 2147483648.0 - 1.0


class OnePole:
    """One-pole low-pass; `high(x)` is the matching high-pass (input minus the low band)."""

    def __init__(self, cutoff):
        self.y = 0.0
        self.set(cutoff)

    def set(self, cutoff):
        self.a = 1.0 - exp(-TWO_PI * cutoff / RATE)

    def low(self, x):
        self.y += self.a * (x - self.y)
        return self.y

    def high(self, x):
        return x - self.low(x)


class Svf:
    """Trapezoidal state-variable filter: stable for any cutoff below Nyquist, so it can sweep."""

    def __init__(self, cutoff, q):
        self.ic1 = 0.0
        self.ic2 = 0.0
        self.k = 1.0 / q
        self.set(cutoff)

    def set(self, cutoff):
        cutoff = min(cutoff, 0.45 * RATE)
        g = tan(PI * cutoff / RATE)
        self.a1 = 1.0 / (1.0 + g * (g + self.k))
        self.a2 = g * self.a1
        self.a3 = g * self.a2

    def run(self, x):
        """Returns (low, band, high) for one input sample."""
        v3 = x - self.ic2
        v1 = self.a1 * self.ic1 + self.a2 * v3
        v2 = self.ic2 + self.a2 * self.ic1 + self.a3 * v3
        self.ic1 = 2.0 * v1 - self.ic1
        self.ic2 = 2.0 * v2 - self.ic2
        return v2, v1, x - self.k * v1 - v2


def soft_clip(x):
    """Rounds off peaks without a hard edge: x / (1 + |x|), scaled to keep small signals as they are."""
    return x / (1.0 + abs(x))


def normalize(samples, peak):
    loudest = max(abs(s) for s in samples)
    if loudest == 0.0:
        return samples
    gain = peak / loudest
    return [s * gain for s in samples]


def fade_out(samples, seconds):
    """A short linear fade at the end so no clip stops on a click."""
    n = min(len(samples), frames(seconds))
    start = len(samples) - n
    for i in range(n):
        samples[start + i] *= (n - i) / n
    return samples


def mix_into(target, source, at, gain=1.0):
    """Adds `source` into `target` from index `at`, growing `target` if it is too short."""
    end = at + len(source)
    if end > len(target):
        target.extend([0.0] * (end - len(target)))
    for i, s in enumerate(source):
        target[at + i] += s * gain
