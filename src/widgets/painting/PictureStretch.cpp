/*
 * Scales 32-bit pictures by picking the nearest source pixel for each target pixel. `nearestInto`
 * works out the source column of each target column once, then walks the rows, copying the row
 * above where the source row repeats. Other rows go through `EightWideRows` where the processor
 * and the column pattern allow it, and through `stretchRowByLookup` otherwise; both read the same
 * columns and give the same pixels.
 */
#include "widgets/painting/PictureStretch.h"

#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtGui/QImage>
#include <cstring>
#include <optional>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define MIRVO_PICTURE_STRETCH_AVX2 1
#endif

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
        // Doubling both sides keeps the half pixel in whole numbers. For 3 source and 5 target
        // pixels from 0, the index starts at 0 with remainder 3 of 10, and each step adds 6: the
        // indices are 0, 0, 1, 2, 2.
        const qint64 numerator = (2 * qint64(first) + 1) * sourceLength;
        m_index = int(numerator / m_denominator);
        m_remainder = numerator % m_denominator;
    }

    int index() const { return m_index; }
    void next()
    {
        m_index += m_whole;
        m_remainder += m_part;
        // One subtraction is enough: the remainder and the part added are each below the
        // denominator, so their sum is below twice it.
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

void stretchRowByLookup(const quint32 *from, const std::vector<int> &columns, quint32 opaque,
                        quint32 *into)
{
    const int width = int(columns.size());
#pragma GCC unroll 8
    for (int x = 0; x < width; ++x)
        into[x] = from[columns[std::size_t(x)]] | opaque;
}

#ifdef MIRVO_PICTURE_STRETCH_AVX2

constexpr int laneCount = 8;

// Eight target pixels at a time, where each eight read at most eight neighbouring source
// pixels, as they do wherever the picture is widened: one load and one permute stand in for
// eight lookups. The last eight overlap the ones before when the row is not a whole number of
// eights.
class EightWideRows
{
public:
    static std::optional<EightWideRows> of(const std::vector<int> &columns, int sourceWidth)
    {
        const int width = int(columns.size());
        // Rows shorter than eight pixels on either side cannot fill a load or a store.
        if (width < laneCount || sourceWidth < laneCount || !__builtin_cpu_supports("avx2"))
            return std::nullopt;
        EightWideRows rows;
        for (int start = 0; start < width; start += laneCount) {
            // A width of 20 gives groups at 0, 8 and 12; pixels 12 to 15 are written twice with
            // the same values.
            const int first = std::min(start, width - laneCount);
            // Read eight from where the row still has eight.
            const int base = std::min(columns[std::size_t(first)], sourceWidth - laneCount);
            // Columns never decrease, so the last lane reaches furthest. Halving 16 pixels to 8
            // reads columns 1 to 15, too wide for one load, and the whole picture falls back to
            // lookups.
            if (columns[std::size_t(first + laneCount - 1)] - base >= laneCount)
                return std::nullopt;
            rows.m_groups.push_back({first, base});
            for (int lane = 0; lane < laneCount; ++lane)
                rows.m_lanes.push_back(columns[std::size_t(first + lane)] - base);
        }
        return rows;
    }

    // Only this function is compiled for AVX2, so it may run only on an object from `of`, which
    // checked the processor.
    __attribute__((target("avx2"))) void stretchRow(const quint32 *from, quint32 opaque,
                                                    quint32 *into) const
    {
        const __m256i alpha = _mm256_set1_epi32(int(opaque));
        const auto *lanes = reinterpret_cast<const __m256i *>(m_lanes.data());
        for (const Group &group : m_groups) {
            const __m256i source =
                _mm256_loadu_si256(reinterpret_cast<const __m256i *>(from + group.base));
            // `m_lanes` holds eight offsets for each group, in the order of the groups.
            const __m256i picked = _mm256_permutevar8x32_epi32(source, _mm256_loadu_si256(lanes++));
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(into + group.first),
                                _mm256_or_si256(picked, alpha));
        }
    }

private:
    struct Group
    {
        int first;
        int base;
    };
    std::vector<Group> m_groups;
    std::vector<qint32> m_lanes;
};

#endif

} // namespace

void PictureStretch::nearestInto(const QImage &picture, const QSize &size, const QRect &area,
                                 uchar *pixels, qsizetype bytesPerLine, bool opaqueTarget)
{
    // An area that is not empty and lies inside `size` also ensures that the walks do not divide
    // by zero and stay inside the picture.
    if (picture.isNull() || !pixels || area.isEmpty() || !QRect(QPoint(), size).contains(area) ||
        !isPlain32Bit(picture.format()))
        return;
    const int width = area.width();
    std::vector<int> columns(static_cast<std::size_t>(width));
    // Starting at the area's left edge, a part gets the same columns as it would in the whole
    // stretch.
    for (NearestWalk across(picture.width(), size.width(), area.left()); int &column : columns) {
        column = across.index();
        across.next();
    }
#ifdef MIRVO_PICTURE_STRETCH_AVX2
    const std::optional<EightWideRows> eightWide = EightWideRows::of(columns, picture.width());
#endif
    NearestWalk down(picture.height(), size.height(), area.top());
    // Premultiplied, the colour without its alpha is the picture over black.
    const quint32 opaque = opaqueTarget ? 0xff000000u : 0u;
    const std::size_t rowBytes = std::size_t(width) * sizeof(quint32);
    // Matches no source row, so the first row is always drawn and nothing before `pixels` is read.
    int lastRow = -1;
    // The walk steps in the loop header, so that `continue` cannot skip it.
    for (int y = 0; y < area.height(); ++y, down.next()) {
        uchar *line = pixels + y * bytesPerLine;
        const int row = down.index();
        if (row == lastRow) {
            // Copies only the area's width, leaving the bytes beyond it in the target line alone.
            std::memcpy(line, line - bytesPerLine, rowBytes);
            continue;
        }
        lastRow = row;
        const auto *from = reinterpret_cast<const quint32 *>(picture.constScanLine(row));
        auto *into = reinterpret_cast<quint32 *>(line);
#ifdef MIRVO_PICTURE_STRETCH_AVX2
        if (eightWide) {
            eightWide->stretchRow(from, opaque, into);
            continue;
        }
#endif
        stretchRowByLookup(from, columns, opaque, into);
    }
}
