/*
 * Edits a shape's label in a text field laid over the shape view, its parent. It starts hidden,
 * read-only and without interaction, and nothing here turns editing on. Escape, Ctrl+Return and
 * the loss of focus all end the edit through the view's finishLabelEditing, with arguments that
 * tell the three apart.
 */
#include "objects/text/FloatingShapeLabelEditor.h"

#include "objects/text/FloatingShapeView.h"
#include "widgets/OverlayTextEdit.h"

#include <QtGui/QKeyEvent>

FloatingShapeLabelEditor::FloatingShapeLabelEditor(FloatingShapeView *shapeView)
    : QTextEdit(shapeView), m_shapeView(shapeView)
{
    OverlayTextEdit::prepare(*this);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setAlignment(Qt::AlignCenter);
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    document()->setDocumentMargin(2);
    hide();
}

namespace {

bool isReturn(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

} // namespace

bool FloatingShapeLabelEditor::event(QEvent *event)
{
    // Escape and Ctrl+Return end the edit here, before the note's shortcuts see them.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape ||
            (isReturn(*key) && key->modifiers() & Qt::ControlModifier)) {
            // Accepting the override makes Qt deliver the key as an ordinary key press instead of
            // a shortcut; keyPressEvent then ends the edit.
            event->accept();
            return true;
        }
    }
    return QTextEdit::event(event);
}

void FloatingShapeLabelEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        if (m_shapeView)
            m_shapeView->finishLabelEditing(false, true);
        return;
    }
    if (isReturn(*event) && (event->modifiers() & Qt::ControlModifier)) {
        if (m_shapeView)
            m_shapeView->finishLabelEditing(true, true);
        return;
    }
    // Return without Ctrl arrives here, so it starts a new line in the label.
    QTextEdit::keyPressEvent(event);
}

void FloatingShapeLabelEditor::focusOutEvent(QFocusEvent *event)
{
    // The base class handles the focus change first, before the view is told to finish.
    QTextEdit::focusOutEvent(event);
    // A context menu of the editor's own takes the focus only for a moment.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    if (m_shapeView)
        m_shapeView->finishLabelEditing(true, false);
}
