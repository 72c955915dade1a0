#pragma once

#include <QtCore/QList>
#include <QtCore/QStringList>

struct FloatingChecklist;
struct FloatingTable;
struct FloatingTextBox;
struct MarkdownBodyState;

// Checklists, tables and text boxes as Markdown, each with its title as a heading and its
// caption in italics; none of these kinds has a section heading of its own.

// "> " and the line, with two trailing spaces when it and the next line both hold text, so a
// reader keeps the line break.
QString markdownQuoteLine(qsizetype index, const QStringList &lines);

void appendFloatingChecklistSection(const QList<FloatingChecklist> &checklists,
                                    MarkdownBodyState &state);
void appendTableSection(const QList<FloatingTable> &tables, MarkdownBodyState &state);
void appendTextBoxSection(const QList<FloatingTextBox> &boxes, MarkdownBodyState &state);
