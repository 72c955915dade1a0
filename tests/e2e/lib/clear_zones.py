"""What a surface's window shows where it paints nothing, in two screenshots of the screen.

    python3 -m clear_zones MODE BEFORE AFTER X Y W H ZONE...

BEFORE is the screen before the surface showed, AFTER with it, and X Y W H the surface window's
box on the screen. The zones are the parts of the box outside the shape the surface paints:

    band=N          the N pixels along each edge of the box
    corners=N       an N by N square at each corner
    rect=X,Y,W,H    a rectangle, in the box's coordinates; a negative X or Y counts from the
                    right or bottom edge
    arrow=N         the N pixels along one edge, the callout's arrow on it: a run of at most
                    24 pixels there may be painted, the arrow
    ring=N          instead: the N pixels along each edge are painted (an opaque surface), none
                    of them black

In either mode the surface must show first: a tenth of its box at least differs from what lay
behind (a window mapped but not yet painted leaves the screen as it was). MODE "cut" (no
compositor): in the zones the screen shows what lay behind, pixel for pixel, and
nowhere black (0, 0, 0) or a slab's grey where it was not before. MODE "blended" (a compositor):
in the zones each pixel is what lay behind or darker (a shadow blended over it), and nowhere
black or a slab's grey. Exits with a message when the zones show otherwise.
"""
import sys

from xwd import Screenshot

# A window's clear pixels without a compositor, the jot bar's old ground, the window colour.
_SLABS = {(0, 0, 0), (236, 236, 236), (239, 239, 239)}
_ARROW_RUN = 24
_SHOWN_SHARE = 0.1


def _band(width, height, n, edges=('top', 'bottom', 'left', 'right')):
    return {(x, y) for y in range(height) for x in range(width)
            if ('top' in edges and y < n) or ('bottom' in edges and y >= height - n)
            or ('left' in edges and x < n) or ('right' in edges and x >= width - n)}


def _zones(width, height, specs):
    """The zone pixels of the box."""
    pixels = set()
    for spec in specs:
        name, _, value = spec.partition('=')
        if name == 'band':
            pixels |= _band(width, height, int(value))
        elif name == 'corners':
            n = int(value)
            for y in list(range(n)) + list(range(height - n, height)):
                for x in list(range(n)) + list(range(width - n, width)):
                    pixels.add((x, y))
        elif name == 'rect':
            rx, ry, rw, rh = (int(v) for v in value.split(','))
            rx, ry = rx + width if rx < 0 else rx, ry + height if ry < 0 else ry
            pixels.update((x, y) for y in range(ry, ry + rh) for x in range(rx, rx + rw))
    return pixels


def _painted_ring(after, left, top, width, height, n):
    black = [(x, y) for y in range(height) for x in range(width)
             if (x < n or y < n or x >= width - n or y >= height - n)
             and after.rgb(left + x, top + y) == (0, 0, 0)]
    if black:
        sys.exit('%d black pixels along the edge of the opaque surface, the first at %s'
                 % (len(black), black[0]))


def _arrow_edge(shows_behind, width, height, n):
    """The zone of the edge the arrow stands on: the N pixels along it, the arrow's run left out;
    the edge where the most of the band shows what lay behind."""
    best = set()
    for edge in ('top', 'bottom', 'left', 'right'):
        band = _band(width, height, n, (edge,))
        along = (lambda p: p[0]) if edge in ('top', 'bottom') else (lambda p: p[1])
        painted = sorted({along(p) for p in band if not shows_behind(p)})
        if painted and painted[-1] - painted[0] >= _ARROW_RUN:
            continue
        zone = {p for p in band if not painted or not painted[0] <= along(p) <= painted[-1]}
        if len(zone) > len(best):
            best = zone
    return best


def main(argv):
    mode, before_path, after_path = argv[1:4]
    left, top, width, height = (int(v) for v in argv[4:8])
    specs = argv[8:]
    before, after = Screenshot(before_path), Screenshot(after_path)
    left, top = max(left, 0), max(top, 0)
    width = min(width, after.width - left)
    height = min(height, after.height - top)
    changed = sum(1 for y in range(top, top + height) for x in range(left, left + width)
                  if before.rgb(x, y) != after.rgb(x, y))
    if changed < _SHOWN_SHARE * width * height:
        sys.exit('the surface does not show yet: %d of %d pixels of its box changed'
                 % (changed, width * height))
    for spec in specs:
        if spec.startswith('ring='):
            _painted_ring(after, left, top, width, height, int(spec[5:]))
            return
    def shows_behind(p):
        was, now = before.rgb(left + p[0], top + p[1]), after.rgb(left + p[0], top + p[1])
        if mode == 'cut':
            return now == was
        return now not in _SLABS and all(n <= w + 3 for n, w in zip(now, was))

    pixels = _zones(width, height, specs)
    for spec in specs:
        if spec.startswith('arrow='):
            arrow = _arrow_edge(shows_behind, width, height, int(spec[6:]))
            if not arrow:
                sys.exit('no edge shows what lay behind beside a callout arrow')
            pixels |= arrow
    if not pixels:
        sys.exit('no zone given')
    slabs = []
    for x, y in pixels:
        was, now = before.rgb(left + x, top + y), after.rgb(left + x, top + y)
        if now != was and now in _SLABS:
            slabs.append((x, y, now))
    if slabs:
        sys.exit('%d of %d zone pixels are black or a slab, the first %s'
                 % (len(slabs), len(pixels), slabs[0]))
    differing = {p for p in pixels if not shows_behind(p)}
    if differing:
        first = min(differing, key=lambda p: (p[1], p[0]))
        sys.exit('%d of %d zone pixels do not show what lay behind, the first at %s: %s, '
                 'behind it %s' % (len(differing), len(pixels), first,
                                   after.rgb(left + first[0], top + first[1]),
                                   before.rgb(left + first[0], top + first[1])))


if __name__ == '__main__':
    main(sys.argv)
