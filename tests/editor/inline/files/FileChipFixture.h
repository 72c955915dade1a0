/*
 * Provides a note editor with file chips for tests. ChipBody strings together the text and its
 * chip markers, chipRecord makes the records, and ChipEditor loads both into an EditorFixture,
 * writes a file for each record and runs the due work. Text and records are joined only by the id,
 * so a test can leave out one side to get a chip without a record. After an edit, settle() comes
 * before reading `stored`.
 */
#pragma once

#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "editor/inline/files/FileAttachmentController.h"
#include "editor/textview/reach/TextViewFileChips.h"
#include "editor/textview/reach/TextViewUndo.h"
#include "model/richtext/StoredRichText.h"
#include "model/values/Identifier.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

// Note text built from pieces: a chip is the marker another program's rich text carries.
struct ChipBody
{
    AttributedText text;

    // Returns the body itself, so that pieces can be chained in the order they stand in the text.
    ChipBody &words(const QString &words)
    {
        text.append(words, {});
        return *this;
    }
    ChipBody &chip(const QUuid &id)
    {
        // The kind is Base and not File: turning the marker into a chip is left to the editor's
        // load.
        text.appendAttachment(TextAttachment{AttachmentKind::Base,
                                             StoredRichText::fileMarkerName(id),
                                             QByteArray(1, '\0'), std::nullopt},
                              {});
        return *this;
    }
};

inline const QUuid chipA = QUuid::fromString(u"0B0B0B0B-0000-4000-8000-00000000000A");
inline const QUuid chipB = QUuid::fromString(u"0B0B0B0B-0000-4000-8000-00000000000B");

inline QList<QUuid> chipIDs(const QList<FileAttachment> &records)
{
    QList<QUuid> ids;
    for (const FileAttachment &record : records)
        ids.append(record.id);
    return ids;
}

inline FileAttachment chipRecord(const QUuid &id, const QString &filename,
                                 const QString &extension = QStringLiteral("pdf"))
{
    FileAttachment record;
    record.id = id;
    record.filename = filename;
    record.fileExtension = extension;
    // The length of the "%PDF-" that ChipEditor writes into each stored file.
    record.sizeBytes = 5;
    // A fixed date makes two calls with the same arguments give the same record, which tests use
    // to compare whole lists.
    record.addedAt = Date(700000000);
    return record;
}

// A note editor whose chip reports land in `stored`, its files in a folder of its own.
class ChipEditor
{
public:
    explicit ChipEditor(const ChipBody &body, const QList<FileAttachment> &records,
                        double fontSize = 18)
        : stored(records),
          editor(body.text.text(), [this, &body, &records, fontSize](RichTextEditor &value) {
              value.fontSize = fontSize;
              value.richTextDataV2 = StoredRichText::richTextDataV2(body.text);
              value.fileAttachments = records;
              // Each report brings the full list, so it replaces `stored` instead of adding to it.
              value.onFileAttachmentsChange = [this](const QList<FileAttachment> &list) {
                  stored = list;
                  ++reports;
              };
              value.fileAttachmentSidecarURL = [this](const QUuid &id, const QString &extension) {
                  return storedPath(id, extension);
              };
          })
    {
        // The files are written before the due work runs, so that work already finds them in
        // place.
        for (const FileAttachment &record : records) {
            QFile file(storedPath(record.id, record.fileExtension));
            if (file.open(QIODevice::WriteOnly))
                file.write("%PDF-");
        }
        editor.scheduler.runDue();
    }

    QString storedPath(const QUuid &id, const QString &extension) const
    {
        return QDir(folder.path()).filePath(Identifier::text(id) + u'.' + extension);
    }
    FileAttachmentController &chips() const { return fileAttachmentController(*editor.view()); }
    NoteHistoryDriver history() const { return NoteHistoryDriver(*noteUndo(*editor.view())); }
    // The id must have a chip in the text, as the optional range is used unchecked.
    qsizetype chipPosition(const QUuid &id) const { return chips().chipRange(id)->range.location; }
    // Ends the undo step and lets the reports arrive.
    void settle()
    {
        endUndoStep();
        editor.scheduler.runDue();
    }

    // Members are built in this order and destroyed in reverse. The editor comes last because its
    // callbacks use the folder, `stored` and `reports`, which must exist before it and outlive it.
    QTemporaryDir folder;
    QList<FileAttachment> stored;
    int reports = 0;
    EditorFixture editor;
};
