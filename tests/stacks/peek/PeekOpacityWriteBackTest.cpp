/*
 * Follows a note's original opacity back to its record along three paths: writeBackOpacity, the
 * quit flush and the next launch. The original is kept in the defaults while the record holds the
 * raised value, which a save may put on disk. The cases therefore compare the record, the notes on
 * disk and the defaults key, which goes once no original is left in it.
 */
#include "PeekSingleNoteFixture.h"
#include "model/stacks/peek/RaisedOpacityOriginals.h"
#include "platform/defaults/UserDefaults.h"
#include "windows/manager/NoteFlush.h"

// Opacities a peek raised go back to their records at the end of the peek, at quit before the
// notes are written, and at the next launch after a run that was killed; a record the user
// changed meanwhile keeps the user's value.
class PeekOpacityWriteBackTest : public PeekSingleNoteFixture
{
protected:
    static constexpr auto key = PeekController::boostedOriginalsKey;

    // Changes the record alone. The test has to hand the original to the peek itself, or nothing
    // could be written back.
    void raise(const NoteRecord &record)
    {
        store->updateNote(record.id, true,
                          [](NoteRecord &note) { note.opacity = PeekController::boostedOpacity; });
    }

    double opacityOnDisk(const NoteRecord &record) const
    {
        for (const NoteRecord &onDisk : notesOnDisk()) {
            if (onDisk.id == record.id)
                return onDisk.opacity;
        }
        // No opacity is negative, so a note missing from disk fails the comparison.
        return -1;
    }
};

TEST_F(PeekOpacityWriteBackTest, TheOriginalGoesBackOnlyWhileTheRecordStillHoldsTheRaisedValue)
{
    start({faint, plain});
    for (const NoteRecord &record : {faint, plain}) {
        peek().rememberOriginalOpacity(record.id, record.opacity);
        raise(record);
    }
    // The user sets an opacity of their own while the peek lasts.
    store->updateNote(plain.id, true, [](NoteRecord &note) { note.opacity = 0.6; });

    // faint still holds the raised value, so 0.3 goes back. The key stays because plain's original
    // is still waiting.
    peek().writeBackOpacity(faint.id, 0.3);
    EXPECT_DOUBLE_EQ(opacityOf(faint), 0.3);
    EXPECT_TRUE(defaults.contains(key));
    // plain holds 0.6, not the raised value, so the record is left alone. Its original is dropped
    // all the same, and the key goes with it.
    peek().writeBackOpacity(plain.id, plain.opacity);
    EXPECT_DOUBLE_EQ(opacityOf(plain), 0.6);
    EXPECT_FALSE(defaults.contains(key));
}

TEST_F(PeekOpacityWriteBackTest, AKilledRunsRaisedOpacityIsBackAtTheNextLaunch)
{
    start({faint});
    peek().showSingleNote(faint.id, false, SingleNotePresentation::Immediate, true);
    // Puts the raised 0.88 on disk. Without this save the next launch would read 0.3 from the file
    // and prove nothing.
    runDebouncedSave();
    ASSERT_DOUBLE_EQ(opacityOnDisk(faint), 0.88);

    // Gone without the quit flow.
    desktop.reset();
    startPeekManager();
    EXPECT_DOUBLE_EQ(opacityOf(faint), 0.3);
    EXPECT_FALSE(defaults.contains(key));
    runDebouncedSave();
    EXPECT_DOUBLE_EQ(opacityOnDisk(faint), 0.3);
}

TEST_F(PeekOpacityWriteBackTest, TheQuitFlushWritesEveryRaisedOpacityBackBeforeTheNotesAreSaved)
{
    const NoteRecord member =
        withOpacity(note(QStringLiteral("member"), {900, 100, 300, 300}), 0.2);
    start({faint, member});
    peek().showSingleNote(faint.id, false, SingleNotePresentation::Immediate, true);
    // This original is known only to the whole-stack entry made below, while faint's belongs to
    // the single-note peek. The flush has to go through both.
    raise(member);
    const QUuid stackID = QUuid::createUuid();
    peek().changeWholeStackPeek([&](PeekController::WholeStackPeeks &peeks) {
        peeks[stackID].originalOpacities.insert(member.id, 0.2);
    });

    // No debounced save runs before the disk is read, so this one call must restore the records
    // first and save them after.
    ASSERT_TRUE(desktop->room<NoteFlush>().flushForQuit().has_value());
    EXPECT_DOUBLE_EQ(opacityOnDisk(faint), 0.3);
    EXPECT_DOUBLE_EQ(opacityOnDisk(member), 0.2);
    EXPECT_TRUE(peek().wholeStackPeek().value(stackID).originalOpacities.isEmpty());
    EXPECT_FALSE(defaults.contains(key));
}

TEST_F(PeekOpacityWriteBackTest, ADamagedDefaultsValueIsClearedAtLaunchLeavingTheNotesAlone)
{
    // Bytes that are not JSON, a value of another type, and sound JSON of the wrong shape.
    const std::function<void()> damages[] = {
        [this] { defaults.setValue(key, QByteArray("{\"not json")); },
        [this] { defaults.setValue(key, QStringLiteral("a text, not bytes")); },
        [this] { defaults.setValue(key, QByteArray("[0.3]")); },
    };
    seedNotes({faint});
    for (const auto &damage : damages) {
        // The running manager goes before the value is damaged, so it is the next launch that
        // meets the damage.
        desktop.reset();
        damage();
        startPeekManager();
        EXPECT_FALSE(defaults.contains(key));
        EXPECT_DOUBLE_EQ(opacityOf(faint), 0.3);
    }
}
