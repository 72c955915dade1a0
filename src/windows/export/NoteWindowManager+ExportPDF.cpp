/*
 * Writes a note as a paged PDF into a new folder of its own, with its attachments beside it.
 * exportNoteAsPDF commits the edits, makes the folder and starts an ExportSession; the session's
 * callback fetches the note again, hides revealed redactions, writes the pages and then the
 * attachments. From the moment the folder exists, each failure before the pages are complete must
 * remove it, so that no partial export is left. Missing attachments do not undo the PDF; they are
 * reported at the end.
 */
#include "windows/manager/NoteWindowManager.h"

#include "editor/textview/MirvoTextView.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "windows/export/ExportPending.h"
#include "windows/export/ExportSession.h"
#include "windows/export/ExportTexts.h"
#include "windows/export/pdf/ExportNoteChecks.h"
#include "windows/export/pdf/PDFPageBreak.h"
#include "windows/export/pdf/PDFPageWriter.h"

#include <QtCore/QDir>
#include <QtGui/QPainter>

namespace {

// Caps the height used in the size test of a redacted note; the width is tested in full.
constexpr double pdfExportPageContent = 1100;

// The folder made for this export: `path` leads to it, and `name` is also the base name of the PDF
// inside.
struct PDFExportFolder
{
    QString path;
    QString name;
};

bool writeNotePDFPages(MirvoTextView &textView, const NoteRecord &note,
                       const AppPreferences &preferences, bool redacted, double scale,
                       const QString &pdfPath)
{
    const QRectF capture = exportCaptureRect(textView);
    PDFPagesRequest request;
    request.capture = capture.size();
    request.contentBottom = pdfContentBottom(textView, exportFloatingObjectsMaxY(textView));
    // The break source is built once and kept in the lambda, so each proposed break is judged
    // against the same snapshot of the view.
    request.pageBreak = [source = pdfPageBreakSource(textView)](double proposed, double start) {
        return pdfPageBreak(source, proposed, start);
    };
    request.paper = exportPaperColours(note, preferences.isDarkMode);
    if (ExportNoteChecks::showsTitleChrome(textView))
        request.badges = exportNoteBadges(note);
    request.badgesOnLeft = preferences.chromeBadgesOnLeft;
    // Set for redacted notes only; other notes leave the request's default in place.
    if (redacted)
        request.bitmapScale = scale;
    request.pdfPath = pdfPath;
    return writePDFPages(request, [&textView](QPainter &painter, const QRectF &slice) {
        // toAlignedRect rounds outwards to whole pixels, so a slice from 1099.5 to 1899.7 is drawn
        // from 1099 to 1900 and no edge row is lost. DrawChildren alone leaves out the view's
        // window background, which the default flags would paint.
        textView.render(&painter, QPoint(), QRegion(slice.toAlignedRect()), QWidget::DrawChildren);
        return true;
    });
}

// After the posters: everything looked up again, then the pages, then the attachments beside.
void writeNoteAsPDF(NoteWindowManager *managerLeft, const QUuid &noteID,
                    MirvoTextView *preflightView, const PDFExportFolder &folder)
{
    // The program is closing: nothing to report, only the empty export folder to take back.
    if (!managerLeft) {
        QDir(folder.path).removeRecursively();
        return;
    }
    NoteWindowManager &manager = *managerLeft;
    // Removes the folder before the alert appears, so whatever was already written into it goes as
    // well.
    auto fail = [&folder](const QString &message) {
        QDir(folder.path).removeRecursively();
        showExportFailedAlert(message);
    };
    const std::optional<NoteRecord> note =
        ExportSession::recheckNote(manager, noteID, preflightView);
    if (!note)
        return fail(ExportTexts::couldNotCapture());
    MirvoTextView &textView = *preflightView;
    // A redaction the user had revealed is hidden again before anything is drawn.
    textView.endBlackoutReveal();

    const QString pdfPath = QDir(folder.path).filePath(folder.name + QStringLiteral(".pdf"));
    const bool redacted = ExportNoteChecks::holdsRedaction(*textView.document());
    const double scale = exportBackingScale(textView);
    // Only redacted notes are tested. A capture of 800 by 5000 is tested as 800 by 1100, one of
    // 800 by 600 as it is, so beyond 1100 a taller note makes no difference and only width and
    // scale decide. The measuring runs under the minimum width because the pages are drawn under
    // it too.
    if (redacted && !withExportMinimumWidth(textView, [&textView, scale] {
            const QRectF capture = exportCaptureRect(textView);
            return bitmapFitsExportLimit(
                QRectF(0, 0, capture.width(), std::min(capture.height(), pdfExportPageContent)),
                scale);
        }))
        return fail(ExportTexts::text("This redacted note is too large to export safely as a "
                                      "PDF. Make the note or its objects narrower and try "
                                      "again."));

    const AppPreferences &preferences = manager.store().preferences();
    // The minimum width goes outside the snapshot state, and the capture is measured within both,
    // so the page sizes match what is then drawn.
    const bool written = withExportMinimumWidth(textView, [&] {
        return withExportSnapshotState(textView, [&] {
            return writeNotePDFPages(textView, *note, preferences, redacted, scale, pdfPath);
        });
    });
    if (!written) {
        qCCritical(lcExport) << "PDF write failed for" << noteID.toString(QUuid::WithoutBraces);
        return fail(ExportTexts::text("Couldn't write the PDF."));
    }

    const QString attachments = QDir(folder.path).filePath(QStringLiteral("attachments"));
    const NoteRecord copy = exportCopyWithoutBlackout(*note, *textView.document());
    const ExportedAttachmentFiles files = exportAttachmentFiles(copy, attachments);
    // A note with no attachment written should not leave an empty "attachments" folder beside its
    // PDF.
    if (files.namesWritten.isEmpty())
        QDir(attachments).removeRecursively();
    if (manager.shell().revealFile)
        manager.shell().revealFile(folder.path);
    reportMissingAttachments(manager, files.missing, noteID);
}

} // namespace

void NoteWindowManager::exportNoteAsPDF(const QUuid &noteID, const QString &folder,
                                        std::function<void()> finished)
{
    // Holds `finished` by reference, so it may be used only before `finished` is moved into the
    // session at the end.
    auto end = [&finished] {
        if (finished)
            finished();
    };
    MirvoTextView *textView = exportPreflightTextView(noteID);
    // Read after the preflight, which commits the pending edits; an earlier copy could name the
    // folder after an outdated title.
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
    closeContextPopover(noteID, true, true);
    // From here the session has `finished`, and the callback owns copies of the ID and folder
    // names, since it can outlive this call.
    ExportSession::start(
        *this, *textView,
        [noteID, exportFolder = PDFExportFolder{made->first, made->second}](
            NoteWindowManager *manager, MirvoTextView *preflightView) {
            writeNoteAsPDF(manager, noteID, preflightView, exportFolder);
        },
        std::move(finished));
}
