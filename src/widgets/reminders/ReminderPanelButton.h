#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

class MenuButtonPressStyle;
class Scheduler;

// A button of the reminders panel: a title, optionally after a registry symbol, on a rounded
// rectangle of radius 10 that brightens under the pointer, pressed in the menu style. Around
// it a margin holds the 2-point keyboard focus ring, drawn 3 points outside the rectangle
// while the panel's key focus is on it. It never takes the keyboard itself.
class ReminderPanelButton final : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int ringMargin = 4;

    ReminderPanelButton(const QString &title, Scheduler &scheduler, QWidget *parent = nullptr);

    void setSymbol(const QString &symbol) { m_symbol = symbol; }
    void setColors(const QColor &fill, const QColor &hoverFill, const QColor &text);
    void setTitleWeight(QFont::Weight weight);
    // The ring's colour; transparent hides it.
    void setFocusRing(const QColor &ring);
    void setMinimumBodySize(const QSize &size) { m_minimumBody = size; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    MenuButtonPressStyle *m_press;
    QString m_symbol;
    QColor m_fill;
    QColor m_hoverFill;
    QColor m_text;
    QColor m_ring = Qt::transparent;
    QSize m_minimumBody{0, 44};
    bool m_hovered = false;
};
