"""The pixels of an xwd screenshot (xwd -silent) of a 24-bit window, for the end-to-end tests:

    import xwd
    shot = xwd.read(path)
    r, g, b = shot.rgb(x, y)
"""
import struct


class Screenshot:
    def __init__(self, data):
        header = struct.unpack('>25I', data[:100])
        size, self.width, self.height = header[0], header[4], header[5]
        self._order, bits_per_pixel, self._bytes_per_line, colours = (
            header[7], header[11], header[12], header[19])
        assert bits_per_pixel == 32, bits_per_pixel
        self._pixels = data[size + colours * 12:]

    def rgb(self, x, y):
        offset = y * self._bytes_per_line + x * 4
        b0, b1, b2, b3 = self._pixels[offset:offset + 4]
        return (b2, b1, b0) if self._order == 0 else (b1, b2, b3)

    def luma(self, x, y):
        r, g, b = self.rgb(x, y)
        return 0.2126 * r + 0.7152 * g + 0.0722 * b


def read(path):
    with open(path, 'rb') as file:
        return Screenshot(file.read())
