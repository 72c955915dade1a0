#include "BubblesFixture.h"
#include "model/stacks/SpringMemberRef.h"
#include "model/stacks/saved/StackPersistenceFileJson.h"
#include "stacks/StackController.h"
#include "stacks/bubbles/StackBubbleRegistry.h"
#include "stacks/bubbles/StackBubbles.h"
#include "stacks/persistence/StackPersistenceState.h"
#include "stacks/spring/dock/SpringDock.h"
#include "windows/services/SpringServices.h"

#include <QtCore/QFile>
#include <limits>

// Bubbled notes in the stacks file: written from the live bubbles, read back at launch, on a
// temporary data folder with the real controller.
class BubblePersistenceTest : public BubblesFixture
{
protected:
    using BubbledNote = StackPersistenceFile::BubbledNote;

    QString stacksPath() { return dataFolder() + u"/stacks.json"; }

    void launch()
    {
        startStacks();
        for (int turn = 0; turn < 50 && !controller().persistence.hasFinishedInitialRestore; ++turn)
            scheduler.runDue();
        ASSERT_TRUE(controller().persistence.hasFinishedInitialRestore);
    }

    void relaunch()
    {
        deleteBubblePanels();
        desktop.reset();
        launch();
    }

    QList<BubbledNote> writtenBubbles()
    {
        controller().persistStacksNow();
        QFile file(stacksPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const auto decoded = StackPersistenceJson::decode(file.readAll());
        EXPECT_TRUE(decoded);
        return decoded ? decoded->bubbledNotes.value_or(QList<BubbledNote>())
                       : QList<BubbledNote>();
    }

    void writeFileWithBubbles(const QList<BubbledNote> &notes)
    {
        StackPersistenceFile file;
        file.bubbledNotes = notes;
        writeBytes(stacksPath(), StackPersistenceJson::encode(file));
    }
};

TEST_F(BubblePersistenceTest, LiveBubblesAreWrittenWithTheirPlacesAndFlags)
{
    const NoteRecord a = note(QStringLiteral("A"), {100, 500, 300, 300});
    const NoteRecord b = note(QStringLiteral("B"), {500, 200, 300, 300});
    seedNotes({a, b});
    launch();
    noteBubble({1600.5, 300.25}, a.id);
    controller().bubbles.noteBubbleFloats.insert(a.id, false);
    controller().bubbles.noteBubbleAllSpaces.insert(a.id, true);
    // A remembered origin that is no number gives way to where the panel stands.
    noteBubble({40, 60}, b.id);
    controller().bubbles.noteBubbleOrigins.insert(b.id,
                                                  {std::numeric_limits<double>::quiet_NaN(), 60});

    QList<BubbledNote> expected{{a.id, 1600.5, 300.25, false, std::nullopt},
                                {b.id, 40, 60, std::nullopt, std::nullopt}};
    std::ranges::sort(expected, {}, &BubbledNote::noteID);
    EXPECT_EQ(writtenBubbles(), expected);
}

TEST_F(BubblePersistenceTest, ABubbledNoteWithoutARecordIsKeptInTheFile)
{
    const BubbledNote unknown{QUuid::createUuid(), 700, 80, false, std::nullopt};
    writeFileWithBubbles({unknown});
    const NoteRecord a = note(QStringLiteral("A"), {100, 500, 300, 300});
    seedNotes({a});
    launch();
    EXPECT_FALSE(controller().bubbles.noteBubbleFloats.contains(unknown.noteID));
    noteBubble({300, 300}, a.id);

    EXPECT_EQ(writtenBubbles(),
              (QList<BubbledNote>{{a.id, 300, 300, std::nullopt, std::nullopt}, unknown}));
    // Still there at the next launch.
    relaunch();
    EXPECT_TRUE(writtenBubbles().contains(unknown));
}

// The re-collapse itself (the bubble at the stored origin, the window hidden at once) is the
// collapse's to show; here the launch reopens the closed note's window for it.
TEST_F(BubblePersistenceTest, LaunchReopensTheWindowOfEachBubbledNote)
{
    const NoteRecord closed = note(QStringLiteral("closed"), {100, 500, 300, 300}, false);
    seedNotes({closed});
    writeFileWithBubbles({{closed.id, 1600, 300, std::nullopt, std::nullopt}});
    launch();
    ASSERT_TRUE(hasWindow(closed.id));
    // Collapsed again without a fade: the window is out of sight and the bubble is made, its
    // stored origin remembered. The Spring gathers it at once and waits behind its pill, so the
    // bubble is folded away out of sight.
    EXPECT_FALSE(isWindowVisible(closed.id));
    StackBubblePanel *panel = controller().bubbles.noteBubblePanels.value(closed.id);
    ASSERT_TRUE(panel);
    EXPECT_EQ(controller().bubbles.noteBubbleOrigins.value(closed.id), Point(1600, 300));
    EXPECT_TRUE(controller().springDock().isSpringMember(SpringMemberRef::note(closed.id)));
    EXPECT_FALSE(panel->isVisible());
}

// The tour's Spring lessons fold the note into a Spring of their own: the file never shows it,
// so a quit or a crash leaves nothing of it, and giving it back dissolves the Spring and shows
// the note's window again.
TEST_F(BubblePersistenceTest, WhatTheTourLessonsBorrowIsNeverWrittenAndIsGivenBack)
{
    const NoteRecord a = note(QStringLiteral("A"), {100, 500, 300, 300});
    seedNotes({a});
    launch();
    ASSERT_TRUE(hasWindow(a.id));
    StackController &stacks = controller();
    springServices().lendSpringToTour(a.id);
    stacks.stackBubbles().collapseNoteToBubble(a.id, std::nullopt, false);
    springServices().dockNoteBubbleForTour(a.id, {});
    ASSERT_TRUE(stacks.springDock().isSpringMember(SpringMemberRef::note(a.id)));
    const auto written = [this] {
        controller().persistStacksNow();
        QFile file(stacksPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return StackPersistenceJson::decode(file.readAll()).value_or(StackPersistenceFile());
    };
    EXPECT_FALSE(written().spring);
    EXPECT_EQ(written().bubbledNotes.value_or(QList<BubbledNote>()), QList<BubbledNote>());

    springServices().takeSpringBackFromTour();
    EXPECT_FALSE(springServices().springExists());
    EXPECT_FALSE(springServices().hasBubbleForNote(a.id));
    EXPECT_TRUE(isWindowVisible(a.id));
    EXPECT_FALSE(written().spring);
    EXPECT_EQ(written().bubbledNotes.value_or(QList<BubbledNote>()), QList<BubbledNote>());
    // Given back once: a second time changes nothing.
    springServices().takeSpringBackFromTour();
    EXPECT_TRUE(isWindowVisible(a.id));
}
