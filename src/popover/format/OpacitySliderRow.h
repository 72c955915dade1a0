#pragma once

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class DoubleSlider;
class QLabel;
class ShrinkingLabel;

// One labelled opacity slider of the popover: the label, the slider and its percentage. A drag
// previews every step and commits once when it ends, or when the row goes away mid-drag; a
// click that does not move the knob commits the stored value. Animated images in every note
// hold still for the drag, and the live preview is cleared after the commit.
class OpacitySliderRow final : public QWidget
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void(double)> commit;
        std::function<void(double)> preview;
        // Holds (true) and lets go of (false) every animated image; once each per drag.
        std::function<void(bool)> holdImages;
    };

    OpacitySliderRow(double minimum, double maximum, Actions actions, QWidget *parent = nullptr);
    ~OpacitySliderRow() override;

    void setLabel(const QString &label, const QString &accessibilityLabel);
    // The value stored in the note; shown whenever no drag is under way.
    void setStoredValue(double value);
    void setTint(const QColor &tint);

    double displayedValue() const { return m_dragValue.value_or(m_storedValue); }
    bool isDragging() const { return m_dragValue.has_value(); }
    // Ends a drag under way: the images go on, the value reached is committed, the preview
    // cleared. Nothing but the clearing without a drag.
    void endEditing();
    DoubleSlider *slider() const { return m_slider; }
    ShrinkingLabel *label() const { return m_label; }
    QLabel *percentLabel() const { return m_percent; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void beginEditing();
    void move(double value);
    void showValue();

    Actions m_actions;
    double m_storedValue = 1;
    std::optional<double> m_dragValue;
    bool m_pausedGIFs = false;
    ShrinkingLabel *m_label;
    DoubleSlider *m_slider;
    QLabel *m_percent;
};
