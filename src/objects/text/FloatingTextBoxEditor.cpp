#include "objects/text/FloatingTextBoxEditor.h"

#include "objects/text/FloatingTextBoxView.h"

#include <QtGui/QKeyEvent>

FloatingTextBoxEditor::FloatingTextBoxEditor(FloatingTextBoxView *box)
    : ObjectHyperlinkTextView(box), m_box(box)
{}

std::optional<int> FloatingTextBoxEditor::fontSizeStep(const QKeyEvent &event)
{
    // Ctrl stands for the design's Command; Shift is ignored, Alt and Meta make it another key.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (!modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::AltModifier) ||
        modifiers.testFlag(Qt::MetaModifier))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return 1;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return -1;
    default:
        return std::nullopt;
    }
}

bool FloatingTextBoxEditor::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        auto &key = static_cast<QKeyEvent &>(*event);
        if (fontSizeStep(key)) {
            key.accept();
            return true;
        }
        // The note undoes the box's typing: its window takes Ctrl+Z.
        if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)) {
            key.ignore();
            return false;
        }
    }
    return ObjectHyperlinkTextView::event(event);
}

void FloatingTextBoxEditor::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (m_box)
            m_box->leaveEditingMode();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo)) {
        event->ignore();
        return;
    }
    if (const auto step = fontSizeStep(*event)) {
        if (m_box)
            m_box->adjustFontSize(*step);
        event->accept();
        return;
    }
    ObjectHyperlinkTextView::keyPressEvent(event);
}

void FloatingTextBoxEditor::focusOutEvent(QFocusEvent *event)
{
    ObjectHyperlinkTextView::focusOutEvent(event);
    // A menu or a popup taking the keyboard for a moment does not end the editing.
    if (event->reason() == Qt::PopupFocusReason || isPresentingHyperlinkPrompt())
        return;
    if (m_box && m_box->isEditingMode())
        m_box->leaveEditingMode();
}
