#pragma once

#include "model/export/markdown/MarkdownBodyState.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUuid>

struct MarkdownBodyORC;
struct NoteRecord;

struct MarkdownBodySubstitution
{
    QString text;
    QSet<QString> referencedNames;
};

// The whole Markdown document of a note whose text is already its Markdown body: the title,
// the body, the inline checklists, the object sections, footnotes, reminders and the
// attachments nothing else named. It ends with exactly one line feed. Linked notes take their
// titles from the lookup.
QString renderMarkdownBody(const NoteRecord &note, const QStringList &unreferencedNames,
                           const QHash<QUuid, QString> &nameByID, bool hasFolder,
                           MarkdownNoteTitleLookup linkedNoteTitle = {});

// Each U+FFFC of the text replaced by its entry's Markdown (images and files as links or
// names, tallies and ratings as their text), with the file names used. When the counts
// differ, the text is returned unchanged: a wrong pairing would put objects in wrong places.
MarkdownBodySubstitution substituteMarkdownBodyORCs(const QString &text,
                                                    const QList<MarkdownBodyORC> &entries,
                                                    bool hasFolder);

// The body text's lines as Markdown: list rows as Markdown lists with their nesting,
// divider markers as rules, blank lines where a reader would otherwise join blocks, and hard
// breaks between the lines of a paragraph.
QString markdownBodyText(const QString &text);
