/*
 * Starts the walk at the widget's parent, so a text view passed in never returns itself.
 */
#include "editor/textview/EnclosingTextView.h"

#include "editor/textview/MirvoTextView.h"

MirvoTextView *enclosingTextView(const QWidget &widget)
{
    for (QWidget *ancestor = widget.parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto *text = qobject_cast<MirvoTextView *>(ancestor))
            return text;
    return nullptr;
}
