#pragma once

#include <functional>

class MirvoTextView;
struct RichTextEditor;

// Where the editor bridge hands a note to the features that live in its text (inline items,
// live calculations, reminders, tables) and tells sync about local edits. Each feature sets its
// own step once, the way a floating kind registers itself; a step nobody set does nothing.
// Main thread only.
struct EditorBridgeHooks
{
    using Step = std::function<void(MirvoTextView &view, const RichTextEditor &value)>;

    // Loading a note's text: before the text is replaced (live calculations forget their
    // local edit), and after it (inline code blocks and file chips scan the new text, live
    // calculations go back into it, reminders whose text anchor is gone are noticed).
    Step beforeLoad;
    Step resetInlineSignatures;
    Step applyLiveCalcs;
    Step checkOrphanedReminderAnchors;

    // Every application of a value: the inline items' lists and callbacks (code blocks,
    // footnotes, checklists, tallies, ratings, file chips), the reminder suggestions, and
    // after a load the inline markers matched again with their controllers.
    Step applyInlineItems;
    Step ensureReminderSuggestions;
    Step matchInlineMarkers;

    // Every change of the text: sync notes the local edit; unless an undo or redo made the
    // change, the inline items follow the text and removed reminder anchors are noticed; the
    // floating tables check whether their toolbars lie over text.
    Step noteLocalEdit;
    Step syncInlineItemsFromText;
    Step refreshTableToolbars;

    static EditorBridgeHooks &shared();
    // Adds a feature's step after the steps already set at that place.
    static void append(Step &step, Step next);
    // Runs a step when it is set.
    static void run(const Step &step, MirvoTextView &view, const RichTextEditor &value)
    {
        if (step)
            step(view, value);
    }
};
