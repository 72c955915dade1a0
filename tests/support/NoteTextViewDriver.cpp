#include "NoteTextViewDriver.h"

#include "editor/textview/reach/TextViewText.h"
#include "editor/textview/reach/TextViewWidget.h"

#include <QtWidgets/QTextEdit>

QWidget &textViewWidget(MirvoTextView &view)
{
    return asTextEdit(view);
}

QWidget &textViewViewport(MirvoTextView &view)
{
    return *asTextEdit(view).viewport();
}

void selectText(MirvoTextView &view, const TextRange &range)
{
    setSelectedRange(view, range);
}
