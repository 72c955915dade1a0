#pragma once

#include "../store/FakeTrash.h"
#include "TestDesktop.h"
#include "TestFullPictureMaker.h"
#include "TestNotesWriter.h"
#include "model/note/NoteCrypto.h"
#include "model/values/Identifier.h"
#include "model/values/ScreenLayout.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/files/NotesFile.h"
#include "store/files/NotesFileWriter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDeadlineTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>

class FloatingObjectHost;

// A started store on a temporary folder with a manual clock, and a window manager over it on a
// single 1440 x 900 screen with the default note size 330 x 480.
class WindowsFixture : public ::testing::Test
{
protected:
    static constexpr double launchTime = 700000000.0;

    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Windows closed during the test go before the scheduler their views hold: a closed key
    // window must not be activated in the next test.
    void TearDown() override
    {
        desktop.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Notes written to the data folder before the store starts.
    void seedNotes(const QList<NoteRecord> &notes)
    {
        const auto bytes = NotesFile::encode(notes, *storeCrypto);
        ASSERT_TRUE(bytes.has_value());
        writeBytes(dataFolder() + u"/notes.json", *bytes);
    }

    // Starts the store, then makes the desktop's window manager over it, lending the shell hooks
    // a test put in adjustShell (WindowsFixture.cpp).
    TestDesktop &startDesktop(bool startLaunch = true);

    // The text view of the window; none without a window.
    static MirvoTextView *textViewOf(const NoteWindow *window);
    // The floating objects of the window's note; none without a window or a text view.
    static FloatingObjectHost *objectsOf(const NoteWindow *window);

    // Lets the event loop wait once, which ends the undo step being collected.
    static void letTheUndoStepClose()
    {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }

    // A shown window counts as seen only once the window system has exposed it.
    static bool waitUntilExposed(const QWidget &window)
    {
        return processEventsUntil(
            [&window] { return window.windowHandle() && window.windowHandle()->isExposed(); });
    }

    // A move the user makes, of a window the window system has taken in: it reports no move
    // of a window it is still mapping.
    static void moveByHand(QWidget &window, QPoint by)
    {
        ASSERT_TRUE(waitUntilExposed(window));
        window.move(window.pos() + by);
    }

    static NoteRecord note(const QString &text, Rect frame, bool open = true)
    {
        NoteRecord record;
        record.id = Identifier::make();
        record.text = text;
        record.frame = frame;
        record.isOpen = open;
        record.modifiedAt = Date(600000000);
        record.contentEditedAt = Date(600000000);
        record.lastViewedAt = Date(600000000);
        return record;
    }

    NoteRecord stored(const QUuid &id) const { return store->noteByID(id).value(); }

    QList<NoteRecord> notesOnDisk() const
    {
        return NotesFile::read(dataFolder() + u"/notes.json").notes;
    }

    // Lets the debounced save run and waits for its write to come back.
    void runDebouncedSave()
    {
        scheduler.advanceSeconds(NoteStore::saveDelaySeconds);
        ASSERT_TRUE(processEventsUntil([this] { return !store->isWritingNotes(); }));
    }

    QString dataFolder() const { return dir.filePath(QStringLiteral("Mirvo")); }

    // Puts an overview up without cards, or takes the one up down after its fade.
    // (FullPictureSteps.h, which the tests that use them include.)
    void showFullPicture();
    void closeFullPicture();
    // Whether a Full Picture command was taken since the stamp was last cleared.
    bool fullPictureCommandTaken() const;

    QTemporaryDir dir;
    // Removed attachment files go here, never to the desktop's Trash; beside, not in, the
    // folder that holds the data folder.
    QTemporaryDir trashDir;
    FakeTrash trash{trashDir.path()};
    MemoryUserDefaults defaults;
    ManualScheduler scheduler{Date(launchTime)};
    TestFullPictureMaker fullPictures{scheduler};
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    // The store's keys; a test may put in one over another keychain before the store starts.
    NoteCrypto *storeCrypto = &crypto;
    TestNotesWriter writer;
    ScreenLayout screens{{{Rect(0, 0, 1440, 900), Rect(0, 0, 1440, 900)}}, 0, Point(10, 10)};
    int activations = 0;
    // Links and shell hooks a test puts in before the manager is made.
    CloudSyncLink *cloudSync = nullptr;
    ConflictCopyNoticesLink *conflictCopyNotices = nullptr;
    SearchIndexLink *searchIndex = nullptr;
    std::function<void(TestShell &)> adjustShell;
    std::unique_ptr<NoteStore> store;
    std::unique_ptr<TestDesktop> desktop;
};
