#include "library/minis/code/CodeMini.h"

#include "library/cardbody/CardLayoutNodes.h"
#include "library/cardbody/CardTextBlockNode.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/StructuredCardMiniView.h"
#include "model/previews/minis/CodeMiniRules.h"
#include "model/previews/minis/MiniCodeHighlight.h"
#include "model/previews/minis/MiniColors.h"
#include "model/richtext/AttributedText.h"
#include "platform/desktop/fonts/Fonts.h"
#include "widgets/CardSymbols.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>

namespace {

constexpr double codeLineSpacing = 2;
constexpr int codeShownLines = 10;
constexpr QMarginsF codeFramePadding(8, 7, 8, 7);
constexpr double codeFrameRadius = 8;
constexpr double codeNoteTopPadding = 1;
constexpr double codeTitleBottomPadding = 5;
constexpr QSizeF codeCopyGlyphSize(18, 18);
constexpr double codeCopyGlyphPoints = 8;
constexpr double codeCopyPlateRadius = 9;
constexpr double codeCopyPadding = 3;
constexpr double codeColumnSpacing = 3;

// One child, at least `minimum` tall, at its top.
class AtLeastHeightNode final : public CardNode
{
public:
    AtLeastHeightNode(std::unique_ptr<CardNode> child, std::optional<double> minimum)
        : m_minimum(minimum.value_or(0))
    {
        addChild(std::move(child));
    }

    QSizeF layout(double offeredWidth) override
    {
        CardNode &child = *children().front();
        const QSizeF size = child.layout(offeredWidth);
        child.frame = QRectF(QPointF(), size);
        return {size.width(), std::max(size.height(), m_minimum)};
    }

private:
    double m_minimum;
};

// A one-point line across the width offered.
class RuleNode final : public CardNode
{
public:
    explicit RuleNode(const Rgb &color) : m_color(color.toQColor()) {}

    QSizeF layout(double offeredWidth) override { return {std::max(0.0, offeredWidth), 1}; }
    void paint(QPainter &painter) const override
    {
        painter.fillRect(QRectF(QPointF(), frame.size()), m_color);
    }

private:
    QColor m_color;
};

std::unique_ptr<CardNode> textBlock(PreviewSegmentText::DisplayText text, QFont font,
                                    const QColor &color, CardBodyContext &context)
{
    CardTextBlockNode::Style style{
        .font = std::move(font), .color = color, .maximumLines = codeShownLines};
    return std::make_unique<CardTextBlockNode>(
        std::move(text), std::move(style), FanTextLinkInteraction(false, false, nullptr), context);
}

std::unique_ptr<CardNode> line(const QString &text, QFont font, const Rgb &color)
{
    return std::make_unique<MiniTextLineNode>(text, std::move(font), color.toQColor());
}

// The lines in their padding on the rounded frame, at least as tall as the block's shape.
std::unique_ptr<CardNode> framed(std::unique_ptr<CardNode> lines,
                                 const StructuredCardMiniView &mini, const Rgb &fill,
                                 const Rgb &outline)
{
    MiniRoundedBoxNode::Look look;
    look.cornerRadius = codeFrameRadius;
    look.fill = fill;
    look.outline = outline;
    return std::make_unique<MiniRoundedBoxNode>(
        std::make_unique<AtLeastHeightNode>(
            std::make_unique<CardInsetNode>(std::move(lines), codeFramePadding),
            CodeMiniRules::minimumHeight(mini.preview, mini.referenceWidth, mini.codeHeightCap)),
        look);
}

std::unique_ptr<CardStackNode> column()
{
    auto stack = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, codeLineSpacing);
    stack->fillingWidth();
    return stack;
}

std::unique_ptr<CardNode> copyButton(const StructuredCardMiniView &mini, CardBodyContext &context,
                                     const MiniColorInputs &colors)
{
    const FanObjectControl copy = FanObjectControl::of(FanObjectControl::Kind::copyCode);
    std::unique_ptr<CardNode> glyph =
        MiniControls::hoverGlyph(mini, context, copy,
                                 {CardSymbols::Symbol::copy, codeCopyGlyphPoints, codeCopyGlyphSize,
                                  MiniColors::codeForeground(colors), 0.55, 1.0});
    const MiniControlButton button{copy, QCoreApplication::translate("FanCard", "Copy Code"),
                                   codeCopyPlateRadius, 0, false};
    return std::make_unique<CardInsetNode>(
        MiniControls::objectControlButton(mini, context, button, std::move(glyph)),
        QMarginsF(codeCopyPadding, codeCopyPadding, codeCopyPadding, codeCopyPadding));
}

std::unique_ptr<CardNode> codeLook(const StructuredCardMiniView &mini, CardBodyContext &context,
                                   const MiniColorInputs &colors)
{
    const Rgb label = MiniColors::codeLabelColor(colors);
    std::unique_ptr<CardStackNode> lines = column();
    if (const std::optional<QString> language = CodeMiniRules::languageLabel(mini.preview))
        lines->add(line(*language, Fonts::system(8, QFont::Bold), label));
    lines->add(textBlock({MiniCodeHighlight::highlightedCode(colors), false, {}},
                         Fonts::monospaced(MiniCodeHighlight::fontPoints),
                         MiniColors::codeForeground(colors).toQColor(), context));
    if (const std::optional<QString> note = CodeMiniRules::hiddenLinesNote(mini.preview)) {
        lines->add(
            std::make_unique<CardInsetNode>(line(*note, Fonts::system(8, QFont::Medium), label),
                                            QMarginsF(0, codeNoteTopPadding, 0, 0)));
    }
    std::unique_ptr<CardNode> frame = framed(
        std::move(lines), mini, MiniColors::codeBackground(colors), MiniColors::codeBorder(colors));
    if (!mini.onObjectControlTap)
        return frame;
    return std::make_unique<CardOverlayNode>(std::move(frame), copyButton(mini, context, colors),
                                             0);
}

std::unique_ptr<CardNode> textLook(const StructuredCardMiniView &mini, CardBodyContext &context,
                                   const MiniColorInputs &colors)
{
    const Rgb ink = MiniColors::textBlockText(colors);
    const Rgb rule = MiniColors::textBlockRule(colors);
    std::unique_ptr<CardStackNode> lines = column();
    lines->add(std::make_unique<CardInsetNode>(
        line(CodeMiniRules::textBlockTitle(mini.preview), Fonts::system(10, QFont::DemiBold), ink),
        QMarginsF(0, 0, 0, codeTitleBottomPadding)));
    lines->add(std::make_unique<RuleNode>(rule));
    lines->add(textBlock({AttributedText(mini.preview.codeText.value_or(QString()), {}), true, {}},
                         Fonts::system(11), ink.toQColor(), context));
    if (const std::optional<QString> note = CodeMiniRules::hiddenLinesNote(mini.preview))
        lines->add(line(*note, Fonts::system(8, QFont::Medium), ink.withAlpha(ink.alpha * 0.6)));
    return framed(std::move(lines), mini, MiniColors::textBlockBackground(colors), rule);
}

} // namespace

std::unique_ptr<CardNode> CodeMini::make(const StructuredCardMiniView &mini,
                                         CardBodyContext &context, const MiniColorInputs &colors)
{
    auto stack = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, codeColumnSpacing);
    stack->fillingWidth();
    stack->add(CodeMiniRules::isTextBlock(mini.preview) ? textLook(mini, context, colors)
                                                        : codeLook(mini, context, colors));
    if (std::unique_ptr<CardNode> caption = MiniTextLines::objectCaptionLine(colors))
        stack->add(std::move(caption));
    return stack;
}
