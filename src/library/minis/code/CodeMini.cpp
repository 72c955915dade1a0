/*
 * Builds the mini of a code or text block: a column of lines inside a rounded frame, passed on to
 * have the object's caption added. `make` chooses between the coloured code look and the plain
 * text look, which share the helpers for lines, text blocks and the frame. Code passes through a
 * highlight kept in the mini's view state, so a rebuild with an equal key reuses the text and its
 * formats. Only the code look carries a copy button, and only while the owner listens for control
 * taps.
 */
#include "library/minis/code/CodeMini.h"

#include "library/cardbody/CardBodyContext.h"
#include "library/cardbody/CardLayoutNodes.h"
#include "library/cardbody/CardTextBlockNode.h"
#include "library/cardbody/CardTextLayouts.h"
#include "library/minis/MiniControlButton.h"
#include "library/minis/MiniRoundedBoxNode.h"
#include "library/minis/MiniRuleNode.h"
#include "library/minis/MiniTextLineNode.h"
#include "library/minis/MiniViewState.h"
#include "library/minis/StructuredCardMiniView.h"
#include "library/minis/code/CodeMiniLines.h"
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
// Half the side of the 18 by 18 glyph box, which makes the plate a circle.
constexpr double codeCopyPlateRadius = 9;
constexpr double codeCopyPadding = 3;

// Made once: cards are built again and again.
struct CodeFonts
{
    QFont label = Fonts::system(8, QFont::Bold);
    QFont note = Fonts::system(8, QFont::Medium);
    QFont code = Fonts::monospaced(MiniCodeHighlight::fontPoints);
    QFont title = Fonts::system(10, QFont::DemiBold);
    QFont body = Fonts::system(11);
};

const CodeFonts &codeFonts()
{
    // Created on the first call and not at program start, because Qt needs its application object
    // before fonts are used.
    static const CodeFonts fonts;
    return fonts;
}

std::unique_ptr<CardNode> textBlock(PreviewSegmentText::DisplayText text, QFont font,
                                    const QColor &color, CardBodyContext &context,
                                    std::optional<QList<QTextLayout::FormatRange>> formats = {})
{
    // Both looks are limited to the same ten lines here. Without `formats` the text has just this
    // one font and colour; the code look passes its highlighting through them.
    CardTextBlockNode::Style style{.font = std::move(font),
                                   .color = color,
                                   .maximumLines = codeShownLines,
                                   .runFormats = std::move(formats)};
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
    look.padding = codeFramePadding;
    // When the rules give no minimum it becomes 0, and the lines with their padding alone decide
    // the height.
    look.minimumHeight =
        CodeMiniRules::minimumHeight(mini.preview, mini.referenceWidth, mini.codeHeightCap)
            .value_or(0);
    look.fill = fill;
    look.outline = outline;
    return std::make_unique<MiniRoundedBoxNode>(std::move(lines), look);
}

std::unique_ptr<CardStackNode> column()
{
    // Filling the width makes the frame span the card instead of shrinking to the longest line.
    auto stack = std::make_unique<CardStackNode>(CardStackNode::Axis::vertical, codeLineSpacing);
    stack->fillingWidth();
    return stack;
}

std::unique_ptr<CardNode> copyButton(const StructuredCardMiniView &mini, CardBodyContext &context,
                                     const MiniColorInputs &colors)
{
    const MiniControlButton button{FanObjectControl::of(FanObjectControl::Kind::copyCode),
                                   QCoreApplication::translate("FanCard", "Copy Code"),
                                   codeCopyPlateRadius, 0, false};
    // The padding is part of the button's own node, so the overlay shows the plate 3 in from the
    // frame's edges.
    return std::make_unique<CardInsetNode>(
        MiniControls::hoverGlyphButton(mini, context, button,
                                       {CardSymbols::Symbol::copy, codeCopyGlyphPoints,
                                        codeCopyGlyphSize, MiniColors::codeForeground(colors), 0.55,
                                        1.0}),
        QMarginsF(codeCopyPadding, codeCopyPadding, codeCopyPadding, codeCopyPadding));
}

// The code coloured by its theme, kept with the mini until its code or colours change.
const CodeMiniLines &colouredLines(const StructuredCardMiniView &mini, CardBodyContext &context,
                                   const MiniColorInputs &colors)
{
    // A reference to the slot in the view state, so the assignment below replaces what the next
    // build will find. The result refers to that same record and has to be used before the slot is
    // filled again.
    std::shared_ptr<const CodeMiniLines> &kept = context.miniState(mini.preview.objectID).codeLines;
    MiniCodeHighlight::Key key = MiniCodeHighlight::keyOf(colors);
    // The key is made on every build, but the highlighting runs only when there is no record yet
    // or its key differs.
    if (!kept || kept->key != key) {
        AttributedText text = MiniCodeHighlight::highlightedCode(colors);
        // The formats have to be derived before the text is moved into the record; afterwards
        // there would be nothing reliable left to read.
        QList<QTextLayout::FormatRange> formats = cardTextRunFormats(text);
        kept = std::make_shared<const CodeMiniLines>(
            CodeMiniLines{std::move(key), std::move(text), std::move(formats)});
    }
    return *kept;
}

std::unique_ptr<CardNode> codeLook(const StructuredCardMiniView &mini, CardBodyContext &context,
                                   const MiniColorInputs &colors)
{
    // One colour serves both the language line at the top and the note at the bottom.
    const Rgb label = MiniColors::codeLabelColor(colors);
    std::unique_ptr<CardStackNode> lines = column();
    // A missing label adds no node at all, so the code moves up to the top of the frame with no
    // gap left for it.
    if (const std::optional<QString> language = CodeMiniRules::languageLabel(mini.preview))
        lines->add(line(*language, codeFonts().label, label));
    const CodeMiniLines &code = colouredLines(mini, context, colors);
    // The text and its formats come from the same record, because format ranges are positions in
    // exactly that text. Mixing two builds would colour the wrong characters.
    lines->add(textBlock({code.text, false, {}}, codeFonts().code,
                         MiniColors::codeForeground(colors).toQColor(), context, code.formats));
    if (const std::optional<QString> note = CodeMiniRules::hiddenLinesNote(mini.preview)) {
        // The extra 1 on top adds to the column's spacing of 2, so the note stands 3 below the
        // code.
        lines->add(std::make_unique<CardInsetNode>(line(*note, codeFonts().note, label),
                                                   QMarginsF(0, codeNoteTopPadding, 0, 0)));
    }
    std::unique_ptr<CardNode> frame = framed(
        std::move(lines), mini, MiniColors::codeBackground(colors), MiniColors::codeBorder(colors));
    // Without a listener a tap on the button could reach nobody, so the frame is returned bare.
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
    // The padding of 5 and the spacing of 2 leave 7 between title and rule, against 2 between the
    // rule and the text.
    lines->add(std::make_unique<CardInsetNode>(
        line(CodeMiniRules::textBlockTitle(mini.preview), codeFonts().title, ink),
        QMarginsF(0, 0, 0, codeTitleBottomPadding)));
    lines->add(std::make_unique<MiniRuleNode>(rule, 1));
    // A preview without code text shows an empty block, so the title and the rule remain.
    lines->add(textBlock({AttributedText(mini.preview.codeText.value_or(QString()), {}), true, {}},
                         codeFonts().body, ink.toQColor(), context));
    // Scales the ink's own alpha instead of replacing it: an ink at 0.8 gives a note at 0.48,
    // fainter than the text in any theme.
    if (const std::optional<QString> note = CodeMiniRules::hiddenLinesNote(mini.preview))
        lines->add(line(*note, codeFonts().note, ink.withAlpha(ink.alpha * 0.6)));
    // The outline takes the colour of the rule under the title, so the two lines match.
    return framed(std::move(lines), mini, MiniColors::textBlockBackground(colors), rule);
}

} // namespace

std::unique_ptr<CardNode> CodeMini::make(const StructuredCardMiniView &mini,
                                         CardBodyContext &context, const MiniColorInputs &colors)
{
    // Only the chosen look is evaluated, so a text block never runs the highlighter or touches the
    // kept lines.
    return MiniTextLines::withObjectCaption(CodeMiniRules::isTextBlock(mini.preview)
                                                ? textLook(mini, context, colors)
                                                : codeLook(mini, context, colors),
                                            colors);
}
