"""A window's screenshot as `xwd -silent` writes it, read pixel by pixel.

The scripts' embedded Python imports it (the e2e library puts this folder on PYTHONPATH):

    from xwd import Screenshot
    shot = Screenshot(path)
    shot.width, shot.height, shot.rgb(x, y), shot.luma(x, y)
"""
import struct

# The header is 25 big-endian 32-bit words; a colour map of 12-byte entries follows it.
_HEADER = struct.Struct('>25I')
_COLOUR_ENTRY_SIZE = 12
_LSB_FIRST = 0


def luma(colour):
    """The brightness of an (r, g, b) colour, 0 to 255, with the Rec. 709 weights."""
    r, g, b = colour
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


class Screenshot:
    """A TrueColor screenshot of 32 or 24 bits a pixel."""

    def __init__(self, path):
        with open(path, 'rb') as file:
            data = file.read()
        if len(data) < _HEADER.size:
            raise ValueError('%s is no xwd file: %d bytes' % (path, len(data)))
        header = _HEADER.unpack_from(data)
        header_size, self.width, self.height = header[0], header[4], header[5]
        self._byte_order, bits_per_pixel = header[7], header[11]
        self._bytes_per_line, colour_count = header[12], header[19]
        if bits_per_pixel not in (24, 32):
            raise ValueError('%s has %d bits a pixel, not 24 or 32' % (path, bits_per_pixel))
        self._pixel_size = bits_per_pixel // 8
        self._pixels = data[header_size + colour_count * _COLOUR_ENTRY_SIZE:]
        if len(self._pixels) < self.height * self._bytes_per_line:
            raise ValueError('%s is cut short' % path)

    def rgb(self, x, y):
        """The (r, g, b) colour of a pixel, window coordinates from the top left."""
        offset = y * self._bytes_per_line + x * self._pixel_size
        pixel = self._pixels[offset:offset + self._pixel_size]
        if self._byte_order == _LSB_FIRST:
            return (pixel[2], pixel[1], pixel[0])
        return tuple(pixel[-3:])

    def luma(self, x, y):
        return luma(self.rgb(x, y))
