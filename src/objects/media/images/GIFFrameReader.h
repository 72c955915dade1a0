#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QSize>
#include <QtGui/QImage>
#include <memory>

class QBuffer;
class QImageReader;

// Reads the frames of a GIF from its bytes, scaled to a fixed size. A GIF frame draws over the
// ones before it, so the reader only goes forward: a frame that is not the next one starts it
// over from the first. Used on one thread at a time; its buffer and reader are made on the
// thread of the first read and must be released there.
class GIFFrameReader
{
public:
    // An invalid `scaledSize` reads the frames at their own size.
    GIFFrameReader(QByteArray bytes, QSize scaledSize);
    ~GIFFrameReader();
    GIFFrameReader(const GIFFrameReader &) = delete;
    GIFFrameReader &operator=(const GIFFrameReader &) = delete;

    // Null when the frame cannot be read; the next read starts over.
    QImage read(int index);

private:
    void restart();

    QByteArray m_bytes;
    QSize m_scaledSize;
    std::unique_ptr<QBuffer> m_buffer;
    // Reads from the buffer, so it is released first.
    std::unique_ptr<QImageReader> m_reader;
    int m_nextIndex = 0;
};
