#pragma once

#include "model/richtext/AttributedText.h"
#include "model/richtext/RichTextError.h"

#include <QtCore/QByteArrayView>
#include <QtCore/QStringList>
#include <expected>

struct RtfDocument
{
    AttributedText text;
    // The package file named by each attachment of text, in order; empty when none.
    QStringList attachmentEntries;
    // Written by our writer, which marks redaction itself; in other RTF a black background
    // is what stands for redaction.
    bool marksRedactionExplicitly = false;
};

// Reads RTF from anywhere: our own (exactly what the writer wrote) and other programs'
// (text, fonts, colours, underline and strikethrough, links, paragraph alignment, indents,
// spacing and tab stops). 8-bit text is in the document's code page (\ansicpg), or in its
// font's where the font names one (\cpg, else \fcharset). Unknown words and destinations are
// skipped. Input from outside is capped in size and group depth and never crashes the reader.
namespace RtfReader {

std::expected<RtfDocument, RichTextError> read(QByteArrayView data,
                                               const RichTextLimits &limits = {});

} // namespace RtfReader
