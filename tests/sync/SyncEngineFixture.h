/*
 * Builds a sync engine on a real note store in a temporary folder and gives tests control over
 * time, server answers and editor state. startStore creates the store, makeEngine wires it into
 * the engine's services and links the two, and settle runs the work that follows until the sync
 * chain is finished. The callbacks given to the engine read fixture fields when called, so a test
 * can change their answers after construction. Alerts and breadcrumbs are collected for later
 * checks.
 */
#pragma once

#include "ScriptedCloudDatabase.h"
#include "TestNotesWriter.h"
#include "TestSupport.h"
#include "model/note/NoteCrypto.h"
#include "model/values/Identifier.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "sync/CloudAccount.h"
#include "sync/SyncEngine.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <gtest/gtest.h>

// An engine over a real store on a temporary folder, in-memory defaults, a manual clock and a
// scripted server (or a real one, handed in by the test).
class SyncEngineFixture : public ::testing::Test
{
protected:
    static constexpr double launchTime = 700000000.0;

    ~SyncEngineFixture() override
    {
        // The store is null when set-up skipped. Otherwise the link is cut before the members are
        // destroyed in reverse order, engine first, so the store is never left pointing at a dead
        // engine.
        if (store)
            store->setCloudSync(nullptr); // the store outlives the engine here
    }

    // The environment holds plain pointers to fixture members, which are declared before the store
    // and so outlive it. Call this before makeEngine when notes or files must be in place first.
    NoteStore &startStore()
    {
        StoreEnvironment environment;
        environment.dataFolder = dataFolder();
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        environment.notesWriter = &writer;
        store = std::make_unique<NoteStore>(std::move(environment));
        store->start();
        return *store;
    }

    SyncEngine &makeEngine(CloudDatabase *database = nullptr,
                           CloudAccountStore *accountStore = nullptr)
    {
        // A store the test has already started is kept, together with its notes and files.
        if (!store)
            startStore();
        SyncEngine::Services services;
        services.store = store.get();
        services.defaults = &defaults;
        services.scheduler = &scheduler;
        services.database = database ? database : &scripted;
        services.accounts = accountStore ? accountStore : &accounts;
        services.keychain = &keychain;
        services.flushLiveEdits = [this] { return store->flushPendingSaves(); };
        services.recordBreadcrumb = [this](const QString &event) { breadcrumbs.append(event); };
        services.availability = [] { return true; };
        services.isComposingText = [this] { return composing; };
        services.stagingRoot = dir.filePath(QStringLiteral("staging"));
        // The hook runs before the flag is read, so a test can change the store, or the answer
        // itself, in the middle of a commit.
        services.commitPendingEdits = [this](const QUuid &id) {
            if (engineServicesCommit)
                engineServicesCommit(id);
            return !editsUncommittable;
        };
        services.mayRetireWelcomeNote = [this](const QUuid &id) {
            return retirableWelcomeNotes.contains(id);
        };
        // Reports success in every case. The hook only lets a test see which note was handed over.
        services.stageDeletedNote = [this](const NoteRecord &note,
                                           Date) -> std::expected<void, QString> {
            if (stageDeleted)
                stageDeleted(note);
            return {};
        };
        engine = std::make_unique<SyncEngine>(std::move(services));
        store->setCloudSync(engine.get());
        QObject::connect(engine.get(), &SyncEngine::alertRequested,
                         [this](const AlertRequest &alert) { alerts.append(alert); });
        return *engine;
    }

    // Runs the chain's posted work (and its answers from the event loop) until `done`.
    bool settleUntil(const std::function<bool()> &done, int timeoutMs = 30000)
    {
        return processEventsUntil(
            [&] {
                // Due work runs before the condition is tested, so a result it produces is seen in
                // the same turn.
                scheduler.runDue();
                return done();
            },
            timeoutMs);
    }
    // No chain counts as settled. This waits for the chain only: a retry or follow-up with time
    // left stays pending until the test advances the scheduler.
    void settle() { settleUntil([this] { return !engine->syncChain() || engine->syncChain()->isFinished(); }); }

    // A converged computer: nothing forces a full replay (a first launch of the store marks its
    // data as replaced).
    void markConverged()
    {
        defaults.remove(SyncEngine::replacementPendingKey);
        defaults.setValue<qint64>(SyncEngine::convergenceGateVersionKey, 5);
        defaults.setValue<bool>(SyncEngine::didInitialSeedKey, true);
        // A server that answers with any other record name now looks like a change of account.
        defaults.setValue<QString>(SyncEngine::accountRecordNameKey, QStringLiteral("server/alice"));
    }

    QString dataFolder() const { return dir.filePath(QStringLiteral("Mirvo")); }

    QTemporaryDir dir;
    // The order of these members matters: defaults, scheduler and keychain must be built before
    // the crypto, account store, note store and engine that refer to them, and destroyed after
    // them.
    MemoryUserDefaults defaults;
    ManualScheduler scheduler{Date(launchTime)};
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    TestNotesWriter writer;
    CloudAccountStore accounts{defaults, keychain};
    ScriptedCloudDatabase scripted;
    std::unique_ptr<NoteStore> store;
    std::unique_ptr<SyncEngine> engine;
    bool composing = false;
    std::function<void(const QUuid &)> engineServicesCommit;
    bool editsUncommittable = false; // an editor composing text cannot write its note

    std::function<void(const NoteRecord &)> stageDeleted;
    // Empty by default, so the engine is told no for every note until a test adds its id.
    QSet<QUuid> retirableWelcomeNotes;
    QStringList breadcrumbs;
    QList<AlertRequest> alerts;
};
