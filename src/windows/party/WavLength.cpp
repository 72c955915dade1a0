/*
 * Walks the chunks after the 12-byte RIFF header and divides the size of the data chunk by the
 * byte rate read from the fmt chunk before it.
 */
#include "windows/party/WavLength.h"

#include <QtCore/QtEndian>

namespace WavLength {

std::optional<double> seconds(const QByteArray &file)
{
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return std::nullopt;
    const auto *bytes = reinterpret_cast<const uchar *>(file.constData());
    std::optional<quint32> byteRate;
    qsizetype at = 12;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes + at + 4);
        const qsizetype body = at + 8;
        // The byte rate sits 8 bytes into the chunk's body: 176400 for 44100 Hz 16-bit stereo, so
        // 352800 bytes of data last 2 s.
        if (id == "fmt " && size >= 12 && body + 12 <= file.size())
            byteRate = qFromLittleEndian<quint32>(bytes + body + 8);
        if (id == "data") {
            if (!byteRate || *byteRate == 0)
                return std::nullopt;
            // A truncated file plays what it holds.
            const qint64 held = std::min<qint64>(size, file.size() - body);
            return double(held) / *byteRate;
        }
        // Chunks are padded to an even length.
        at = body + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

} // namespace WavLength
