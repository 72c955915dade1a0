/*
 * Builds a note's Markdown, either beside a folder that receives its attachments and inline images
 * or, for a copy, as text alone. markdownDocument() works in a fixed order: it marks the dividers
 * in the text, finds the blackout ranges, writes the attachment files, then the inline objects,
 * and builds the text last because it needs the names those steps gave. The dividers are placed
 * from the lines laid out in the note's text view, so they appear only while a window shows the
 * note with the same text.
 */
#include "windows/export/NoteExport.h"

#include "editor/textview/layout/NoteDocumentLayout.h"
#include "editor/textview/reach/TextViewDocument.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "model/export/markdown/MarkdownBlackout.h"
#include "model/export/markdown/MarkdownDividerMarkers.h"
#include "model/export/markdown/MarkdownDocument.h"
#include "model/export/markdown/MarkdownInlineObjects.h"
#include "model/note/record/NoteRecord.h"
#include "model/richtext/TextDocumentBridge.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "store/files/TemporarySibling.h"
#include "windows/export/ExportedAttachments.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/sharing/NoteSharing.h"

#include <QtCore/QDir>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextLayout>

namespace {

// Every line of the laid-out text, in text order, with its top in the view.
QList<MarkdownTextLine> laidOutLines(const MirvoTextView &view)
{
    NoteDocumentLayout &layout = *noteLayout(view);
    // Must come before the walk: the tops and line counts below are read from the layout as it
    // stands.
    layout.finishLayout();
    QList<MarkdownTextLine> lines;
    const QTextDocument &document = noteDocument(view);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // Asking for the block's box places its layout where the box is.
        const double top = layout.blockBoundingRect(block).top();
        const QTextLayout *blockLayout = block.layout();
        if (!block.isVisible() || !blockLayout)
            continue;
        for (int i = 0; i < blockLayout->lineCount(); ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            // Text starts and line tops are relative to the block, so both are shifted by it: a
            // line starting 25 characters into a block at position 40, 18 below a block top of
            // 100, becomes {65, 118}.
            lines.append({block.position() + line.textStart(), top + line.y()});
        }
    }
    return lines;
}

MarkdownAttachmentWriter attachmentWriter(const std::optional<QString> &folder)
{
    // Without a folder the writer is an empty function, which is what a copy passes on.
    if (!folder)
        return {};
    // The folder is held by value, so the writer does not depend on the caller's optional staying
    // alive.
    return [folder = QDir(*folder)](const QString &name, const QByteArray &bytes) {
        // The reason for a failure ends up only in the log; the caller just gets false.
        const StoreResult<void> written =
            writeFileThroughTemporarySibling(bytes, folder.filePath(name));
        if (!written)
            qCCritical(lcExport) << "inline image not written:" << written.error().describe();
        return written.has_value();
    };
}

} // namespace

NoteExport::MarkdownDocumentResult
NoteExport::markdownDocument(const NoteRecord &note, const AttributedText &text,
                             const std::optional<QString> &attachmentsFolder)
{
    // The steps that write files and text use this copy, while the divider markers are taken from
    // the original note.
    const NoteRecord exportCopy = exportCopyWithoutBlackout(note, text);
    // The markers are plain lines between whole lines: the objects and their order stay.
    const AttributedText marked = insertingDividerMarkers(text, note);
    // Taken from the marked text, not from `text`: an inserted marker shifts every offset after
    // it, and the steps below pair these ranges with `marked`.
    const QList<TextRange> blackout = markdownBlackoutRanges(marked);
    const ExportedAttachments attachments = exportAttachmentFiles(exportCopy, attachmentsFolder);
    const MarkdownInlineObjects inlineObjects = markdownInlineObjects(
        exportCopy, marked, blackout, attachmentWriter(attachmentsFolder), attachments.names);
    // Only an empty folder goes: nothing of this export is in it then, and anything else
    // there is not ours to remove.
    if (attachmentsFolder && attachments.names.isEmpty() &&
        markdownInlineNames(inlineObjects.entries).isEmpty())
        QDir().rmdir(*attachmentsFolder);
    const MarkdownExportedFiles files{inlineObjects.entries, attachments.names,
                                      attachments.nameByID, attachmentsFolder.has_value()};
    // Gives no title when the store has no note with that id.
    const auto linkedNoteTitle = [this](const QUuid &id) -> std::optional<QString> {
        const std::optional<NoteRecord> linked = m_store.noteByID(id);
        return linked ? std::optional(linked->title) : std::nullopt;
    };
    // The count joins both kinds of loss: two missing attachments and one failed inline object
    // give 3.
    return {markdownDocumentText(exportCopy, marked, blackout, files, linkedNoteTitle),
            attachments.missingCount + inlineObjects.failures};
}

AttributedText NoteExport::insertingDividerMarkers(const AttributedText &text,
                                                   const NoteRecord &note) const
{
    // Also leaves the text unmarked for a note without a window, as there are no laid-out lines to
    // measure.
    if (note.floatingDividers.isEmpty() || !m_windows.window(note.id))
        return text;
    const MirvoTextView *view = m_windows.shownTextView(note.id);
    // Lines of another text would put the rules in wrong places.
    if (!view || !noteLayout(*view) ||
        TextDocumentBridge::plainText(noteDocument(*view)) != text.text())
        return text;
    return insertingMarkdownDividerMarkers(
        text, markdownDividerLocations(laidOutLines(*view), note.floatingDividers, text.length()));
}

std::expected<QString, NoteCopyFailure> NoteExport::markdownTextForCopy(const QUuid &noteID)
{
    const auto copy = m_windows.room<NoteSharing>().noteAndTextForCopy(noteID);
    if (!copy)
        return std::unexpected(copy.error());
    // Only the text is kept; the count of missing objects is dropped here.
    return markdownDocument(copy->first, copy->second, std::nullopt).text;
}
