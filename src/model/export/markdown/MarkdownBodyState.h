#pragma once

#include "model/export/markdown/MarkdownText.h"
#include "model/values/Date.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>
#include <functional>
#include <optional>

// The title of the note with that id, none when no such note exists.
using MarkdownNoteTitleLookup = std::function<std::optional<QString>(const QUuid &)>;

// What the parts of one note's Markdown document share while it is written: the lines so far,
// the footnote numbers, the attachment names linked so far, and what they read of the world
// (exported file names, linked notes' titles, the clock).
struct MarkdownBodyState
{
    QStringList lines;
    MarkdownFootnoteNumbers footnoteNumbers;
    // Attachment names that a section linked or named; they are not listed again at the end.
    QSet<QString> referencedNames;
    // Floating image, video and file ids to the name their file was exported under.
    QHash<QUuid, QString> nameByID;
    // An attachments folder sits beside the document, so names become links.
    bool hasFolder = false;
    // Without a lookup every linked note reads as untitled.
    MarkdownNoteTitleLookup linkedNoteTitle;
    // The clock the timers read.
    Date now = Date::now();

    // An empty line, "### " and the translated heading word, an empty line.
    void appendHeading(const char *word);
    void appendEmptyLine() { lines.append(QString()); }
    // The marker of an object's footnote, empty when it has none or it is not numbered.
    QString footnoteMarker(const std::optional<QUuid> &footnoteID) const;
};
