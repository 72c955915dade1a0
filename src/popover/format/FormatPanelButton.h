#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

class MenuButtonPressStyle;
class Scheduler;
struct FittedText;

// A 28-point-high button of the font panel: a preset typeface (tinted fill and edge while it
// is the note's font), the installed-font button on an untinted card, or a symbol of the format
// strip on no background of its own. Text is drawn in the accent while selected, on one line
// 5 points in from each side; the card's shrinks to 0.72 of its size before it is cut short.
class FormatPanelButton final : public QAbstractButton
{
    Q_OBJECT

public:
    enum class Look { preset, card, symbol };

    FormatPanelButton(Look look, const QString &textOrSymbol, Scheduler &scheduler,
                      QWidget *parent = nullptr);

    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void setAppearance(bool dark, const QColor &tint);

    QSize sizeHint() const override;
    // The text as drawn at the button's width: the font it takes and the words that fit.
    FittedText shownText() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
    MenuButtonPressStyle *m_press;
    bool m_selected = false;
    bool m_dark = false;
    QColor m_tint;
};
