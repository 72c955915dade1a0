/*
 * Climbs from the widget's parent, so a text view passed in is not its own answer.
 */
#include "editor/EnclosingTextView.h"

#include "editor/MirvoTextView.h"

MirvoTextView *enclosingTextView(const QWidget &widget)
{
    for (QWidget *ancestor = widget.parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (auto *text = qobject_cast<MirvoTextView *>(ancestor))
            return text;
    return nullptr;
}
