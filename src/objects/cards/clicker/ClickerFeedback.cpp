/*
 * Keeps the sound and haptics switches in one shared state and decides on each call where they
 * live: in the followed store's preferences, or in two in-memory flags while there is no store.
 * The setters share one helper, which takes member pointers to the matching field in either place.
 */
#include "objects/cards/clicker/ClickerFeedback.h"

#include "store/NoteStore.h"

#include <QtCore/QPointer>

namespace {

struct ClickerSwitchState
{
    // Turns null by itself if the store is destroyed; the switches then fall back to the memory
    // flags.
    QPointer<NoteStore> store;
    bool sound = true;
    bool haptics = true;
};

ClickerSwitchState &clickerSwitches()
{
    static ClickerSwitchState state;
    return state;
}

void setClickerSwitch(bool AppPreferences::*field, bool ClickerSwitchState::*memory, bool on)
{
    ClickerSwitchState &state = clickerSwitches();
    if (!state.store) {
        state.*memory = on;
        return;
    }
    AppPreferences preferences = state.store->preferences();
    // An unchanged value ends here, so the store gets no needless write.
    if (preferences.*field == on)
        return;
    preferences.*field = on;
    state.store->setPreferences(std::move(preferences));
}

} // namespace

namespace ClickerFeedback {

bool soundEnabled()
{
    const ClickerSwitchState &state = clickerSwitches();
    return state.store ? state.store->preferences().clickerSoundEnabled : state.sound;
}

bool hapticsEnabled()
{
    const ClickerSwitchState &state = clickerSwitches();
    return state.store ? state.store->preferences().clickerHapticsEnabled : state.haptics;
}

void setSoundEnabled(bool on)
{
    setClickerSwitch(&AppPreferences::clickerSoundEnabled, &ClickerSwitchState::sound, on);
}

void setHapticsEnabled(bool on)
{
    setClickerSwitch(&AppPreferences::clickerHapticsEnabled, &ClickerSwitchState::haptics, on);
}

void followStore(NoteStore *store)
{
    clickerSwitches().store = store;
}

} // namespace ClickerFeedback
