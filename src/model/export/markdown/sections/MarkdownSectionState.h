#pragma once

#include "model/export/markdown/MarkdownText.h"
#include "model/values/Date.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

// What the object sections of one Markdown document share with the body renderer while it
// runs: the lines written so far, the footnote numbers, the attachment names linked so far,
// and what they read of the world (exported file names, linked notes' titles, the clock).
struct MarkdownSectionState
{
    QStringList lines;
    // Numbered footnotes by id, from 1.
    MarkdownFootnoteNumbers footnoteNumbers;
    // Attachment file names the Images, Media and Files sections linked or named.
    QSet<QString> referencedNames;
    // Floating image, video and file ids to the name their file was exported under.
    QHash<QUuid, QString> nameByID;
    // An attachments folder sits beside the document, so names become links.
    bool hasFolder = false;
    // The title of the note with that id, none when no such note exists.
    std::function<std::optional<QString>(const QUuid &)> linkedNoteTitle;
    // The clock the timers read.
    Date now = Date::now();

    // An empty line, "### " and the translated heading word, an empty line.
    void appendHeading(const char *word);
    void appendEmptyLine() { lines.append(QString()); }
    // The marker of an object's footnote, empty when it has none or it is not numbered.
    QString footnoteMarker(const std::optional<QUuid> &footnoteID) const;
};

// A word or phrase of the document in the user's language.
QString markdownLocalized(const char *text);
// The text trimmed of white space and line breaks, or the fallback when nothing is left.
QString markdownTrimmedOr(const std::optional<QString> &text, const QString &fallback);
