#pragma once

#include "model/codeblocks/CodeSnippet.h"
#include "model/inline/FileAttachment.h"

#include <QtCore/QList>
#include <functional>
#include <optional>

class AttributedText;
struct TextAttachment;

// Code blocks and file chips in copied note text. In the note a card or a chip names its
// record only by id, which means nothing once the text has left the note; a copy therefore
// carries the record in the character's attachment: a card holds its block's JSON, a chip's
// marker ("mirvo-file-<UUID>.mirvomarker") its record's JSON. A paste takes the records back
// and leaves the characters as the note keeps them, naming their records by id again.
namespace CopiedInlineObjects {

struct Records
{
    std::function<std::optional<CodeSnippet>(const QUuid &)> codeBlock;
    std::function<std::optional<FileAttachment>(const QUuid &)> fileAttachment;
};

// Every card and chip whose record `records` knows carries it; the others stay as they are.
void stamp(AttributedText &text, const Records &records);

// The block a copied card carries, the record a copied chip carries (under the id its marker
// names); none for any other attachment or one whose JSON does not read.
std::optional<CodeSnippet> carriedCodeBlock(const TextAttachment &attachment);
std::optional<FileAttachment> carriedFileAttachment(const TextAttachment &attachment);
bool carriesRecord(const TextAttachment &attachment);

// The records of the chips in `text`, in text order, each id once.
QList<FileAttachment> carriedFileAttachments(const AttributedText &text);

// Every card that carries its block becomes the card of a copy under a fresh id; gives the
// copies in text order.
QList<CodeSnippet> adoptCodeBlocks(AttributedText &text);

// Every chip that carries its record takes the id `place` gives it (the record's own, or a
// fresh one) and the note's plain marker; a chip `place` gives none leaves the text. Gives the
// records under their new ids, in text order.
QList<FileAttachment>
adoptFileChips(AttributedText &text,
               const std::function<std::optional<QUuid>(const FileAttachment &)> &place);

} // namespace CopiedInlineObjects
