#pragma once

#include "library/list/LibraryPointerEventState.h"
#include "library/list/LibraryScrollGuard.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/notecard/LibraryCardSlotHost.h"
#include "library/notecard/LibraryNoteCardInputs.h"
#include "model/note/NoteCrypto.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/input/PointerButtons.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "window/RecordingLibraryServices.h"

#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <memory>

class SlotReleasedButtons final : public PointerButtons
{
public:
    bool primaryButtonPressed() const override { return false; }
};

// A card as its slot widgets see it, over a real store and the recording window manager. Its
// click guard takes a Ctrl- or Shift-click, or any click in select mode, as a selection click.
class SlotFakeHost final : public LibraryCardSlotHost
{
public:
    SlotFakeHost()
    {
        StoreEnvironment environment;
        environment.dataFolder = dir.filePath(QStringLiteral("Mirvo"));
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        store = std::make_unique<NoteStore>(std::move(environment));
        store->start();
        library = std::make_unique<RecordingLibraryServices>(*store, scheduler);
        services = std::make_unique<LibraryCardServices>(
            LibraryCardServices{*library, scheduler, buttons, scrollGuard, pointerEvents,
                                [this](const QUrl &url) { openedLinks.append(url); },
                                [this](const QString &path) { openedFolders.append(path); },
                                dir.filePath(QStringLiteral("Mirvo/attachments"))});
        inputs.item.id = QUuid::createUuid();
        inputs.item.accentHex = QStringLiteral("#3366CC");
    }

    const LibraryNoteCardInputs &cardInputs() const override { return inputs; }
    QColor cardTextColor() const override { return textColor; }
    const LibraryCardServices &cardServices() const override { return *services; }
    void suppressNextTap() override { ++suppressedTaps; }
    bool interceptsCardSelectionClick() override
    {
        const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers();
        if (!inputs.selectMode && !(held & (Qt::ControlModifier | Qt::ShiftModifier)))
            return false;
        ++selectionClicks;
        ++suppressedTaps;
        return true;
    }

    QString id(const QUuid &uuid) const { return uuid.toString(QUuid::WithoutBraces); }

    QTemporaryDir dir;
    MemoryUserDefaults defaults;
    ManualScheduler scheduler;
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    std::unique_ptr<NoteStore> store;
    std::unique_ptr<RecordingLibraryServices> library;
    SlotReleasedButtons buttons;
    LibraryScrollGuard scrollGuard{scheduler};
    LibraryPointerEventState pointerEvents{scheduler.clock()};
    std::unique_ptr<LibraryCardServices> services;

    LibraryNoteCardInputs inputs;
    QColor textColor = QColor(20, 20, 20);
    QList<QUrl> openedLinks;
    QStringList openedFolders;
    int suppressedTaps = 0;
    int selectionClicks = 0;
};
