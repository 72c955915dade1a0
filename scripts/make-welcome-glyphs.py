#!/usr/bin/env python3
"""Writes the feature cards' glyphs to resources/welcome: a resting image and numbered frames
for the stack, the grid and the slash, single-colour line art on a 24-unit square."""
import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parent.parent / "resources" / "welcome"
HEAD = '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="#000" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round">'


def write(name, body):
    (OUT / f"{name}.svg").write_text(f"{HEAD}{body}</svg>\n")


def card(x, y):
    return f'<rect x="{x:.2f}" y="{y:.2f}" width="13" height="10" rx="2"/>'


def stack(lift):
    return card(4, 10) + card(7, 6 - lift)


def grid(lit):
    cells = []
    for row in range(3):
        for col in range(3):
            index = row * 3 + col
            fill = ' fill="#000"' if index in lit else ""
            cells.append(f'<rect x="{3.5 + col * 6:.1f}" y="{3.5 + row * 6:.1f}" width="5" height="5" rx="1"{fill}/>')
    return "".join(cells)


def slash(cursor_on, dash=0.0):
    art = '<rect x="3" y="3" width="18" height="18" rx="4"/><path d="M13.5 7.5 L9.5 16.5"/>'
    if cursor_on:
        art += f'<path d="M16 {8 + dash:.2f} V16"/>'
    return art


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write("stack", stack(0))
    for frame in range(30):
        # The top card springs up and settles.
        lift = 3.0 * math.exp(-frame / 9) * abs(math.sin(frame / 29 * math.pi * 3))
        write(f"stack-spring-{frame:02d}", stack(lift))
    write("grid", grid(set()))
    order = [0, 1, 3, 2, 4, 6, 5, 7, 8]
    for frame in range(24):
        lit = set(order[: min(9, frame // 2 + 1)]) if frame < 18 else set(order[(frame - 18) * 2:])
        write(f"grid-percolate-{frame:02d}", grid(lit))
    write("slash", slash(False))
    for frame in range(29):
        write(f"slash-blink-{frame:02d}", slash((frame // 7) % 2 == 0))


if __name__ == "__main__":
    main()
