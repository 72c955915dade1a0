#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtGui/QColor>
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

inline QByteArray pixelCodes(int pixelCount, int index)
{
    QByteArray packed;
    quint32 bits = 0;
    int bitCount = 0;
    const auto put = [&](int code) {
        bits |= quint32(code) << bitCount;
        bitCount += 3;
        while (bitCount >= 8) {
            packed.append(char(bits & 0xFF));
            bits >>= 8;
            bitCount -= 8;
        }
    };
    constexpr int clear = 4;
    constexpr int end = 5;
    for (int i = 0; i < pixelCount; ++i) {
        if (i % 2 == 0)
            put(clear);
        put(index);
    }
    put(end);
    if (bitCount > 0)
        packed.append(char(bits & 0xFF));
    QByteArray blocks;
    for (qsizetype at = 0; at < packed.size(); at += 255) {
        const QByteArray chunk = packed.mid(at, 255);
        blocks.append(char(chunk.size()));
        blocks.append(chunk);
    }
    blocks.append('\0');
    return blocks;
}

// `delays` in hundredths of a second, one per frame.
inline QByteArray animated(int width, int height, const QList<int> &delays,
                           std::optional<int> loopCount = std::nullopt)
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
    const QByteArray frames[] = {pixelCodes(width * height, 0), pixelCodes(width * height, 1)};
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
        out.append(frames[i % 2]);
    }
    out.append('\x3B');
    return out;
}

} // namespace TestGif
