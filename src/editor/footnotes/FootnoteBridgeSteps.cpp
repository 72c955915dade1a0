/*
 * Connects the footnote controller to three stages of the shared editor bridge: applying a note,
 * syncing from the text, and matching markers. Each hook forwards to the controller of the view it
 * is handed, so one registration serves every view.
 */
#include "editor/footnotes/FootnoteBridgeSteps.h"

#include "editor/bridge/EditorBridgeHooks.h"
#include "editor/bridge/RichTextEditor.h"
#include "editor/footnotes/FootnoteController.h"
#include "editor/textview/MirvoTextView.h"

namespace FootnoteBridgeSteps {

void install()
{
    static bool installed = false;
    // A second call must stop here, since appending the hooks again would run each step twice.
    if (std::exchange(installed, true))
        return;
    EditorBridgeHooks &hooks = EditorBridgeHooks::shared();
    EditorBridgeHooks::append(hooks.applyInlineItems,
                              [](MirvoTextView &view, const RichTextEditor &value) {
        FootnoteController &footnotes = view.footnoteController();
        footnotes.onChange = value.onFootnotesChange;
        // While the controller's own changes are on their way, the stored list is older.
        if (!footnotes.hasPendingChanges())
            footnotes.setFootnotes(value.inlineFootnotes);
        // Runs after setFootnotes because it pairs the markers with the current list, and also
        // when the list was left alone.
        footnotes.rebindMarkers();
    });
    EditorBridgeHooks::append(hooks.syncInlineItemsFromText,
                              [](MirvoTextView &view, const RichTextEditor &) {
        view.footnoteController().reconcileWithText();
    });
    EditorBridgeHooks::append(hooks.matchInlineMarkers,
                              [](MirvoTextView &view, const RichTextEditor &) {
                                  view.footnoteController().recoverFootnoteMarkers();
                              });
}

} // namespace FootnoteBridgeSteps
