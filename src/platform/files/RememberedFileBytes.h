#pragma once

#include <QtCore/QByteArray>
#include <optional>

// The bytes a file holds as far as this process knows: as read, or as last written. A save of
// the same bytes again writes nothing, since a rewrite would only put the file at risk; after a
// failed write nothing is known, and the next save writes whatever it brings.
class RememberedFileBytes
{
public:
    void remember(const QByteArray &bytes) { m_bytes = bytes; }
    void forget() { m_bytes.reset(); }

    // Hands `bytes` to `write` unless the file holds them already, and returns what it
    // answered (a std::expected); an answer it need not ask for is a success.
    template<typename Write>
    auto save(const QByteArray &bytes, Write &&write) -> decltype(write(bytes))
    {
        if (m_bytes == bytes)
            return {};
        auto written = write(bytes);
        if (written)
            m_bytes = bytes;
        else
            m_bytes.reset();
        return written;
    }

private:
    std::optional<QByteArray> m_bytes;
};
