#pragma once

#include <QtCore/QByteArrayView>
#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <optional>

class AttributedText;
struct ArchiveAttachmentManifest;
struct InlineChecklistItem;
struct NoteRecord;

// The text of a note archive: a header, then one section per note (title, body, a summary
// of its floating objects, footnotes and reminders, the saved attachment files). Lines end
// with LF and the file ends without one.

// Referenced notes' titles by note identifier, as the store held them when the run began.
using ArchiveTitleTable = QHash<QUuid, QString>;

// Title, body, objects and attachments, joined by empty lines; empty for a note with nothing.
QString archiveNoteSection(const NoteRecord &note, const std::optional<AttributedText> &richText,
                           const ArchiveAttachmentManifest *manifest,
                           const ArchiveTitleTable &titles);
std::optional<QString> archiveObjectsText(const NoteRecord &note, const ArchiveTitleTable &titles);
std::optional<QString> archiveAttachmentsText(const ArchiveAttachmentManifest &manifest);
// "  [x] text (progress)", two more spaces per indent step; blank items write nothing.
QStringList archiveChecklistItemLines(const QList<InlineChecklistItem> &items);

// The whole file text: the header (with "Note ID: " when it holds one note) and the sections
// in the given order. `archivedAt` is the archiving moment as the user's locale writes it.
QString archiveFileText(const QList<QUuid> &noteIDs, const QString &archivedAt,
                        const QStringList &sections);

// Bytes a reader needs to tell an archive by its first line.
inline constexpr qsizetype archiveRecognitionLength = 18;
// A ".txt" name in any letter case.
bool hasArchiveFileName(QStringView fileName);
// The first bytes of a file read "Mirvo Archive v1" and a LF or a CR LF.
bool beginsAsArchive(QByteArrayView firstBytes);
