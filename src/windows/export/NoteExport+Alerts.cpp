/*
 * Words the export's two alerts and posts them through the window registry: one for an export that
 * failed, one for an export that finished without some of its attachments.
 */
#include "windows/export/NoteExport.h"

#include "model/values/Identifier.h"
#include "model/values/Logging.h"
#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/services/OkAlert.h"

void NoteExport::showExportFailedAlert(const QString &informativeText)
{
    m_windows.postAlert(
        okAlert(AlertRequest::Style::Warning, tr("Export Failed"), informativeText));
}

void NoteExport::reportMissingAttachments(qint64 count, const QUuid &noteID)
{
    // A complete export reports a count of 0 and neither logs nor shows anything.
    if (count < 1)
        return;
    const QString id = Identifier::text(noteID);
    qCCritical(lcExport).noquote()
        << QStringLiteral("Export finished with %1 uncopyable attachment(s) for %2")
               .arg(count)
               .arg(id);
    // The singular has a sentence of its own; only the plural carries the number, filled in after
    // translation so that translators can place it freely.
    AlertRequest alert = okAlert(
        AlertRequest::Style::Warning, tr("Exported with missing attachments"),
        count == 1
            ? tr("Exported, but 1 attachment couldn't be copied. It may not have synced yet.")
            : tr("Exported, but %1 attachments couldn't be copied. They may not have synced "
                 "yet.")
                  .arg(count));
    // Exporting the note again while the notice waits adds no second one.
    alert.key = QStringLiteral("export-missing-attachments:") + id;
    // The note's ID is part of the key, so notices for different notes stay apart.
    m_windows.postAlert(alert);
}
