#pragma once

#include "model/values/Rgb.h"

#include <QtWidgets/QWidget>
#include <functional>

class QPushButton;

// What a locked note shows until it is unlocked: a padlock and the button that asks to unlock
// it. Nothing of the note's body is put on screen.
class LockedNoteSealedView : public QWidget
{
    Q_OBJECT

public:
    struct Inputs
    {
        Rgb tint;
        bool isCollapsed = false;

        bool operator==(const Inputs &) const = default;
    };

    LockedNoteSealedView(std::function<void()> onRequestUnlock, QWidget *parent);

    void setInputs(const Inputs &inputs);
    QPushButton *unlockButton() const { return m_unlock; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QRectF padlockRect() const;

    Inputs m_inputs;
    QPushButton *m_unlock;
};
