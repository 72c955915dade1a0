/*
 * Compares shapes only when the bubble has set a cursor itself, since cursor() otherwise reports
 * an inherited one.
 */
#include "widgets/bubbles/BubbleCursor.h"

#include <QtWidgets/QWidget>

void showBubbleCursor(QWidget &bubble, std::optional<Qt::CursorShape> shape)
{
    if (!shape)
        bubble.unsetCursor();
    else if (!bubble.testAttribute(Qt::WA_SetCursor) || bubble.cursor().shape() != *shape)
        bubble.setCursor(*shape);
}
