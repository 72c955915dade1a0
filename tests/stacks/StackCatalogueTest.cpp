#include "StacksFixture.h"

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
            if (widget->objectName() == u"stackUpdateError" && widget->isVisible())
                return qobject_cast<QMessageBox *>(widget);
        }
        return nullptr;
    }

    const QUuid a = QUuid::createUuid();
    const QUuid b = QUuid::createUuid();
};

TEST_F(StackCatalogueTest, RevealingAnEntryOpensTheLibrary)
{
    int libraryOpened = 0;
    startStacks([&](NoteWindowManager::Shell &shell) {
        shell.openLibrary = [&] {
            ++libraryOpened;
        };
    });
    const StackPersistenceFile::Entry entry = savedEntry({a});
    controller().savedStacks.setEntries({entry});

    controller().savedStacks.revealInLibrary(QUuid::createUuid());
    EXPECT_EQ(libraryOpened, 0);
    controller().savedStacks.revealInLibrary(entry.id);
    EXPECT_EQ(libraryOpened, 1);
    EXPECT_EQ(controller().savedStacks.focusRequest(), entry.id);
}

TEST_F(StackCatalogueTest, MovingNotesIntoASavedStackStoresTheChangeOrShowsWhyNot)
{
    startStacks();
    const StackPersistenceFile::Entry target = savedEntry({a});
    const StackPersistenceFile::Entry other = savedEntry({b});
    controller().savedStacks.setEntries({target, other});

    EXPECT_TRUE(controller().moveNotesIntoSavedStack({b}, target.id));
    const QList<StackPersistenceFile::Entry> joined = controller().savedStacks.entries();
    ASSERT_EQ(joined.size(), 1);
    EXPECT_EQ(joined.first().id, target.id);
    EXPECT_EQ(joined.first().orderedNoteIDs, (QList<QUuid>{a, b}));
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, 1);

    // A stack gone meanwhile: nothing changes and the user is told.
    EXPECT_FALSE(controller().moveNotesIntoSavedStack({a}, QUuid::createUuid()));
    EXPECT_EQ(controller().savedStacks.entries(), joined);
    EXPECT_EQ(controller().persistence.scheduledSaveRequests, 1);
    QPointer<QMessageBox> box;
    ASSERT_TRUE(processEventsUntil([&] { return (box = shownUpdateError()) != nullptr; }));
    EXPECT_EQ(box->text(), QStringLiteral("Stack could not be updated"));
    box->buttons().first()->click();
    EXPECT_TRUE(processEventsUntil([&] { return box.isNull(); }));
}
