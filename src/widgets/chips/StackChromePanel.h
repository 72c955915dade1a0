#pragma once

#include <QtWidgets/QWidget>

// The base of a stack's own chrome windows (bar, action rail, strips, title editor, glow,
// ghost): borderless tool windows that never take focus. Hanging off a member window, they
// never hold back the ordering of the stack's windows as a foreign child would.
class StackChromePanel : public QWidget
{
    Q_OBJECT

public:
    explicit StackChromePanel(QWidget *parent = nullptr);
};
