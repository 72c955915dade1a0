#pragma once

#include "TestSupport.h"
#include "library/list/LibraryPointerEventState.h"
#include "library/list/LibraryScrollGuard.h"
#include "library/notecard/LibraryCardServices.h"
#include "model/note/NoteCrypto.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/input/PointerButtons.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "window/RecordingLibraryServices.h"

#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <memory>

// What library cards run on in a test: a real store in a temporary folder (a returning user's),
// the recording window manager, a manual scheduler, pointer buttons the test holds down or
// lets go, a scroll guard and press record of their own, and the links and folders the cards
// asked to open.
class LibraryCardTestBed
{
public:
    class Buttons final : public PointerButtons
    {
    public:
        bool primaryButtonPressed() const override { return pressed; }
        bool pressed = false;
    };

    explicit LibraryCardTestBed(Date now = Date(0)) : scheduler(now) {}

    QString dataFolder() const { return dir.filePath(QStringLiteral("Mirvo")); }

    QTemporaryDir dir;
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    std::unique_ptr<NoteStore> store = makeStore();
    std::unique_ptr<RecordingLibraryServices> library =
        std::make_unique<RecordingLibraryServices>(*store, scheduler);
    Buttons buttons;
    LibraryScrollGuard scrollGuard{scheduler};
    LibraryPointerEventState pointerEvents{scheduler.clock()};
    QList<QUrl> openedLinks;
    QStringList openedFolders;
    LibraryCardServices services{*library,
                                 scheduler,
                                 buttons,
                                 scrollGuard,
                                 pointerEvents,
                                 [this](const QUrl &url) { openedLinks.append(url); },
                                 [this](const QString &path) { openedFolders.append(path); },
                                 store->paths().attachments};

private:
    std::unique_ptr<NoteStore> makeStore()
    {
        writeReturningUserPreferences(dataFolder());
        StoreEnvironment environment;
        environment.dataFolder = dataFolder();
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        auto made = std::make_unique<NoteStore>(std::move(environment));
        made->start();
        return made;
    }
};
