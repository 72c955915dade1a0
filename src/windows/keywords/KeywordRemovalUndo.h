#pragma once

#include "model/inline/InlineKeyword.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

class Clock;
class KeywordIndexService;
class NoteWindowServices;

// Takes back "Remove Keyword Everywhere". It keeps its own stack, apart from the notes' undo,
// of the 10 latest removals: each the term and, for every note that lost pills, the note's
// whole keyword list from before. Undo puts back the pills of the newest removal's term where
// their text still reads as the term and no other pill took the place, into the stored notes
// and the open text views (without entering their undo; an open note is saved with them, its
// pills' dates as they were), then has the index rebuilt. A note deleted or locked since is
// skipped. The stack itself is not saved. One instance lives beside the store.
class KeywordRemovalUndo final : public QObject
{
    Q_OBJECT

public:
    static constexpr qsizetype capacity = 10;

    // Per note: its keyword list before the removal.
    using Rosters = QHash<QUuid, QList<InlineKeyword>>;
    struct Entry
    {
        QString term;
        Rosters rosters;
    };

    KeywordRemovalUndo(NoteWindowServices &windows, KeywordIndexService &index, const Clock &clock,
                       QObject *parent = nullptr);

    bool canUndo() const { return !m_stack.isEmpty(); }
    // Oldest first.
    const QList<Entry> &entries() const { return m_stack; }

    // Called before the removal changes any note. A removal that touched no note is not kept.
    void record(const QString &term, const Rosters &rosters);
    // The term of the removal taken back; none when the stack is empty.
    std::optional<QString> undo();
    // Every removal kept is dropped.
    void clear();

Q_SIGNALS:
    void canUndoChanged(bool canUndo);

private:
    void restore(const QUuid &noteID, const QList<InlineKeyword> &roster, const QString &target);

    NoteWindowServices &m_windows;
    KeywordIndexService &m_index;
    const Clock &m_clock;
    QList<Entry> m_stack;
};
