#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

class HoverFade;
class MenuButtonPressStyle;
class Scheduler;

// A wide cell of the reminders panel: an accent-coloured symbol and a short label on a softly
// filled, outlined rounded rectangle 44 points high that takes the width it is given. Under the
// pointer the fill and outline strengthen over 0.12 s (at once with Reduce Motion); pressed, it
// dims and shrinks in the menu style. The label is shown as given, on one line, elided. The
// fill, outline and label take the widget's text colour, so the cell follows a light or dark
// panel. It never takes the keyboard.
class PresetCellButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int cellHeight = 44;

    PresetCellButton(const QString &symbol, const QString &label, const QColor &accent,
                     Scheduler &scheduler, QWidget *parent = nullptr);

    // 0 without the pointer, 1 under it, between while the hover fades.
    double hoverAmount() const;
    QColor fillColor() const;
    QColor strokeColor() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    MenuButtonPressStyle *m_press;
    HoverFade *m_hover;
    QString m_symbol;
    QColor m_accent;
};
