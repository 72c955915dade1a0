/*
 * Answers true for a text box bundle, leaving the bundle and id unread.
 */
#include "editor/MirvoTextView.h"

#include "editor/clipboard/ClipboardFormats.h"

bool MirvoTextView::pasteFloatingTextBoxBundle(const FloatingTextBoxClipboardBundle &,
                                               const std::optional<QUuid> &)
{
    return true;
}
