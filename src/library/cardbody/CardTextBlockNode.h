#pragma once

#include "library/cardbody/FanTextLinkInteraction.h"
#include "library/cardbody/InlineRowNode.h"
#include "model/previews/PreviewSegmentText.h"

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtGui/QTextLayout>
#include <memory>
#include <optional>

class CardBodyContext;

// A card's display text drawn as one text layout: wrapped at the width it gets, its runs'
// colours, highlights and underlines applied, its links' pieces recorded per drawn line.
class CardTextBlockNode final : public BaselineNode
{
public:
    struct Style
    {
        QFont font;
        QColor color; // of the runs that bring none of their own
        double lineSpacing = 0;
        // Takes the whole width offered rather than just what its lines need.
        bool fillsWidth = true;
        // One line, cut at its end with "…" when it does not fit; line breaks show as spaces.
        bool oneLine = false;
        // Cut after this many lines; 0 shows them all.
        int maximumLines = 0;
        // The text's run formats worked out already, by an owner that shows the same text
        // across many builds: a build then converts nothing and finds its layout at once.
        std::optional<QList<QTextLayout::FormatRange>> runFormats;
    };

    CardTextBlockNode(PreviewSegmentText::DisplayText text, Style style,
                      FanTextLinkInteraction interaction, CardBodyContext &context);
    ~CardTextBlockNode() override;

    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;
    bool paintKeepsPainter() const override { return true; }
    double firstBaseline() const override;

    bool hits(QPointF point) const override;
    bool isInteractive() const override { return m_interaction.takesPointer(); }
    std::optional<QUuid> hoverIdentity() const override { return m_interaction.hoverIdentity(); }
    Qt::CursorShape cursorAt(QPointF point) const override;
    void pointerLeft() override;
    void pointerPressed(QPointF point) override;
    void pointerReleased(QPointF point, bool inside) override;
    QString accessibleName() const override;
    QString accessibleHint() const override;
    void accessibleActivate() override;

    const FanTextLinkInteraction &interaction() const { return m_interaction; }

private:
    QList<FanTextLinkInteraction::Region> linkRegions() const;

    PreviewSegmentText::DisplayText m_text;
    // What the last layout draws: the text, or its start cut to one line.
    PreviewSegmentText::DisplayText m_shown;
    Style m_style;
    FanTextLinkInteraction m_interaction;
    CardBodyContext &m_context;
    // The whole text's run formats.
    QList<QTextLayout::FormatRange> m_formats;
    std::shared_ptr<const QTextLayout> m_layout;
};
