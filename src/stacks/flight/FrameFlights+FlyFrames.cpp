/*
 * Flies a group of windows in one shared animation, or splits off one note's window to fly alone.
 * The split sends the solo window through animateWindowFrame and the others back through
 * flyFrames, then joins both ends in one completion. The group path works out the recoil, drops
 * windows with nowhere to go and hands the rest to runFrameFlight.
 */
#include "stacks/flight/FrameFlights.h"

#include "model/stacks/ArrangeLayoutMath.h"
#include "model/stacks/FlightFrameMath.h"
#include "stacks/StackRoom.h"
#include "stacks/flight/FlightWindowFrames.h"
#include "windows/services/NoteFlightWindow.h"

namespace {

bool isNoteWindowOf(QWidget *window, const QUuid &noteID)
{
    const NoteFlightWindow *note = FlightWindowFrames::noteWindow(window);
    return note && note->flightNoteID() == noteID;
}

} // namespace

void FrameFlights::flyFrames(const QList<std::pair<QWidget *, Rect>> &items,
                             std::optional<double> duration, const std::optional<QUuid> &soloNoteID,
                             std::function<void()> completion, double maxRecoil)
{
    if (soloNoteID) {
        // The solo window and the rest each count down once.
        auto remaining = std::make_shared<int>(2);
        auto countDown = [remaining, completion = std::move(completion)] {
            if (--*remaining == 0 && completion)
                completion();
        };
        QList<std::pair<QWidget *, Rect>> others;
        const std::pair<QWidget *, Rect> *solo = nullptr;
        for (const auto &item : items) {
            // The first window of the solo note becomes the solo; a further entry for the same
            // note lands in neither group.
            if (!solo && isNoteWindowOf(item.first, *soloNoteID))
                solo = &item;
            else if (!isNoteWindowOf(item.first, *soloNoteID))
                others.append(item);
        }
        // Without a matching window the solo's share is counted down here, 2 to 1, so the
        // completion waits for the others alone.
        if (solo)
            animateWindowFrame(*solo->first, duration, countDown, solo->second, maxRecoil);
        else
            countDown();
        // Passing no solo note ends the recursion after one level.
        flyFrames(others, duration, std::nullopt, countDown, 0);
        return;
    }

    const double seconds = duration.value_or(FlightFrameMath::defaultSeconds);
    const bool reduceMotion = room.flights.reduceMotion();
    QList<Rect> recoil;
    if (maxRecoil > 0 && !reduceMotion) {
        QList<FlightRecoilItem> recoilItems;
        for (const auto &[window, target] : items)
            recoilItems.append({FlightWindowFrames::frameOf(*window), target,
                                FlightWindowFrames::visibleScreenFrame(*window).value_or(target)});
        // Worked out for the whole of items before any is skipped, because recoil[i] below is
        // looked up by the item's own index.
        recoil = ArrangeLayoutMath::recoilFrames(recoilItems, maxRecoil);
    }

    auto list = std::make_shared<QList<FrameFlight>>();
    for (qsizetype i = 0; i < items.size(); ++i) {
        QWidget &window = *items[i].first;
        const Rect &target = items[i].second;
        const Rect current = FlightWindowFrames::frameOf(window);
        const Rect recoilFrame = recoil.isEmpty() ? target : recoil[i];
        // A window already at its target still flies when the group's recoil pushes it elsewhere
        // first.
        if (current == target && recoilFrame == target)
            continue;
        FrameFlight flight = beginCountedFlight(window, target);
        flight.recoilFrame = recoilFrame;
        flight.sizeChanges = current.size != target.size;
        flight.rasterized = FlightFrameMath::freezesContentInGroup(current, target);
        if (flight.rasterized)
            StackFlights::freezeContent(window);
        list->append(flight);
    }
    if (list->isEmpty()) {
        if (completion)
            completion();
        return;
    }
    runFrameFlight(std::move(list), seconds, FlightExpectation::Layout, std::move(completion));
}
