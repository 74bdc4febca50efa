"""Writes the game's clip files (docs/AUDIO.md): a 16-byte header, then the samples.

    0   4  "FFAU"
    4   1  version, 1
    5   1  channels, 1 or 2
    6   1  bits per sample: 8 or 16 (signed; 16-bit little-endian)
    7   1  reserved, 0
    8   4  sample rate in Hz (unsigned 32-bit little-endian)
    12  4  frames (samples per channel)
    16  .. the samples, interleaved, to the end of the file
"""

import math
import struct

MAGIC = b"FFAU"
VERSION = 1


def quantize(value, bits):
    """-1..1 to a signed integer of `bits`, rounded half up, clamped to the range."""
    top = (1 << (bits - 1)) - 1
    q = int(math.floor(value * top + 0.5))
    return max(-top - 1, min(top, q))


def encode(samples, rate, bits=16):
    """Bytes of a mono clip file holding `samples` (floats in -1..1)."""
    if bits not in (8, 16):
        raise ValueError("bits must be 8 or 16, not %r" % bits)
    if not samples:
        raise ValueError("a clip needs at least one sample")
    header = MAGIC + struct.pack("<BBBBII", VERSION, 1, bits, 0, rate, len(samples))
    fmt = "<%d%s" % (len(samples), "b" if bits == 8 else "h")
    return header + struct.pack(fmt, *(quantize(s, bits) for s in samples))
