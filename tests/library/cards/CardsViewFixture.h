/*
 * Sets up a card grid whose outside effects can be read back from plain lists. A test calls
 * showCards() to fill the grid, sets a selection directly or through input events, moves time on
 * with the scheduler, then checks the selection, the drag controller's slots and the recorded
 * calls.
 */
#pragma once

#include "LibraryCardTestBed.h"
#include "library/cards/LibraryCardDragController.h"
#include "library/cards/LibraryCardsView.h"
#include "library/notecard/LibraryNoteCard.h"
#include "model/library/LibrarySelection.h"
#include "platform/time/ManualScheduler.h"
#include "store/NoteStore.h"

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

    void SetUp() override
    {
        ASSERT_TRUE(bed.dir.isValid());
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
            // The move is only recorded: the items keep their order, so later steps of a test can
            // go on using the same indices.
            moves.append({payload, dragged, target});
            return QList<QUuid>();
        };
        view = std::make_unique<LibraryCardsView>(selection, drag, bed.services, std::move(actions));
        view->resize(1200, 600);
        view->show();
    }

    void TearDown() override
    {
        // The view goes while the selection, the drag controller and the lists its closures write
        // to still exist. Widgets queued for deletion are then destroyed here rather than during a
        // later test.
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Counts from 1, because an id of all zeros would be the null QUuid for card 0.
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
        // Only the items are replaced; the other settings come from the argument. A plain
        // showCards(4) therefore also puts section, search and modes back to their defaults, while
        // notes with the same index keep their ids.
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
        // Sets the state without any click or key, so a test can start from a selection and anchor
        // of its choice.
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

    // Comes first because the three references below bind to its members, and members are
    // initialised in the order they are declared.
    LibraryCardTestBed bed{Date(700000000.0)};
    ManualScheduler &scheduler = bed.scheduler;
    std::unique_ptr<NoteStore> &store = bed.store;
    std::unique_ptr<RecordingLibraryServices> &library = bed.library;
    LibrarySelection selection;
    LibraryCardDragController drag;
    std::unique_ptr<LibraryCardsView> view;

    // One entry per call, so opening two cards together differs from opening them one after the
    // other.
    QList<QList<QUuid>> opened;
    QList<QList<QUuid>> menuTargets;
    QList<Move> moves;
};
