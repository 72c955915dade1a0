#include "widgets/painting/PictureStretch.h"

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QImage>
#include <cstring>
#include <vector>

namespace {

// The source pixels under the centres of target pixels `first`, `first` + 1, …: pixel i reads
// source index floor((i + ½) · source / target), walked without a division per pixel.
class NearestWalk
{
public:
    NearestWalk(int sourceLength, int targetLength, int first)
        : m_whole(sourceLength / targetLength), m_part(2 * qint64(sourceLength % targetLength)),
          m_denominator(2 * qint64(targetLength))
    {
        const qint64 numerator = (2 * qint64(first) + 1) * sourceLength;
        m_index = int(numerator / m_denominator);
        m_remainder = numerator % m_denominator;
    }

    int index() const { return m_index; }
    void next()
    {
        m_index += m_whole;
        m_remainder += m_part;
        if (m_remainder >= m_denominator) {
            m_remainder -= m_denominator;
            ++m_index;
        }
    }

private:
    int m_whole;
    qint64 m_part;
    qint64 m_denominator;
    int m_index = 0;
    qint64 m_remainder = 0;
};

bool isPlain32Bit(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

} // namespace

void PictureStretch::nearestInto(const QImage &picture, const QSize &size, const QRect &area,
                                 uchar *pixels, qsizetype bytesPerLine, bool opaqueTarget)
{
    if (picture.isNull() || !pixels || area.isEmpty() || !QRect(QPoint(), size).contains(area) ||
        !isPlain32Bit(picture.format()))
        return;
    const int width = area.width();
    std::vector<int> columns(static_cast<std::size_t>(width));
    for (NearestWalk across(picture.width(), size.width(), area.left()); int &column : columns) {
        column = across.index();
        across.next();
    }
    NearestWalk down(picture.height(), size.height(), area.top());
    // Premultiplied, the colour without its alpha is the picture over black.
    const quint32 opaque = opaqueTarget ? 0xff000000u : 0u;
    const std::size_t rowBytes = std::size_t(width) * sizeof(quint32);
    int lastRow = -1;
    for (int y = 0; y < area.height(); ++y, down.next()) {
        uchar *line = pixels + y * bytesPerLine;
        const int row = down.index();
        if (row == lastRow) {
            std::memcpy(line, line - bytesPerLine, rowBytes);
            continue;
        }
        lastRow = row;
        const auto *from = reinterpret_cast<const quint32 *>(picture.constScanLine(row));
        auto *into = reinterpret_cast<quint32 *>(line);
#pragma GCC unroll 8
        for (int x = 0; x < width; ++x)
            into[x] = from[columns[std::size_t(x)]] | opaque;
    }
}
