/*
 * Strips a text edit down to bare text over whatever lies behind it.
 */
#include "widgets/OverlayTextEdit.h"

#include "widgets/KeepsOwnUndo.h"

#include <QtWidgets/QTextEdit>

namespace OverlayTextEdit {

void prepare(QTextEdit &editor)
{
    editor.setAcceptRichText(false);
    editor.setFrameShape(QFrame::NoFrame);
    editor.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editor.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A text edit draws its text on the viewport, whose own fill would hide the object.
    editor.viewport()->setAutoFillBackground(false);
    editor.setStyleSheet(QStringLiteral("background: transparent;"));
    KeepsOwnUndo::mark(editor);
}

} // namespace OverlayTextEdit
