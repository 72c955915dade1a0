/*
 * Settles the open quick jot through early returns, so the commit hook is reached only with a note
 * and a draft that is not blank.
 */
#include "library/fullpicture/quickjot/FanQuickJotFlush.h"

#include "library/fullpicture/FanQuickJotDraftModel.h"
#include "library/fullpicture/FullPictureState.h"
#include "model/values/text/TextCharacters.h"

bool flushFanQuickJot(FullPictureState &state)
{
    // A commit under way finishes by itself; saving its text again would add it twice.
    if (state.fanQuickJotSubmitting)
        return true;
    const std::optional<QUuid> noteID = state.fanQuickJotNoteID();
    if (!noteID)
        return true;
    const QString draft = state.fanQuickJotDraft().text();
    if (TextCharacters::isBlank(draft)) {
        state.closeFanQuickJot();
        return true;
    }
    // An unset hook counts as a refusal, just like one that returns false.
    if (state.quickJotCommit &&
        state.quickJotCommit(*noteID, draft, true, state.fanQuickJotConfirmDate(),
                             state.fanQuickJotConfirmRecurrence)) {
        state.closeFanQuickJot();
        return true;
    }
    state.clearFanQuickJotConfirmation();
    // One whole step, say from 2 to 3, plays one shake.
    state.setFanQuickJotErrorPulse(state.fanQuickJotErrorPulse() + 1);
    return false;
}
