#pragma once

#include "model/library/stacks/StackNotePickerRequest.h"
#include "library/stacks/picker/StackNotePickerSource.h"
#include "model/values/Rgb.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

// What the note picker shows for one request: the search text, the ticked notes, the notes
// listed for the search, the counts, the capacity warning and whether the confirm button works,
// and the ids it hands back. The notes are read anew from the source whenever the list is built
// and when the result is taken; ticks outlive the search, so a hidden ticked note still counts.
class StackNotePickerState
{
public:
    struct Row
    {
        QUuid id;
        QString title;
        // The library stack that lists the note, when one does.
        std::optional<QString> stackName;
        bool isLocked = false;
        Rgb tint;
    };

    StackNotePickerState(StackNotePickerRequest request, StackNotePickerSource source);

    const StackNotePickerRequest &request() const { return m_request; }

    // Lists the notes for the search text and ticks the requested ones that are listed; run once
    // when the sheet shows.
    void preselect();
    const QString &query() const { return m_query; }
    // Lists the notes again for the new text.
    void setQuery(const QString &query);
    // Lists the notes again as the store holds them now.
    void refresh();
    const QList<Row> &rows() const { return m_rows; }

    bool isTicked(const QUuid &noteID) const { return m_selection.contains(noteID); }
    // Never refused: the limit acts through the warning and the confirm button.
    void setTicked(const QUuid &noteID, bool ticked);
    qsizetype selectedCount() const { return m_selection.size(); }
    // The destination stack's notes; 0 without one or when no stack has its id.
    qsizetype memberCount() const;
    bool showsCapacityWarning() const;
    bool canConfirm() const;

    // The ticked ids in the order the stack takes them.
    QList<QUuid> pickedIDs() const;

private:
    QSet<QUuid> destinationMembers() const;

    StackNotePickerRequest m_request;
    StackNotePickerSource m_source;
    QString m_query;
    QSet<QUuid> m_selection;
    QList<Row> m_rows;
};
