#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QCache>
#include <QtGui/QImage>
#include <functional>

// The site icons link minis draw, decoded once per icon's bytes and kept for the 60 drawn last.
// Data over 1,000,000 bytes is never decoded; data that does not decode is not kept, so it is
// tried again. Main thread only.
class LinkIconCache
{
public:
    using Decoder = std::function<QImage(const QByteArray &bytes)>;

    static constexpr qsizetype countLimit = 60;

    // Over the link preview's own icon rule.
    LinkIconCache();
    explicit LinkIconCache(Decoder decode);

    // The one the minis share.
    static LinkIconCache &shared();

    // The icon of these bytes; a null image when there is none to draw.
    QImage image(const QByteArray &bytes);

private:
    Decoder m_decode;
    QCache<QByteArray, QImage> m_icons{countLimit};
};
