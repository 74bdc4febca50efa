#!/usr/bin/env python3
"""Turns an X window dump (xwd, 24-bit TrueColor as Xvfb makes it) into a PNG, and says how many
colours it holds (every fourth pixel of every fourth row), so a test can tell a drawn scene from a
blank window.
    xwd_to_png.py DUMP.xwd OUT.png   -> prints "<width> <height> <colours>"
"""
import struct
import sys
import zlib


def main(dump_path, png_path):
    raw = open(dump_path, "rb").read()
    header = struct.unpack(">25I", raw[:100])
    header_size, depth, width, height = header[0], header[3], header[4], header[5]
    byte_order, bits_per_pixel, bytes_per_line, ncolors = header[7], header[11], header[12], header[19]
    masks = header[14:17]
    if bits_per_pixel != 32 or depth < 24:
        sys.exit(f"{dump_path}: a {depth}-bit dump with {bits_per_pixel} bits a pixel; only 24-bit TrueColor is read")
    shifts = [mask.bit_length() - 8 for mask in masks]
    pixels = raw[header_size + ncolors * 12:]
    order = "<" if byte_order == 0 else ">"
    rows = []
    colours = set()
    for y in range(height):
        line = struct.unpack_from(f"{order}{width}I", pixels, y * bytes_per_line)
        row = bytearray([0])  # filter: none
        for x, value in enumerate(line):
            rgb = bytes((value & mask) >> shift for mask, shift in zip(masks, shifts))
            row += rgb
            if x % 4 == 0 and y % 4 == 0:
                colours.add(rgb)
        rows.append(bytes(row))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b"")
    open(png_path, "wb").write(png)
    print(width, height, len(colours))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
