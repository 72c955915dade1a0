#include "stacks/StackController.h"

#include "model/preferences/AppPreferences.h"
#include "store/NoteStore.h"
#include "windows/services/StackWindowServices.h"

void StackController::setSpringEnabled(bool) {}

// The bubble can stay on screen only while the Spring is switched on; a Spring that heads its
// column with the bubble lets it go instead of the bubble simply hiding.
void StackController::setAlwaysShowFanBubble(bool on)
{
    NoteStore &store = windows.store();
    AppPreferences preferences = store.preferences();
    preferences.alwaysShowFanBubble = on && preferences.springEnabled;
    store.setPreferences(preferences);
    if (!preferences.alwaysShowFanBubble && isSpringFormed() &&
        springIncludesFan()) {
        removeFanFromSpring();
        return;
    }
    windows.updateFanBubble(false);
}
