#include "platform/desktop/DisplayNumber.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

std::optional<quint32> DisplayNumber::forName(QStringView name)
{
    if (name.isEmpty())
        return std::nullopt;
    // 32-bit FNV-1a over the name's UTF-8: the same number in every run and Qt version.
    quint32 hash = 2166136261u;
    for (const char byte : name.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return hash;
}
