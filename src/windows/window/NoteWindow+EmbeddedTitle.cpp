#include "windows/window/NoteWindow.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/title/NoteTitleStrip.h"

bool NoteWindow::beginEmbeddedTitleEditing()
{
    auto *text = qobject_cast<MirvoTextView *>(textView());
    return text && text->titleStrip().beginEmbeddedTitleEditing();
}
