/*
 * Builds a note's Markdown document as a list of lines in a shared state and joins them at the
 * end. The helpers here add no lines when they have nothing to show, and the order of the calls in
 * renderMarkdownBody is the order of the document. Footnote numbers must be in the state before
 * the checklists and object sections are written. The left-over attachments come after the
 * sections, because they leave out the names already referenced.
 */
#include "model/export/markdown/MarkdownBody.h"

#include "model/export/markdown/MarkdownBodyState.h"
#include "model/export/markdown/sections/MarkdownObjectSections.h"
#include "model/note/record/NoteRecord.h"
#include "model/reminders/ReminderDateTexts.h"
#include "model/values/text/TextCharacters.h"

#include <QtCore/QFileInfo>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// A title of nothing but blanks gives neither a heading nor an empty line.
void appendTitle(MarkdownBodyState &state, const QString &title)
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(title);
    if (trimmed.isEmpty())
        return;
    state.lines.append(u"# "_s + markdownValueText(trimmed));
    state.lines.append(QString());
}

// The blank test is made on the converted text, because a text of nothing but object characters
// has lost them by then.
void appendBodyText(MarkdownBodyState &state, const QString &text)
{
    const QString body = markdownBodyText(text);
    if (!TextCharacters::isBlank(body))
        state.lines.append(body);
}

void appendInlineChecklists(MarkdownBodyState &state, const QList<InlineChecklist> &checklists)
{
    if (checklists.isEmpty())
        return;
    state.lines.append(QString());
    for (const InlineChecklist &checklist : checklists) {
        state.lines.append(markdownChecklistItemLines(checklist.items, state.footnoteNumbers));
        state.lines.append(QString());
    }
}

// Blank footnotes use up no number: the texts "a", " " and "b" give "1. a" and "2. b". The count
// has to agree with state.footnoteNumbers, from which the markers in the document are made.
void appendFootnotes(MarkdownBodyState &state, const QList<InlineFootnote> &footnotes)
{
    if (state.footnoteNumbers.isEmpty())
        return;
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Footnotes"));
    int number = 0;
    for (const InlineFootnote &footnote : footnotes) {
        if (TextCharacters::isBlank(footnote.text))
            continue;
        QString text = TextCharacters::trimmedWhitespaceAndNewlines(footnote.text);
        // Continuation lines stay inside the numbered item.
        text.replace(u'\n', u"\n   "_s);
        state.lines.append(QString::number(++number) + u". "_s + text);
    }
}

// The earliest date comes first, and reminders with the same date keep the note's order. A line is
// built up as the date, the preview if it is not blank, "(off)" for a disabled reminder, then the
// recurrence.
void appendReminders(MarkdownBodyState &state, QList<NoteReminder> reminders)
{
    if (reminders.isEmpty())
        return;
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Reminders"));
    std::stable_sort(reminders.begin(), reminders.end(), [](const auto &a, const auto &b) {
        return a.nextFireDate < b.nextFireDate;
    });
    const ReminderDateTexts &dates = ReminderDateTexts::current();
    for (const NoteReminder &reminder : std::as_const(reminders)) {
        QString line = u"- "_s + dates.mediumDateAndTime(reminder.nextFireDate);
        if (reminder.anchorTextPreview && !TextCharacters::isBlank(*reminder.anchorTextPreview))
            line += u": "_s + TextCharacters::trimmedWhitespaceAndNewlines(
                                  *reminder.anchorTextPreview);
        if (!reminder.isEnabled)
            line += u" ("_s + markdownLocalized(QT_TRANSLATE_NOOP("MarkdownExport", "off")) + u')';
        if (reminder.recurrence)
            line += u" ("_s + reminder.recurrence->repeatsText() + u')';
        state.lines.append(line);
    }
}

// Judged by the last suffix alone, in upper or lower case: "scan.PNG" is an image, "scan.png.zip"
// is not. The file itself is not opened.
bool isImageName(const QString &name)
{
    static const QStringList extensions{u"png"_s,  u"jpg"_s,  u"jpeg"_s, u"gif"_s,
                                        u"webp"_s, u"heic"_s, u"heif"_s, u"tiff"_s};
    return extensions.contains(QFileInfo(name).suffix().toLower());
}

void appendLeftOverAttachments(MarkdownBodyState &state, const QStringList &unreferencedNames)
{
    QStringList names;
    for (const QString &name : unreferencedNames)
        if (!state.referencedNames.contains(name))
            names.append(name);
    if (names.isEmpty())
        return;
    // The empty line before the rule matters: directly under a line of text, "---" would make that
    // text a heading.
    state.lines.append({QString(), u"---"_s});
    state.appendHeading(QT_TRANSLATE_NOOP("MarkdownExport", "Attachments"));
    for (const QString &name : std::as_const(names)) {
        const QString text = markdownBackslashEscaped(name);
        const QString link = u"]("_s + markdownAttachmentLink(name) + u')';
        // Without a folder there is nothing to link to, so an image too is listed by its plain
        // name.
        if (state.hasFolder && isImageName(name))
            state.lines.append(u"!["_s + text + link);
        else if (state.hasFolder)
            state.lines.append(u"- ["_s + text + link);
        else
            state.lines.append(u"- "_s + text);
    }
}

// Strips the line feeds left by trailing empty lines and adds one back; without any content the
// result is a single line feed.
QString assembled(const QStringList &lines)
{
    QString document = lines.join(u'\n');
    while (document.endsWith(u'\n'))
        document.chop(1);
    return document + u'\n';
}

} // namespace

QString renderMarkdownBody(const NoteRecord &note, const QStringList &unreferencedNames,
                           const QHash<QUuid, QString> &nameByID, bool hasFolder,
                           MarkdownNoteTitleLookup linkedNoteTitle)
{
    MarkdownBodyState state;
    state.footnoteNumbers = markdownFootnoteNumbers(note.inlineFootnotes);
    state.nameByID = nameByID;
    state.hasFolder = hasFolder;
    state.linkedNoteTitle = std::move(linkedNoteTitle);
    appendTitle(state, note.title);
    appendBodyText(state, note.text);
    appendInlineChecklists(state, note.inlineChecklists);
    appendMarkdownObjectSections(note, state);
    appendFootnotes(state, note.inlineFootnotes);
    appendReminders(state, note.reminders);
    appendLeftOverAttachments(state, unreferencedNames);
    return assembled(state.lines);
}
