#pragma once

#include "model/objects/code/FloatingCodeBlock.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/media/FloatingVideo.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>
#include <variant>

class AttributedText;
struct NoteRecord;

// One file to create in an archive's files folder: these bytes, or a copy of a stored file.
struct ArchiveSidecarJob
{
    struct CopyFile
    {
        QString source;
    };
    using Payload = std::variant<QByteArray, CopyFile>;

    QString filename; // already unique within the archive
    Payload payload;
};

// Which attachments of one note become files of the archive, under which names and by which
// job. Lists keep the order in which the objects were met.
struct ArchiveSidecarPlan
{
    struct InlineImage
    {
        QString name;                  // empty for a picture without content
        std::optional<qsizetype> jobIndex;
    };
    struct InlineFile
    {
        QUuid chipID;
        QString name;
        qsizetype jobIndex = 0;
    };
    template <typename Object>
    struct Floating
    {
        Object object;
        QString name;
        qsizetype jobIndex = 0;
    };

    QList<InlineImage> inlineImages;
    QList<InlineFile> inlineFiles;
    QList<Floating<FloatingImage>> floatingImages;
    QList<Floating<FloatingFileAttachment>> floatingFiles;
    QList<Floating<FloatingVideo>> floatingVideos;
    QList<Floating<FloatingCodeBlock>> floatingCodeBlocks;
    // Objects that should have had a file but got no job; they count as missing.
    int planFailures = 0;
};

// What one archive run shares among all its notes: the jobs and the names given out so far.
struct ArchiveSidecarJobs
{
    QList<ArchiveSidecarJob> jobs;
    QSet<QString> usedNames; // keys of uniqueFileName
};

// The trimmed name, "attachment" when nothing is left, made unique within the archive.
QString uniqueArchiveFileName(const QString &preferred, QSet<QString> &usedNames);
// Appends a job under the unique form of `preferred`; gives its name and index.
std::pair<QString, qsizetype> appendArchiveSidecarJob(const QString &preferred,
                                                      ArchiveSidecarJob::Payload payload,
                                                      ArchiveSidecarJobs &run);

// Plans one note's files without touching the disk; `attachmentsFolder` holds the stored
// files ("<UUID>.<extension>").
ArchiveSidecarPlan planArchiveSidecars(const NoteRecord &note,
                                       const std::optional<AttributedText> &richText,
                                       const QString &attachmentsFolder,
                                       ArchiveSidecarJobs &run);
