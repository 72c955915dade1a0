#pragma once

#include "model/insert/InsertCommandAction.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

// One entry of the fixed catalogue of what a user can add to a note or do to it by name: the
// slash palette lists, searches and looks entries up here (no palette is built yet; the
// window manager's slash actions carry the entries out). Both lists are built on first use
// and never change for the life of the process.
struct InsertCommand
{
    QString id;
    // English, and the translation key of the shown title.
    QString title;
    // Name of the symbol shown beside the title.
    QString icon;
    // Earlier keywords rank higher.
    QStringList keywords;
    // Typed tokens that stand for the entry.
    QStringList markdownTokens;
    InsertCommandAction action;

    bool operator==(const InsertCommand &) const = default;

    QString localizedTitle() const;

    // Every entry, in the order of the insert grid.
    static const QList<InsertCommand> &catalogue();
    // Every entry by shown title, as the file browser orders names.
    static const QList<InsertCommand> &alphabetical();

    // The form in which queries and candidates are compared: hyphens and underscores read as
    // spaces, case, diacritics and width ignored, single spaces between words.
    static QString normalizedSearchText(QStringView text);
    // The entries that match, best first; a blank query gives every entry alphabetically.
    static QList<InsertCommand> matching(QStringView query);
    // The entries as shown for a note: a note in a stack floats and collapses its stack, and
    // without the spring a note is peeked rather than collapsed. Only titles and icons change.
    static QList<InsertCommand> forNote(QList<InsertCommand> commands, bool inStack,
                                        bool springEnabled);
    // The entry that a typed Markdown token stands for, compared exactly.
    static std::optional<InsertCommand> command(QStringView markdownToken);

    // The entry's rank for a normalised query and its space-free form (lower is better), or
    // none when the entry does not match. Exact matches rank above prefixes, prefixes above
    // containment, and within a tier an earlier candidate wins.
    std::optional<int> searchScore(QStringView query, QStringView compactQuery) const;
};
