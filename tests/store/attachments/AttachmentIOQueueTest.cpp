#include "TestSupport.h"
#include "store/attachments/AttachmentIOQueue.h"

#include <QtCore/QThread>
#include <gtest/gtest.h>

TEST(AttachmentIOQueue, RunsJobsInOrderOffTheMainThreadAndAnswersOnIt)
{
    AttachmentIOQueue queue;
    const QUuid noteID = QUuid::createUuid();
    auto requester = std::make_unique<QObject>();
    QThread *const mainThread = QThread::currentThread();

    QList<int> delivered;
    QList<bool> deliveredOnMain;
    QList<bool> workedOffMain;
    QList<bool> requesterAlive;
    for (int job = 0; job < 3; ++job) {
        queue.submit<int>(
            {noteID, requester.get()},
            [&workedOffMain, mainThread, job] {
                workedOffMain.append(QThread::currentThread() != mainThread);
                return job * 10;
            },
            [&](const AttachmentJobOrigin &origin, int result) {
                EXPECT_EQ(origin.noteID, noteID);
                deliveredOnMain.append(QThread::currentThread() == mainThread);
                requesterAlive.append(!origin.requester.isNull());
                delivered.append(result);
            });
    }
    queue.drain();
    // The editor that asked may close while the work runs; its result still arrives, and the
    // origin says it is gone so the note id finds the editor again.
    requester.reset();
    ASSERT_TRUE(processEventsUntil([&] { return delivered.size() == 3; }));

    EXPECT_EQ(delivered, (QList<int>{0, 10, 20}));
    EXPECT_EQ(workedOffMain, (QList<bool>{true, true, true}));
    EXPECT_EQ(deliveredOnMain, (QList<bool>{true, true, true}));
    EXPECT_EQ(requesterAlive, (QList<bool>{false, false, false}));
}
