#pragma once

#include "library/cardbody/CardNode.h"
#include "library/cardbody/CardStaticLine.h"

#include <QtGui/QColor>
#include <QtGui/QFont>

struct MiniCaption;
struct MiniColorInputs;

// One line of a mini's text: as wide as its text, at most the width offered, cut at its end
// (or where `elide` says).
class MiniTextLineNode final : public CardNode
{
public:
    MiniTextLineNode(QString text, QFont font, QColor color,
                     Qt::TextElideMode elide = Qt::ElideRight);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    // The text as drawn at the last layout.
    const QString &shownText() const { return m_shown; }

private:
    QString m_text;
    QFont m_font;
    QColor m_color;
    Qt::TextElideMode m_elide;
    QString m_shown;
    CardStaticLine m_line;
};

namespace MiniTextLines {

// The caption under a mini, centred in the full width.
std::unique_ptr<CardNode> captionLine(const MiniCaption &caption);
// The object's own caption line; none when it has no caption.
std::unique_ptr<CardNode> objectCaptionLine(const MiniColorInputs &colors);
// `look` with the object's caption line 3 pt under it; `look` alone when it has no caption.
std::unique_ptr<CardNode> withObjectCaption(std::unique_ptr<CardNode> look,
                                            const MiniColorInputs &colors);

} // namespace MiniTextLines
