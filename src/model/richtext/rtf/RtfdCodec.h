#pragma once

#include "model/richtext/rtf/RtfReader.h"
#include "model/richtext/rtf/RtfdPackage.h"

// AttributedText to and from an RTFD package: the text as RTF, each attachment's contents as
// a file of the package.
namespace RtfdCodec {

// Attachment files keep their own names where those are valid, unique entry names;
// otherwise they get "attachment-N" names. The preferred names travel in the RTF. Whatever
// it writes reads back with RichTextLimits::storedForm(); TooLarge for a text or file beyond
// what a package can describe.
std::expected<RtfdPackage, RichTextError> write(const AttributedText &text);
// Attachments whose file is missing from the package keep everything but their contents.
std::expected<RtfDocument, RichTextError> read(const RtfdPackage &package,
                                               const RichTextLimits &limits = {});

} // namespace RtfdCodec
