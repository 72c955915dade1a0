#pragma once

#include <QtWidgets/QWidget>
#include <functional>

class ChecklistEditorButton;
class PercentSlider;
class QLabel;

// The popover content in which a percent item's value is set with a slider and the step of
// the panel's minus and plus controls is picked ("Count By": 5, 10 or 20). Every change is
// reported at once; Escape and the close button ask the host to close.
class ChecklistPercentStepChooser final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int steps[] = {5, 10, 20};

    struct Callbacks
    {
        std::function<void(int)> onPick;
        std::function<void(int)> onValueChange;
        std::function<void()> onClose;
    };

    // The host passes the item's step (5 unless 10 or 20) and its percentage (at most 100).
    ChecklistPercentStepChooser(int step, int current, const QColor &tint, Callbacks callbacks,
                                QWidget *parent = nullptr);

    int step() const { return m_step; }
    int current() const { return m_current; }
    PercentSlider &slider() const { return *m_slider; }
    ChecklistEditorButton &stepButton(int step) const;

    // Reports a percentage that differs from the one shown.
    void setCurrent(int percentage);
    // Reports the step, also when it was already selected.
    void pick(int step);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();

    int m_step;
    int m_current;
    QColor m_tint;
    Callbacks m_callbacks;
    QLabel *m_valueLabel;
    PercentSlider *m_slider;
    QWidget *m_countByBox;
    QList<ChecklistEditorButton *> m_stepButtons;
};
