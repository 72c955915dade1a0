/*
 * Puts entries straight into the controller's saved stacks, then checks what revealing one and
 * moving a note between two of them leave behind. A failed move reports through a top-level
 * message box and not through a return value, so that test looks the box up by object name, reads
 * its texts and closes it itself.
 */
#include "StacksFixture.h"
#include "TestShell.h"
#include "stacks/StackController.h"
#include "stacks/library/SavedStackCatalogue.h"
#include "windows/manager/rooms/shell/ShellApplication.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

class StackCatalogueTest : public StacksFixture
{
protected:
    QMessageBox *shownUpdateError() const
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // A box that is closed but not yet deleted is still a top-level widget, so visibility
            // decides whether it counts as shown.
            if (widget->objectName() == u"stackUpdateError" && widget->isVisible())
                return qobject_cast<QMessageBox *>(widget);
        }
        return nullptr;
    }

    const QUuid a = QUuid::createUuid();
};

TEST_F(StackCatalogueTest, RevealingAnEntryOpensTheLibrary)
{
    int libraryOpened = 0;
    startStacks([&](TestShell &shell) {
        shell.application.openLibrary = [&] {
            ++libraryOpened;
        };
    });
    const StackPersistenceFile::Entry entry = savedEntry({a});
    controller().savedStacks.setEntries({entry});

    // The unknown id goes first: the count must still be 0 after it, so the later 1 can come from
    // the known entry alone.
    controller().savedStacks.revealInLibrary(QUuid::createUuid());
    EXPECT_EQ(libraryOpened, 0);
    controller().savedStacks.revealInLibrary(entry.id);
    EXPECT_EQ(libraryOpened, 1);
    EXPECT_EQ(controller().savedStacks.focusRequest(), entry.id);
}

TEST_F(StackCatalogueTest, MovingNotesIntoASavedStackStoresTheChangeOrShowsWhyNot)
{
    QList<NoteRecord> records{note(QStringLiteral("A"), Rect(40, 60, 330, 480), false),
                              note(QStringLiteral("B"), Rect(80, 60, 330, 480), false)};
    seedNotes(records);
    startStacks();
    const QUuid first = records[0].id;
    const QUuid second = records[1].id;
    const StackPersistenceFile::Entry target = savedEntry({first});
    const StackPersistenceFile::Entry other = savedEntry({second});
    controller().savedStacks.setEntries({target, other});

    // Taking its one note out of the second entry leaves that entry empty, and it goes: two
    // entries become one, with the moved note behind the one already there.
    ASSERT_TRUE(controller().savedStackCatalogue().moveNotes({second}, target.id, nullptr));
    const QList<StackPersistenceFile::Entry> joined = controller().savedStacks.entries();
    ASSERT_EQ(joined.size(), 1);
    EXPECT_EQ(joined.first().id, target.id);
    EXPECT_EQ(joined.first().orderedNoteIDs, (QList<QUuid>{first, second}));

    // A stack gone meanwhile: nothing changes and the user is told.
    controller().savedStackCatalogue().confirmMoveNotes({QUuid::createUuid()}, QUuid::createUuid(),
                                                        nullptr);
    EXPECT_EQ(controller().savedStacks.entries(), joined);
    QPointer<QMessageBox> box;
    // The box comes up through the event loop, so the test waits for it. The QPointer turns null
    // when the box is deleted, which is how the last check sees that the click ended it.
    ASSERT_TRUE(processEventsUntil([&] { return (box = shownUpdateError()) != nullptr; }));
    EXPECT_EQ(box->text(), QStringLiteral("Stack could not be updated"));
    EXPECT_EQ(box->informativeText(),
              QStringLiteral("These stacks have changed. Try the action again."));
    box->buttons().first()->click();
    EXPECT_TRUE(processEventsUntil([&] { return box.isNull(); }));
}
