/*
 * Puts a fake animator and a Reduce Motion answer into the controller's flights, and reads a
 * note's membership revision from its chrome state.
 */
#include "StacksFixture.h"

#include "FakeFrameAnimator.h"
#include "stacks/StackController.h"
#include "stacks/flight/StackFlights.h"
#include "windows/chrome/NoteChromeStates.h"

FakeFrameAnimator *StacksFixture::installFakeAnimator()
{
    auto fake = std::make_unique<FakeFrameAnimator>();
    // Taken before the move empties the unique_ptr; the flights own the fake from then on.
    FakeFrameAnimator *animator = fake.get();
    controller().flights.setAnimator(std::move(fake));
    setFlightsReduceMotion([] { return false; });
    return animator;
}

void StacksFixture::setFlightsReduceMotion(std::function<bool()> reduceMotion)
{
    controller().flights.reduceMotion = std::move(reduceMotion);
}

int StackedDesktopFixture::membershipRevision(const QUuid &noteID)
{
    return desktop->room<NoteChromeStates>().chromeState(noteID)->stackMembershipRevision();
}
