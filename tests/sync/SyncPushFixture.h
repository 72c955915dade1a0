#pragma once

#include "SyncEngineFixture.h"
#include "model/note/record/NoteRecord.h"

// A started engine over the scripted server, and the user's typing and pauses.
class SyncPushFixture : public SyncEngineFixture
{
protected:
    void SetUp() override
    {
        makeEngine();
        markConverged();
        ASSERT_TRUE(engine->start(false));
        settle();
        scripted.calls.clear();
    }

    // A new note goes out at once; what is typed into it waits for the user to stop.
    QUuid typeNote(const QString &text)
    {
        const QUuid id = store->createNote(Rect(100, 100, 300, 300)).id;
        settle();
        EXPECT_EQ(scripted.calls.value(0), u"save:1");
        scripted.calls.clear();
        store->updateNote(id, [&](NoteRecord &note) { note.text = text; });
        // The typing's save: its end tells sync of the edit.
        scheduler.advanceSeconds(NoteStore::saveDelaySeconds);
        EXPECT_TRUE(processEventsUntil([&] { return !store->isWritingNotes(); }, 10000));
        return id;
    }
    // Lets the quiet window and the debounce pass, running what falls due.
    void waitOutEditing()
    {
        for (int step = 0; step < 8; ++step) {
            scheduler.advanceSeconds(0.5);
            // A save's end tells sync of the edit it wrote.
            processEventsUntil([&] { return !store->isWritingNotes(); }, 10000);
            settle();
        }
    }
    bool isDirty(const QUuid &id) const { return store->syncBookkeeping().dirtyNoteIDs.contains(id); }
};
