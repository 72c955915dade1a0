/*
 * Looks through a widget and everything below it for text an input method has not finished, asking
 * both the note's own text view and the shared probe.
 */
#include "windows/notes/NoteComposition.h"

#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewTyping.h"
#include "widgets/input/CompositionProbe.h"

#include <QtWidgets/QWidget>

namespace NoteComposition {

namespace {

bool viewHierarchyHasMarkedText(const QWidget *view, const CompositionProbe &probe)
{
    if (const MirvoTextView *textView = asNoteTextView(view); textView && hasMarkedText(*textView))
        return true;
    if (probe.isComposing(view))
        return true;
    // Children can be layouts and other plain objects, so the type is tested before the cast.
    for (const QObject *child : view->children()) {
        if (child->isWidgetType() &&
            viewHierarchyHasMarkedText(static_cast<const QWidget *>(child), probe))
            return true;
    }
    return false;
}

} // namespace

bool isComposing(const QWidget *window)
{
    if (!window)
        return false;
    const CompositionProbe &probe = CompositionProbe::shared();
    const QWidget *focused = window->focusWidget();
    // A shortcut for the usual case; if it finds nothing, the whole window is still searched.
    if (focused && viewHierarchyHasMarkedText(focused, probe))
        return true;
    return viewHierarchyHasMarkedText(window, probe);
}

} // namespace NoteComposition
