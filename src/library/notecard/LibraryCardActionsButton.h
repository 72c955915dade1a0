#pragma once

#include "platform/time/ScheduledWork.h"

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <functional>

class PointerButtons;
class QMenu;
class Scheduler;
class ScheduledTween;

// The 26 by 26 "Note Actions" button of a library note card: an ellipsis that shows on hover
// and a menu filled afresh at each opening. A press dims the ellipsis to 0.65 and shrinks it to
// 0.9 (no shrink with reduce motion) until the primary button is seen up, polled every 0.06 s:
// the open menu takes the release, so none reaches the button. Without a menu the button lets
// clicks through to the card.
class LibraryCardActionsButton final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int side = 26;

    struct Look
    {
        QColor tint;
        // The ellipsis shows (hover, or forced visible).
        bool showsIcon = false;
        // The menu can be opened: hovered, not scrolling, effects not suppressed.
        bool hasMenu = false;
        bool reduceMotion = false;
    };

    LibraryCardActionsButton(Scheduler &scheduler, PointerButtons &buttons,
                             QWidget *parent = nullptr);
    ~LibraryCardActionsButton() override;

    void setLook(const Look &look);
    void setFillMenu(std::function<void(QMenu &menu)> fillMenu);
    // Told of every press before the menu opens, so the card skips the same click.
    void setOnPress(std::function<void()> onPress);

    bool isPressed() const { return m_pressed; }
    double iconOpacity() const;
    double iconScale() const;
    QMenu &menu() const { return *m_menu; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void beginPress();
    void endPress();
    void pollRelease();
    void animatePress(bool pressed);

    Scheduler &m_scheduler;
    PointerButtons &m_buttons;
    Look m_look;
    QMenu *m_menu = nullptr;
    std::function<void(QMenu &menu)> m_fillMenu;
    std::function<void()> m_onPress;
    bool m_pressed = false;
    // 0 at rest, 1 fully pressed.
    double m_pressAmount = 0;
    ScheduledTween *m_pressTween = nullptr;
    ScheduledWork m_releasePoll;
};
