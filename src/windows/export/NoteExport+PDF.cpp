/*
 * Exports one note as a PDF in a folder of its own, with its attachments beside it.
 * exportNoteAsPDFInto() checks the note, makes the folder and starts a session; once the video
 * posters are ready the session calls writeNoteAsPDF(), which checks the note again, measures it,
 * draws the pages and then copies the attachments. The folder exists before the wait, so each
 * failure after it has to remove the folder again.
 */
#include "windows/export/NoteExport.h"

#include "editor/floating/FloatingObjectViews.h"
#include "editor/formatting/RedactionReveal.h"
#include "editor/inline/InlineItems.h"
#include "editor/textview/reach/TextViewInlineItems.h"
#include "editor/textview/reach/TextViewObjectViews.h"
#include "editor/textview/reach/TextViewRedaction.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/richtext/AttributedText.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "windows/export/ExportFolder.h"
#include "windows/export/ExportSession.h"
#include "windows/export/ExportTexts.h"
#include "windows/export/ExportedAttachments.h"
#include "windows/export/capture/ExportCaptureGeometry.h"
#include "windows/export/capture/ExportSnapshotState.h"
#include "windows/export/capture/ExportViewBitmap.h"
#include "windows/export/pdf/ExportNoteChecks.h"
#include "windows/export/pdf/PDFPageBreak.h"
#include "windows/export/pdf/PDFPageWriter.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellFiles.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>
#include <QtWidgets/QTextEdit>

namespace {

// The greatest height of note content whose bitmap is checked against the size limit, in the same
// units as the capture rectangle.
constexpr double pdfExportPageContent = 1100;

// Gathers all that the page writer needs into one request, then lets it call back for each slice
// of the note to be drawn.
bool writeNotePDFPages(MirvoTextView &textView, const Rect &capture, const NoteRecord &note,
                       const AppPreferences &preferences, bool redacted, double scale,
                       const QString &pdfPath)
{
    PDFPagesRequest request;
    request.capture = capture.size.toQSizeF();
    request.contentBottom =
        pdfContentBottom(asTextEdit(textView), floatingObjectViews(textView).floatingObjectsMaxY());
    // Image views exist only near the visible part; breaks must see every image of the note.
    const std::optional<Rect> shownImages = floatingObjectViews(textView).floatingImageExportRect();
    floatingObjectViews(textView).setFloatingImageExportRect(capture);
    // Taken while the export rectangle covers the whole capture; the line after it puts the former
    // rectangle back.
    PDFPageBreakSource source = pdfPageBreakSource(asTextEdit(textView));
    floatingObjectViews(textView).setFloatingImageExportRect(shownImages);
    // The closure owns the break source, so breaks can still be worked out after the local
    // variable is gone.
    request.pageBreak = [source = std::move(source)](double proposed, double start) {
        return pdfPageBreak(source, proposed, start);
    };
    request.paper = exportPaperColours(note, preferences.isDarkMode);
    if (ExportNoteChecks::showsTitleChrome(textView))
        request.badges = exportNoteBadges(note);
    request.badgesOnLeft = preferences.chromeBadgesOnLeft;
    // Set for redacted notes only; otherwise the request keeps its default.
    if (redacted)
        request.bitmapScale = scale;
    request.pdfPath = pdfPath;
    return writePDFPages(request, [&textView](QPainter &painter, const QRectF &slice) {
        renderViewForExport(asTextEdit(textView), painter, Rect::from(slice));
        return true;
    });
}

// After the posters: everything looked up again, then the pages, then the attachments beside.
void writeNoteAsPDF(NoteExport *exporterLeft, const QUuid &noteID, MirvoTextView *preflightView,
                    const ExportFolder &folder)
{
    // The program is closing: nothing to report, only the empty export folder to take back.
    if (!exporterLeft) {
        // Nothing has been written at this point, and no alert is possible without the exporter.
        QDir(folder.path).removeRecursively();
        return;
    }
    NoteExport &exporter = *exporterLeft;
    // Used for the failures up to the end of the page writing: it takes back the folder with
    // whatever is in it, then tells the user.
    auto fail = [&exporter, &folder](const QString &message) {
        QDir(folder.path).removeRecursively();
        exporter.showExportFailedAlert(message);
    };
    const std::optional<NoteRecord> note =
        ExportSession::recheckNote(exporter, noteID, preflightView);
    if (!note)
        return fail(ExportTexts::couldNotCapture());
    // Not null here: recheckNote() returns a record only when this is the view in the note's
    // window.
    MirvoTextView &textView = *preflightView;
    // A redaction the user had revealed is hidden again before anything is drawn.
    redactionReveal(textView).endBlackoutReveal();

    const QString pdfPath = QDir(folder.path).filePath(folder.name + QStringLiteral(".pdf"));
    const bool redacted = ExportNoteChecks::holdsRedaction(*asTextEdit(textView).document());
    const double scale = exportCaptureScale(asTextEdit(textView));
    // Comes before the capture rectangle is measured and lives to the end of the function, so
    // measuring and drawing happen under the same width.
    const ExportMinimumWidth wide(textView);
    const Rect capture = exportCaptureRect(asTextEdit(textView));
    // Only redacted notes get a bitmap scale, so only they are held to the limit. The height is
    // capped at one page's content: a note 5000 high is checked at 1100, one 800 high at 800.
    // Width has no such cap, which is why the message asks for a narrower note.
    if (redacted &&
        !bitmapFitsExportLimit(
            Rect(0, 0, capture.width(), std::min(capture.height(), pdfExportPageContent)), scale))
        return fail(ExportTexts::text("This redacted note is too large to export safely as a "
                                      "PDF. Make the note or its objects narrower and try "
                                      "again."));

    const AppPreferences &preferences = exporter.store().preferences();
    const bool written = withExportSnapshotState(textView, [&] {
        return writeNotePDFPages(textView, capture, *note, preferences, redacted, scale, pdfPath);
    });
    if (!written) {
        qCCritical(lcExport) << "PDF write failed for" << noteID.toString(QUuid::WithoutBraces);
        return fail(ExportTexts::text("Couldn't write the PDF."));
    }

    const QString attachments = QDir(folder.path).filePath(QStringLiteral("attachments"));
    // The IDs to leave out are found in the view's text with its inline markers, while the entries
    // come from the record read after the commit.
    const NoteRecord copy =
        exporter.exportCopyWithoutBlackout(*note, inlineItems(textView).contentWithInlineMarkers());
    const ExportedAttachments files = exporter.exportAttachmentFiles(copy, attachments);
    // Drops the attachments folder when no file was written, whether the note had none or all of
    // them failed.
    if (files.names.isEmpty())
        QDir(attachments).removeRecursively();
    if (exporter.files().revealFile)
        exporter.files().revealFile(folder.path);
    // Missing attachments do not fail the export: the PDF stays, and the notice comes on top.
    exporter.reportMissingAttachments(files.missingCount, noteID);
}

} // namespace

// Ends in `finished` on every early return through `end`; once the session has started, the
// callback belongs to it.
void NoteExport::exportNoteAsPDFInto(const QUuid &noteID, const QString &folder,
                                     std::function<void()> finished)
{
    // Holds `finished` by reference, so it must not be called after the move at the bottom.
    auto end = [&finished] {
        if (finished)
            finished();
    };
    MirvoTextView *textView = exportPreflightTextView(noteID);
    // A missing view gives an empty record, so the one test below covers both a failed pre-flight
    // and a missing note.
    const std::optional<NoteRecord> note =
        textView ? m_store.noteByID(noteID) : std::optional<NoteRecord>();
    if (!note)
        return end();
    const auto made = makeUniqueExportFolder(folder, defaultExportName(*note));
    if (!made) {
        showExportFailedAlert(ExportTexts::text("Couldn't create the export folder.\n") +
                              made.error());
        return end();
    }
    m_windows.closeContextPopover(noteID, true, true, {});
    ExportSession::start(
        *this, *textView,
        [noteID, exportFolder = *made](NoteExport *exporter, MirvoTextView *preflightView) {
            // The ID and the folder are copies held by the closure, since it runs on a later turn,
            // when this function's arguments are gone.
            writeNoteAsPDF(exporter, noteID, preflightView, exportFolder);
        },
        std::move(finished));
}
