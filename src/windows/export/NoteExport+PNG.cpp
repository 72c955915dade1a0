/*
 * Writes one note as a single PNG picture into a folder. exportNoteAsPNGInto checks the note
 * first, then hands ExportSession a callback that receives the exporter and the text view again
 * when the picture can be taken. That callback fetches the note anew, hides revealed redactions,
 * measures the view, tests the size and picks a file name before anything is drawn. The order
 * matters: the size test and the picture both rely on the rectangle measured after the reveal has
 * ended.
 */
#include "windows/export/NoteExport.h"

#include "editor/formatting/RedactionReveal.h"
#include "editor/textview/reach/TextViewRedaction.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/values/Logging.h"
#include "store/NoteStore.h"
#include "windows/export/ExportSession.h"
#include "windows/export/ExportTexts.h"
#include "windows/export/capture/ExportCaptureGeometry.h"
#include "windows/export/capture/ExportSnapshotState.h"
#include "windows/export/capture/ExportViewBitmap.h"
#include "windows/export/pdf/ExportNoteChecks.h"
#include "windows/export/png/PNGExportWriter.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/shell/ShellFiles.h"

#include <QtCore/QDir>
#include <QtWidgets/QTextEdit>

namespace {

// Gives false for an empty capture, a failed grab and a failed write alike; the caller turns them
// all into one alert.
bool writeNotePNG(MirvoTextView &textView, const Rect &capture, const NoteRecord &note,
                  const AppPreferences &preferences, const QString &destination)
{
    PNGExportRequest request;
    request.capture = capture.size.toQSizeF();
    // Written as a negated "greater than" so that a NaN side is refused too; a plain "<= 0" would
    // let it through.
    if (!(request.capture.width() > 0) || !(request.capture.height() > 0))
        return false;
    request.scale = exportCaptureScale(asTextEdit(textView));
    request.paper = exportPaperColours(note, preferences.isDarkMode);
    if (ExportNoteChecks::showsTitleChrome(textView))
        request.badges = exportNoteBadges(note);
    request.badgesOnLeft = preferences.chromeBadgesOnLeft;
    request.destination = destination;
    const std::optional<QImage> snapshot = captureViewBitmap(asTextEdit(textView), capture);
    return snapshot && renderNotePNG(request, *snapshot);
}

// After the posters: everything looked up again, the size tested, then the one picture.
void writeNoteAsPNG(NoteExport *exporterLeft, const QUuid &noteID, MirvoTextView *preflightView,
                    const QString &folder)
{
    // The program is closing: nothing was written yet and nothing is reported.
    if (!exporterLeft)
        return;
    NoteExport &exporter = *exporterLeft;
    // The view is dereferenced below with no null test of its own, so nothing may touch it before
    // this result has been checked.
    const std::optional<NoteRecord> note =
        ExportSession::recheckNote(exporter, noteID, preflightView);
    if (!note)
        return exporter.showExportFailedAlert(ExportTexts::couldNotCapture());
    MirvoTextView &textView = *preflightView;
    // A redaction the user had revealed is hidden again before the picture is taken.
    redactionReveal(textView).endBlackoutReveal();

    // Stays alive until the function returns, so the measuring, the size test and the picture all
    // happen within its lifetime.
    const ExportMinimumWidth wide(textView);
    const Rect capture = exportCaptureRect(asTextEdit(textView));
    if (!bitmapFitsExportLimit(capture, exportCaptureScale(asTextEdit(textView))))
        return exporter.showExportFailedAlert(ExportTexts::text(
            "This note is too large to export as a PNG. Export it as a PDF instead."));

    // With no name to be had, the destination stays empty and the && below skips the drawing, so
    // this case ends in the same alert as a failed write.
    const std::optional<QString> name =
        uniqueExportPNGName(folder, exporter.defaultExportName(*note));
    const QString destination = name ? QDir(folder).filePath(*name) : QString();
    const AppPreferences &preferences = exporter.store().preferences();
    const bool written =
        name && withExportSnapshotState(textView, [&] {
            return writeNotePNG(textView, capture, *note, preferences, destination);
        });
    if (!written) {
        qCCritical(lcExport) << "PNG write failed for" << noteID.toString(QUuid::WithoutBraces);
        return exporter.showExportFailedAlert(ExportTexts::text("Couldn't write the PNG."));
    }
    if (exporter.files().revealFile)
        exporter.files().revealFile(destination);
}

} // namespace

void NoteExport::exportNoteAsPNGInto(const QUuid &noteID, const QString &folder,
                                     std::function<void()> finished)
{
    MirvoTextView *textView = exportPreflightTextView(noteID);
    // The preflight has already shown its alert. `finished` must still run, or the folder panel's
    // pending count for this note would stay raised and an export-only window would stay open.
    if (!textView) {
        if (finished)
            finished();
        return;
    }
    m_windows.closeContextPopover(noteID, true, true, {});
    // The ID and folder are captured by value because both arrive as references and the callback
    // may run after this call has returned.
    ExportSession::start(
        *this, *textView,
        [noteID, folder](NoteExport *exporter, MirvoTextView *preflightView) {
            writeNoteAsPNG(exporter, noteID, preflightView, folder);
        },
        std::move(finished));
}
