#include "StacksFixture.h"
#include "model/stacks/saved/StackPersistenceFileJson.h"
#include "stacks/StackController.h"
#include "stacks/persistence/StackPersistenceState.h"

#include <QtCore/QFile>

// Saved stacks as the launch reads them from a stacks file on a temporary data folder.
class BookmarkRestoreTest : public StacksFixture
{};

// A saved stack written under the id of a stack record, or twice under one id, is kept under an
// id of its own; one written twice whole comes back once; the next save writes them so.
TEST_F(BookmarkRestoreTest, EverySavedStackComesBackUnderAnIdOfItsOwn)
{
    const NoteRecord a = note(QStringLiteral("a"), {100, 100, 300, 300}, false);
    const NoteRecord b = note(QStringLiteral("b"), {100, 100, 300, 300}, false);
    seedNotes({a, b});
    const QString stackID = QStringLiteral("AAAAAAAA-0000-0000-0000-000000000001");
    const QString savedID = QStringLiteral("AAAAAAAA-0000-0000-0000-000000000002");
    const QString ids =
        QStringLiteral(R"("%1","%2")")
            .arg(a.id.toString(QUuid::WithoutBraces), b.id.toString(QUuid::WithoutBraces));
    writeBytes(dataFolder() + u"/stacks.json", QStringLiteral(R"({"schemaVersion":8,
        "stacks":[{"id":"%1","orderedNoteIDs":[%3]}],
        "bookmarks":[{"id":"%1","name":"Stack's own id","orderedNoteIDs":[%3]},
                     {"id":"%2","name":"First","orderedNoteIDs":[%3]},
                     {"id":"%2","name":"First","orderedNoteIDs":[%3]},
                     {"id":"%2","name":"Second","orderedNoteIDs":[%3]}]})")
                                                   .arg(stackID, savedID, ids)
                                                   .toUtf8());
    startStacks();
    for (int turn = 0; turn < 50 && !controller().persistence.hasFinishedInitialRestore; ++turn)
        scheduler.runDue();
    ASSERT_TRUE(controller().persistence.hasFinishedInitialRestore);

    const QList<StackPersistenceFile::Entry> bookmarks = controller().savedStacks.bookmarks();
    ASSERT_EQ(bookmarks.size(), 3);
    EXPECT_EQ(bookmarks[0].name, QStringLiteral("Stack's own id"));
    EXPECT_NE(bookmarks[0].id, QUuid::fromString(stackID));
    EXPECT_EQ(bookmarks[1].id, QUuid::fromString(savedID));
    EXPECT_EQ(bookmarks[2].name, QStringLiteral("Second"));
    EXPECT_NE(bookmarks[2].id, QUuid::fromString(savedID));

    controller().persistStacksNow();
    QFile file(dataFolder() + u"/stacks.json");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto written = StackPersistenceJson::decode(file.readAll());
    ASSERT_TRUE(written && written->bookmarks);
    EXPECT_EQ(*written->bookmarks, bookmarks);
}
