#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDataStream>
#include <QtCore/QIODevice>

// Only the headers of a 24-bit BMP of the size: enough for checks that read no pixels.
inline QByteArray bmpHeaderBytes(qint32 width, qint32 height)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream.writeRawData("BM", 2);
    stream << quint32(54) << quint16(0) << quint16(0) << quint32(54);
    stream << quint32(40) << width << height << quint16(1) << quint16(24) << quint32(0)
           << quint32(0) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    return bytes;
}
