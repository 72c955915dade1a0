#pragma once

#include <QtCore/QList>
#include <QtCore/QRectF>
#include <QtCore/QUrl>
#include <QtCore/QUuid>
#include <optional>

class CardTextLinkState;

// Where a drawn text's links are and what the pointer does over them: the pointing hand over a
// link, hover reports naming the text's identity, and a click on a link opening its URL. A text
// with links but nobody to report hovering to takes no pointer at all, so clicks fall through.
class FanTextLinkInteraction
{
public:
    // One piece of a link on one drawn line, in the text's coordinates.
    struct Region
    {
        QRectF rect;
        QUrl url;
        qsizetype link = 0; // which marked run of the text
    };

    // Without a link state (a label without links) the text never takes the pointer.
    FanTextLinkInteraction(bool hasLinks, bool reportsHover, CardTextLinkState *state);

    bool hasLinks() const { return m_hasLinks; }
    bool takesPointer() const { return m_hasLinks && m_reportsHover && m_state; }

    void setRegions(QList<Region> regions) { m_regions = std::move(regions); }
    const QList<Region> &regions() const { return m_regions; }
    // The first region holding the point.
    const Region *regionAt(QPointF point) const;

    // The text's identity while the pointer is over one of its links.
    std::optional<QUuid> hoverIdentity() const;
    Qt::CursorShape cursorAt(QPointF point) const;
    void left();
    void pressed(QPointF point);
    // The URL to open: the release ends a press that began on the same link.
    std::optional<QUrl> released(QPointF point, bool inside);

private:
    bool m_hasLinks;
    bool m_reportsHover;
    CardTextLinkState *m_state;
    QList<Region> m_regions;
    std::optional<qsizetype> m_pressedLink;
};
