#include "editor/textview/CaretAfterUndo.h"

#include "editor/bridge/NoteUndo.h"
#include "editor/textview/MirvoTextView.h"

#include <QtCore/QPointer>

#include <algorithm>

void restoreCaretAfterUndo(MirvoTextView &view)
{
    const qsizetype caret = view.selectedRange().end();
    view.mirvoUndoManager()->registerChange(
        [guard = QPointer<MirvoTextView>(&view), caret] {
            if (guard)
                guard->setSelectedRange(TextRange{std::min(caret, guard->textLength()), 0});
        },
        [] {});
}
