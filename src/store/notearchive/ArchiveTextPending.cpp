// STAND-IN, to be deleted when the archive text layer is merged (see the header).
#include "store/notearchive/ArchiveTextPending.h"

#include "model/note/NoteRecord.h"

#include <algorithm>

QString archiveNoteSection(const NoteRecord &, const std::optional<AttributedText> &,
                           const ArchiveAttachmentManifest *, const ArchiveTitleTable &)
{
    return {};
}

QString archiveFileText(const QList<QUuid> &noteIDs, const QString &archivedAt,
                        const QStringList &sections)
{
    QStringList header{QStringLiteral("Mirvo Archive v1")};
    // Only a file of exactly one note names its ID; with none or several the line is left out.
    if (noteIDs.size() == 1)
        header << QStringLiteral("Note ID: ") + noteIDs.first().toString(QUuid::WithoutBraces).toUpper();
    header << QStringLiteral("Mirvo Archive: ") + archivedAt << QString(44, QChar(0x2550));
    // The separator stands only between sections: one section has none, and an empty list leaves
    // the header and a blank line.
    return header.join(u'\n') + QStringLiteral("\n\n") +
           sections.join(QStringLiteral("\n\n---\n\n"));
}

bool hasArchiveFileName(QStringView fileName)
{
    return fileName.endsWith(u".txt", Qt::CaseInsensitive);
}

bool beginsAsArchive(QByteArrayView firstBytes)
{
    // The line break is part of the test, so a first line that goes on after "v1" does not match.
    // The longer form is 16 characters plus CR and LF, the 18 bytes of archiveRecognitionLength.
    const QString text = QString::fromUtf8(firstBytes);
    return text.startsWith(u"Mirvo Archive v1\n") || text.startsWith(u"Mirvo Archive v1\r\n");
}

QList<NoteRecord> notesOrderedByLastViewed(const QList<NoteRecord> &notes,
                                           const QHash<QUuid, Date> &lastViewed)
{
    QList<NoteRecord> ordered = notes;
    // Latest view first. A note without an entry counts as viewed in the distant past and goes
    // last; the stable sort keeps equal notes in their incoming order.
    std::ranges::stable_sort(ordered, [&lastViewed](const NoteRecord &a, const NoteRecord &b) {
        return lastViewed.value(a.id, Date::distantPast()).secondsSinceReference() >
               lastViewed.value(b.id, Date::distantPast()).secondsSinceReference();
    });
    return ordered;
}
