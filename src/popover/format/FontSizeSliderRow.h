#pragma once

#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class DoubleSlider;
class QLabel;

// The note's base font size slider, 8 to 50 points, with the rounded size beside it. Moving the
// knob previews each size on the note's text; the size reached is committed once when the drag
// ends or the row goes away mid-drag. A click that does not move the knob commits nothing.
class FontSizeSliderRow final : public QWidget
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void(double)> commit;
        std::function<void(double)> preview;
    };

    explicit FontSizeSliderRow(Actions actions, QWidget *parent = nullptr);
    ~FontSizeSliderRow() override;

    void setStoredValue(double points);
    void setTint(const QColor &tint);

    double displayedValue() const { return m_dragValue.value_or(m_storedValue); }
    // Commits the size a drag under way has reached; nothing without a drag.
    void endEditing();
    DoubleSlider *slider() const { return m_slider; }
    QLabel *sizeLabel() const { return m_size; }

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void move(double points);
    void showValue();

    Actions m_actions;
    double m_storedValue = 18;
    std::optional<double> m_dragValue;
    DoubleSlider *m_slider;
    QLabel *m_size;
};
