/*
 * Chooses the title to show for a note: its own trimmed title, else one drawn from the body text,
 * else the untitled fallback. Two methods then number the fallbacks by list position, each with
 * its own rule for which notes count.
 */
#include "model/note/record/NoteRecord.h"

#include "model/note/NoteTitles.h"
#include "model/values/text/TextCharacters.h"
#include "model/values/text/TextEquality.h"

namespace {

bool isUntitledFallback(const QString &title)
{
    return textEquals(QStringView(title), NoteTitles::untitled);
}

} // namespace

QString NoteRecord::displayTitle() const
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(title);
    if (!trimmed.isEmpty())
        return NoteTitles::localizedUntitled(trimmed).value_or(trimmed);
    return NoteTitles::fromBodyText(text).value_or(NoteTitles::untitled.toString());
}

QString NoteRecord::displayTitleUsingText(const std::optional<QString> &bodyText) const
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(title);
    // Returned as stored, without the localizedUntitled() step that displayTitle() applies.
    if (!trimmed.isEmpty())
        return trimmed;
    // Only absent text falls back to the stored body; an empty string goes on and ends in the
    // untitled fallback unless fromBodyText() finds a title.
    if (!bodyText)
        return displayTitle();
    return NoteTitles::fromBodyText(*bodyText).value_or(NoteTitles::untitled.toString());
}

QString NoteRecord::numberedDisplayTitle(const QList<NoteRecord> &notes) const
{
    const QString shown = displayTitle();
    if (!isUntitledFallback(shown))
        return shown;
    // Only notes blank in title and body are numbered here.
    qint64 counter = 0;
    // With a blank, a titled and another blank note in the list, the last one gets number 2.
    for (const NoteRecord &note : notes) {
        if (!TextCharacters::isBlank(note.title) || !TextCharacters::isBlank(note.text))
            continue;
        ++counter;
        if (note.id == id)
            return NoteTitles::localizedNumberedTitle(counter);
    }
    // Reached when this note is not in the list, or shows the fallback without being blank in both
    // title and body.
    return NoteTitles::localizedUntitledTitle();
}

QHash<QUuid, QString> NoteRecord::displayTitlesByID(const QList<NoteRecord> &notes)
{
    // Every note whose title comes out as "Untitled" is numbered, blank or not.
    QHash<QUuid, QString> titles;
    qint64 counter = 0;
    for (const NoteRecord &note : notes) {
        const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(note.title);
        const QString shown =
            !trimmed.isEmpty()
                ? NoteTitles::localizedUntitled(trimmed).value_or(trimmed)
                : NoteTitles::fromBodyText(note.text).value_or(NoteTitles::untitled.toString());
        // A repeated identifier keeps its last title, though each fallback occurrence still
        // advances the counter.
        if (isUntitledFallback(shown))
            titles.insert(note.id, NoteTitles::localizedNumberedTitle(++counter));
        else
            titles.insert(note.id, shown);
    }
    return titles;
}
