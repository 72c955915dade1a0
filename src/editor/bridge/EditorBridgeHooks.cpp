/*
 * Holds the process-wide set of hooks and chains steps, each append wrapping the earlier function
 * and the new one into a single call.
 */
#include "editor/bridge/EditorBridgeHooks.h"

EditorBridgeHooks &EditorBridgeHooks::shared()
{
    static EditorBridgeHooks hooks;
    return hooks;
}

void EditorBridgeHooks::append(Step &step, Step next)
{
    if (!step) {
        step = std::move(next);
        return;
    }
    step = [first = std::move(step), next = std::move(next)](MirvoTextView &view,
                                                             const RichTextEditor &value) {
        first(view, value);
        next(view, value);
    };
}
