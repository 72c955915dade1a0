/*
 * Decodes picture bytes into a bitmap bounded in size: the header supplies the source size,
 * fitted() derives the target, and the reader scales while decoding.
 */
#include "model/objects/media/ImageDecoding.h"

#include "model/objects/media/ImageHeader.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>
#include <algorithm>
#include <climits>
#include <cmath>

namespace ImageDecoding {

void configure(QImageReader &reader)
{
    reader.setAutoTransform(true);
    reader.setAllocationLimit(allocationLimitMegabytes);
}

QSize fitted(QSize size, int cap)
{
    const int longer = std::max(size.width(), size.height());
    if (cap < 1 || longer <= cap)
        return size;
    // 4000 by 3000 with cap 1000 gives scale 0.25 and 1000 by 750. For 5000 by 2 with cap 100 the
    // short side rounds to 0 and is held at 1.
    const double scale = double(cap) / longer;
    return {std::max(1, int(std::round(size.width() * scale))),
            std::max(1, int(std::round(size.height() * scale)))};
}

QImage decodeCapped(const QByteArray &bytes, int cap)
{
    const auto header = readImageHeader(bytes);
    if (!header || header->pixelWidth < 1 || header->pixelHeight < 1)
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    configure(reader);
    // The header gives the file's own axes, which are the axes the scaled size is read in.
    const QSize source(int(std::min<qint64>(header->pixelWidth, INT_MAX)),
                       int(std::min<qint64>(header->pixelHeight, INT_MAX)));
    // A cap below 1 is raised to 1, because fitted() would otherwise return the full size.
    const QSize scaled = fitted(source, std::max(1, cap));
    if (scaled != source)
        reader.setScaledSize(scaled);
    return reader.read();
}

} // namespace ImageDecoding
