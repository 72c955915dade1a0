/*
 * Registers an undo step that puts an empty selection at the end of the range selected at the time
 * of the call.
 */
#include "editor/textview/CaretAfterUndo.h"

#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/textview/MirvoTextView.h"

#include <QtCore/QPointer>
#include <algorithm>

void restoreCaretAfterUndo(MirvoTextView &view)
{
    const qsizetype caret = view.selectedRange().end();
    NoteUndoRegistration::registerChange(
        *view.mirvoUndoManager(),
        [guard = QPointer<MirvoTextView>(&view), caret] {
            // The text may be shorter by then: a caret saved at 12 becomes 9 in a text of 9
            // characters.
            if (guard)
                guard->setSelectedRange(TextRange{std::min(caret, guard->textLength()), 0});
        },
        [] {});
}
