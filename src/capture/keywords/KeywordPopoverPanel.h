#pragma once

#include <QtWidgets/QWidget>
#include <functional>

// The keyword popover's own window ("Keyword"): a frameless tool window on the window
// background with a hairline edge, over the note window it belongs to. Escape asks it closed.
class KeywordPopoverPanel final : public QWidget
{
public:
    KeywordPopoverPanel(QWidget *content, QWidget *noteWindow, std::function<void()> onEscape);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::function<void()> m_onEscape;
};
