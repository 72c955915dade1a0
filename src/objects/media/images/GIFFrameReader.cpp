/*
 * Turns random access by frame index into forward reads: read compares the index with the next one
 * due and calls restart when they differ.
 */
#include "objects/media/images/GIFFrameReader.h"

#include "model/objects/media/ImageDecoding.h"

#include <QtCore/QBuffer>
#include <QtGui/QImageReader>

GIFFrameReader::GIFFrameReader(QByteArray bytes, QSize scaledSize)
    : m_bytes(std::move(bytes)), m_scaledSize(scaledSize)
{}

// Defined here because the header only forward-declares the buffer and reader types that the
// unique pointers delete.
GIFFrameReader::~GIFFrameReader() = default;

void GIFFrameReader::restart()
{
    // The old reader points into the old buffer, so it goes before the buffer is replaced.
    m_reader.reset();
    m_buffer = std::make_unique<QBuffer>();
    m_buffer->setData(m_bytes);
    m_buffer->open(QIODevice::ReadOnly);
    m_reader = std::make_unique<QImageReader>(m_buffer.get());
    ImageDecoding::configure(*m_reader);
    if (m_scaledSize.isValid())
        m_reader->setScaledSize(m_scaledSize);
    m_nextIndex = 0;
}

QImage GIFFrameReader::read(int index)
{
    if (!m_reader || index != m_nextIndex)
        restart();
    QImage frame;
    // After frame 3, asking for frame 5 starts over and decodes 0 to 5, returning the last.
    while (m_nextIndex <= index) {
        frame = m_reader->read();
        if (frame.isNull()) {
            m_reader.reset();
            return {};
        }
        ++m_nextIndex;
    }
    return frame;
}
