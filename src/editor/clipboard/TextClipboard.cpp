/*
 * Builds the clipboard, drag and primary-selection data of a text view through one shared
 * function, and restores font choices and heading levels after a paste. The shared function widens
 * the selection to whole keywords, reads that stretch with its inline markers and passes it to the
 * writer along with lookups into the view's controllers. The two steps after a paste walk the
 * inserted range, collect what has to change, and only then edit and notify the mutation observer;
 * if nothing was collected they leave the document alone.
 */
#include "editor/clipboard/TextClipboard.h"

#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/ClipboardPasteOffer.h"
#include "editor/clipboard/PastedFontChoice.h"
#include "editor/clipboard/SelectionClipboardWriter.h"
#include "editor/clipboard/SelectionTextForms.h"
#include "editor/footnotes/FootnoteController.h"
#include "editor/formatting/HeadingRules.h"
#include "editor/formatting/TextFormats.h"
#include "editor/inline/InlineCodeBlocks.h"
#include "editor/inline/InlineItems.h"
#include "editor/inline/KeywordPills.h"
#include "editor/inline/checklists/InlineChecklistClipboard.h"
#include "editor/inline/checklists/InlineChecklistHost.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/textview/MirvoTextView.h"
#include "model/inline/InlineKeywordRange.h"
#include "model/richtext/FontChoiceAttribute.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/text/TextRange.h"
#include "platform/process/ClipboardFileStaging.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <algorithm>

namespace {

// Where selected note text goes: the clipboard, or a drag, whose target may move or change the
// files it is given and so gets staged copies of the chips' files.
enum class SelectionTransfer { copy, drag };

// What a copy carries beside the text: the footnotes' texts, the code blocks and the chips'
// records under their ids, and where the chips' files are.
SelectionClipboardSources clipboardSelectionSources(const MirvoTextView &view,
                                                    SelectionTransfer transfer)
{
    // The lookups hold references to the view's controllers, so the sources must not outlive the
    // view; here they are used up within the call that receives them. An id that isn't found gives
    // an empty optional.
    SelectionClipboardSources sources;
    const FootnoteController &footnotes = view.footnoteController();
    sources.footnote = [&footnotes](const QUuid &id) -> std::optional<InlineFootnote> {
        for (const InlineFootnote &footnote : footnotes.footnotes()) {
            if (footnote.id == id)
                return footnote;
        }
        return std::nullopt;
    };
    const InlineCodeBlocks &blocks = view.inlineCodeBlocks();
    sources.objects.codeBlock = [&blocks](const QUuid &id) -> std::optional<CodeSnippet> {
        const CodeSnippet *block = blocks.find(id);
        return block ? std::optional(*block) : std::nullopt;
    };
    const FileAttachmentController &chips = view.fileAttachmentController();
    sources.objects.fileAttachment = [&chips](const QUuid &id) -> std::optional<FileAttachment> {
        const FileAttachment *record = chips.record(id);
        return record ? std::optional(*record) : std::nullopt;
    };
    // A copy hands out the stored path itself. A drag hands out a staged copy named after the
    // record's filename, so a target that moves or edits the file doesn't touch the note's own. An
    // empty path means no file, and is passed on without staging.
    sources.storedFilePath = [&chips, transfer](const FileAttachment &record) {
        const QString stored = chips.fileURL(record.id).value_or(QString());
        if (transfer == SelectionTransfer::copy || stored.isEmpty())
            return stored;
        const auto staged = ClipboardFileStaging::stageFileCopy(
            PrivateTemporaryRoot::forCurrentUser(), stored, record.filename);
        // When staging fails the chip gets no path at all; falling back to the stored file would
        // expose it to the drop target.
        return staged ? staged->toLocalFile() : QString();
    };
    return sources;
}

// The stretch of the note a copy of the selection reads: the selection, widened to the whole of
// each keyword it meets, so that a keyword the selection cuts is seen as cut. A copy reads no
// more of a long note than that.
TextRange clipboardReadRange(const MirvoTextView &view, const TextRange &selection)
{
    bool meetsKeyword = false;
    // The keyword ranges are fetched only when some run in the selection carries the keyword
    // attribute; without one the selection is returned unchanged.
    TextFormats::forEachRun(*view.document(), selection,
                            [&meetsKeyword](const TextRange &, const QTextCharFormat &format) {
                                meetsKeyword = meetsKeyword ||
                                               TextFormats::has(format, TextAttribute::Keyword);
                            });
    if (!meetsKeyword)
        return selection;
    qsizetype start = selection.location;
    qsizetype end = selection.end();
    for (const InlineKeywordRange &keyword : view.keywordPills().inlineKeywordRanges()) {
        // Ends are exclusive, so a keyword that merely touches the selection isn't met. For a
        // selection 10 to 20, a keyword 5 to 12 widens the range to 5 to 20, while one at 20 to 25
        // is skipped. The comparison uses the original selection, not the widened one, so widening
        // never pulls in further neighbours.
        if (keyword.range.location >= selection.end() || keyword.range.end() <= selection.location)
            continue;
        start = std::min(start, keyword.range.location);
        end = std::max(end, keyword.range.end());
    }
    return TextRange{start, end - start};
}

// The one form of selected note text for the clipboard, a drag and PRIMARY.
std::unique_ptr<QMimeData> clipboardSelectionMimeData(const MirvoTextView &view,
                                                      ClipboardAudience audience,
                                                      SelectionTransfer transfer)
{
    auto data = std::make_unique<QMimeData>();
    const TextRange selection = view.selectedRange();
    const TextRange read = clipboardReadRange(view, selection);
    const AttributedText stretch = view.inlineItems().contentWithInlineMarkers(read);
    // The writers take offsets into the stretch, not into the note: a selection at 10 read from 5
    // starts at 5 here.
    const TextRange inStretch{selection.location - read.location, selection.length};
    SelectionClipboardWriter::write(*data, stretch, inStretch.location, inStretch.length,
                                    clipboardSelectionSources(view, transfer), audience);
    // Checklists are added for the clipboard audience alone, which covers drags too; PRIMARY is
    // limited to the public flavours.
    if (audience == ClipboardAudience::Clipboard)
        InlineChecklistClipboard::write(*data, stretch, inStretch,
                                        view.inlineChecklistHost().inlineChecklists());
    return data;
}

// The code of a lone selected code block chip; redacted characters never take this path.
std::optional<QString> clipboardSelectedCodeBlockChip(const MirvoTextView &view)
{
    const TextRange selection = view.selectedRange();
    // One character is the length of a chip. The second test keeps a selection at the end of the
    // document from being read as content.
    if (selection.length != 1 || selection.location >= TextDocumentBridge::length(*view.document()))
        return std::nullopt;
    AttributedText chip = TextDocumentBridge::content(*view.document(), selection);
    // A redacted chip returns nothing here, so the copy goes on to the text form, where it is
    // masked.
    if (chip.attributesAt(0).contains(TextAttribute::Blackout) || !chip.attachmentAt(0))
        return std::nullopt;
    // The code is read from what the attachment itself carries, so the note's records have to be
    // stamped into it first. For a chip that isn't a code block the result is empty and the copy
    // goes on as text.
    CopiedInlineObjects::stamp(chip,
                               clipboardSelectionSources(view, SelectionTransfer::copy).objects);
    return SelectionTextForms::codeBlockCode(*chip.attachmentAt(0));
}

std::optional<QString> clipboardFontFamily(const QTextCharFormat &format)
{
    // The first entry of the family list is the preferred font, the rest are fallbacks. A format
    // that sets no family gives nothing, which callers treat as unknown.
    const QStringList families = format.fontFamilies().toStringList();
    if (!format.hasProperty(QTextFormat::FontFamilies) || families.isEmpty())
        return std::nullopt;
    return families.first();
}

void clipboardSetClipboard(std::unique_ptr<QMimeData> data)
{
    // QClipboard takes ownership of the data, hence the release.
    QGuiApplication::clipboard()->setMimeData(data.release(), QClipboard::Clipboard);
}

} // namespace

TextClipboard::TextClipboard(MirvoTextView &view) : m_view(view) {}

TextClipboard &TextClipboard::of(const MirvoTextView &view)
{
    return view.textClipboard();
}

// The order matters: floating objects win over text, and a lone code block chip is copied as its
// plain code instead of as a chip. With nothing to copy the clipboard keeps what it held.
void TextClipboard::copyToClipboard()
{
    if (copySelectedFloatingObjects())
        return;
    if (const std::optional<QString> code = clipboardSelectedCodeBlockChip(m_view)) {
        auto data = std::make_unique<QMimeData>();
        data->setText(*code);
        clipboardSetClipboard(std::move(data));
        return;
    }
    if (!m_view.textCursor().hasSelection())
        return;
    clipboardSetClipboard(
        clipboardSelectionMimeData(m_view, ClipboardAudience::Clipboard, SelectionTransfer::copy));
}

void TextClipboard::cutToClipboard()
{
    // Everything that can refuse the cut is asked before the clipboard is touched, so a refused
    // cut changes neither the clipboard nor the note. The 0 is the length of the replacement text.
    if (!m_view.textCursor().hasSelection() ||
        !(m_view.textInteractionFlags() & Qt::TextEditable) ||
        !m_view.shouldChangeText(m_view.selectedRange(), 0))
        return;
    // This has to come before the deletion, because the data is read from the live selection.
    clipboardSetClipboard(
        clipboardSelectionMimeData(m_view, ClipboardAudience::Clipboard, SelectionTransfer::copy));
    // textCursor() returns a copy, so the cursor is set back on the view once the text is gone.
    QTextCursor cursor = m_view.textCursor();
    cursor.removeSelectedText();
    m_view.setTextCursor(cursor);
}

QMimeData *TextClipboard::selectionMimeData() const
{
    // A drag carries the full clipboard form with staged files; at other times the request is for
    // PRIMARY. Either way the caller takes ownership of the returned object.
    if (startingTextDrag)
        return clipboardSelectionMimeData(m_view, ClipboardAudience::Clipboard,
                                          SelectionTransfer::drag)
            .release();
    return clipboardSelectionMimeData(m_view, ClipboardAudience::Primary, SelectionTransfer::copy)
        .release();
}

bool TextClipboard::canCopyToClipboard() const
{
    return m_view.textCursor().hasSelection() || hasFloatingObjectSelection();
}

bool TextClipboard::canPasteFromClipboard() const
{
    // A view that can't be edited refuses paste whatever the clipboard holds.
    if (!(m_view.textInteractionFlags() & Qt::TextEditable))
        return false;
    const ClipboardPasteOffer &offer = ClipboardPasteOffer::instance();
    return offer.hasPastableObjects() || offer.hasText() || offer.hasOtherPastableContent();
}

void TextClipboard::tagPastedFontChoices(qsizetype location, qsizetype length,
                                         const QTextCharFormat &typingAttributesBefore)
{
    // The length is compared with what remains after location, not added to it, so large values
    // can't overflow the sum.
    if (length <= 0 || location < 0 ||
        length > TextDocumentBridge::length(*m_view.document()) - location)
        return;
    const std::optional<QString> typingFamily = clipboardFontFamily(typingAttributesBefore);
    const std::optional<QString> typingChoice =
        TextFormats::text(typingAttributesBefore, TextAttribute::FontChoice);
    QList<std::pair<TextRange, QString>> tags;
    // Tags are gathered first and applied afterwards, since merging a format can split or join the
    // very runs being walked.
    TextFormats::forEachRun(*m_view.document(), {location, length},
                            [&](const TextRange &run, const QTextCharFormat &format) {
                                // A run that already has a choice keeps it; images and other text
                                // objects have no font to choose.
                                if (TextFormats::has(format, TextAttribute::FontChoice) ||
                                    format.isImageFormat() ||
                                    format.objectType() != QTextFormat::NoObject)
                                    return;
                                const std::optional<QString> family = clipboardFontFamily(format);
                                if (!family)
                                    return;
                                // In the caret's own family the run takes the caret's choice, or
                                // stays untagged when the caret has none; it isn't looked up by
                                // family name.
                                if (family == typingFamily) {
                                    if (typingChoice)
                                        tags.append({run, *typingChoice});
                                    return;
                                }
                                if (const auto choice = PastedFontChoice::forFamily(*family))
                                    tags.append({run, FontChoiceAttribute::value(*choice)});
                            });
    if (tags.isEmpty())
        return;
    QTextCursor cursor(m_view.document());
    // The edit block makes all the tags a single undo step.
    cursor.beginEditBlock();
    for (const auto &[run, tag] : tags) {
        cursor.setPosition(int(run.location));
        cursor.setPosition(int(run.location + run.length), QTextCursor::KeepAnchor);
        // The format holds nothing but the font choice, so merging it leaves the run's other
        // formatting as it was.
        QTextCharFormat format;
        TextFormats::set(format, TextAttribute::FontChoice, tag);
        cursor.mergeCharFormat(format);
    }
    cursor.endEditBlock();
    m_view.notifyMutationObserver();
}

void TextClipboard::restoreHeadingRuns(const QMimeData &source, qsizetype location,
                                       qsizetype length)
{
    const auto copied =
        ClipboardFormats::decodeJson<CopiedHeadingRuns>(source.data(ClipboardFormats::headingRuns));
    // Heading offsets count from the start of the copied text. If the inserted length differs,
    // they no longer point at the same characters, so none are used.
    if (!copied || copied->length != length || location < 0 ||
        length > TextDocumentBridge::length(*m_view.document()) - location)
        return;
    QList<HeadingRun> placed;
    for (const HeadingRun &run : copied->runs) {
        // Values from the clipboard: checked in 64 bits against the pasted range.
        if (run.location < 0 || run.length <= 0 || run.location > length ||
            run.length > length - run.location || run.level < 1 || run.level > 3)
            continue;
        // Offsets move from the copied text to the document: a run at 5 in text pasted at 100 is
        // placed at 105.
        const TextRange place{location + run.location, run.length};
        bool bold = true;
        // A single run that isn't bold drops the whole heading, so text pasted without its
        // formatting doesn't become one.
        TextFormats::forEachRun(*m_view.document(), place,
                                [&bold](const TextRange &, const QTextCharFormat &format) {
                                    bold = bold && TextFormats::isBold(format);
                                });
        if (bold)
            placed.append(HeadingRun{place.location, place.length, run.level, std::nullopt});
    }
    if (placed.isEmpty())
        return;
    m_view.headingRules().applyHeadingRuns(placed, m_view.baseFontSize());
    m_view.notifyMutationObserver();
}
