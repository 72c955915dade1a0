#pragma once

#include "objects/media/images/GIFAnimator.h"
#include "store/files/SerialQueue.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QList>
#include <QtGui/QColor>
#include <functional>
#include <optional>

// Writes small GIF files for tests (Qt reads GIFs but cannot write them): every frame is one
// colour of a two-colour palette, alternating red and blue, with its own delay in hundredths
// of a second and an optional "NETSCAPE2.0" loop count. The pixels are coded without
// compression (a clear code every two pixels keeps the code width at three bits).
namespace TestGif {

inline const QColor firstColor = Qt::red;
inline const QColor secondColor = Qt::blue;

inline void appendShort(QByteArray &out, int value)
{
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

inline QByteArray dataBlocks(const QByteArray &packed)
{
    QByteArray blocks;
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray chunk = packed.mid(at, 255);
        blocks.append(char(chunk.size()));
        blocks.append(chunk);
    }
    blocks.append('\0');
    return blocks;
}

// Three-bit codes packed from the lowest bit, in data blocks.
inline QByteArray codedBlocks(const QList<int> &codes)
{
    QByteArray packed;
    quint32 bits = 0;
    int bitCount = 0;
    for (const int code : codes) {
        bits |= quint32(code) << bitCount;
        bitCount += 3;
        while (bitCount >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    }
    if (bitCount > 0)
        packed.append(char(bits & 0xFF));
    return dataBlocks(packed);
}

constexpr int clearCode = 4;
constexpr int endCode = 5;

// The palette indices of a frame's pixels, row by row.
inline QByteArray pixelCodes(const QList<int> &indices)
{
    QList<int> codes;
    codes.reserve(indices.size() * 3 / 2 + 2);
    for (qsizetype i = 0; i < indices.size(); ++i) {
        if (i % 2 == 0)
            codes.append(clearCode);
        codes.append(indices.at(i));
    }
    codes.append(endCode);
    return codedBlocks(codes);
}

// `frameCodes` gives the coded pixels of each frame; `delays` in hundredths of a second.
inline QByteArray written(int width, int height, const QList<int> &delays,
                          std::optional<int> loopCount,
                          const std::function<QByteArray(int frame)> &frameCodes)
{
    QByteArray out("GIF89a");
    appendShort(out, width);
    appendShort(out, height);
    out.append(char(0x80)); // a global table of two colours
    out.append('\0');
    out.append('\0');
    for (const QColor &color : {firstColor, secondColor}) {
        out.append(char(color.red()));
        out.append(char(color.green()));
        out.append(char(color.blue()));
    }
    if (loopCount) {
        out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        appendShort(out, *loopCount);
        out.append('\0');
    }
    for (qsizetype i = 0; i < delays.size(); ++i) {
        out.append("\x21\xF9\x04\x00", 4);
        appendShort(out, delays.at(i));
        out.append("\x00\x00", 2);
        out.append('\x2C');
        appendShort(out, 0);
        appendShort(out, 0);
        appendShort(out, width);
        appendShort(out, height);
        out.append('\0');
        out.append('\x02'); // the smallest code size
        out.append(frameCodes(int(i)));
    }
    out.append('\x3B');
    return out;
}

// Frames of one colour each, red first.
inline QByteArray animated(int width, int height, const QList<int> &delays,
                           std::optional<int> loopCount = std::nullopt)
{
    const QByteArray frames[] = {pixelCodes(QList<int>(width * height, 0)),
                                 pixelCodes(QList<int>(width * height, 1))};
    return written(width, height, delays, loopCount,
                   [&frames](int frame) { return frames[frame % 2]; });
}

// As `animated`, with the bottom-right quarter of each frame in the other colour.
inline QByteArray quartered(int width, int height, const QList<int> &delays)
{
    const auto frameOf = [&](int colour) {
        QList<int> indices;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                indices.append(x >= width / 2 && y >= height / 2 ? 1 - colour : colour);
        return pixelCodes(indices);
    };
    const QByteArray frames[] = {frameOf(0), frameOf(1)};
    return written(width, height, delays, std::nullopt,
                   [&frames](int frame) { return frames[frame % 2]; });
}

// As `animated`, with frame `damaged` coded wrongly: a code that names no entry of the table.
// Keep the frames after it larger than Qt's read chunk of 4 KB, or the reader shows the frame
// as far as it got.
inline QByteArray withDamagedFrame(int width, int height, const QList<int> &delays, int damaged)
{
    const QByteArray frames[] = {pixelCodes(QList<int>(width * height, 0)),
                                 pixelCodes(QList<int>(width * height, 1))};
    const QByteArray wrong = codedBlocks({clearCode, 7, 7, endCode});
    return written(width, height, delays, std::nullopt,
                   [&](int frame) { return frame == damaged ? wrong : frames[frame % 2]; });
}

// Lets the frame decodes asked for so far finish, and hands their frames to their players as
// the main loop would.
inline void deliverDecodedFrames()
{
    GIFAnimator::decodeQueue().drain();
    QCoreApplication::sendPostedEvents();
}

} // namespace TestGif
