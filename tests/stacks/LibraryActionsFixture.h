#pragma once

#include "StacksFixture.h"
#include "model/stacks/saved/SavedStackLibrary.h"
#include "stacks/persistence/StackPersistenceState.h"

#include <QtCore/QPointer>
#include <QtGui/QUndoStack>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

// The library's stack actions on a launched program: closed notes in a temporary store, the
// stacks restored, and an undo stack standing for the library window's.
class LibraryActionsFixture : public StacksFixture
{
protected:
    using Entry = StackPersistenceFile::Entry;

    // `count` closed notes; the program runs until its stacks are restored, so the stacks file
    // is written from then on.
    QList<QUuid> launchWithNotes(int count)
    {
        QList<NoteRecord> records;
        QList<QUuid> ids;
        for (int i = 0; i < count; ++i) {
            records.append(
                note(QStringLiteral("Note %1").arg(i + 1), Rect(40 + 8 * i, 60, 330, 480), false));
            ids.append(records.last().id);
        }
        seedNotes(records);
        startStacks();
        for (int turn = 0; turn < 50 && !stackPersistence().hasFinishedInitialRestore; ++turn)
            scheduler.runDue();
        EXPECT_TRUE(stackPersistence().hasFinishedInitialRestore);
        return ids;
    }

    Entry namedEntry(const QList<QUuid> &members, const std::optional<QString> &name)
    {
        Entry entry = savedEntry(members);
        entry.name = name;
        return entry;
    }

    QList<QUuid> membersOf(const QUuid &stackID)
    {
        const std::optional<Entry> entry = savedStacks().entryWithID(stackID);
        return entry ? entry->orderedNoteIDs : QList<QUuid>();
    }

    // The shown alert with that object name, if any.
    static QMessageBox *shownAlert(const QString &objectName)
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->objectName() == objectName && widget->isVisible())
                return qobject_cast<QMessageBox *>(widget);
        }
        return nullptr;
    }

    // Waits for the alert, presses the button with that title and waits for the alert to go;
    // gives its informative text.
    static QString answerAlert(const QString &objectName, const QString &button)
    {
        QPointer<QMessageBox> box;
        if (!processEventsUntil([&] { return (box = shownAlert(objectName)) != nullptr; }))
            return QStringLiteral("(no alert)");
        const QString text = box->informativeText();
        for (QAbstractButton *candidate : box->buttons()) {
            if (candidate->text() == button) {
                candidate->click();
                break;
            }
        }
        processEventsUntil([&] { return box.isNull(); });
        return text;
    }

    QUndoStack undo;
};
