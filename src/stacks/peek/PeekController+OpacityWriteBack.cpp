#include "stacks/peek/PeekController.h"

#include "model/note/record/NoteRecord.h"
#include "model/stacks/peek/RaisedOpacityOriginals.h"
#include "platform/defaults/UserDefaults.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"
#include "windows/services/peek/PeekWindowServices.h"

#include <cmath>

// The launch looks for the key before it makes the peek.
namespace {

using RaisedOpacityOriginals::Originals;

Originals storedRaisedOriginals(const UserDefaults &defaults)
{
    const std::optional<QByteArray> data =
        defaults.value<QByteArray>(PeekController::boostedOriginalsKey);
    return data ? RaisedOpacityOriginals::decode(*data) : Originals{};
}

// Written at once: a kill right after the raise must still find the original.
void storeRaisedOriginals(UserDefaults &defaults, const Originals &originals)
{
    if (originals.isEmpty())
        defaults.remove(PeekController::boostedOriginalsKey);
    else
        defaults.setValue(PeekController::boostedOriginalsKey,
                          RaisedOpacityOriginals::encode(originals));
    defaults.sync();
}

// A record that no longer holds the raised opacity was changed by the user, who keeps it.
void writeBackIfStillRaised(NoteStore &store, const QUuid &noteID, double original)
{
    const std::optional<NoteRecord> record = store.noteByID(noteID);
    if (!record || std::abs(record->opacity - PeekController::boostedOpacity) > 1e-9)
        return;
    store.updateNote(noteID, true, [original](NoteRecord &note) { note.opacity = original; });
}

} // namespace

void PeekController::rememberOriginalOpacity(const QUuid &noteID, double original)
{
    UserDefaults &defaults = peekWindows().userDefaults();
    Originals originals = storedRaisedOriginals(defaults);
    originals.insert(noteID, original);
    storeRaisedOriginals(defaults, originals);
}

bool PeekController::raiseFaintOpacity(const QUuid &noteID, double storedOpacity)
{
    if (storedOpacity >= boostThreshold)
        return false;
    rememberOriginalOpacity(noteID, storedOpacity);
    NoteStore &store = windows().store();
    store.updateNote(noteID, true, [](NoteRecord &note) { note.opacity = boostedOpacity; });
    // Quitting must now run the quit flow, which writes the original back.
    store.setLaunchVisibilityNeedsQuitFlow(true);
    return true;
}

void PeekController::writeBackOpacity(const QUuid &noteID, double original)
{
    writeBackIfStillRaised(windows().store(), noteID, original);
    UserDefaults &defaults = peekWindows().userDefaults();
    Originals originals = storedRaisedOriginals(defaults);
    if (originals.remove(noteID) > 0)
        storeRaisedOriginals(defaults, originals);
}

void PeekController::restoreBoostedOpacities()
{
    UserDefaults &defaults = peekWindows().userDefaults();
    if (!defaults.contains(boostedOriginalsKey))
        return;
    // A damaged value gives no originals and is cleared all the same.
    const Originals originals = storedRaisedOriginals(defaults);
    for (auto original = originals.cbegin(); original != originals.cend(); ++original)
        writeBackIfStillRaised(windows().store(), original.key(), original.value());
    storeRaisedOriginals(defaults, {});
}

void PeekController::writeBackBoostedOpacities()
{
    endSingleOpacityBoost();
    restoreAllOriginalOpacities();
    Originals wholeStackOriginals;
    for (const WholeStackPeekState &peek : m_wholeStackPeek)
        wholeStackOriginals.insert(peek.originalOpacities);
    if (!wholeStackOriginals.isEmpty()) {
        for (auto original = wholeStackOriginals.cbegin(); original != wholeStackOriginals.cend();
             ++original)
            writeBackIfStillRaised(windows().store(), original.key(), original.value());
        changeWholeStackPeek([](WholeStackPeeks &peeks) {
            for (WholeStackPeekState &peek : peeks)
                peek.originalOpacities.clear();
        });
    }
    // Whatever else is still raised goes back too, and nothing is left for the next launch.
    restoreBoostedOpacities();
}
