#pragma once

#include <QtCore/QString>

struct CodeSnippet;

// How a code block reads in plain text: a fenced block with its code (archives, shared
// text) or a one-line label (previews).
enum class CodeBlockPlainForm { fenced, label };

// The resolved language on one line, without backticks, lower case; empty for none,
// "Text" and "Plain Code".
QString codeBlockLanguageLabel(const CodeSnippet &block);

// fenced: "\n```label\ncode\n```\n", the code without leading and trailing line feeds;
// label: "\n[Code · label]\n", or "\n[Code]\n" without a label.
QString codeBlockPlainText(const CodeSnippet &block, CodeBlockPlainForm form);

// Each U+FFFC of a note's plain text replaced by the next code block; placeholders past the
// last block are dropped. A text without placeholders, or without blocks, comes back as is.
QString replacingCodeBlockPlaceholders(const QString &text, const QList<CodeSnippet> &blocks,
                                       bool compact);
