/*
 * Finds the format, pixel size and frame count of an image from its bytes without decoding pixels.
 * readImageHeader picks a parser by the opening signature; each parser reads through Bytes, where
 * a read past the end yields an empty optional instead of touching memory outside the array. The
 * PNG, JPEG and WebP parsers step over chunks or segments by their stored lengths as far as they
 * need. GIF needs a walk over its blocks, which also collects the delays and loop count that
 * readGifTiming returns.
 */
#include "model/objects/media/ImageHeader.h"

#include <cstdlib>
#include <utility>

namespace {

// Bounds-checked reads of little- and big-endian integers.
class Bytes
{
public:
    explicit Bytes(const QByteArray &bytes) : m_bytes(bytes) {}

    qint64 size() const { return m_bytes.size(); }
    bool has(qint64 offset, qint64 count) const
    {
        // Subtracting from the size avoids the overflow that offset + count could cause. An offset
        // past the end makes the right side negative, so even a count of 0 fails.
        return offset >= 0 && count >= 0 && count <= size() - offset;
    }
    bool matches(qint64 offset, QByteArrayView expected) const
    {
        return has(offset, expected.size()) &&
               QByteArrayView(m_bytes).sliced(offset, expected.size()) == expected;
    }
    std::optional<quint32> byte(qint64 offset) const { return unsignedAt(offset, 1, false); }
    std::optional<quint32> littleEndian(qint64 offset, int width) const
    {
        return unsignedAt(offset, width, false);
    }
    std::optional<quint32> bigEndian(qint64 offset, int width) const
    {
        return unsignedAt(offset, width, true);
    }

private:
    std::optional<quint32> unsignedAt(qint64 offset, int width, bool bigEndian) const
    {
        if (!has(offset, width))
            return std::nullopt;
        quint32 value = 0;
        for (int i = 0; i < width; ++i) {
            // Takes the most significant byte first in either order: the little-endian bytes 34 12
            // (hex) are read as 12, then 34, giving 0x1234. The width must not exceed 4, or high
            // bytes would be shifted out.
            const quint32 b = quint8(m_bytes[offset + (bigEndian ? i : width - 1 - i)]);
            value = (value << 8) | b;
        }
        return value;
    }

    // A reference, not a copy: the array must outlive this object.
    const QByteArray &m_bytes;
};

std::optional<ImageHeader> make(ImageHeader::Format format, qint64 width, qint64 height,
                                qint64 frames = 1)
{
    return ImageHeader{format, width, height, frames};
}

std::optional<ImageHeader> readPng(const Bytes &b)
{
    // The first chunk is IHDR; an APNG says its frame count in acTL before the image data.
    if (b.bigEndian(8, 4) != 13u || !b.matches(12, "IHDR"))
        return std::nullopt;
    const auto width = b.bigEndian(16, 4);
    const auto height = b.bigEndian(20, 4);
    if (!width || !height)
        return std::nullopt;
    qint64 frames = 1;
    // The second chunk starts at 33: 8 bytes of signature, 8 of length and type, 13 of IHDR data
    // and 4 of checksum.
    for (qint64 offset = 33; b.has(offset, 8);) {
        // Safe to dereference, as the loop condition has checked 8 bytes.
        const qint64 length = *b.bigEndian(offset, 4);
        // Past this point an acTL no longer counts, and the picture is taken as a single frame.
        if (b.matches(offset + 4, "IDAT") || b.matches(offset + 4, "IEND"))
            break;
        if (b.matches(offset + 4, "acTL")) {
            const auto count = b.bigEndian(offset + 8, 4);
            if (!count)
                return std::nullopt;
            frames = *count;
            break;
        }
        // The length covers the data alone; 12 adds the length field, type and checksum. The step
        // is at least 12, so the walk ends.
        offset += 12 + length;
    }
    return make(ImageHeader::Format::png, *width, *height, frames);
}

std::optional<ImageHeader> readJpeg(const Bytes &b)
{
    // Skips the two-byte start marker.
    qint64 offset = 2;
    while (b.has(offset, 2)) {
        if (b.byte(offset) != 0xFFu)
            return std::nullopt;
        // A marker may be preceded by extra FF bytes; this moves to the last of them. At the end
        // of the data the empty optional differs from FF and stops the loop.
        while (b.byte(offset + 1) == 0xFFu)
            ++offset;
        const auto marker = b.byte(offset + 1);
        if (!marker)
            return std::nullopt;
        offset += 2;
        // These markers carry no length field, so the next marker follows at once.
        const bool standalone = *marker == 0x01 || (*marker >= 0xD0 && *marker <= 0xD7);
        if (standalone)
            continue;
        if (*marker == 0xD9 || *marker == 0xDA)
            return std::nullopt; // the image data or its end before any frame header
        const auto length = b.bigEndian(offset, 2);
        // The length counts its own two bytes, so less than 2 is malformed, and 0 would leave the
        // offset on the same spot.
        if (!length || *length < 2)
            return std::nullopt;
        // C0 to CF are frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding conditions).
        const bool frameHeader = *marker >= 0xC0 && *marker <= 0xCF && *marker != 0xC4 &&
                                 *marker != 0xC8 && *marker != 0xCC;
        if (frameHeader) {
            // The offset is at the length field: two bytes of length and one of sample precision
            // come before the height, which precedes the width.
            const auto height = b.bigEndian(offset + 3, 2);
            const auto width = b.bigEndian(offset + 5, 2);
            if (!height || !width)
                return std::nullopt;
            return make(ImageHeader::Format::jpeg, *width, *height);
        }
        offset += *length;
    }
    return std::nullopt;
}

// Skips a run of GIF sub-blocks; the offset after the terminator, or none when cut short.
std::optional<qint64> skipGifSubBlocks(const Bytes &b, qint64 offset)
{
    while (true) {
        const auto length = b.byte(offset);
        if (!length)
            return std::nullopt;
        // Moves past the length byte and its data; a length of 0 is the terminator, and the offset
        // then lies just behind it.
        offset += 1 + *length;
        if (*length == 0)
            return offset;
    }
}

// The result of one walk: the logical screen size and the timing, with one delay for each image
// found.
struct GifBlocks
{
    qint64 width = 0;
    qint64 height = 0;
    GifTiming timing;
};

// Walks the blocks by their lengths only; a stream cut short ends the walk. Each image counts
// with the delay of the graphic control block before it.
std::optional<GifBlocks> walkGif(const Bytes &b)
{
    const auto width = b.littleEndian(6, 2);
    const auto height = b.littleEndian(8, 2);
    const auto flags = b.byte(10);
    if (!width || !height || !flags)
        return std::nullopt;
    GifBlocks blocks{*width, *height, {}};
    // 6 bytes of signature and 7 of screen descriptor come before the optional global colour
    // table.
    qint64 offset = 13;
    // The low three bits n mean 2^(n+1) colours of 3 bytes each: n = 7 gives 256 colours, 768
    // bytes.
    if (*flags & 0x80)
        offset += 3 * (qint64(1) << ((*flags & 0x07) + 1));
    double pendingDelay = 0;
    while (const auto introducer = b.byte(offset)) {
        if (*introducer == 0x3B)
            break;
        if (*introducer == 0x21) {
            const auto label = b.byte(offset + 1);
            if (label == 0xF9u && b.byte(offset + 2) == 4u) {
                // The delay is stored in hundredths of a second, so 10 becomes 0.1.
                if (const auto centiseconds = b.littleEndian(offset + 4, 2))
                    pendingDelay = *centiseconds / 100.0;
            } else if (label == 0xFFu && b.byte(offset + 2) == 11u &&
                       b.matches(offset + 3, "NETSCAPE2.0") && b.byte(offset + 14) == 3u &&
                       b.byte(offset + 15) == 1u) {
                if (const auto loops = b.littleEndian(offset + 16, 2))
                    blocks.timing.loopCount = int(*loops);
            }
            // Known and unknown extensions are skipped alike, from the size byte behind the label,
            // which reads as the first sub-block length.
            const auto next = skipGifSubBlocks(b, offset + 2);
            if (!next)
                break;
            offset = *next;
        } else if (*introducer == 0x2C) {
            const auto imageFlags = b.byte(offset + 9);
            if (!imageFlags)
                break;
            // The image descriptor takes 10 bytes with its introducer; a local colour table may
            // follow, sized like the global one.
            offset += 10;
            if (*imageFlags & 0x80)
                offset += 3 * (qint64(1) << ((*imageFlags & 0x07) + 1));
            // The exchange resets the delay, so an image without its own control block gets 0.
            // Appending before the data is skipped lets an image that is cut short still count.
            blocks.timing.delays.append(std::exchange(pendingDelay, 0.0));
            // The extra byte is the LZW minimum code size, which stands before the sub-blocks.
            const auto next = skipGifSubBlocks(b, offset + 1);
            if (!next)
                break;
            offset = *next;
        } else {
            break;
        }
    }
    if (blocks.timing.delays.isEmpty())
        return std::nullopt;
    return blocks;
}

std::optional<ImageHeader> readGif(const Bytes &b)
{
    const auto blocks = walkGif(b);
    if (!blocks)
        return std::nullopt;
    return make(ImageHeader::Format::gif, blocks->width, blocks->height,
                blocks->timing.delays.size());
}

bool isGif(const Bytes &b)
{
    return b.matches(0, "GIF87a") || b.matches(0, "GIF89a");
}

std::optional<ImageHeader> readWebp(const Bytes &b)
{
    // "RIFF", a 4-byte size and "WEBP" fill the first 12 bytes; a chunk's data starts 8 bytes
    // after its type.
    constexpr qint64 firstChunk = 12;
    const qint64 data = firstChunk + 8;
    if (b.matches(firstChunk, "VP8 ")) {
        if (!b.matches(data + 3, "\x9D\x01\x2A"))
            return std::nullopt;
        const auto width = b.littleEndian(data + 6, 2);
        const auto height = b.littleEndian(data + 8, 2);
        if (!width || !height)
            return std::nullopt;
        // The size is the low 14 bits; the upper two hold a scaling hint.
        return make(ImageHeader::Format::webp, *width & 0x3FFF, *height & 0x3FFF);
    }
    if (b.matches(firstChunk, "VP8L")) {
        const auto bits = b.littleEndian(data + 1, 4);
        if (b.byte(data) != 0x2Fu || !bits)
            return std::nullopt;
        // Width and height are stored minus one in 14 bits each, so a stored 99 means 100 pixels.
        return make(ImageHeader::Format::webp, (*bits & 0x3FFF) + 1, ((*bits >> 14) & 0x3FFF) + 1);
    }
    if (b.matches(firstChunk, "VP8X")) {
        const auto flags = b.byte(data);
        const auto width = b.littleEndian(data + 4, 3);
        const auto height = b.littleEndian(data + 7, 3);
        if (!flags || !width || !height)
            return std::nullopt;
        qint64 frames = 1;
        // With the animation flag set, the frames are the ANMF chunks found, which may be 0;
        // without it the count stays 1.
        if (*flags & 0x02) {
            frames = 0;
            for (qint64 offset = firstChunk; b.has(offset, 8);) {
                if (b.matches(offset, "ANMF"))
                    ++frames;
                const qint64 length = *b.littleEndian(offset + 4, 4);
                // Chunks are padded to an even length: 5 bytes of data advance the offset by 8 + 5
                // + 1 = 14.
                offset += 8 + length + (length & 1);
            }
        }
        return make(ImageHeader::Format::webp, qint64(*width) + 1, qint64(*height) + 1, frames);
    }
    return std::nullopt;
}

std::optional<ImageHeader> readBmp(const Bytes &b)
{
    const auto infoSize = b.littleEndian(14, 4);
    if (!infoSize)
        return std::nullopt;
    // The 12-byte header is the old form with 16-bit sizes; longer ones use 32 bits.
    if (*infoSize == 12) {
        const auto width = b.littleEndian(18, 2);
        const auto height = b.littleEndian(20, 2);
        if (!width || !height)
            return std::nullopt;
        return make(ImageHeader::Format::bmp, *width, *height);
    }
    // Both are reinterpreted as signed below. The height is widened to 64 bits before std::abs,
    // since -2147483648 has no positive 32-bit counterpart. A negative width is passed on, so
    // callers must check the range.
    const auto width = b.littleEndian(18, 4);
    const auto height = b.littleEndian(22, 4);
    if (*infoSize < 16 || !width || !height)
        return std::nullopt;
    // A negative height marks rows stored top-down.
    return make(ImageHeader::Format::bmp, qint32(*width), std::abs(qint64(qint32(*height))));
}

} // namespace

std::optional<ImageHeader> readImageHeader(const QByteArray &bytes)
{
    const Bytes b(bytes);
    if (b.matches(0, "\x89PNG\r\n\x1A\n"))
        return readPng(b);
    if (b.matches(0, "\xFF\xD8"))
        return readJpeg(b);
    if (isGif(b))
        return readGif(b);
    if (b.matches(0, "RIFF") && b.matches(8, "WEBP"))
        return readWebp(b);
    if (b.matches(0, "BM"))
        return readBmp(b);
    return std::nullopt;
}

std::optional<GifTiming> readGifTiming(const QByteArray &bytes)
{
    const Bytes b(bytes);
    if (!isGif(b))
        return std::nullopt;
    // The same walk as in readGif, so the number of delays equals the frame count reported there.
    const auto blocks = walkGif(b);
    if (!blocks)
        return std::nullopt;
    return blocks->timing;
}
