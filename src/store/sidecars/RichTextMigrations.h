#pragma once

#include <QtCore/QList>
#include <QtCore/QString>

struct NoteRecord;
struct StorePaths;

// One-time moves of older notes files to the current storage, run on the records of each
// load before they are published. Each takes a copy of the notes file before its first
// change and never removes it; both are safe to repeat at every launch.
namespace RichTextMigrations {

// "notes.json.pre-v1-drop.bak": the copy taken before the older RTF form is dropped; its
// presence is also what allows the drop.
QString v1DropBackupPath(const StorePaths &paths);
// "notes.json.pre-image-sidecar.bak": the copy taken before inline images move to files.
QString imageMoveBackupPath(const StorePaths &paths);

// Copies the notes file once when it still carries the older "richTextData" key.
void backupBeforeV1RichTextDrop(const StorePaths &paths);
// With the copy in place, drops richTextData from records that also hold richTextDataV2.
QList<NoteRecord> dropV1RichText(QList<NoteRecord> notes, const StorePaths &paths);
// Writes each image's inline bytes to its attachment file and clears them; an image whose
// file cannot be written keeps its bytes. Nothing moves until the copy of the notes file is
// taken (or there is no notes file to copy).
QList<NoteRecord> moveInlineImagesToSidecars(QList<NoteRecord> notes, const StorePaths &paths);

} // namespace RichTextMigrations
