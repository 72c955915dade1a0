#pragma once

#include "TestSupport.h"
#include "library/cards/LibraryCardDragController.h"
#include "library/cards/LibraryCardsView.h"
#include "library/list/LibraryPointerEventState.h"
#include "library/list/LibraryScrollGuard.h"
#include "library/notecard/LibraryCardServices.h"
#include "library/notecard/LibraryNoteCard.h"
#include "model/library/LibrarySelection.h"
#include "model/note/NoteCrypto.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/input/PointerButtons.h"
#include "platform/security/InMemoryKeychain.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"
#include "store/StoreEnvironment.h"
#include "window/RecordingLibraryServices.h"

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>
#include <memory>

// A card grid over a real store on a temporary folder, the recording window manager, a manual
// scheduler and the real selection and drag controller, shown offscreen 1200 by 600 (four
// columns) under 52 points of window chrome. Its closures record what they are asked.
class CardsViewFixture : public ::testing::Test
{
protected:
    static constexpr double chromeInset = 52;

    class ReleasedButtons final : public PointerButtons
    {
    public:
        bool primaryButtonPressed() const override { return false; }
    };

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString dataFolder = dir.filePath(QStringLiteral("Mirvo"));
        writeReturningUserPreferences(dataFolder);
        StoreEnvironment environment;
        environment.dataFolder = dataFolder;
        environment.userDefaults = &defaults;
        environment.scheduler = &scheduler;
        environment.crypto = &crypto;
        store = std::make_unique<NoteStore>(std::move(environment));
        store->start();
        library = std::make_unique<RecordingLibraryServices>(*store, scheduler);
        services = std::make_unique<LibraryCardServices>(LibraryCardServices{
            *library, scheduler, buttons, scrollGuard, pointerEvents, {}, {}, dir.path()});
        drag.setTopChromeInset(chromeInset);

        LibraryCardsView::Actions actions;
        actions.openItems = [this](const QList<QUuid> &ids) {
            opened.append(ids);
        };
        actions.fillActionsMenu = [this](QMenu &menu, const QList<QUuid> &ids) {
            menuTargets.append(ids);
            menu.addAction(QStringLiteral("Open"));
        };
        actions.noteActions = [](const LibraryItem &) {
            return LibraryRowActions{{QUuid::createUuid(), QStringLiteral("Show Info"), [] {
                                      }}};
        };
        actions.moveCards = [this](const QList<QUuid> &payload, const QUuid &dragged,
                                   const QUuid &target) {
            moves.append({payload, dragged, target});
            return QList<QUuid>();
        };
        view = std::make_unique<LibraryCardsView>(selection, drag, *services, std::move(actions));
        view->resize(1200, 600);
        view->show();
    }

    void TearDown() override
    {
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QUuid cardID(int index) { return QUuid(uint(index + 1), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }
    static QList<QUuid> cardIDs(std::initializer_list<int> indices)
    {
        QList<QUuid> ids;
        for (const int index : indices)
            ids.append(cardID(index));
        return ids;
    }

    void showCards(int count, LibraryCardsView::Inputs inputs = {})
    {
        inputs.items.clear();
        for (int index = 0; index < count; ++index) {
            LibraryItem item;
            item.id = cardID(index);
            item.title = QStringLiteral("Note %1").arg(index);
            item.topHex = QStringLiteral("FFF6A8");
            item.textHex = QStringLiteral("333333");
            inputs.items.append(item);
        }
        view->setInputs(std::move(inputs));
    }

    void selectCards(std::initializer_list<int> indices, std::optional<int> anchor)
    {
        const QList<QUuid> ids = cardIDs(indices);
        selection.setState({QSet<QUuid>(ids.cbegin(), ids.cend()),
                            anchor ? std::optional(cardID(*anchor)) : std::nullopt});
    }

    struct Move
    {
        QList<QUuid> payload;
        QUuid dragged;
        QUuid target;
        bool operator==(const Move &) const = default;
    };

    QTemporaryDir dir;
    MemoryUserDefaults defaults;
    ManualScheduler scheduler{Date(700000000.0)};
    InMemoryKeychain keychain;
    NoteCrypto crypto{keychain};
    std::unique_ptr<NoteStore> store;
    std::unique_ptr<RecordingLibraryServices> library;
    ReleasedButtons buttons;
    LibraryScrollGuard scrollGuard{scheduler};
    LibraryPointerEventState pointerEvents{scheduler.clock()};
    std::unique_ptr<LibraryCardServices> services;
    LibrarySelection selection;
    LibraryCardDragController drag;
    std::unique_ptr<LibraryCardsView> view;

    QList<QList<QUuid>> opened;
    QList<QList<QUuid>> menuTargets;
    QList<Move> moves;
};
