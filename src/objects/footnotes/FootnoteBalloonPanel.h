#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class FootnoteBalloonContainerView;

// The balloon's own window: a frameless tool window over its note window that takes the
// keyboard, closes on Escape and sends typed keys to the footnote editor until it has the focus.
// Without a compositor the balloon's shape becomes the window mask.
class FootnoteBalloonPanel final : public QWidget
{
public:
    FootnoteBalloonPanel(FootnoteBalloonContainerView *container, QWidget *noteWindow,
                         std::function<void()> onCancel);

    FootnoteBalloonContainerView &container() const { return *m_container; }
    // After the arrow or the size changed: the mask and the content follow.
    void refreshShape();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    FootnoteBalloonContainerView *m_container;
    std::function<void()> m_onCancel;
};
