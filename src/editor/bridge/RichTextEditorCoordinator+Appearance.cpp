/*
 * Brings the view's look in line with the value: colours, opacity, paper, fonts, rainbow palette
 * and the format that typing starts with. applyAppearance hands the cheap settings to the view on
 * each call, then compares the value with the m_lastApplied fields and rewrites text only where
 * something differs. Each field is overwritten once its old value has been used, so the order of
 * the steps matters. Rewrites that alter the stored text also queue a save, and
 * setTypingAttributes then rebuilds the typing format from the value and the text at the caret.
 */
#include "editor/bridge/RichTextEditorCoordinator.h"

#include "editor/formatting/FontCommands.h"
#include "editor/formatting/NoteFonts.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/formatting/NoteTextDefaults.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/InlineCodeBlocks.h"
#include "editor/links/TextLinks.h"
#include "editor/textview/MirvoScrollView.h"
#include "editor/textview/MirvoTextView.h"
#include "model/appearance/ColorMath.h"
#include "model/codeblocks/CodeBlockTheme.h"
#include "model/richtext/TextHyperlink.h"
#include "model/values/HexColorText.h"

namespace {

// Font sizes are compared with the size last applied, not the size last seen. Going from 14 to
// 14.005 does nothing and leaves 14 recorded, so a further step to 14.02 does count as a change.
constexpr double sizeChange = 0.01;
constexpr double opacityChange = 0.001;

QColor hexColour(QStringView hex, double alpha = 1)
{
    QColor colour = ColorMath::colorFromHex(hex).toQColor();
    colour.setAlphaF(std::clamp(alpha, 0.0, 1.0));
    return colour;
}

// Returns no palette when the note has no rainbow, which callers test to choose between rainbow
// and single-colour text. The text opacity is baked into each colour, so a palette goes stale when
// the opacity changes.
std::optional<QList<QColor>> rainbowPalette(const RichTextEditor &value)
{
    if (!value.rainbowTextHexes)
        return std::nullopt;
    QList<QColor> palette;
    for (const QString &hex : *value.rainbowTextHexes)
        palette.append(hexColour(hex, value.textOpacity));
    return palette;
}

} // namespace

void RichTextEditor::Coordinator::applyAppearance(MirvoTextView &view, const RichTextEditor &value)
{
    const QColor colour = hexColour(value.textColorHex, value.textOpacity);
    // The cast gives null when the view sits in no scroll area or in one of another class; the
    // knob tint is then skipped.
    auto *scrollView = qobject_cast<MirvoScrollView *>(view.enclosingScrollArea());
    if (scrollView)
        scrollView->applyKnobTint(value.textColorHex, value.coloredScrollerEnabled,
                                  value.textOpacity);
    view.noteTextDefaults().setChecklistMode(value.isChecklist);
    view.noteTextDefaults().setBulletListMode(value.isBulletList);
    view.noteTextDefaults().setBaseFontIsBold(value.defaultBold);
    view.noteTextDefaults().setBaseFontIsItalic(value.defaultItalic);
    // The colours that blocks themed to follow their note are drawn in, before the opacity and
    // paper that follow.
    view.inlineCodeBlocks().applyCodeBlockTheme(CodeBlockTheme{
        value.notePaperHex.value_or(QStringLiteral("FFFFFF")), value.textColorHex,
        value.codeBlockOpacity, value.textOpacity, value.fontSize, value.rainbowTextHexes});
    view.setNoteTextOpacity(value.textOpacity);
    const std::optional<QColor> paper =
        value.notePaperHex ? std::optional(hexColour(*value.notePaperHex)) : std::nullopt;
    view.setNotePaperColor(paper);
    view.textColours().updateInsertionPointColor(colour, paper);
    view.textColours().setFindBarTheme(colour, paper);
    applyFloatingObjectsForeground(view, value);

    // "?" marks a field that no pass has filled yet. The first pass sets up the look without
    // queueing a save or adjusting contrast, and lines further down overwrite both markers, so
    // this must be read before them.
    const bool first = m_lastAppliedTextColorHex == u"?" || m_lastAppliedPaperHex == u"?";
    const bool fontChanged =
        !m_lastAppliedFontChoice || *m_lastAppliedFontChoice != value.fontChoice;
    // A new font counts as a new style too, so testing styleChanged alone covers both.
    const bool styleChanged =
        !m_lastAppliedFontStyle || fontChanged || *m_lastAppliedFontStyle != value.fontStyle;
    const double sizeDelta = std::abs(m_lastAppliedFontSize - value.fontSize);
    const bool colourSame = m_lastAppliedTextColorHex == value.textColorHex;
    const bool opacityChanged =
        std::abs(m_lastAppliedTextOpacity - value.textOpacity) > opacityChange;
    // A note without paper is recorded as an empty key, so adding or removing the paper compares
    // as a change just as swapping its colour does.
    const QString paperKey = value.notePaperHex.value_or(QString());
    const bool paperSame = m_lastAppliedPaperHex == paperKey;
    m_lastAppliedPaperHex = paperKey;

    // A change of the note's look that rewrites the text is persisted like an edit, but never
    // the first one, nor for a note that only shows.
    const auto persistSoon = [this, first, &value] {
        if (!first && !value.isDormant) {
            // The lease is dropped again in persist when there is nothing to write, or in
            // finishDelivery after the callbacks.
            takeLease();
            schedulePersistenceWork(typingDelay);
        }
    };
    if (sizeDelta > sizeChange) {
        // Re-measures the list indents too.
        view.fontCommands().applyBaseFontSize(value.fontSize);
        m_lastAppliedFontSize = value.fontSize;
        persistSoon();
    } else if (first) {
        // With no size difference to apply, the first pass only tells the view its base size and
        // leaves the text alone.
        view.setBaseFontSize(value.fontSize);
    }
    if (styleChanged) {
        view.fontCommands().applyNoteFontChoice(value.fontChoice);
        m_lastAppliedFontStyle = value.fontStyle;
        m_lastAppliedFontChoice = value.fontChoice;
    }

    // Opacity counts only while a rainbow is set, because the palette colours carry it in their
    // alpha.
    const bool paletteChanged = m_lastAppliedRainbow != value.rainbowTextHexes ||
                                (value.rainbowTextHexes && opacityChanged);
    m_lastAppliedRainbow = value.rainbowTextHexes;
    // Stored on the view even when nothing is repainted here, since finishLoad reads it to colour
    // newly loaded text.
    view.textColours().rainbowColors = rainbowPalette(value);
    if (paletteChanged || !colourSame || opacityChanged || first) {
        if (view.textColours().rainbowColors) {
            view.setTextColor(colour);
            view.textColours().applyRainbowPalette();
        } else {
            // Still the colour of the previous pass, because the field is updated only after this
            // block. It tells the recolouring which colour the note's text had until now.
            const auto previous = normalizedSixDigitHex(m_lastAppliedTextColorHex);
            // Stored rich text may hold colours chosen for single words, so those are to be kept;
            // plain text has none to keep.
            const bool keepCustomColors = value.richTextDataV2 || value.richTextData;
            view.textColours().applyNoteTextColor(
                colour, previous ? std::optional(hexColour(*previous)) : std::nullopt,
                keepCustomColors);
        }
    }
    m_lastAppliedTextOpacity = value.textOpacity;
    m_lastAppliedTextColorHex = value.textColorHex;
    if (!colourSame)
        persistSoon();
    // Without a paper the contrast is judged against the palette's base colour. A save is queued
    // only when the adjustment reports true.
    if (!first && (opacityChanged || !colourSame || !paperSame) &&
        view.textColours().adjustTextContrast(paper.value_or(view.palette().color(QPalette::Base)),
                                              colour))
        persistSoon();

    // Setting the typing attributes replaces the format of the next typed character, so it runs
    // only when something that feeds it has changed, or when it was never done.
    if (sizeDelta > sizeChange || styleChanged || !m_hasSetInitialTypingAttributes ||
        opacityChanged || !colourSame || paletteChanged ||
        value.defaultUnderline != m_lastAppliedDefaultUnderline) {
        setTypingAttributes(view, value, !m_hasSetInitialTypingAttributes);
        m_hasSetInitialTypingAttributes = true;
        m_lastAppliedDefaultUnderline = value.defaultUnderline;
    }
    // Tables, checklists, contact cards and link previews take the note's new font and colours.
    if (!first &&
        (sizeDelta > sizeChange || styleChanged || !colourSame || !paperSame || opacityChanged))
        refreshFloatingTableAppearance(view);
    // Links read against the paper, or the white a text field has without one.
    const Rgb linkColour =
        TextHyperlink::linkColor(paper ? Rgb::fromQColor(*paper) : Rgb{1, 1, 1, 1});
    view.textLinks().setLinkTextColor(
        linkColour.withAlpha(std::clamp(value.textOpacity, 0.0, 1.0)).toQColor());
    // Image outlines and handles, and the audio bars, are drawn in the note's colours.
    if (opacityChanged || !colourSame || !paperSame)
        redrawFloatingMediaViews(view);
    // Handed over as a weak pointer, so the view does not keep the coordinator alive.
    view.setMutationObserver(weak_from_this());
}

// Builds the typing format in layers: the caret's attributes or a blank format, then the note's
// default underline, then underline and strikeout found in the text. Later layers win.
void RichTextEditor::Coordinator::setTypingAttributes(MirvoTextView &view,
                                                      const RichTextEditor &value, bool initial)
{
    const bool hasStoredRichText = value.richTextDataV2 || value.richTextData;
    // Text without attributes of its own follows the note's font and colour; typing starts
    // from the caret's attributes in rich text.
    QTextCharFormat typing =
        hasStoredRichText ? view.typingAttributes().format() : QTextCharFormat();
    const qsizetype length = view.textLength();
    if (hasStoredRichText && initial && length > 0) {
        // The index is capped to the last character. In a text of 10 with the caret at 10,
        // position 9 is read; with the caret at 4, the character following it is read.
        const QTextCharFormat source = TextFormats::formatAt(
            *view.document(), std::min(length - 1, view.selectedRange().location));
        for (const TextAttribute key : {TextAttribute::HeadingLevel, TextAttribute::FontScale}) {
            const int property = TextFormats::propertyId(key);
            // Copied only when present, so body text does not gain an explicit heading level or
            // scale.
            if (source.hasProperty(property))
                typing.setProperty(property, source.property(property));
        }
    }
    if (value.defaultUnderline)
        TextFormats::set(typing, TextAttribute::UnderlineStyle, UnderlineStyleBits::Single);
    if (length > 0) {
        // Needs a non-empty text: with length 0 the cap would be -1.
        const QTextCharFormat atCaret =
            TextFormats::formatAt(*view.document(), std::min(length == 1 ? 0 : length - 1,
                                                             view.selectedRange().location));
        // The text's underline style replaces the default one, but a character without underline
        // does not clear it. Strikeout below is likewise only added.
        if (atCaret.underlineStyle() != QTextCharFormat::NoUnderline)
            typing.setUnderlineStyle(atCaret.underlineStyle());
        if (atCaret.fontStrikeOut())
            typing.setFontStrikeOut(true);
    }
    view.typingAttributes().setSanitized(typing);
}
