#pragma once

#include <QtWidgets/QWidget>
#include <functional>

// An invisible rectangle over a note's title strip that tells when the pointer enters and
// leaves it. It takes no clicks: its owner tests it on its own mouse moves and leave events,
// and it follows the application becoming active or inactive itself.
class MirvoTitleHoverProbe : public QWidget
{
    Q_OBJECT

public:
    explicit MirvoTitleHoverProbe(QWidget *parent = nullptr);

    std::function<void()> onEnter;
    std::function<void()> onExit;
    // Where the pointer is on screen; the system's unless a test lends its own.
    std::function<QPoint()> pointerLocation;

    bool isMouseInside() const { return m_mouseInside; }
    // The pointer test alone, stored without calling anyone; for the pointer's place now, or
    // for a given place on screen.
    bool refreshMouseInside();
    bool refreshMouseInside(QPoint globalPointer);
    // The pointer test, reported through the callbacks when it changed; a probe that is hidden
    // or without a visible window counts the pointer outside.
    void syncHoverState();
    void setMouseInside(bool inside);
    // The application became active (an entry over the strip) or left (always an exit).
    void followApplicationState(Qt::ApplicationState state);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool pointerIsInside(QPoint globalPointer) const;
    QPoint currentPointer() const;

    bool m_mouseInside = false;
    bool m_applicationActive;
};
