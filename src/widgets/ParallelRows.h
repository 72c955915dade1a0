#pragma once

#include <QtGui/QImage>
#include <functional>

// Splits `count` rows (or columns) into bands and runs `work(begin, end)` on each, spread over
// the global thread pool, returning when all are done. The bands never overlap, so work that
// writes only its own rows needs no locking. Small counts run on the calling thread.
namespace ParallelRows {

void forEachBand(int count, const std::function<void(int begin, int end)> &work);

// Writable rows of an image, taken before work spreads over threads: QImage::scanLine() may
// detach and is not safe to call from several threads at once.
template<typename Pixel> class WritableRows
{
public:
    explicit WritableRows(QImage &image) : m_bits(image.bits()), m_stride(image.bytesPerLine()) {}
    Pixel *operator[](int y) const { return reinterpret_cast<Pixel *>(m_bits + y * m_stride); }

private:
    uchar *m_bits;
    qsizetype m_stride;
};

} // namespace ParallelRows
