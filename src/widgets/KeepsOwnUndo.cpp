/*
 * Keeps the mark as a dynamic property on the widget itself, so it goes when the widget does.
 */
#include "widgets/KeepsOwnUndo.h"

#include <QtWidgets/QWidget>

namespace {

constexpr char keepsOwnUndoProperty[] = "mirvoKeepsOwnUndo";

} // namespace

namespace KeepsOwnUndo {

void mark(QWidget &editor)
{
    editor.setProperty(keepsOwnUndoProperty, true);
}

bool isMarked(const QWidget *widget)
{
    // A null or never marked widget gives false.
    return widget && widget->property(keepsOwnUndoProperty).toBool();
}

} // namespace KeepsOwnUndo
