#pragma once

#include "model/inline/CopiedInlineObjects.h"
#include "model/inline/InlineFootnote.h"
#include "model/inline/InlineRating.h"

#include <QtCore/QList>
#include <functional>
#include <optional>

class AttributedText;
class QMimeData;

// Where copied note text goes. PRIMARY is filled on every mouse selection and read by any
// program, so it gets the public flavours only.
enum class ClipboardAudience { Clipboard, Primary };

// What the note knows beside its text: its ratings, footnotes, code blocks and file chips, and
// where a chip's file is stored (empty when nowhere).
struct SelectionClipboardSources
{
    QList<InlineRating> ratings;
    std::function<std::optional<InlineFootnote>(const QUuid &)> footnote;
    CopiedInlineObjects::Records objects;
    std::function<QString(const FileAttachment &)> storedFilePath;
};

// Writes a selection of note text. Other programs get plain text, RTF and HTML in which
// redacted characters are masked, ratings are stars, tallies are gone and code blocks are
// their code, and on the clipboard the stored files of its chips as URLs; our own paste gets
// flat RTFD of what they lose (the redacted characters, the inline items, code blocks and
// chips with their records, footnotes with their texts, keyword pills, reminder anchors and
// heading levels).
namespace SelectionClipboardWriter {

// `note` is the note's text, or a stretch of it holding the whole of every keyword the range
// meets. `data` is expected empty; an invalid or empty range writes nothing.
void write(QMimeData &data, const AttributedText &note, qsizetype location, qsizetype length,
           const SelectionClipboardSources &sources, ClipboardAudience audience);

} // namespace SelectionClipboardWriter
