#pragma once

#include "library/cardbody/CardNode.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <optional>

class MiniFittedLineNode;

// An item's text on one line across the whole width, at least 16 pt high, cut at its end and
// struck through in its own colour when the item is done.
class ChecklistItemTextNode final : public CardNode
{
public:
    ChecklistItemTextNode(const QString &text, const QFont &font, const QColor &color,
                          std::optional<QColor> strike);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    QString shownText() const;

    static constexpr double minimumHeight = 16;

private:
    MiniFittedLineNode &line() const;

    std::optional<QColor> m_strike;
};
