/*
 * Registers two editor bridge hooks that handle live calculations around the loading of a note.
 * The first clears the controller's local-edit flag before a load, and the second turns the stored
 * calculations into runs and marks them on the view's text.
 */
#include "editor/smartcalc/LiveCalcBridgeSteps.h"

#include "editor/bridge/EditorBridgeHooks.h"
#include "editor/bridge/RichTextEditor.h"
#include "editor/smartcalc/SmartCalcController.h"
#include "editor/smartcalc/SmartCalcSwitch.h"
#include "editor/textview/MirvoTextView.h"
#include "model/smartcalc/live/StoredLiveCalcs.h"

#include <utility>

namespace LiveCalcBridgeSteps {

void install()
{
    static bool installed = false;
    if (std::exchange(installed, true))
        return;
    // A note's content arriving afresh is no edit made here: its results wait for one.
    EditorBridgeHooks::append(
        EditorBridgeHooks::shared().beforeLoad, [](MirvoTextView &view, const RichTextEditor &) {
            if (SmartCalcController *controller = view.smartCalc().smartCalcController())
                controller->setHasLocalEdit(false);
        });
    // The runs are worked out from view.string(), so the note's text must already be in the view
    // when this hook is called.
    EditorBridgeHooks::append(EditorBridgeHooks::shared().applyLiveCalcs,
                              [](MirvoTextView &view, const RichTextEditor &value) {
        for (const SmartCalc::LiveCalcRun &run :
             SmartCalc::storedLiveCalcRuns(value.liveCalcs, view.string()))
            view.applyAttributeQuietly({run.location, run.length}, TextAttribute::LiveCalc,
                                       run.value);
    });
}

} // namespace LiveCalcBridgeSteps
