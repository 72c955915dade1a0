/*
 * Has the floating object views refresh their outlines; a view takes part when its widget also
 * implements FloatingObjectOutlining, and the cast passes over the others.
 */
#include "editor/formatting/NoteTextColours.h"

#include "editor/floating/FloatingObjectViews.h"
#include "editor/textview/reach/TextViewObjectViews.h"
#include "objects/hosting/FloatingObjectDrawing.h"
#include "objects/hosting/views/FloatingViewReach.h"

#include <QtWidgets/QWidget>

void NoteTextColours::refreshObjectOutlines()
{
    for (FloatingObjectView *view : floatingObjectViews(m_view).allFloatingObjectViews())
        if (auto *outlined = dynamic_cast<FloatingObjectOutlining *>(floatingViewWidget(view)))
            outlined->refreshOutline();
}
