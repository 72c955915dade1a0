/*
 * Derives an export's name from the note's title, makes a folder under that name or a numbered
 * variant, and raises the alert for a failed export. The name is made fit for a file before the
 * folder is numbered from it. A folder that cannot be made comes back as a text for the caller to
 * show.
 */
#include "windows/export/markdown/ExportFrontPending.h"

#include "model/note/NoteRecord.h"
#include "model/values/AttachmentFileName.h"
#include "model/values/TextCharacters.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/services/OkAlert.h"

#include <QtCore/QDir>

using namespace Qt::StringLiterals;

QString defaultExportName(const NoteRecord &note)
{
    // Trimming comes before the test for emptiness, so a title of nothing but spaces or line
    // breaks also becomes Untitled.
    const QString title = TextCharacters::trimmedWhitespaceAndNewlines(note.title);
    return sanitizedFileName(title.isEmpty() ? u"Untitled"_s : title);
}

std::expected<UniqueExportFolder, QString> makeUniqueExportFolder(const QString &destination,
                                                                  const QString &baseName)
{
    const QDir folder(destination);
    for (int number = 1; number <= 10'000; ++number) {
        const QString name = number == 1 ? baseName : u"%1 (%2)"_s.arg(baseName).arg(number);
        // Files count as well as folders: with Trip and Trip (2) taken, the third round makes Trip
        // (3).
        if (folder.exists(name))
            continue;
        if (folder.mkdir(name))
            return UniqueExportFolder{folder.filePath(name), name};
        // A free name that cannot be made ends the search, since another number would not help in,
        // say, a read-only destination.
        return std::unexpected(u"The folder “%1” could not be made."_s.arg(name));
    }
    return std::unexpected(u"Every name is taken."_s);
}

void showExportFailedAlert(NoteWindowManager &manager, const QString &message)
{
    Q_EMIT manager.alertRequested(
        okAlert(AlertRequest::Style::Warning, NoteWindowManager::tr("Export Failed"), message));
}

void reportMissingAttachments(NoteWindowManager &, int, const QUuid &) {}

void closeExportOnlyWindow(NoteWindowManager &, const QUuid &) {}

NoteRecord exportCopyWithoutBlackout(const NoteRecord &note, const AttributedText &)
{
    return note;
}

ExportedAttachmentFiles exportAttachmentFiles(const NoteRecord &, const std::optional<QString> &)
{
    return {};
}

std::expected<NoteRecord, NoteCopyFailure> noteForTextCopy(NoteWindowManager &manager,
                                                           const QUuid &noteID)
{
    return manager.exportableRecord(noteID);
}
