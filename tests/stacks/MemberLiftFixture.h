#pragma once

#include "FakeStackHoverEnvironment.h"
#include "StackTestDesktops.h"
#include "StacksFixture.h"
#include "editor/title/MirvoTitleCloseButton.h"
#include "editor/title/NoteTitleStrip.h"
#include "stacks/StackController.h"
#include "stacks/hover/PileHover.h"
#include "stacks/hover/StackHoverRegistry.h"
#include "windows/services/NoteFlightWindow.h"
#include "windows/window/reach/NoteWindowLends.h"

#include <algorithm>

// A pile of three open notes in one column on the real controller, whose hover lift the tests
// move themselves and whose flights they step with times of their choosing. Reduce Motion is off
// and the pointer stands where the test puts it.
class MemberLiftFixture : public StacksFixture
{
protected:
    // Front first, tops at 700, 750 and 800: each buried member shows a 50 pt band, so its lift
    // is the least one, 6 pt.
    NoteRecord front = note(QStringLiteral("front"), {100, 300, 300, 400});
    NoteRecord middle = note(QStringLiteral("middle"), {100, 350, 280, 400});
    NoteRecord back = note(QStringLiteral("back"), {100, 420, 320, 380});
    NoteStack *stack = nullptr;
    FakeStackHoverEnvironment pointer = FakeStackHoverEnvironment::at({-1000, -1000});
    StackTestDesktops desktops;

    // `titled` shows each title with its close button and hover probe.
    void openPile(bool titled = false)
    {
        if (titled) {
            front.title = QStringLiteral("Front");
            middle.title = QStringLiteral("Middle");
            back.title = QStringLiteral("Back");
        }
        seedNotes({front, middle, back});
        startStacks();
        installFakeAnimator();
        controller().pileHover().setHoverEnvironment(&pointer);
        for (const NoteRecord *record : members()) {
            ASSERT_TRUE(noteWindowExposed(record->id));
            lendVirtualDesktops(*desktop->window(record->id), desktops);
            if (titled)
                store->setTitleVisible(record->id, true);
        }
        if (titled) {
            scheduler.advanceSeconds(1);
            ASSERT_TRUE(processEventsUntil([this] {
                return std::ranges::all_of(members(), [this](const NoteRecord *record) {
                    const MirvoTextView *text = desktop->noteTextView(record->id);
                    return text && NoteTitleStrip::of(*text).embeddedTitleCloseButton() &&
                           NoteTitleStrip::of(*text).embeddedTitleHoverProbe();
                });
            }));
        }
        stack =
            stackAt({{front.id, front.frame}, {middle.id, middle.frame}, {back.id, back.frame}});
    }

    QList<const NoteRecord *> members() const { return {&front, &middle, &back}; }

    // The bar hover poll a flight starts is held off: the tests step the flights themselves.
    void hoverOver(const QUuid &noteID)
    {
        controller().pileHover().applyMemberHoverLift(stack, noteID);
        controller().pileHover().barHoverPoll.cancel();
    }
    void hoverOff()
    {
        controller().pileHover().applyMemberHoverLift(nullptr, std::nullopt);
        controller().pileHover().barHoverPoll.cancel();
    }

    Rect frameOf(const QUuid &noteID)
    {
        return NoteFlightWindow::of(desktop->windowWidget(noteID))->frame();
    }
    const StackMemberHoverFrameFlight *flightOf(const QUuid &noteID)
    {
        const auto &flights = controller().hover.memberHoverFrameFlights;
        const auto found = flights.constFind(noteID);
        return found == flights.cend() ? nullptr : &*found;
    }
    int flightDepthOf(const QUuid &noteID)
    {
        return NoteFlightWindow::of(desktop->windowWidget(noteID))->flightDepth();
    }

    // A moment just past the flight's planned end.
    static double endOf(const StackMemberHoverFrameFlight &flight)
    {
        return flight.startedAt + flight.duration + 0.001;
    }
    // Steps every flight to the end of the member's flight.
    void landFlightOf(const QUuid &noteID)
    {
        const StackMemberHoverFrameFlight *flight = flightOf(noteID);
        ASSERT_TRUE(flight);
        controller().pileHover().stepMemberHoverFlights(endOf(*flight));
    }

    MirvoTitleCloseButton &closeButton(const QUuid &noteID)
    {
        return *NoteTitleStrip::of(*desktop->noteTextView(noteID)).embeddedTitleCloseButton();
    }
};
