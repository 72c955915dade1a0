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

MirvoTextView *asTextView(QWidget *widget)
{
    return qobject_cast<MirvoTextView *>(widget);
}

MirvoTextView *textViewIn(const QObject &root)
{
    return root.findChild<MirvoTextView *>();
}

QString textOf(const MirvoTextView &view)
{
    return view.string();
}

qsizetype textLengthOf(const MirvoTextView &view)
{
    return view.textLength();
}

TextRange selectionOf(const MirvoTextView &view)
{
    return view.selectedRange();
}

void selectText(MirvoTextView &view, const TextRange &range)
{
    view.setSelectedRange(range);
}

double systemUptimeOf(const MirvoTextView &view)
{
    return view.systemUptime();
}

FloatingObjectHost &objectHostOf(const MirvoTextView &view)
{
    return view.floatingObjectHost();
}
