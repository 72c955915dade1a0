/*
 * Both title menu requests return without showing a menu.
 */
#include "editor/MirvoTextView.h"

void MirvoTextView::presentEmbeddedTitleMenu()
{
}

void MirvoTextView::presentHiddenTitleMenu()
{
}
