#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>
#include <optional>

struct CodeSnippet;
struct FloatingCodeBlock;
struct MarkdownBodyState;

// Code and text blocks as Markdown: code in a fence long enough for what it holds, tagged with
// its language; text blocks as Markdown text of their own.

// The rich text's Markdown when the data reads as RTF, else the plain text escaped line by
// line.
QString markdownTextBlock(const QString &code, const std::optional<QByteArray> &richTextData);
// The info string after an opening fence: lower case, without backticks; empty for no
// language, "Text" and "Plain Code".
QString markdownFenceLanguageTag(const std::optional<QString> &language);
// Backticks one more than the longest run inside the code, at least three.
QString markdownCodeFence(const QString &code);

// The blocks inside the note text, in stored order.
void appendCodeSnippetSection(const QList<CodeSnippet> &snippets, MarkdownBodyState &state);
// The floating blocks, in export order.
void appendFloatingCodeBlockSection(const QList<FloatingCodeBlock> &blocks,
                                    MarkdownBodyState &state);
