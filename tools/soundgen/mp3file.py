"""Encodes the synthesized samples as MP3 with Debian's `lame` at fixed settings.

The samples are quantized to 16 bits here (rounded half up, clamped), handed to lame as a WAV on
its standard input, and its MP3 comes back on its standard output. Every setting that lame would
otherwise pick from the input or the bitrate is given, so one lame version writes the same bytes on
every run: constant 96 kbit/s, mono, 22050 Hz out, algorithm quality 2, no ReplayGain analysis.
lame writes its own header frame with the encoder delay and padding, which is what lets a decoder
give back exactly the frames that went in (the music loop depends on it).
"""

import io
import math
import shutil
import struct
import subprocess
import tempfile
import wave

LAME_SETTINGS = ["--silent", "--cbr", "-b", "96", "-m", "m", "--resample", "22.05", "-q", "2", "--noreplaygain"]


def quantize(value):
    """-1..1 to a signed 16-bit integer, rounded half up, clamped to the range."""
    q = int(math.floor(value * 32767 + 0.5))
    return max(-32768, min(32767, q))


def wav_bytes(samples, rate):
    """A mono 16-bit WAV file holding `samples` (floats in -1..1)."""
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(struct.pack("<%dh" % len(samples), *(quantize(s) for s in samples)))
    return buffer.getvalue()


def lame_path():
    path = shutil.which("lame")
    if path is None:
        raise SystemExit("soundgen: `lame` is not installed (Debian package lame; scripts/test installs it)")
    return path


def encode(samples, rate):
    """MP3 bytes of a mono clip holding `samples` (floats in -1..1) at `rate` (22050)."""
    if not samples:
        raise ValueError("a clip needs at least one sample")
    # lame writes its header frame last, over the start of the file: the output must be a real file,
    # not a pipe, or the header frame (and with it the gapless length) is left out.
    with tempfile.TemporaryDirectory(prefix="soundgen") as folder:
        path = folder + "/clip.mp3"
        done = subprocess.run([lame_path(), *LAME_SETTINGS, "-", path], input=wav_bytes(samples, rate),
                              capture_output=True, check=False)
        if done.returncode != 0:
            raise SystemExit("soundgen: lame failed (%d): %s" % (done.returncode, done.stderr.decode(errors="replace")))
        with open(path, "rb") as f:
            return f.read()
