/*
 * Covers the pipeline that turns save requests into writes, one at a time. For a write it takes a
 * job from its client, which freezes the content at that moment, runs it, and then reports the
 * outcome to the client. Background writes run on a named thread and finish through the event
 * loop, so tests pump events to see them end. Holding a write at the gate lets a test change
 * things while that write is under way.
 */
#include "TestNotesWriter.h"
#include "store/files/NotesSavePipeline.h"

#include <QtCore/QMutex>
#include <QtCore/QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// The owner's side of the pipeline, answering from plain fields. Each write records the
// content value it was snapshotted with and the thread it ran on.
class FakeClient final : public NotesSaveClient
{
public:
    bool savesAreSuspended() const override { return suspended; }
    WriteJob takeNotesWriteJob(quint64) override
    {
        // Copied when the job is taken and not when it runs, so later changes to content cannot
        // reach a write already under way.
        const int snapshot = content;
        return [this, snapshot] {
            // The gate comes before the lock, so a held write does not block writes() and is
            // recorded only once it has been let through.
            if (holdWrites)
                gate.pass();
            const QMutexLocker locker(&lock);
            written.append(snapshot);
            writerThreads.append(QThread::currentThread());
            // The next failuresLeft writes fail. They are recorded in written like the others, so
            // tests count attempts and not just saved files.
            if (failuresLeft > 0) {
                --failuresLeft;
                return PrimarySaveOutcome{false, StoreError{StoreError::Code::WriteFailed, "disk"}};
            }
            return PrimarySaveOutcome{true, std::nullopt};
        };
    }
    void notesWriteSucceeded(quint64) override { ++successes; }
    void notesWriteFailed(const std::optional<StoreError> &error) override
    {
        if (error)
            ++alerts;
    }
    // Counts outcomes that were applied. finishedWrites also counts a write whose outcome came too
    // late and was dropped.
    void notesWriteOutcomeApplied() override { ++outcomes; }
    void notesWriteFinished() override { ++finishedWrites; }
    void saveStateChanged() override {}

    QList<int> writes()
    {
        const QMutexLocker locker(&lock);
        return written;
    }

    bool suspended = false;
    int content = 0;
    // Atomic, as this and failuresLeft are set by the test and read on the writer thread.
    std::atomic<bool> holdWrites = false;
    std::atomic<int> failuresLeft = 0;
    int successes = 0;
    int alerts = 0;
    int outcomes = 0;
    int finishedWrites = 0;
    WriteGate gate;
    // Guards written and writerThreads, which are filled on the thread that runs the write.
    QMutex lock;
    QList<int> written;
    QList<QThread *> writerThreads;
};

class NotesSavePipelineTest : public ::testing::Test
{
protected:
    // The count is a total for the client's whole life, synchronous writes included, and not the
    // number still to come.
    bool waitForFinishedWrites(int count)
    {
        return processEventsUntil([&] { return client.finishedWrites >= count; });
    }
    // Declared before the pipeline, which refers to it and so has to be destroyed first.
    FakeClient client;
    NotesSavePipeline pipeline{client};
};

TEST_F(NotesSavePipelineTest, WritesOnTheNamedQueueAndAppliesTheOutcomeOnTheMainThread)
{
    client.content = 1;
    pipeline.saveInBackground();
    // True right after the call even if the thread is quick, since the finish is applied only when
    // events are processed.
    EXPECT_TRUE(pipeline.isWriting());
    ASSERT_TRUE(waitForFinishedWrites(1));
    EXPECT_EQ(client.writes(), QList<int>{1});
    ASSERT_EQ(client.writerThreads.size(), 1);
    EXPECT_NE(client.writerThreads.first(), QThread::currentThread());
    EXPECT_EQ(client.writerThreads.first()->objectName(), "com.mirvo.notesSave");
    EXPECT_EQ(client.successes, 1);
    EXPECT_FALSE(pipeline.isWriting());
}

TEST_F(NotesSavePipelineTest, ChangesDuringAWriteGiveExactlyOneFollowUpWithTheLatestSnapshot)
{
    client.holdWrites = true;
    client.content = 1;
    pipeline.saveInBackground();
    // Makes sure the write with snapshot 1 is under way before content changes.
    ASSERT_TRUE(client.gate.waitUntilEntered());
    for (int change = 2; change <= 11; ++change) {
        client.content = change;
        pipeline.saveInBackground();
    }
    EXPECT_TRUE(pipeline.followUpRequested());
    // One pass for the held write and one for its follow-up. The ten requests from 2 to 11 shrink
    // to a single write of 11.
    client.gate.open(2);
    ASSERT_TRUE(waitForFinishedWrites(2));
    EXPECT_EQ(client.writes(), (QList<int>{1, 11}));
    EXPECT_FALSE(pipeline.followUpRequested());
    EXPECT_FALSE(pipeline.isWriting());
}

TEST_F(NotesSavePipelineTest, ASynchronousSaveWinsOverALateFailedBackgroundWrite)
{
    client.holdWrites = true;
    client.failuresLeft = 1;
    pipeline.saveInBackground();
    ASSERT_TRUE(client.gate.waitUntilEntered());
    // Opened before saveNow, because saveNow blocks this thread until the held write is through;
    // opening it afterwards would never be reached.
    client.gate.open(2);
    client.content = 2;
    pipeline.saveNow(); // waits for the held write, then writes again
    EXPECT_EQ(client.writes(), (QList<int>{0, 2}));
    EXPECT_FALSE(pipeline.lastSaveFailed());
    EXPECT_EQ(client.alerts, 0);
    ASSERT_TRUE(waitForFinishedWrites(2));
    // The background write's failure arrived late and changed nothing.
    EXPECT_FALSE(pipeline.lastSaveFailed());
    EXPECT_EQ(client.alerts, 0);
    // Two writes ran, but only the outcome of the synchronous one was applied.
    EXPECT_EQ(client.outcomes, 1);
}

TEST_F(NotesSavePipelineTest, EveryFailedWriteAlertsAndASuccessClearsTheFailure)
{
    // Two failures in a row give two alerts: a repeated failure is not kept quiet. The third write
    // succeeds.
    client.failuresLeft = 2;
    pipeline.saveNow();
    pipeline.saveNow();
    EXPECT_TRUE(pipeline.lastSaveFailed());
    EXPECT_EQ(client.alerts, 2);
    pipeline.saveNow();
    EXPECT_FALSE(pipeline.lastSaveFailed());
    EXPECT_EQ(client.alerts, 2);
}

TEST_F(NotesSavePipelineTest, FlushRetriesAFailureAndAppliesAWriteInFlight)
{
    client.failuresLeft = 1;
    pipeline.saveNow();
    ASSERT_TRUE(pipeline.lastSaveFailed());
    pipeline.flush(false); // only the failure asks for work
    EXPECT_FALSE(pipeline.lastSaveFailed());
    EXPECT_EQ(client.writes().size(), 2);

    client.holdWrites = true;
    client.failuresLeft = 1;
    pipeline.saveInBackground();
    ASSERT_TRUE(client.gate.waitUntilEntered());
    client.gate.open();
    pipeline.flush(false); // writes nothing itself, returns after the write, applies it
    // Two writes from the first half and the background one; the flush added none.
    EXPECT_EQ(client.writes().size(), 3);
    EXPECT_TRUE(pipeline.lastSaveFailed());
    // One alert from the first saveNow and one from this background write, applied during the
    // flush.
    EXPECT_EQ(client.alerts, 2);
    ASSERT_TRUE(waitForFinishedWrites(3));
    EXPECT_EQ(client.alerts, 2); // the late finish is not applied twice
}

TEST_F(NotesSavePipelineTest, NothingIsWrittenWhileSavesAreSuspended)
{
    client.suspended = true;
    pipeline.saveInBackground();
    pipeline.saveNow();
    // Even a flush that is told there is work to do must return without writing or waiting.
    pipeline.flush(true);
    pipeline.drain();
    EXPECT_TRUE(client.writes().isEmpty());
    EXPECT_EQ(client.outcomes, 0);
}

TEST(NotesSavePipelineLifetime, APipelineDestroyedMidWriteLetsTheWriteCompleteAndAppliesNothing)
{
    // The client lives outside the block because the running job still uses its gate, lock and
    // lists when the pipeline goes.
    FakeClient client;
    client.holdWrites = true;
    {
        NotesSavePipeline pipeline(client);
        pipeline.saveInBackground();
        ASSERT_TRUE(client.gate.waitUntilEntered());
        client.gate.open();
    }
    // Delivers whatever the finished write may have queued, which must no longer reach the client.
    QCoreApplication::processEvents();
    EXPECT_EQ(client.writes().size(), 1);
    EXPECT_EQ(client.outcomes, 0);
}

} // namespace
