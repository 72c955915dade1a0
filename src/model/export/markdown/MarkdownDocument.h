#pragma once

#include "model/export/markdown/MarkdownBodyORC.h"
#include "model/export/markdown/MarkdownBodyState.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

class AttributedText;
struct NoteRecord;
struct TextRange;

// What the export made of a note's attachments before its Markdown is written.
struct MarkdownExportedFiles
{
    QList<MarkdownBodyORC> inlineEntries; // markdownInlineObjects
    QStringList writtenNames;             // the attachment files, in the order written
    QHash<QUuid, QString> nameByID;       // object id to its file's name
    bool hasFolder = false;               // names are written as links into "attachments"
};

// The note's Markdown document: the body from the text (divider markers in place), masked
// where `blackout` (the text's markdownBlackoutRanges) says and converted at the note's font
// size, its objects put in, then the whole document around it, ending with the attachments
// that nothing in it named. Linked notes take their titles from the lookup.
QString markdownDocumentText(const NoteRecord &exportCopy, const AttributedText &textWithMarkers,
                             const QList<TextRange> &blackout, const MarkdownExportedFiles &files,
                             MarkdownNoteTitleLookup linkedNoteTitle = {});
