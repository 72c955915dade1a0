#pragma once

#include <optional>

class QByteArray;
class QMimeData;
class QString;
struct CodeBlockTheme;
struct FloatingCodeBlock;

// A block's copy from its own menu: a text block as plain text and its rich text as RTF and HTML; a
// code block as plain text, and, with the note's block colours, RTF in 13-pt monospace in the
// text colour (grey when that is no six-digit hex) and HTML in a monospaced face.
namespace CodeBlockClipboard {

void writeCode(QMimeData &data, const QString &code, const std::optional<CodeBlockTheme> &theme);
void copyCode(const QString &code, const std::optional<CodeBlockTheme> &theme);

void writeTextBlock(QMimeData &data, const QString &text, const std::optional<QByteArray> &rtf);
void copyTextBlock(const QString &text, const std::optional<QByteArray> &rtf);

void write(QMimeData &data, const FloatingCodeBlock &block,
           const std::optional<CodeBlockTheme> &theme);
// Puts the block's copy on the clipboard.
void copy(const FloatingCodeBlock &block, const std::optional<CodeBlockTheme> &theme);

} // namespace CodeBlockClipboard
