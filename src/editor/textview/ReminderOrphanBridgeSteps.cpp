/*
 * Appends one shared check to two editor bridge hooks, so both events start the same orphan search
 * in the view concerned.
 */
#include "editor/textview/ReminderOrphanBridgeSteps.h"

#include "editor/bridge/EditorBridgeHooks.h"
#include "editor/textview/MirvoTextView.h"
#include "editor/reminders/ReminderAnchorMarks.h"

#include <utility>

namespace ReminderOrphanBridgeSteps {

void install()
{
    // The hooks are shared, so appending again for a second view would run the check twice per
    // event.
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    EditorBridgeHooks &hooks = EditorBridgeHooks::shared();
    const auto check = [](MirvoTextView &view, const RichTextEditor &) {
        view.reminderAnchorMarks().checkOrphanedReminderAnchors();
    };
    EditorBridgeHooks::append(hooks.checkOrphanedReminderAnchors, check);
    EditorBridgeHooks::append(hooks.syncInlineItemsFromText, check);
}

} // namespace ReminderOrphanBridgeSteps
