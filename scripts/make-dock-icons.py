#!/usr/bin/env python3
"""Writes the program's icons, one per base note colour in a light and a dark variant, to
resources/icons/ as 256-pixel PNG files.

The artwork is drawn here from shapes, so the files are ours and can be made again:
    scripts/make-dock-icons.py [output folder]
Light variants show the note on a white tile, dark ones on a charcoal tile.
"""
import pathlib
import struct
import sys
import zlib

SIZE = 256
SAMPLES = 2  # per axis, for smooth edges

COLORS = {
    "yellow": ((0xFF, 0xE0, 0x66), (0xE0, 0xB0, 0x20)),
    "blue": ((0x9F, 0xD3, 0xF5), (0x3D, 0x8F, 0xD1)),
    "red": ((0xF7, 0xA1, 0xA1), (0xD6, 0x45, 0x45)),
    "green": ((0xB5, 0xE3, 0x9A), (0x4E, 0xA8, 0x3A)),
    "purple": ((0xD2, 0xB6, 0xF2), (0x8A, 0x5C, 0xCF)),
    "grey": ((0xD9, 0xD9, 0xDC), (0x8A, 0x8A, 0x90)),
    "cream": ((0xF6, 0xEB, 0xD0), (0xC8, 0xA8, 0x6A)),
}
LIGHT_NAMES = {c: "DockIcon" + c.capitalize() for c in COLORS}
DARK_NAMES = {c: "mirvodark" + c for c in COLORS}


def in_rounded_rect(x, y, left, top, right, bottom, radius):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + radius), right - radius)
    cy = min(max(y, top + radius), bottom - radius)
    return (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius


def shade(x, y, paper, accent, tile):
    """The colour at a point of the icon, or None outside it."""
    if not in_rounded_rect(x, y, 8, 8, 248, 248, 52):
        return None
    # The note: a square with its lower right corner folded over.
    if 48 <= x <= 208 and 48 <= y <= 208 and x + y <= 376:
        if y < 84:
            return accent
        for line_y in (112, 140, 168):
            if line_y <= y <= line_y + 8 and 72 <= x <= (184 if line_y < 168 else 140):
                return accent
        return paper
    if 168 <= x <= 208 and 168 <= y <= 208 and x + y > 376:
        return tuple(int(c * 0.8) for c in accent)  # the fold
    return tile


def draw(paper, accent, tile):
    rows = []
    for py in range(SIZE):
        row = bytearray([0])
        for px in range(SIZE):
            total = [0, 0, 0, 0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    colour = shade(px + (sx + 0.5) / SAMPLES, py + (sy + 0.5) / SAMPLES,
                                   paper, accent, tile)
                    if colour:
                        for i in range(3):
                            total[i] += colour[i]
                        total[3] += 1
            covered = total[3]
            if covered:
                row += bytes(total[i] // covered for i in range(3))
                row.append(255 * covered // (SAMPLES * SAMPLES))
            else:
                row += b"\0\0\0\0"
        rows.append(bytes(row))
    return b"".join(rows)


def png(pixels):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data +
                struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(pixels, 9)) + chunk(b"IEND", b""))


def main():
    default = pathlib.Path(__file__).resolve().parent.parent / "resources" / "icons"
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else default
    folder.mkdir(parents=True, exist_ok=True)
    for name, (paper, accent) in COLORS.items():
        (folder / f"{LIGHT_NAMES[name]}.png").write_bytes(png(draw(paper, accent, (250, 250, 250))))
        (folder / f"{DARK_NAMES[name]}.png").write_bytes(png(draw(paper, accent, (44, 44, 48))))


if __name__ == "__main__":
    main()
