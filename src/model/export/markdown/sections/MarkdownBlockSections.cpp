/*
 * Turns checklists, tables and text boxes into Markdown lines appended to the shared state. Each
 * section walks its objects in export order and writes a title line, the content and an optional
 * caption, then an empty line that parts the object from what follows. The sections return early
 * on an empty list, so a kind with no objects adds not even an empty line. Footnote markers come
 * from the state and sit on the title line.
 */
#include "model/export/markdown/sections/MarkdownBlockSections.h"

#include "model/export/markdown/ExportOrder.h"
#include "model/export/markdown/MarkdownInline.h"
#include "model/export/markdown/MarkdownText.h"
#include "model/export/markdown/MarkdownBodyState.h"
#include "model/objects/FloatingChecklist.h"
#include "model/objects/FloatingTextBox.h"
#include "model/tables/FloatingTable.h"
#include "model/tables/TableExport.h"
#include "model/values/text/TextCharacters.h"

namespace {

bool isSpaceBlank(QStringView text)
{
    return TextCharacters::trimmedWhitespace(text).isEmpty();
}

bool isAbsentOrSpaceBlank(const std::optional<QString> &text)
{
    return !text || isSpaceBlank(*text);
}

// "### " with the title and the marker; the marker alone when the title is empty.
void appendTitleLine(const std::optional<QString> &title, bool titleIsEmpty, const QString &marker,
                     MarkdownBodyState &state)
{
    // The title is dereferenced here, so a caller must pass true for titleIsEmpty when it is
    // absent. A marker is built to follow other text, hence the trimming when it stands alone.
    if (!titleIsEmpty)
        state.lines.append(QStringLiteral("### ") + markdownValueText(*title) + marker);
    else if (!marker.isEmpty())
        state.lines.append(TextCharacters::trimmedWhitespace(marker));
}

void appendCaptionLines(const std::optional<QString> &caption, MarkdownBodyState &state)
{
    if (isAbsentOrSpaceBlank(caption))
        return;
    // Without this empty line Markdown could read the caption as a continuation of the list item,
    // table or quote above it.
    state.appendEmptyLine();
    state.lines.append(u'*' + markdownValueText(*caption) + u'*');
}

bool isBlankTitle(const std::optional<QString> &title)
{
    return !title || TextCharacters::isBlank(*title);
}

} // namespace

QString markdownQuoteLine(qsizetype index, const QStringList &lines)
{
    const QString &line = lines.at(index);
    // Of the lines "a", "b", "" and "c" only "a" gets the two spaces: "b" comes before a blank
    // line, the third is blank itself and "c" is last. The size test comes first so that the next
    // line is not read past the end.
    const bool breaks = index + 1 < lines.size() && !isSpaceBlank(line) &&
                        !isSpaceBlank(lines.at(index + 1));
    return QStringLiteral("> ") + line + (breaks ? QStringLiteral("  ") : QString());
}

void appendFloatingChecklistSection(const QList<FloatingChecklist> &checklists,
                                    MarkdownBodyState &state)
{
    if (checklists.isEmpty())
        return;
    state.appendEmptyLine();
    for (const FloatingChecklist &checklist : sortedForExport(checklists)) {
        appendTitleLine(checklist.title, isBlankTitle(checklist.title),
                        state.footnoteMarker(checklist.footnoteID), state);
        state.lines.append(markdownChecklistItemLines(checklist.items, state.footnoteNumbers));
        appendCaptionLines(checklist.caption, state);
        state.appendEmptyLine();
    }
}

void appendTableSection(const QList<FloatingTable> &tables, MarkdownBodyState &state)
{
    if (tables.isEmpty())
        return;
    state.appendEmptyLine();
    for (const FloatingTable &table : sortedForExport(tables)) {
        const qsizetype before = state.lines.size();
        appendTitleLine(table.title, isBlankTitle(table.title),
                        state.footnoteMarker(table.footnoteID), state);
        // A grown list means a title or marker line was written; only then is an empty line needed
        // to keep it apart from the table.
        if (state.lines.size() > before)
            state.appendEmptyLine();
        state.lines.append(TableExport::markdownText(table, TableExport::MarkdownEscaping::on));
        appendCaptionLines(table.caption, state);
        state.appendEmptyLine();
    }
}

void appendTextBoxSection(const QList<FloatingTextBox> &boxes, MarkdownBodyState &state)
{
    if (boxes.isEmpty())
        return;
    state.appendEmptyLine();
    for (const FloatingTextBox &box : sortedForExport(boxes)) {
        appendTitleLine(box.title, isAbsentOrSpaceBlank(box.title), state.footnoteMarker(box.footnoteID),
                        state);
        const QString text = TextCharacters::trimmedWhitespaceAndNewlines(box.text);
        // A box without text still gets its title and caption.
        if (!text.isEmpty()) {
            QStringList lines = text.split(u'\n');
            for (QString &line : lines)
                line = markdownEscapedText(line, true, false);
            // The quote marks go on in a second pass, after the escaping, so they stay Markdown
            // syntax, and because markdownQuoteLine also looks at the following line.
            for (qsizetype i = 0; i < lines.size(); ++i)
                state.lines.append(markdownQuoteLine(i, lines));
        }
        appendCaptionLines(box.caption, state);
        state.appendEmptyLine();
    }
}
