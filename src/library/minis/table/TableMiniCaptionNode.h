#pragma once

#include "library/cardbody/CardNode.h"
#include "library/minis/MiniTextFit.h"
#include "model/previews/minis/MiniTexts.h"

// The table mini's caption: across the full width, centred, on at most two lines, the second
// cut at its end.
class TableMiniCaptionNode final : public CardNode
{
public:
    static constexpr int maximumLines = 2;

    explicit TableMiniCaptionNode(MiniCaption caption);

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

    const QStringList &shownLines() const { return m_fitted.lines; }

private:
    MiniCaption m_caption;
    MiniFittedText m_fitted;
};
