#pragma once

#include "model/inline/InlineFootnote.h"
#include "model/richtext/AttributedText.h"

#include <QtCore/QMap>
#include <optional>

class FootnoteController;
class QMimeData;

// Note text copied in the program, as our own paste takes it back: with what the public forms
// mask, flatten or leave out (redacted characters, ratings, tallies, code blocks and file chips
// with their records, footnote markers, keyword pills, reminder anchors).
namespace PastedOwnRichText {

struct Pasted
{
    AttributedText text;
    // The copied footnotes, by the id text their markers carry.
    QMap<QString, InlineFootnote> footnotesByOldID;
};

// The unmasked copy of redacted text first, since beside it the other two forms hold the
// redaction masked; then the text with footnotes or keywords, then the text with ratings or
// tallies. None when the clipboard holds none of them.
std::optional<Pasted> read(const QMimeData &source);
// Whether the source holds one of those forms; nothing is read.
bool holds(const QMimeData &source);

// The markers of copied footnotes point at new footnotes with the copied texts, one new
// footnote per copied id; markers whose footnote the copy did not carry keep their ids.
AttributedText withNewFootnotes(AttributedText text, const QMap<QString, InlineFootnote> &copied,
                                FootnoteController &footnotes);

// The ordinary paste's form of the text: every run outside an inline item in `style`, still
// redacted, keyword, reminder anchor or marker where it was.
AttributedText inStyle(AttributedText text, const TextAttributes &style);

} // namespace PastedOwnRichText
