#pragma once

#include "editor/footnotes/FloatingFootnotes.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QPointer>

class NoteUndo;

// The note's footnotes as the footnote controller keeps them: each one made or removed is a
// change of the note's history, and the balloons asked for are recorded.
class UndoableFootnotes final : public FloatingFootnotes
{
public:
    std::optional<QUuid> createFootnote() override;
    void removeFootnote(const QUuid &id) override;
    void presentBalloon(const QUuid &id) override { balloons.append(id); }
    std::optional<QString> footnoteText(const QUuid &id) const override
    {
        return ids.contains(id) ? std::optional(texts.value(id)) : std::nullopt;
    }
    void setFootnoteText(const QUuid &id, const QString &text) override { texts.insert(id, text); }
    void dismissBalloonIfShowing(const QUuid &id) override { dismissed.append(id); }

    // The note's history the changes go to; none registers nothing.
    void setHistory(NoteUndo *history);

    QList<QUuid> ids;
    QHash<QUuid, QString> texts;
    QList<QUuid> balloons;
    QList<QUuid> dismissed;

private:
    QPointer<NoteUndo> m_history;
};
