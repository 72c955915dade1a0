/*
 * Turns a note's rich text and floating objects into plain text pieces. The body is rendered with
 * redaction on, loses its attachment characters, is trimmed, and then has its list rows rewritten
 * line by line. Floating objects become separate pieces, which the caller puts after the body and
 * hands to the joining function. Trimming comes before the row rewrite because it still needs the
 * leading tabs that tell a row's depth.
 */
#include "windows/sharing/NoteShareText.h"

#include "model/note/record/NoteRecord.h"
#include "model/note/SearchText.h"
#include "model/plaintext/PlainTextOfRichText.h"
#include "model/richtext/AttributedText.h"
#include "model/richtext/NoteListPrefix.h"
#include "model/tables/TableExport.h"
#include "model/values/text/TextCharacters.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace NoteShareText {

namespace {

// A bullet marker of two UTF-16 units becomes "- "; a bullet marker of another length, like a
// numbered one, passes through as parsed.
QString portableMarker(const NoteListPrefix::Row &row)
{
    switch (row.kind.type) {
    case NoteListPrefix::RowKind::Type::Checklist:
        return row.kind.checked ? u"[x] "_s : u"[ ] "_s;
    case NoteListPrefix::RowKind::Type::Bullet:
        return row.marker.size() == 2 ? u"- "_s : row.marker;
    case NoteListPrefix::RowKind::Type::Numbered:
        return row.marker;
    }
    return row.marker;
}

// Trimmed at both ends, except that the tabs of a list row on the first line stay: they are
// its depth.
QString trimmedKeepingFirstRowDepth(const QString &text)
{
    // Whole blank lines are skipped first, so the first line with content keeps its own leading
    // tabs. A last line without a newline is not tested here; if it is blank, the trim below
    // empties it.
    qsizetype start = 0;
    for (qsizetype end = text.indexOf(u'\n'); end >= 0; end = text.indexOf(u'\n', start)) {
        if (!TextCharacters::isBlank(QStringView(text).sliced(start, end - start)))
            break;
        start = end + 1;
    }
    // The end trimmed alone: a marker keeps the start from being touched.
    const QString rest =
        TextCharacters::trimmedWhitespaceAndNewlines(QString(u"x"_s + text.sliced(start)))
            .sliced(1);
    const qsizetype firstEnd = rest.indexOf(u'\n');
    const std::optional<NoteListPrefix::Row> row = NoteListPrefix::parseRow(
        firstEnd < 0 ? QStringView(rest) : QStringView(rest).first(firstEnd));
    // Tabs survive just for an indented list row; before ordinary text, or a row at depth 0, they
    // are trimmed like other whitespace.
    return row && row->depth > 0 ? rest : TextCharacters::trimmedWhitespaceAndNewlines(rest);
}

} // namespace

QString plainListText(const QString &body)
{
    QString text = body;
    // Removed before trimming, so that a first or last line holding nothing but an attachment
    // counts as blank and goes too.
    text.remove(AttributedText::attachmentCharacter);
    text = trimmedKeepingFirstRowDepth(text);
    if (text.isEmpty())
        return text;
    QStringList lines = text.split(u'\n');
    for (QString &line : lines) {
        const std::optional<NoteListPrefix::Row> row = NoteListPrefix::parseRow(line);
        // A checked row at depth 2 with the content "milk" becomes four spaces and "[x] milk".
        // Lines that do not parse as rows stay as they are.
        if (row)
            line = u"  "_s.repeated(row->depth) + portableMarker(*row) + row->content;
    }
    return lines.join(u'\n');
}

QString body(const NoteRecord &note, const AttributedText &text)
{
    PlainTextSources sources = PlainTextSources::ofNote(note);
    // Must be set before the rendering below, which reads it from the sources.
    sources.redactBlackout = true;
    return plainListText(plainTextOfRichText(text, sources));
}

QStringList floatingObjectTexts(const NoteRecord &note)
{
    QList<const FloatingTextBox *> boxes;
    for (const FloatingTextBox &box : note.floatingTextBoxes)
        boxes.append(&box);
    // Pointers are sorted, so the note's own order stays untouched. Boxes at the same height keep
    // their stored order: heights 40, 10, 40 give the 10, then the two 40s as stored.
    std::stable_sort(
        boxes.begin(), boxes.end(),
        [](const FloatingTextBox *a, const FloatingTextBox *b) { return a->y < b->y; });
    QStringList texts;
    for (const FloatingTextBox *box : std::as_const(boxes))
        texts.append(TextCharacters::trimmedWhitespaceAndNewlines(box->text));
    for (const FloatingChecklist &checklist : note.floatingChecklists)
        texts.append(floatingChecklistSearchText(checklist));
    for (const FloatingTable &table : note.floatingTables)
        texts.append(TableExport::markdownText(table, TableExport::MarkdownEscaping::off));
    for (const FloatingMindMap &map : note.floatingMindMaps)
        texts.append(map.searchTexts());
    texts.removeIf([](const QString &text) { return TextCharacters::isBlank(text); });
    return texts;
}

QString joined(const QStringList &pieces)
{
    QStringList kept = pieces;
    // An empty body or title would otherwise leave a doubled gap between its neighbours.
    kept.removeIf([](const QString &piece) { return piece.isEmpty(); });
    return kept.join(u"\n\n"_s);
}

} // namespace NoteShareText
