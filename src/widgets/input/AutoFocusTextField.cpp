/*
 * A line edit that asks for focus once, reports what the user types through onTextChange and turns
 * the finishing keys into onCommit. It listens to textEdited, which setText does not emit, so text
 * set by the owner is not reported back to it.
 */
#include "widgets/input/AutoFocusTextField.h"

#include "model/values/text/TextCharacters.h"
#include "platform/desktop/fonts/Fonts.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>

AutoFocusTextField::AutoFocusTextField(const QString &placeholder, std::optional<int> maxLength,
                                       QWidget *parent)
    : QLineEdit(parent), m_maxLength(maxLength)
{
    setPlaceholderText(placeholder);
    setFont(Fonts::system(13));
    setFrame(true);
    setAccessibleName(QCoreApplication::translate("AutoFocusTextField", "Note title"));
    setAccessibleDescription(QCoreApplication::translate(
        "AutoFocusTextField", "Type a note title. Press Return or Escape to finish editing."));
    connect(this, &QLineEdit::textEdited, this, &AutoFocusTextField::edited);
}

void AutoFocusTextField::setBoundText(const QString &text)
{
    // Setting equal text again would still move the caret to the end and drop the selection, so an
    // owner that hands back what was just typed must not cause it.
    if (text != this->text())
        setText(text);
}

void AutoFocusTextField::showEvent(QShowEvent *event)
{
    QLineEdit::showEvent(event);
    // The flag is set on the first show, so later shows leave the focus alone.
    if (std::exchange(m_didRequestFocus, true))
        return;
    // Once the window has settled; a field without a window stays unfocused.
    QTimer::singleShot(0, this, [this] {
        if (!window()->isVisible())
            return;
        window()->activateWindow();
        setFocus(Qt::OtherFocusReason);
        selectAll();
    });
}

void AutoFocusTextField::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        event->accept();
        if (onCommit)
            onCommit();
        return;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void AutoFocusTextField::edited(const QString &typed)
{
    QString text = typed;
    if (m_maxLength && TextCharacters::graphemeCount(text) > *m_maxLength) {
        text = TextCharacters::leadingGraphemes(text, *m_maxLength);
        // Does not come back into this method, so the owner hears once, with the shortened text.
        setText(text);
        setCursorPosition(int(text.size()));
    }
    if (onTextChange)
        onTextChange(text);
}
