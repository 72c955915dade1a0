#pragma once

#include <QtWidgets/QWidget>

// The 1-point line at the sidebar's edge, over the window's full height title bar included,
// blind to the mouse; its colour follows the appearance.
class LibrarySidebarDivider final : public QWidget
{
    Q_OBJECT

public:
    explicit LibrarySidebarDivider(QWidget *window);

    void setDark(bool isDark);
    bool isDark() const { return m_isDark; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_isDark = false;
};
