#pragma once

#include "model/richtext/TextAttribute.h"

#include <QtCore/QLatin1StringView>

// The control words the RTF reader knows and what each one does.
namespace RtfWords {

// What the text of a group is.
enum class Destination : quint8 {
    Body,
    FontTable,
    ColourTable,
    Value,      // one of our attribute groups: its text is the value
    Attachment, // our attachment group, made of field groups
    AttachmentField,
    FieldInstruction, // a field's instruction: HYPERLINK "url"
    ExactColours,
    FormatMarker,
};

enum class Word : quint8 {
    Unknown,
    Unicode,
    Binary,
    UnicodeSkip,
    Plain,
    Font,
    DefaultFont,
    FontCharset,
    FontCodepage,
    FontSize,
    Bold,
    Italic,
    ColourWord,
    Underline,
    Strikethrough,
    Red,
    Green,
    Blue,
    Special,
    ParagraphEnd,
    ParagraphReset,
    AlignmentWord,
    LeftIndent,
    FirstIndent,
    Spacing,
    LineSpacingWord,
    LineSpacingMultiple,
    TabKind,
    Tab,
    Codepage,
    Destination,
    AttachmentField,
    OwnValue,
    SkippedDestination,
};

struct WordInfo
{
    Word kind = Word::Unknown;
    qint64 value = 0;
    TextAttribute key = TextAttribute::FontFamily;
    QLatin1StringView field;
};

// Every word the reader knows, looked up once per word read.

// What a word is; Word::Unknown for words the reader skips.
WordInfo lookUp(QLatin1StringView name);

} // namespace RtfWords
