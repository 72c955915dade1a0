#pragma once

#include "model/export/markdown/MarkdownBodyORC.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <functional>

class AttributedText;
struct NoteRecord;
struct TextRange;

// The objects embedded in a note's text as the Markdown export gives them to the body: inline
// images and other image data as files of the attachments folder, ratings and tallies as
// their text, everything else as nothing.

struct MarkdownInlineObjects
{
    QList<MarkdownBodyORC> entries; // one per U+FFFC outside blacked-out text
    int failures = 0;               // inline images that could not be exported
};

// Writes one file into the export's attachments folder, making the folder when needed; false
// when it could not be written.
using MarkdownAttachmentWriter =
    std::function<bool(const QString &fileName, const QByteArray &bytes)>;

// The entries for the text's U+FFFC characters outside its `blackout` stretches
// (markdownBlackoutRanges), in order. Images are numbered from 1 among
// all inline images; a name is never one of `writtenNames` nor taken twice (letter case
// aside). A picture in a format other than PNG, JPEG or GIF is converted to PNG; one named as
// those is recognised by its header alone. Data that is no picture is kept as it is and
// listed as a file. Without a writer (no folder)
// nothing is written and every name is still planned.
MarkdownInlineObjects markdownInlineObjects(const NoteRecord &exportCopy,
                                            const AttributedText &text,
                                            const QList<TextRange> &blackout,
                                            const MarkdownAttachmentWriter &writeIntoFolder,
                                            const QStringList &writtenNames);

// The file names of the entries that name one, in order.
QStringList markdownInlineNames(const QList<MarkdownBodyORC> &entries);
