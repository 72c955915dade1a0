#pragma once

#include "objects/text/ObjectHyperlinkTextView.h"

#include <QtCore/QPointer>

class FloatingTextBoxView;

// The text editor of a text box: Escape hands the keyboard back, Ctrl+= and Ctrl+− change the
// box's text size, and losing the keyboard ends the box's editing.
class FloatingTextBoxEditor final : public ObjectHyperlinkTextView
{
    Q_OBJECT

public:
    explicit FloatingTextBoxEditor(FloatingTextBoxView *box);

    FloatingTextBoxView *box() const { return m_box; }

    // The step of a key for the text size: +1, −1, or none for any other key.
    static std::optional<int> fontSizeStep(const QKeyEvent &event);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QPointer<FloatingTextBoxView> m_box;
};
