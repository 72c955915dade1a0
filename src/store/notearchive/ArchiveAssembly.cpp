/*
 * Finishes an archive run once its attachment jobs are done. The job results and each note's plan
 * become manifests, the manifests become the text, and then the staged files folder and the text
 * are put in their final places. The files folder goes first, so a text that exists never names
 * files still waiting in staging. Both steps must succeed for `textWritten` to be set.
 */
#include "store/notearchive/ArchiveAssembly.h"

#include "store/files/StoreFiles.h"
#include "store/notearchive/ArchiveSidecarFiles.h"

#include <QtCore/QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

namespace {

QString archiveText(const ArchiveRunRequest &request, const QList<bool> &results, int &missing)
{
    QHash<QUuid, ArchiveAttachmentManifest> manifests;
    // This pass also adds up the missing attachments. The hash is complete before the next loop
    // takes pointers into it, since a later insert could move the manifests.
    for (const auto &entry : request.entries)
        manifests.insert(entry.note.id, archiveAttachmentManifest(entry.plan, results,
                                                                  request.relativeFilesPath(),
                                                                  missing));
    QList<QUuid> noteIDs;
    QStringList sections;
    for (const auto &entry : request.entries) {
        noteIDs.append(entry.note.id);
        const auto manifest = manifests.constFind(entry.note.id);
        sections.append(archiveNoteSection(entry.note, entry.richText,
                                           manifest == manifests.cend() ? nullptr : &*manifest,
                                           request.titles));
    }
    return archiveFileText(noteIDs, request.headerDate, sections);
}

} // namespace

QString ArchiveRunRequest::relativeFilesPath() const
{
    return QStringLiteral("./") + baseName + QStringLiteral("_files/");
}

ArchiveOutcome assembleAndWriteArchive(const ArchiveRunRequest &request, const QList<bool> &results)
{
    ArchiveOutcome outcome;
    const QString text = archiveText(request, results, outcome.missingAttachments);
    // The folder exists only if a job created it; without one there is nothing to move and the
    // text stands alone.
    const bool hasFiles = QFileInfo(request.stagingFilesFolder).isDir();
    // Never over something that appeared under the reserved name meanwhile.
    if (hasFiles && ::renameat2(AT_FDCWD, QFile::encodeName(request.stagingFilesFolder).constData(),
                                AT_FDCWD, QFile::encodeName(request.finalFilesFolder).constData(),
                                RENAME_NOREPLACE) != 0) {
        // With the name taken, this is the message for EEXIST. The text is then not attempted.
        outcome.error = QString::fromLocal8Bit(std::strerror(errno));
    } else if (auto written = StoreFiles::writeFileAtomically(request.finalTextFile, text.toUtf8());
               !written) {
        // Reached only after the rename succeeded, so the folder removed is the one this run
        // placed.
        if (hasFiles)
            StoreFiles::removeItemIgnoringErrors(request.finalFilesFolder);
        outcome.error = written.error().describe();
    } else {
        outcome.textWritten = true;
    }
    StoreFiles::removeItemIgnoringErrors(request.stagingRoot);
    return outcome;
}
