#pragma once

#include <QtWidgets/QLineEdit>
#include <functional>
#include <optional>

// The title field of the note popover: it takes the keyboard with its text selected on the turn
// after it is first shown, keeps at most `maxLength` user-perceived characters (a longer text
// is cut to its first ones, the caret at the end), and finishes on Return or Escape, neither
// of which inserts a line break or reverts the text.
class AutoFocusTextField final : public QLineEdit
{
    Q_OBJECT

public:
    AutoFocusTextField(const QString &placeholder, std::optional<int> maxLength,
                       QWidget *parent = nullptr);

    // The owner's text; shown when it differs from the field's.
    void setBoundText(const QString &text);

    std::function<void(const QString &)> onTextChange;
    std::function<void()> onCommit;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void edited(const QString &text);

    std::optional<int> m_maxLength;
    bool m_didRequestFocus = false;
};
