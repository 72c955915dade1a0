/*
 * Passes each call to the short headers of the text view, so tests can make, find and measure a
 * view without including its class.
 */
#include "NoteTextViewDriver.h"

#include "editor/textview/reach/NewNoteTextView.h"
#include "editor/textview/reach/NoteTextViewLookup.h"
#include "editor/textview/reach/TextViewObjects.h"
#include "editor/textview/reach/TextViewPlacement.h"
#include "editor/textview/reach/TextViewTiming.h"
#include "editor/textview/reach/TextViewWidget.h"

#include <QtCore/QSizeF>
#include <QtWidgets/QTextEdit>

// `release()` gives up ownership, so the caller must give the view a parent or delete it. The
// scheduler is set before the caller first sees the view.
MirvoTextView &newTextView(Scheduler &scheduler)
{
    MirvoTextView *view = asNoteTextView(makeNoteTextView().release());
    setTextViewScheduler(*view, scheduler);
    return *view;
}

QTextEdit &textEditOf(MirvoTextView &view)
{
    return asTextEdit(view);
}

const QTextEdit &textEditOf(const MirvoTextView &view)
{
    return asTextEdit(view);
}

MirvoTextView *asTextView(QWidget *widget)
{
    return asNoteTextView(widget);
}

// Searches first, then converts the widget found to the view's type.
MirvoTextView *textViewIn(const QObject &root)
{
    return asNoteTextView(findNoteTextView(root));
}

FloatingObjectHost &objectHostOf(const MirvoTextView &view)
{
    return floatingObjectHost(view);
}

QSizeF textInsetOf(const MirvoTextView &view)
{
    return textContainerInset(view);
}

double layoutWidthOf(const MirvoTextView &view)
{
    return floatingLayoutWidth(view);
}
