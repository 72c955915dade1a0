/*
 * Builds the surroundings the library view tests share and gives them short ways to add notes,
 * read the list and compare recorded calls. SetUp makes the store, then Recently Deleted, then the
 * recording services, then a view on All Notes, each needing the ones before it. Time moves only
 * through the manual scheduler, so a test runs delayed work itself with runDue. The selection
 * belongs to the fixture, not to the view, and so outlives a view that is replaced or destroyed.
 */
#pragma once

#include "LibraryTestNote.h"
#include "RecordingLibraryServices.h"
#include "TestSupport.h"
#include "library/view/LibraryView.h"
#include "model/library/LibraryItem.h"
#include "model/library/LibraryRecentsHold.h"
#include "model/library/LibrarySelection.h"
#include "model/note/NoteCrypto.h"
#include "model/note/NoteFolder.h"
#include "model/values/Identifier.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "store/deleted/RecentlyDeletedStore.h"

#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <tuple>

// A LibraryView over a real store on a temporary folder, a manual scheduler, a real Recently
// Deleted and the recording window manager.
class LibraryViewFixture : public ::testing::Test
{
protected:
    static constexpr double nowSeconds = 700000000.0;

    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ASSERT_TRUE(dir.isValid());
        const QString dataFolder = dir.filePath(QStringLiteral("Mirvo"));
        writeReturningUserPreferences(dataFolder);
        StoreEnvironment environment;
        environment.dataFolder = dataFolder;
        // The environment holds plain pointers to members of the fixture, which therefore have to
        // outlive the store.
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        store = std::make_unique<NoteStore>(std::move(environment));
        store->start();
        deleted = std::make_unique<RecentlyDeletedStore>(*store, scheduler);
        services = std::make_unique<RecordingLibraryServices>(*store, scheduler, deleted.get());
        makeView(LibrarySection(LibrarySection::Kind::all));
    }

    // Mounted at once unless asked: most tests start from a window whose content is built.
    void makeView(const LibrarySection &section, bool contentMounted = true)
    {
        // A new view starts with its own state but shares the services, selection and recents with
        // the one it replaces. Calls recorded earlier stay in the list, and a signal spy has to be
        // made again for the new view.
        view = std::make_unique<LibraryView>(*services, selection, recents, section,
                                             contentMounted);
    }

    QUuid addNote(const QString &title, bool pinned = false, bool locked = false)
    {
        const NoteRecord record = libraryTestNote(title, nowSeconds, pinned, locked);
        store->insertNote(record);
        return record.id;
    }

    NoteFolder addFolder(const QString &name) { return store->createFolder(name, std::nullopt); }

    // Lists by title, so "A" < "B" < "C" whatever their times.
    void sortByTitle() { view->setSortKeyRaw(QStringLiteral("title")); }
    // Three notes made Bravo, Charlie, Alpha and listed by title; their ids in the listed order.
    std::tuple<QUuid, QUuid, QUuid> addAlphaBravoCharlie()
    {
        const QUuid bravo = addNote(QStringLiteral("Bravo"));
        const QUuid charlie = addNote(QStringLiteral("Charlie"));
        const QUuid alpha = addNote(QStringLiteral("Alpha"));
        sortByTitle();
        return {alpha, bravo, charlie};
    }

    QList<QUuid> listedIDs() const
    {
        QList<QUuid> ids;
        for (const LibraryItem &item : view->sectionItems())
            ids.append(item.id);
        return ids;
    }

    // A missing id fails the test without stopping it: the caller goes on with an empty item.
    LibraryItem listedItem(const QUuid &id) const
    {
        for (const LibraryItem &item : view->sectionItems()) {
            if (item.id == id)
                return item;
        }
        ADD_FAILURE() << "not listed";
        return {};
    }

    void select(const QList<QUuid> &ids)
    {
        // Sets the ids alone, with no value for the second part of the state.
        selection.setState({QSet<QUuid>(ids.cbegin(), ids.cend()), std::nullopt});
    }

    QStringList calls() const { return services->calls; }
    static QString text(const QList<QUuid> &ids)
    {
        QStringList texts;
        for (const QUuid &id : ids)
            texts << id.toString(QUuid::WithoutBraces);
        return texts.join(u',');
    }
    // Gives the name, a space and the ids joined by commas, in the order passed. A comparison with
    // calls() therefore checks the order of the ids too.
    static QString call(const char *name, const QList<QUuid> &ids)
    {
        return QString::fromLatin1(name) + u' ' + text(ids);
    }

    // Members are destroyed from the last to the first: the view goes before the services, the
    // services before the stores, and the stores before the scheduler, crypto and folder they use.
    // Keep this order when adding one; crypto also needs keychain made before it.
    QTemporaryDir dir;
    MemoryUserDefaults defaults;
    ManualScheduler scheduler{Date(nowSeconds)};
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    std::unique_ptr<NoteStore> store;
    std::unique_ptr<RecentlyDeletedStore> deleted;
    std::unique_ptr<RecordingLibraryServices> services;
    LibrarySelection selection;
    LibraryRecentsHold recents{[] {
        return false;
    }};
    std::unique_ptr<LibraryView> view;
};
