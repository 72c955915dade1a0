#include "windows/window/NoteWindow.h"

#include "editor/textview/MirvoTextView.h"

bool NoteWindow::beginEmbeddedTitleEditing()
{
    auto *text = qobject_cast<MirvoTextView *>(textView());
    return text && text->beginEmbeddedTitleEditing();
}
