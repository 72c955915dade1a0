/*
 * Follows audio from a click on a chip through the shared playback to what the chips, the log and
 * the host show. Small card objects put real chip rows on one window, each with its own host and
 * attachment folder, while a shared fake stands in for the player, so two cards compete for the
 * same playback. Later tests use the library window itself and check which of its actions stop the
 * audio. Deferred steps, such as opening the overflow list, run only when the host's scheduler is
 * drained.
 */
#include "GridAudioSharedFake.h"
#include "library/attachments/GridAttachmentChipButton.h"
#include "library/attachments/GridAttachmentCluster.h"
#include "library/attachments/GridAttachmentList.h"
#include "library/attachments/GridAttachmentRow.h"
#include "library/notecard/LibraryCardChipRow.h"
#include "library/notecard/LibraryNoteCard.h"
#include "library/notecard/LibraryNoteCardInputs.h"
#include "library/view/LibraryView.h"
#include "model/library/LibraryWindowIdentity.h"
#include "notecard/SlotFakeHost.h"
#include "window/LibraryWindowFixture.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

namespace {

using Kind = FloaterThumb::Kind;

// A card's chip row over its own host, on an attachment folder of real files.
class GridAudioChipCard
{
public:
    explicit GridAudioChipCard(QWidget &window, int top)
        : row(new LibraryCardChipRow(host, &window))
    {
        row->move(0, top);
    }
    // Before its host goes.
    ~GridAudioChipCard() { delete row; }

    // Writes a small file into the host's attachment folder and returns a thumb that points to it;
    // the card shows it only after show(). The attachment id matters most, since playback uses it
    // as the chip's id.
    FloaterThumb attach(Kind kind, const QString &name, const QString &extension)
    {
        QDir().mkpath(host.services.attachmentsFolder);
        const QString path = QDir(host.services.attachmentsFolder).filePath(name);
        QFile file(path);
        // The function returns a value, which rules out a fatal assertion here.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("contents");
        FloaterThumb thumb;
        thumb.id = QUuid::createUuid();
        thumb.attachmentID = QUuid::createUuid();
        thumb.kind = kind;
        thumb.fileExtension = extension;
        thumb.filename = name;
        thumb.sidecarURL = QUrl::fromLocalFile(path);
        return thumb;
    }
    void show(QList<FloaterThumb> floaters)
    {
        // Replaces all attachments of the card. The row is placed by hand, so it must be resized
        // to its new size hint after rendering.
        host.inputs.item.floaters = std::move(floaters);
        row->render();
        row->resize(row->sizeHint());
    }
    GridAttachmentChipButton &chip(qsizetype index) const
    {
        // Looked up on every call, so no test keeps a button from before a new show().
        return *row->cluster().chips().at(index);
    }
    void click(qsizetype index) const
    {
        GridAttachmentChipButton &button = chip(index);
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, button.rect().center());
    }

    // Must stay above the row: members are initialized in this order and the row is built on the
    // host.
    SlotFakeHost host;
    LibraryCardChipRow *row;
};

class GridAudioChipRow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window.resize(300, 120);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // Clicks in the active window reach the chips' popovers.
        QApplication::setActiveWindow(&window);
    }

    // Declared first and so destroyed last, after the window and the cards.
    GridAudioSharedFake audio;
    QWidget window;
    // Declared after the window, so the cards delete their rows while the window still exists.
    GridAudioChipCard first{window, 0};
    GridAudioChipCard second{window, 60};
};

TEST_F(GridAudioChipRow, ATapPlaysInTheChipWhichShowsItsProgressAndASecondTapPauses)
{
    const FloaterThumb voice = first.attach(Kind::audio, QStringLiteral("voice.m4a"), "m4a");
    // The recording is the second chip, which leaves a plain file at index 0 to prove that only
    // the loaded chip changes.
    first.show({first.attach(Kind::file, QStringLiteral("notes.txt"), "txt"), voice});
    const QImage idle = first.chip(1).grab().toImage();

    first.click(1);
    EXPECT_EQ(audio.playback().activeChipID(), voice.attachmentID);
    ASSERT_NE(audio.player(), nullptr);
    EXPECT_EQ(audio.player()->source(), voice.sidecarURL->toLocalFile());
    audio.player()->load(8'000);
    audio.player()->reach(2'000);
    // 2000 of 8000 is 0.25. The chip shows it only after the next progress reading, hence the
    // wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.chip(1).audioOverlay().progress == 0.25; }));
    const AudioChipOverlay playing = first.chip(1).audioOverlay();
    EXPECT_TRUE(playing.active);
    EXPECT_TRUE(playing.playing);
    // The pause glyph, the wash and the ring replace the idle symbol.
    EXPECT_NE(first.chip(1).grab().toImage(), idle);
    // Only the chip of the loaded attachment shows it.
    EXPECT_FALSE(first.chip(0).audioOverlay().active);

    first.click(1);
    // The fields are active, playing and progress: still loaded, paused, and holding its quarter.
    EXPECT_EQ(first.chip(1).audioOverlay(), (AudioChipOverlay{true, false, 0.25}));
    EXPECT_EQ(audio.player()->state(), MediaPlayer::State::paused);
    EXPECT_EQ(audio.announcements(),
              (QStringList{QStringLiteral("Playing"), QStringLiteral("Paused")}));
    // One for each of the two chip clicks.
    EXPECT_EQ(first.host.suppressedTaps, 2);

    // A recording the note names outside the attachments folder does not play.
    FloaterThumb elsewhere = second.attach(Kind::audio, QStringLiteral("memo.m4a"), "m4a");
    elsewhere.sidecarURL = QUrl::fromLocalFile(QStringLiteral("/etc/memo.m4a"));
    second.show({elsewhere});
    second.click(0);
    // The paused recording stays loaded. Toggling the controller directly with an unreadable path
    // would have unloaded it, as the playback tests expect, so the click must stop short of that.
    EXPECT_EQ(audio.playback().activeChipID(), voice.attachmentID);
}

TEST_F(GridAudioChipRow, AnotherCardsChipStopsTheFirstSilentlyAndTheEndReturnsBothToIdle)
{
    const FloaterThumb a = first.attach(Kind::audio, QStringLiteral("a.m4a"), "m4a");
    // A plain file with an mp3 extension plays as well, so the kind alone does not decide what
    // counts as audio.
    const FloaterThumb b = second.attach(Kind::file, QStringLiteral("b.mp3"), "mp3");
    first.show({a});
    second.show({b});

    first.click(0);
    second.click(0);
    EXPECT_EQ(audio.playback().activeChipID(), b.attachmentID);
    EXPECT_FALSE(first.chip(0).audioOverlay().active);
    EXPECT_TRUE(second.chip(0).audioOverlay().playing);
    // No "Stopped" between the two: switching chips is announced only by the new start.
    EXPECT_EQ(audio.announcements(),
              (QStringList{QStringLiteral("Playing"), QStringLiteral("Playing")}));

    // At the end the overlay equals a default one, so no progress is left on the chip, and this
    // time the stop is announced.
    audio.player()->setStatus(MediaPlayer::Status::ended);
    EXPECT_EQ(second.chip(0).audioOverlay(), AudioChipOverlay());
    EXPECT_EQ(audio.announcements().last(), QStringLiteral("Stopped"));

    // A row built again for the playing attachment shows it at once.
    first.click(0);
    first.show({a});
    EXPECT_TRUE(first.chip(0).audioOverlay().active);
}

// "Open" in the attachment list stops the audio and waits for the overview to be gone.
TEST_F(GridAudioChipRow, TheListsOpenStopsTheAudioAndWaitsForTheOverviewToHide)
{
    const FloaterThumb voice = first.attach(Kind::audio, QStringLiteral("voice.m4a"), "m4a");
    const FloaterThumb plan = first.attach(Kind::file, QStringLiteral("plan.txt"), "txt");
    // Four attachments give two ordinary chips and the overflow chip at index 2. The list behind
    // it has all four rows, with the plan at row 2.
    first.show({voice, first.attach(Kind::code, QStringLiteral("a.rb"), "rb"), plan,
                first.attach(Kind::file, QStringLiteral("b.txt"), "txt")});
    first.click(0);
    ASSERT_TRUE(audio.playback().isPlaying());

    first.click(2); // the overflow chip
    first.host.scheduler.runDue();
    GridAttachmentList *list = nullptr;
    // Searches every widget of the application, since the list belongs to a popover and not to the
    // row's chips. The visibility check passes over lists that are not on screen.
    for (QWidget *widget : QApplication::allWidgets())
        if (auto *shown = qobject_cast<GridAttachmentList *>(widget); shown && shown->isVisible())
            list = shown;
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rows().size(), 4);
    list->rows()[2]->openButton()->click();
    first.host.scheduler.runDue(); // the popover closes first
    RecordingLibraryServices &library = *first.host.library;
    // The exact comparison shows that the file has not been opened yet, while the audio has
    // already stopped.
    EXPECT_EQ(library.calls, QStringList{QStringLiteral("afterFullPictureHides")});
    EXPECT_TRUE(audio.playback().activeChipID().isNull());
    EXPECT_EQ(audio.announcements().last(), QStringLiteral("Stopped"));

    ASSERT_TRUE(library.pendingAfterFullPictureHides);
    // Running the stored continuation plays the part of the overview having hidden.
    library.pendingAfterFullPictureHides();
    EXPECT_EQ(library.calls.last(), QStringLiteral("openFile ") + plan.sidecarURL->toLocalFile());
}

class GridAudioChipStops : public LibraryWindowFixture
{
protected:
    GridAudioSharedFake audio;

    void play() const
    {
        // Starts playback without a chip or a click, since these tests are only about what ends
        // it.
        audio.play();
        ASSERT_TRUE(audio.playback().isPlaying());
    }
};

TEST_F(GridAudioChipStops, HidingOrClosingTheLibraryWindowStopsTheAudio)
{
    LibraryWindow &library = makeWindow();
    settle();
    ASSERT_TRUE(library.isVisible());
    play();
    library.hide();
    EXPECT_TRUE(audio.playback().activeChipID().isNull());
    EXPECT_EQ(audio.announcements(),
              (QStringList{QStringLiteral("Playing"), QStringLiteral("Stopped")}));

    library.show();
    settle();
    // Playing again makes the last check prove that closing stops the audio, not the earlier hide.
    play();
    // The reference must not be used from here on, so the check after it asks only the playback.
    library.close(); // deletes it
    EXPECT_TRUE(audio.playback().activeChipID().isNull());
}

TEST_F(GridAudioChipStops, OpeningNotesFromTheLibraryStopsTheAudio)
{
    // Double-click, Space, Return and "Open on Desktop" all open through the view.
    LibraryWindow &library = makeWindow();
    settle();
    play();
    // The id is freshly made and belongs to no note set up here, so the stop must not depend on
    // finding one.
    library.view().openNotes({QUuid::createUuid()});
    EXPECT_TRUE(audio.playback().activeChipID().isNull());
    EXPECT_EQ(audio.announcements().last(), QStringLiteral("Stopped"));
}

} // namespace
