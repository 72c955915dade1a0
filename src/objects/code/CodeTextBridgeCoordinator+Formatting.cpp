/*
 * Applies character and paragraph formatting to the code editor. The character commands follow one
 * pattern: without a selection they change the format for the next typed text, with one they
 * change the document if it is not read-only, and they end by refreshing the active formatting.
 * Highlight fills depend on the preset, the paper and the text colour, so setTextColor and
 * retintHighlightsForPaper recompute them when one of those changes.
 */
#include "objects/code/CodeTextBridgeCoordinator.h"

#include "model/codeblocks/TextHighlightPreset.h"
#include "model/richtext/TextDocumentBridge.h"
#include "objects/code/CodeTextRuns.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtWidgets/QTextEdit>

namespace {

// A property that is not set counts as off. Weight is a number and not a flag, so it is compared
// with DemiBold: 400 is off, 700 is on.
bool propertyIsOn(const QTextCharFormat &format, int property)
{
    if (!format.hasProperty(property))
        return false;
    const QVariant value = format.property(property);
    if (property == QTextFormat::FontWeight)
        return value.toInt() >= QFont::DemiBold;
    return value.toBool();
}

// Text without a colour of its own is shown in the default, so a fill has to be computed against
// that one.
QColor foregroundOr(const QTextCharFormat &format, const QColor &fallback)
{
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : fallback;
}

QColor fillFor(TextHighlightPreset preset, const QColor &paper, const QColor &text)
{
    return TextHighlightPresets::readableColor(preset, Rgb::fromQColor(paper), Rgb::fromQColor(text))
        .toQColor();
}

// Gives each retinted run of the document its new fill.
void applyFills(QTextCursor &cursor, const QList<RetintedHighlight> &fills)
{
    for (const RetintedHighlight &fill : fills) {
        cursor.setPosition(int(fill.location));
        cursor.setPosition(int(fill.location + fill.length), QTextCursor::KeepAnchor);
        // Merging a format that holds nothing but the background leaves the run's font and text
        // colour as they are.
        QTextCharFormat background;
        background.setBackground(fill.background.toQColor());
        cursor.mergeCharFormat(background);
    }
}

// A read-only editor refuses every change, as a text view's should-change check would.
bool mayEdit(const QTextEdit *view)
{
    return !view->isReadOnly();
}

} // namespace

// A mixed selection is turned on as a whole: with one bold and one plain run, everything becomes
// bold, and the next call makes it all plain.
void CodeTextBridgeCoordinator::toggleCharacterProperty(int property, const QVariant &on,
                                                        const QVariant &off)
{
    if (!textView)
        return;
    QTextCursor cursor = textView->textCursor();
    if (!cursor.hasSelection()) {
        QTextCharFormat typing = textView->currentCharFormat();
        typing.setProperty(property, propertyIsOn(typing, property) ? off : on);
        textView->setCurrentCharFormat(typing);
    } else if (mayEdit(textView)) {
        bool allOn = true;
        CodeTextRuns::forEachRun(textView->document(), cursor.selectionStart(), cursor.selectionEnd(),
                                 [&](const QTextCharFormat &format, int, int) {
                                     // The value is overwritten for each run, so the walk has to
                                     // stop at the first run that is off. If it went on, the last
                                     // run would decide.
                                     allOn = propertyIsOn(format, property);
                                     return allOn;
                                 });
        QTextCharFormat change;
        change.setProperty(property, allOn ? off : on);
        cursor.beginEditBlock();
        cursor.mergeCharFormat(change);
        cursor.endEditBlock();
    }
    refreshActiveFormatting();
}

void CodeTextBridgeCoordinator::toggleBold()
{
    // Off is written as an explicit normal weight, since a merge cannot remove a property.
    toggleCharacterProperty(QTextFormat::FontWeight, int(QFont::Bold), int(QFont::Normal));
}

void CodeTextBridgeCoordinator::toggleItalic()
{
    toggleCharacterProperty(QTextFormat::FontItalic, true, false);
}

void CodeTextBridgeCoordinator::toggleUnderline()
{
    toggleCharacterProperty(QTextFormat::FontUnderline, true, false);
}

void CodeTextBridgeCoordinator::toggleStrikethrough()
{
    toggleCharacterProperty(QTextFormat::FontStrikeOut, true, false);
}

void CodeTextBridgeCoordinator::toggleHighlight()
{
    if (!textView)
        return;
    const QTextCursor cursor = textView->textCursor();
    bool allHighlighted = true;
    if (cursor.hasSelection()) {
        CodeTextRuns::forEachRun(textView->document(), cursor.selectionStart(), cursor.selectionEnd(),
                                 [&](const QTextCharFormat &format, int, int) {
                                     // A background of whatever colour counts as highlighted, not
                                     // just yellow, so toggling removes other presets as well.
                                     allHighlighted = format.hasProperty(QTextFormat::BackgroundBrush);
                                     return allHighlighted;
                                 });
    } else {
        allHighlighted = textView->currentCharFormat().hasProperty(QTextFormat::BackgroundBrush);
    }
    applyHighlight(allHighlighted ? std::nullopt : std::optional(TextHighlightPreset::yellow));
}

// A preset sets the highlight and an empty value removes it. The ranges and their fills are listed
// first, then applied run by run.
void CodeTextBridgeCoordinator::applyHighlight(std::optional<TextHighlightPreset> preset)
{
    if (!textView)
        return;
    QTextCursor cursor = textView->textCursor();
    if (!cursor.hasSelection()) {
        QTextCharFormat typing = textView->currentCharFormat();
        if (preset)
            typing.setBackground(fillFor(*preset, defaultHighlightPaperColor,
                                         foregroundOr(typing, defaultTextColor)));
        else
            typing.clearBackground();
        textView->setCurrentCharFormat(typing);
    } else if (mayEdit(textView)) {
        QList<std::pair<std::pair<int, int>, QColor>> fills;
        if (preset) {
            // The fill is computed for each run because runs may differ in text colour, and the
            // readable shade depends on it.
            CodeTextRuns::forEachRun(textView->document(), cursor.selectionStart(),
                                     cursor.selectionEnd(),
                                     [&](const QTextCharFormat &format, int start, int end) {
                                         fills.append({{start, end},
                                                       fillFor(*preset, defaultHighlightPaperColor,
                                                               foregroundOr(format, defaultTextColor))});
                                         return true;
                                     });
        }
        QTextCursor run(textView->document());
        // Edit blocks belong to the document, not to one cursor, so the changes made through the
        // second cursor join this undo step.
        cursor.beginEditBlock();
        if (!preset) {
            // clearBackground through a merge does nothing: remove the property run by run.
            CodeTextRuns::forEachRun(textView->document(), cursor.selectionStart(),
                                     cursor.selectionEnd(),
                                     [&](const QTextCharFormat &format, int start, int end) {
                                         // An invalid colour marks the range for removal; the loop
                                         // below tests isValid to tell the two cases apart.
                                         fills.append({{start, end}, QColor()});
                                         Q_UNUSED(format);
                                         return true;
                                     });
        }
        for (const auto &[range, fill] : fills) {
            run.setPosition(range.first);
            run.setPosition(range.second, QTextCursor::KeepAnchor);
            // The cursor's position is at the end of the run, so this reads the format of the
            // run's last character. The whole format is then written back, with just the
            // background changed.
            QTextCharFormat format = run.charFormat();
            if (fill.isValid())
                format.setBackground(fill);
            else
                format.clearBackground();
            run.setCharFormat(format);
        }
        cursor.endEditBlock();
    }
    refreshActiveFormatting();
}

void CodeTextBridgeCoordinator::setFontSize(double points)
{
    if (!textView)
        return;
    // A request for 72 points gives 48, and one for 4 gives 8.
    const double size = std::clamp(points, 8.0, 48.0);
    QTextCharFormat change;
    // The merge should carry the size alone. Unspecified font properties are left out here, and
    // the family list is removed below so that the text keeps its typeface.
    change.setFont(Fonts::sized(QFont(), size), QTextCharFormat::FontPropertiesSpecifiedOnly);
    change.clearProperty(QTextFormat::FontFamilies);
    QTextCursor cursor = textView->textCursor();
    if (!cursor.hasSelection()) {
        textView->mergeCurrentCharFormat(change);
    } else if (mayEdit(textView)) {
        cursor.beginEditBlock();
        cursor.mergeCharFormat(change);
        cursor.endEditBlock();
    }
    refreshActiveFormatting();
}

// An empty colour stands for the default text colour, which is written as an explicit foreground.
void CodeTextBridgeCoordinator::setTextColor(const std::optional<QColor> &color)
{
    if (!textView)
        return;
    const QColor text = color.value_or(defaultTextColor);
    QTextCursor cursor = textView->textCursor();
    if (!cursor.hasSelection()) {
        QTextCharFormat typing = textView->currentCharFormat();
        typing.setForeground(text);
        const auto background = CodeTextRuns::backgroundColor(typing);
        // The fill is recomputed just for a background that matches a preset; another background
        // stays as it is.
        if (const auto preset =
                background ? TextHighlightPresets::matching(Rgb::fromQColor(*background)) : std::nullopt)
            typing.setBackground(fillFor(*preset, defaultHighlightPaperColor, text));
        // The character count includes the final paragraph separator: a text of 5 characters
        // counts 6, so the selection may end at 5 at most.
        textView->setCurrentCharFormat(typing);
    } else if (mayEdit(textView) && cursor.selectionEnd() <= textView->document()->characterCount() - 1) {
        QTextDocument &document = *textView->document();
        QTextCharFormat change;
        change.setForeground(text);
        cursor.beginEditBlock();
        cursor.mergeCharFormat(change);
        // Preset highlights take their fill for the new colour; a blackout keeps its black.
        const TextRange range{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()};
        QList<RetintedHighlight> fills;
        // Run positions count from the start of the range, so range.location is added: a run at 3
        // in a range starting at 10 lies at 13 in the document.
        for (const AttributeRun &run : TextDocumentBridge::content(document, range).runs())
            TextHighlightPresets::collectRetintedHighlight(run.attributes, range.location + run.location,
                                                           run.length, Rgb::fromQColor(text),
                                                           Rgb::fromQColor(defaultHighlightPaperColor),
                                                           fills);
        QTextCursor retint(&document);
        // Runs inside the edit block opened by the other cursor, so one undo takes back the text
        // colour and the fills together.
        applyFills(retint, fills);
        cursor.endEditBlock();
    }
    refreshActiveFormatting();
}

// Expects defaultHighlightPaperColor and defaultTextColor to hold the new values already. It does
// not ask mayEdit, so a read-only editor is retinted too. The result tells whether a fill in the
// document or in the typing format changed.
bool CodeTextBridgeCoordinator::retintHighlightsForPaper()
{
    if (!textView)
        return false;
    QTextDocument &document = *textView->document();
    QList<RetintedHighlight> fills;
    if (!document.isEmpty())
        for (const AttributeRun &run : TextDocumentBridge::content(document).runs())
            TextHighlightPresets::collectRetintedHighlight(
                run.attributes, run.location, run.length, Rgb::fromQColor(defaultTextColor),
                Rgb::fromQColor(defaultHighlightPaperColor), fills);
    // With nothing to retint, no edit block is opened.
    if (!fills.isEmpty()) {
        QTextCursor retint(&document);
        retint.beginEditBlock();
        applyFills(retint, fills);
        retint.endEditBlock();
    }
    bool changed = !fills.isEmpty();
    // The format for the next typed text can hold a highlight that no run in the document has yet,
    // so it is handled apart from the runs.
    QTextCharFormat typing = textView->currentCharFormat();
    if (const auto background = CodeTextRuns::backgroundColor(typing))
        if (const auto preset = TextHighlightPresets::matching(Rgb::fromQColor(*background))) {
            const QColor fill = fillFor(*preset, defaultHighlightPaperColor,
                                        foregroundOr(typing, defaultTextColor));
            // The tolerance keeps rounding differences between colours from counting as a change,
            // which would set the format again and report true.
            if (!colorsApproximatelyEqual(Rgb::fromQColor(fill), Rgb::fromQColor(*background),
                                          0.01)) {
                typing.setBackground(fill);
                textView->setCurrentCharFormat(typing);
                changed = true;
            }
        }
    if (changed)
        refreshActiveFormatting();
    return changed;
}

void CodeTextBridgeCoordinator::setAlignment(Qt::Alignment alignment)
{
    if (!textView)
        return;
    if (mayEdit(textView)) {
        QTextCursor cursor = textView->textCursor();
        // The first selected block supplies the format. setBlockFormat replaces rather than
        // merges, so the other selected blocks take on its remaining properties along with the
        // alignment.
        QTextBlockFormat format = textView->document()->findBlock(cursor.selectionStart()).blockFormat();
        format.setAlignment(alignment);
        // cursor.blockFormat() describes just the block the cursor is in. With a selection, other
        // blocks may differ, so the format is written even if this one matches.
        if (format != cursor.blockFormat() || cursor.hasSelection()) {
            cursor.beginEditBlock();
            cursor.setBlockFormat(format);
            cursor.endEditBlock();
        }
    }
    refreshActiveFormatting();
}
