#include "NoteTextViewDriver.h"

#include "editor/textview/MirvoTextView.h"

MirvoTextView &newTextView(Scheduler &scheduler)
{
    auto *view = new MirvoTextView;
    view->setScheduler(scheduler);
    return *view;
}

QTextEdit &textEditOf(MirvoTextView &view)
{
    return view;
}

const QTextEdit &textEditOf(const MirvoTextView &view)
{
    return view;
}

MirvoTextView *asTextView(QWidget *widget)
{
    return qobject_cast<MirvoTextView *>(widget);
}

MirvoTextView *textViewIn(const QObject &root)
{
    return root.findChild<MirvoTextView *>();
}

FloatingObjectHost &objectHostOf(const MirvoTextView &view)
{
    return view.floatingObjectHost();
}

QSizeF textInsetOf(const MirvoTextView &view)
{
    return view.textContainerInset();
}

double layoutWidthOf(const MirvoTextView &view)
{
    return view.floatingLayoutWidth();
}
