#pragma once

#include "library/cardbody/CardNode.h"

#include <QtCore/QMarginsF>
#include <functional>

// The few arrangements card bodies and minis are made of.

// Children one after the other down (vertical) or across (horizontal), `spacing` apart, aligned
// on the other axis at the leading edge, the centre or the top. A horizontal stack gives its
// fixed children their own width first and shares what is left among the flexible ones.
class CardStackNode final : public CardNode
{
public:
    enum class Axis { vertical, horizontal };
    enum class Alignment { leading, center };

    CardStackNode(Axis axis, double spacing, Alignment alignment = Alignment::leading);

    // Takes the full width offered instead of its content's.
    CardStackNode &fillingWidth();
    CardNode &add(std::unique_ptr<CardNode> child, bool flexible = false);

    QSizeF layout(double offeredWidth) override;
    bool paintKeepsPainter() const override { return true; }

private:
    QSizeF layoutVertically(double offeredWidth);
    QSizeF layoutHorizontally(double offeredWidth);

    Axis m_axis;
    double m_spacing;
    Alignment m_alignment;
    bool m_fillsWidth = false;
    std::vector<bool> m_flexible;
};

// One child with space around it.
class CardInsetNode final : public CardNode
{
public:
    CardInsetNode(std::unique_ptr<CardNode> child, QMarginsF margins);
    QSizeF layout(double offeredWidth) override;
    bool paintKeepsPainter() const override { return true; }

private:
    QMarginsF m_margins;
};

// One child in a frame of exactly `width`, centred in it; with a `maximum` it is at most that
// wide and keeps its content at the leading edge.
class CardWidthNode final : public CardNode
{
public:
    enum class Rule { exactly, atMost };

    CardWidthNode(std::unique_ptr<CardNode> child, double width, Rule rule = Rule::exactly);
    QSizeF layout(double offeredWidth) override;
    bool paintKeepsPainter() const override { return true; }

private:
    double m_width;
    Rule m_rule;
};

// One child at the narrowest width it can take, whatever it is offered: beside text that takes
// the rest of a row.
class CardNarrowestNode final : public CardNode
{
public:
    explicit CardNarrowestNode(std::unique_ptr<CardNode> child);
    QSizeF layout(double offeredWidth) override;
    bool paintKeepsPainter() const override { return true; }
};

// A content child with a second child pinned over its top-trailing corner, `inset` inside it;
// the overlay takes no part in the size.
class CardOverlayNode final : public CardNode
{
public:
    CardOverlayNode(std::unique_ptr<CardNode> content, std::unique_ptr<CardNode> overlay,
                    double inset);
    QSizeF layout(double offeredWidth) override;
    bool paintKeepsPainter() const override { return true; }

private:
    double m_inset;
};

// A leaf of a fixed size that paints itself through a function; for glyphs, plates and rules.
class CardPaintNode final : public CardNode
{
public:
    using Painter = std::function<void(QPainter &, const QSizeF &)>;

    CardPaintNode(QSizeF size, Painter painter);
    QSizeF layout(double offeredWidth) override;
    void paint(QPainter &painter) const override;

private:
    QSizeF m_size;
    Painter m_painter;
};
