#pragma once

// STAND-IN, to be deleted when the archive text layer (src/model/archive) is merged: the
// declarations below mirror that layer's so the callers stay as they are. Until then a note's
// section is empty and the file holds only its header.

#include "model/objects/code/FloatingCodeBlock.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/objects/media/FloatingVideo.h"
#include "model/values/Date.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <optional>
#include <utility>

class AttributedText;
struct NoteRecord;

// The files one archived note saved beside its archive text, each under its file name.
struct ArchiveAttachmentManifest
{
    QStringList inlineImageNames;
    QHash<QUuid, QString> inlineFileNames;
    QList<std::pair<FloatingImage, QString>> floatingImages;
    QList<std::pair<FloatingFileAttachment, QString>> floatingFiles;
    QList<std::pair<FloatingVideo, QString>> floatingVideos;
    QList<std::pair<FloatingCodeBlock, QString>> floatingCodeBlocks;
    std::optional<QString> sidecarRelativePath;
};

using ArchiveTitleTable = QHash<QUuid, QString>;

QString archiveNoteSection(const NoteRecord &note, const std::optional<AttributedText> &richText,
                           const ArchiveAttachmentManifest *manifest,
                           const ArchiveTitleTable &titles);
QString archiveFileText(const QList<QUuid> &noteIDs, const QString &archivedAt,
                        const QStringList &sections);

inline constexpr qsizetype archiveRecognitionLength = 18;
bool hasArchiveFileName(QStringView fileName);
bool beginsAsArchive(QByteArrayView firstBytes);

QList<NoteRecord> notesOrderedByLastViewed(const QList<NoteRecord> &notes,
                                           const QHash<QUuid, Date> &lastViewed);
