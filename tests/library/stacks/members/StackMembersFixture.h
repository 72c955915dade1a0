#pragma once

#include "../LibraryStacksPaneFixture.h"
#include "library/stacks/members/StackDetailColumn.h"
#include "library/stacks/members/StackMemberList.h"
#include "library/stacks/members/StackMemberRow.h"

#include <QtCore/QMimeData>
#include <QtGui/QDropEvent>

// A pane whose library stack "Trip" holds four closed notes A, B, C, D, front to back, and is
// selected, so its detail column lists them.
class StackMembersFixture : public LibraryStacksPaneFixture
{
protected:
    void launchTrip(const QList<Entry> &alsoSaved = {})
    {
        QList<NoteRecord> records;
        for (const char *title : {"A", "B", "C", "D"})
            records.append(closedNote(QString::fromLatin1(title)));
        launch(records);
        for (const NoteRecord &record : records)
            members.append(record.id);
        trip = namedEntry(members, QStringLiteral("Trip"));
        savedStacks().setEntries({trip});
        savedStacks().setBookmarks(alsoSaved);
        showPane();
        state().selectStack(trip.id);
    }

    StackDetailColumn &detail() { return *pane->stackDetail(); }
    StackMemberList &list() { return *detail().memberList(); }
    StackMemberRow &row(int index) { return *list().row(members.at(index)); }
    QList<QUuid> tripMembers() { return membersOf(trip.id); }

    // Drops the text on the row as the window system would: enter, then drop.
    static bool dropOn(StackMemberRow &target, const QString &text)
    {
        QMimeData data;
        data.setText(text);
        const QPoint centre = target.rect().center();
        QDragEnterEvent enter(centre, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &enter);
        QDropEvent drop(QPointF(centre), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&target, &drop);
        return drop.isAccepted();
    }

    QList<QUuid> members;
    Entry trip;
};
