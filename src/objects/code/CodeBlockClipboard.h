#pragma once

#include <optional>

class QMimeData;
struct CodeBlockTheme;
struct FloatingCodeBlock;

// A block's copy from its own menu: a text block as plain text and its rich text as HTML; a
// code block as plain text and HTML in a monospaced face with the note's block colours.
namespace CodeBlockClipboard {

void write(QMimeData &data, const FloatingCodeBlock &block,
           const std::optional<CodeBlockTheme> &theme);
// Puts the block's copy on the clipboard.
void copy(const FloatingCodeBlock &block, const std::optional<CodeBlockTheme> &theme);

} // namespace CodeBlockClipboard
