/*
 * Puts a note's text into the view when it differs from what the coordinator last loaded or saved.
 * applyIncomingContent picks stored rich text, plain text or no load at all, prepares the base
 * font and colour, and then sets a short text at once or hands a long one to startSlicedLoad.
 * finishLoad completes a load: it places the selection, applies the runs and marks that the value
 * lists, and records the m_lastKnown fields. The persistence code writes those same fields, so
 * text that the editor has just saved is not loaded back over itself.
 */
#include "editor/bridge/RichTextEditorCoordinator.h"

#include "editor/bridge/EditorBridgeHooks.h"
#include "editor/bridge/NoteUndo.h"
#include "editor/formatting/FontCommands.h"
#include "editor/formatting/HeadingRules.h"
#include "editor/formatting/InlineHexColorSwatchController.h"
#include "editor/formatting/ListEditing.h"
#include "editor/formatting/NoteFonts.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/formatting/NoteTextDefaults.h"
#include "editor/formatting/TextFormats.h"
#include "editor/formatting/TypingAttributes.h"
#include "editor/inline/KeywordPills.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/textview/RememberedSelection.h"
#include "model/appearance/ColorMath.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/note/AttachmentPlaceholders.h"
#include "model/richtext/StoredRichText.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/Identifier.h"

#include <QtGui/QTextCursor>

namespace {

// The text opacity travels as the colour's alpha, clamped to 0 to 1.
QColor textColour(const RichTextEditor &value)
{
    QColor colour = ColorMath::colorFromHex(value.textColorHex).toQColor();
    colour.setAlphaF(std::clamp(value.textOpacity, 0.0, 1.0));
    return colour;
}

QFont baseFontOf(const RichTextEditor &value)
{
    return NoteFonts::fontForChoice(value.fontChoice, value.fontSize,
                                    value.defaultBold ? QFont::Bold : QFont::Normal,
                                    value.defaultItalic);
}

// Joins what an empty plain note shows into one comparable string. An Arial font of 14 points in
// opaque black without underline gives "Arial|14|#ff000000|false".
QString plainStateKey(const QFont &font, const QColor &colour, bool underline)
{
    return QStringList{font.family(), QString::number(font.pointSizeF()),
                       colour.name(QColor::HexArgb),
                       underline ? QStringLiteral("true") : QStringLiteral("false")}
        .join(QLatin1Char('|'));
}

// Sets with the attribute only where the text does not carry it already: text loaded from
// this program's own rich text keeps what it stored.
template<class Item, class Range, class Value>
void markRanges(MirvoTextView &view, const QList<Item> &items, TextAttribute key, Range &&rangeOf,
                Value &&valueOf)
{
    for (const Item &item : items) {
        const TextRange range = rangeOf(item);
        // Stored positions may not fit the current text. Subtracting avoids the overflow that
        // adding location and length could cause: in a text of 10, location 8 with length 3 is
        // skipped because only 2 characters remain.
        if (range.location < 0 || range.length <= 0 ||
            range.length > view.textLength() - range.location)
            continue;
        // Only the first character is looked at; if it has the attribute, the whole range is left
        // as it is.
        if (TextFormats::has(TextFormats::formatAt(*view.document(), range.location), key))
            continue;
        view.applyAttributeQuietly(range, key, valueOf(item));
    }
}

} // namespace

// Called on each pass that gets beyond the early returns of applyIncomingContent, so the report is
// repeated only when one of its inputs differs.
void RichTextEditor::Coordinator::checkForMissingFonts(const RichTextEditor &value)
{
    NoteFontRegistry &registry = NoteFontRegistry::shared();
    // The generation is part of the comparison so that a change in the set of fonts leads to a new
    // check of an unchanged note.
    FontCheckInputs inputs{value.noteID, value.fontChoice, {}, registry.fontSetGeneration()};
    inputs.runFonts.reserve(value.fontRuns.size());
    for (const FontRun &run : value.fontRuns)
        inputs.runFonts.append(run.choice);
    if (inputs == m_lastFontCheck)
        return;
    registry.reportMissingFonts(value.noteID, value.fontChoice, value.fontRuns);
    m_lastFontCheck = std::move(inputs);
}

void RichTextEditor::Coordinator::applyIncomingContent(MirvoTextView &view,
                                                       const RichTextEditor &value)
{
    // A dormant note is loaded once and then ignores incoming values.
    if (value.isDormant && m_hasLoadedInitialContent)
        return;
    if (isLoadingSlices(value))
        return;
    checkForMissingFonts(value);
    InlineHexColorSwatchController::ensure(view);
    // Nothing done here counts as an edit of the user's.
    view.setApplyingIncomingContent(true);
    // The guard clears the flag on each way out, including the early returns when there is nothing
    // to load or the load goes on in slices.
    const auto applying = qScopeGuard([&view] { view.setApplyingIncomingContent(false); });

    const QFont baseFont = baseFontOf(value);
    const QColor colour = textColour(value);
    const bool hasStoredRichText = value.richTextDataV2 || value.richTextData;
    // The comparison also sees the values persist recorded: after a save the V2 data equals the
    // saved bytes and the older data is unset, so the value coming back causes no reload.
    const bool storedChanged = value.richTextData != m_lastKnownRichTextData ||
                               value.richTextDataV2 != m_lastKnownRichTextDataV2;

    std::optional<AttributedText> attributed;
    QString textToLoad = value.text;
    bool forced = false;
    if (hasStoredRichText && (storedChanged || !m_hasLoadedInitialContent)) {
        attributed = StoredRichText::attributedTextFromStoredRichText(value.richTextDataV2,
                                                                      value.richTextData);
        // Set even when decoding fails. In that case attributed stays empty and value.text is
        // loaded as plain text instead.
        forced = true;
        if (attributed) {
            // Attachment characters absent from the decoded text are put back with value.text as
            // the reference, and textToLoad is then taken from the result so that text and
            // attributes agree in length.
            if (auto restored = AttachmentPlaceholders::restoreMissingAttachmentCharacters(
                    *attributed, value.text))
                attributed = std::move(*restored);
            textToLoad = attributed->text();
        }
    }

    const QString key = plainStateKey(baseFont, colour, value.defaultUnderline);
    // For stored rich text only changed data or a first load counts; a different value.text alone
    // does not trigger one.
    bool load = forced;
    if (!hasStoredRichText) {
        // An empty plain note has no characters to carry its look, so font, colour and typing
        // format are applied directly. This is skipped once the note is loaded and neither text
        // nor key has changed.
        if (view.textLength() == 0 && textToLoad.isEmpty() &&
            !(m_hasLoadedInitialContent && textToLoad == m_lastKnownText &&
              m_lastEmptyPlainStateKey == key)) {
            applyEmptyPlainState(view, value);
            m_lastEmptyPlainStateKey = key;
        }
        load = !m_hasLoadedInitialContent || textToLoad != m_lastKnownText || forced;
    }
    if (!load)
        return;

    EditorBridgeHooks::run(EditorBridgeHooks::shared().beforeLoad, view, value);
    // Read before the content is replaced, because finishLoad needs the old selection to put the
    // caret back.
    const TextRange remembered = view.selectedRange();
    view.rememberedSelection().forget();
    view.noteTextDefaults().setFontScaleBase(value.fontSize);
    view.setBaseFontSize(value.fontSize);
    view.noteTextDefaults().setBaseFontIsBold(value.defaultBold);
    view.noteTextDefaults().setBaseFontIsItalic(value.defaultItalic);
    view.setBaseFont(baseFont);
    view.setTextColor(colour);
    // Must be taken before the plain branch below fills attributed, or plain text would pass for
    // text with fonts of its own.
    const bool keepsOwnFonts = attributed.has_value();
    if (attributed) {
        adoptLoadedRatingsAndTallies(*attributed, value);
    } else {
        TextAttributes plain;
        if (value.defaultUnderline)
            plain.set(TextAttribute::UnderlineStyle, UnderlineStyleBits::Single);
        attributed = AttributedText(textToLoad, plain);
    }
    // From slicedLoadLength on, the text is not set here and finishLoad is not called from here.
    // While m_slicedLoad is set, persist refuses to write.
    if (textToLoad.size() >= slicedLoadLength) {
        startSlicedLoad(view, value, std::move(*attributed), remembered, keepsOwnFonts);
        return;
    }
    endSlicedLoad(view);
    TextDocumentBridge::setContent(*view.document(), *attributed);
    finishLoad(view, value, textToLoad, remembered, keepsOwnFonts);
}

// Expects the document to hold textToLoad already. The m_lastKnown fields still describe the
// previous content until the end, and the selection logic relies on that.
void RichTextEditor::Coordinator::finishLoad(MirvoTextView &view, const RichTextEditor &value,
                                             const QString &textToLoad, TextRange remembered,
                                             bool keepsOwnFonts)
{
    const bool hasStoredRichText = value.richTextDataV2 || value.richTextData;
    if (keepsOwnFonts)
        view.fontCommands().applyNoteFontChoice(value.fontChoice);
    view.documentReplaced();

    const qsizetype length = view.textLength();
    // A first load puts the caret at the end; a reload keeps the selection, cut to the new length.
    // A remembered location 8 with length 5 in a text of 10 becomes 8 with length 2.
    TextRange selection{length, 0};
    if (m_hasLoadedInitialContent) {
        const qsizetype location = std::min(remembered.location, length);
        selection = TextRange{location, std::min(remembered.length, length - location)};
    }
    // A new note in a list mode starts typing right after its first marker.
    if (m_lastKnownText.isEmpty() && (value.isChecklist || value.isBulletList)) {
        // Only the first line is parsed, up to the first newline or the end of the text.
        const auto row =
            NoteListPrefix::parseRow(QStringView(textToLoad)
                                         .first(textToLoad.indexOf(QLatin1Char('\n')) < 0
                                                    ? textToLoad.size()
                                                    : textToLoad.indexOf(QLatin1Char('\n'))));
        // The row must be unindented and, for a checklist, unticked. When both modes are on, the
        // checklist decides.
        const bool matches =
            row && row->depth == 0 &&
            ((value.isChecklist && row->kind == NoteListPrefix::RowKind::checklist(false)) ||
             (!value.isChecklist && value.isBulletList &&
              row->kind == NoteListPrefix::RowKind::bullet()));
        if (matches)
            selection = TextRange{std::min<qsizetype>(row->marker.size(), length), 0};
    }
    view.setSelectedRangeQuietly(selection);
    // A bare caret is not remembered, only a selection with some length.
    view.rememberedSelection().remember(selection.length > 0 ? std::optional(selection)
                                                             : std::nullopt);
    view.typingAttributes().releaseKeywordException(selection);

    // The old automatic colour is passed as the note's previous colour, so that text drawn in it
    // moves to the present one while custom colours stay.
    if (value.legacyAutomaticTextColorHex &&
        *value.legacyAutomaticTextColorHex != value.textColorHex && hasStoredRichText) {
        QColor legacy = ColorMath::colorFromHex(*value.legacyAutomaticTextColorHex).toQColor();
        view.textColours().applyNoteTextColor(textColour(value), legacy, true);
    }
    // The replaced text does not carry the palette set by applyAppearance, so it is painted again.
    if (view.textColours().rainbowColors)
        view.textColours().applyRainbowPalette();
    const EditorBridgeHooks &hooks = EditorBridgeHooks::shared();
    EditorBridgeHooks::run(hooks.resetInlineSignatures, view, value);
    if (!value.liveCalcs.isEmpty())
        EditorBridgeHooks::run(hooks.applyLiveCalcs, view, value);
    if (!value.fontRuns.isEmpty()) {
        view.fontCommands().applyFontRuns(value.fontRuns);
        // Recording the font here means the next applyAppearance sees no font change and does not
        // apply the note's font again over these runs.
        m_lastAppliedFontChoice = value.fontChoice;
        m_lastAppliedFontStyle = value.fontStyle;
    }
    view.headingRules().applyHeadingRuns(value.headingRuns, view.baseFontSize());
    // The lists put back what plain or older rich text could not carry.
    markRanges(
        view, value.textReminderAnchorPositions, TextAttribute::ReminderAnchor,
        [](const TextReminderAnchorPosition &p) {
            return TextRange{p.location, p.length};
        },
        [](const TextReminderAnchorPosition &p) {
            return AttributeValue(Identifier::text(p.anchorID));
        });
    // Stored keywords that no longer match their text are left out.
    const QList<InlineKeyword> shownKeywords =
        InlineKeyword::validKeywords(value.inlineKeywords, view.string());
    for (const InlineKeyword &keyword : shownKeywords)
        view.applyAttributeQuietly(TextRange{keyword.location, keyword.length},
                                   TextAttribute::Keyword, Identifier::text(keyword.id));
    // The dates are kept so that capture can give the same keywords their original creation dates.
    view.keywordPills().rememberKeywordDates(shownKeywords);
    EditorBridgeHooks::run(hooks.checkOrphanedReminderAnchors, view, value);
    view.listEditing().refreshListLineStyles();

    m_lastKnownText = textToLoad;
    m_lastKnownRichTextData = value.richTextData;
    m_lastKnownRichTextDataV2 = value.richTextDataV2;
    m_hasLoadedInitialContent = true;
    m_needsInlineMarkerRecovery = true;
    // Marks the loaded state as the synced one, after all the changes made above.
    view.setLastSyncedContentStamp(view.contentChangeStamp());
    // The history belonged to the text that was replaced.
    view.mirvoUndoManager()->removeAll();
}

// Starts from a blank typing format, so nothing is carried over from text that was there before.
void RichTextEditor::Coordinator::applyEmptyPlainState(MirvoTextView &view,
                                                       const RichTextEditor &value)
{
    view.setBaseFontSize(value.fontSize);
    view.setBaseFont(baseFontOf(value));
    view.setTextColor(textColour(value));
    QTextCharFormat typing;
    if (value.defaultUnderline)
        TextFormats::set(typing, TextAttribute::UnderlineStyle, UnderlineStyleBits::Single);
    view.typingAttributes().setSanitized(typing);
}
