/*
 * Builds the parts under a library window in order of dependency, store first, then the deleted
 * notes, then the services, and takes them down in reverse. A test calls makeWindow itself, and
 * calls settle after a change, because work waits in the shared scheduler until it is run.
 */
#pragma once

#include "RecordingLibraryServices.h"
#include "TestSupport.h"
#include "library/sidebar/LibrarySidebarView.h"
#include "library/window/LibraryWindow.h"
#include "model/note/NoteCrypto.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "store/deleted/RecentlyDeletedStore.h"

#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <gtest/gtest.h>
#include <memory>

// The library window over a real store on a temporary folder and a manual scheduler.
class LibraryWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        StoreEnvironment environment;
        environment.dataFolder = dir.filePath(QStringLiteral("Mirvo"));
        environment.userDefaults = &storeDefaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        environment.conflictCopyNotices = conflictCopyNotices;
        store = std::make_unique<NoteStore>(std::move(environment));
        store->start();
        deleted = std::make_unique<RecentlyDeletedStore>(*store, scheduler);
        services = std::make_unique<RecordingLibraryServices>(*store, scheduler, deleted.get());
    }

    void TearDown() override
    {
        // The window goes first because it was opened on the services, which in turn refer to the
        // two stores. The QPointer is null if the window is already gone, and deleting null does
        // nothing.
        delete window;
        services.reset();
        deleted.reset();
    }

    LibraryWindow &makeWindow(int width = 0, int height = 0)
    {
        // The size goes in through the saved defaults that the window is opened with. A width of 0
        // writes neither value, whatever the height.
        if (width > 0) {
            windowDefaults.setValue<int>(LibraryWindow::widthDefaultsKey, width);
            windowDefaults.setValue<int>(LibraryWindow::heightDefaultsKey, height);
        }
        window = LibraryWindow::open(*services, &windowDefaults);
        return *window;
    }

    // Runs the passes due now and the turns the widgets post meanwhile.
    void settle()
    {
        // A pass may post events and an event may schedule a pass, so the two take turns for a
        // fixed five rounds.
        for (int i = 0; i < 5; ++i) {
            scheduler.runDue();
            QCoreApplication::processEvents();
        }
    }

    void clickSection(LibrarySection::Kind kind)
    {
        QWidget *row = window->sidebar().rowWidget(kind);
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        settle();
    }

    void deleteNoteNamed(const QString &text)
    {
        NoteRecord note = store->createNote(Rect(100, 100, 300, 300));
        note.text = text;
        // createNote has already stored the note without the text, so the edited copy is stored
        // under the same ID and then read back for the move.
        store->insertNote(note);
        ASSERT_TRUE(deleted->moveIn(*store->noteByID(note.id), Date::now()));
    }

    // Members are destroyed from last to first, so the store goes before the crypto, the
    // scheduler, the defaults and the folder it was given.
    QTemporaryDir dir;
    MemoryUserDefaults storeDefaults;
    MemoryUserDefaults windowDefaults;
    ManualScheduler scheduler;
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    // Set before SetUp for the store to take; none gives it its stand-in.
    ConflictCopyNoticesLink *conflictCopyNotices = nullptr;
    std::unique_ptr<NoteStore> store;
    std::unique_ptr<RecentlyDeletedStore> deleted;
    std::unique_ptr<RecordingLibraryServices> services;
    QPointer<LibraryWindow> window;
};
