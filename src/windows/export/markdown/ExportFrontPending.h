#pragma once

// Stand-ins until the export front arrives, which builds the export name, the export folder,
// the "Export Failed" alert, the missing-attachments notice, the export-only windows, the
// export copy, the attachment files and the guard of the copy commands.

#include "windows/sharing/NoteCopyFailure.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <expected>
#include <optional>

class AttributedText;
class NoteWindowManager;
struct NoteRecord;

QString defaultExportName(const NoteRecord &note);

struct UniqueExportFolder
{
    QString path;
    QString name;
};
// The base name, else the name with " (2)", " (3)" … made in the destination; the error's text
// when none could be made.
std::expected<UniqueExportFolder, QString> makeUniqueExportFolder(const QString &destination,
                                                                  const QString &baseName);

void showExportFailedAlert(NoteWindowManager &manager, const QString &message);
void reportMissingAttachments(NoteWindowManager &manager, int count, const QUuid &noteID);
void closeExportOnlyWindow(NoteWindowManager &manager, const QUuid &noteID);

NoteRecord exportCopyWithoutBlackout(const NoteRecord &note, const AttributedText &text);

struct ExportedAttachmentFiles
{
    QStringList writtenNames;
    QHash<QUuid, QString> nameByID;
    int missing = 0;
};
ExportedAttachmentFiles exportAttachmentFiles(const NoteRecord &exportCopy,
                                              const std::optional<QString> &attachmentsFolder);

std::expected<NoteRecord, NoteCopyFailure> noteForTextCopy(NoteWindowManager &manager,
                                                           const QUuid &noteID);
