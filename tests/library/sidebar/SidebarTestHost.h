/*
 * Supplies the sidebar tests with a SidebarHost whose store, data model and drag controller are
 * real, while time, defaults, keychain and window services are test doubles. Tests set plain
 * public fields such as shownSection or dark, and the overrides pass them to the sidebar code;
 * what that code sets comes back in the same fields. Store changes reach the data model through
 * LibraryStoreFeed. Nothing redraws by itself and scheduled work waits for manualScheduler(), so a
 * test decides when both happen.
 */
#pragma once

#include "LibraryTestNote.h"
#include "TestSupport.h"
#include "library/cards/LibraryCardDragController.h"
#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"
#include "model/library/LibraryDataModel.h"
#include "model/note/NoteCrypto.h"
#include "model/note/NoteFolder.h"
#include "model/note/record/NoteRecord.h"
#include "model/values/Identifier.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/LibraryStoreFeed.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "store/deleted/RecentlyDeletedStore.h"
#include "window/RecordingLibraryServices.h"

#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QWidget>
#include <functional>
#include <memory>

// A sidebar host over a real store on a temporary folder, a real Recently Deleted, the
// recording window manager, a manual scheduler and a plain widget as the sidebar. Bindings and
// the stored category order are plain fields; `stateChanges` counts stateDidChange calls.
class SidebarTestHost final : public SidebarHost
{
public:
    static constexpr double nowSeconds = 700000000.0;

    // The order matters. The locale is fixed first, so that formatted text does not depend on the
    // machine; the preferences are written before the store starts on that folder; and the objects
    // that take the store are built after it has started. The environment holds the addresses of
    // members, which therefore have to outlive the store.
    SidebarTestHost()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString dataFolder = m_dir.filePath(QStringLiteral("Mirvo"));
        writeReturningUserPreferences(dataFolder);
        StoreEnvironment environment;
        environment.dataFolder = dataFolder;
        environment.userDefaults = &m_defaults;
        environment.scheduler = &m_scheduler;
        environment.crypto = &m_crypto;
        m_store = std::make_unique<NoteStore>(std::move(environment));
        m_store->start();
        m_deleted = std::make_unique<RecentlyDeletedStore>(*m_store, m_scheduler);
        m_services =
            std::make_unique<RecordingLibraryServices>(*m_store, m_scheduler, m_deleted.get());
        m_data = std::make_unique<LibraryDataModel>(m_store->notes(), m_store->preferences());
        LibraryStoreFeed::connect(*m_data, *m_store);
        m_widget.resize(280, 600);
        m_list.setParent(&m_widget);
        // Leaves a strip of 600 - 560 = 40 at the bottom of the sidebar widget uncovered.
        m_list.setGeometry(0, 0, 280, 560);
    }

    LibrarySection shownSection = LibrarySection(LibrarySection::Kind::all);
    std::optional<NoteFolder> folderToDelete;
    QString categoryOrderText;
    bool dark = false;
    bool motionReduced = false;
    int stateChanges = 0;
    int frameReports = 0;
    // The rows rowWidget answers with, and what reportFrames does besides counting.
    QHash<LibrarySection, QWidget *> rows;
    std::function<void()> onReportFrames;

    SidebarState &sidebarState() override { return m_state; }
    NoteStore &store() const override { return *m_store; }
    LibraryServices &services() const override { return *m_services; }
    RecordingLibraryServices &recording() const { return *m_services; }
    LibraryDataModel &data() const override { return *m_data; }
    LibraryCardDragController &cardDrag() const override { return m_cardDrag; }
    Scheduler &scheduler() const override { return m_scheduler; }
    ManualScheduler &manualScheduler() { return m_scheduler; }
    RecentlyDeletedStore &deletedStore() const { return *m_deleted; }
    QString storedCategoryOrder() const override { return categoryOrderText; }
    void setStoredCategoryOrder(const QString &order) override { categoryOrderText = order; }
    LibrarySection section() const override { return shownSection; }
    void setSection(const LibrarySection &section) override { shownSection = section; }
    std::optional<NoteFolder> deletingFolder() const override { return folderToDelete; }
    void setDeletingFolder(const std::optional<NoteFolder> &folder) override
    {
        folderToDelete = folder;
    }
    bool isDark() const override { return dark; }
    bool reduceMotion() const override { return motionReduced; }
    QWidget &sidebarWidget() override { return m_widget; }
    QScrollArea &listScrollArea() override { return m_list; }
    // A section that was not put into rows gives null, as for a row that is not on screen.
    QWidget *rowWidget(const LibrarySection &section) const override
    {
        return rows.value(section, nullptr);
    }
    // Counts before calling back, so a callback already sees the new number. The check is needed
    // because calling an empty std::function throws.
    void reportFrames() override
    {
        ++frameReports;
        if (onReportFrames)
            onReportFrames();
    }
    // Does no more than count: a test that wants to see the change in widgets has to render them
    // itself.
    void stateDidChange() override { ++stateChanges; }

    QUuid addNote(const QString &title, bool pinned = false, bool locked = false)
    {
        const NoteRecord record = libraryTestNote(title, nowSeconds, pinned, locked);
        m_store->insertNote(record);
        return record.id;
    }
    NoteFolder addFolder(const QString &name) { return m_store->createFolder(name, std::nullopt); }

private:
    // Members are destroyed in reverse order, so the folder declared first is removed last, after
    // the store that works in it is gone.
    QTemporaryDir m_dir;
    MemoryUserDefaults m_defaults;
    // Mutable because the interface hands out a changeable scheduler from a const method; the same
    // goes for m_cardDrag.
    mutable ManualScheduler m_scheduler;
    InMemoryKeychain m_keychain;
    NoteCrypto m_crypto{m_keychain};
    // Stands after the defaults, scheduler and crypto it points to, and before the objects built
    // on it, so those are destroyed while the store still exists.
    std::unique_ptr<NoteStore> m_store;
    std::unique_ptr<RecentlyDeletedStore> m_deleted;
    std::unique_ptr<RecordingLibraryServices> m_services;
    std::unique_ptr<LibraryDataModel> m_data;
    mutable LibraryCardDragController m_cardDrag;
    SidebarState m_state;
    QWidget m_widget;
    // Has to stay after m_widget, its parent: it is then destroyed first and leaves the parent's
    // child list. The other way round, the parent would try to delete a member.
    QScrollArea m_list;
};
