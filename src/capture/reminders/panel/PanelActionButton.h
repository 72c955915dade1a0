#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

class HoverFade;
class MenuButtonPressStyle;
class Scheduler;

// One of the reminders panel's own buttons (close, Cancel, Save): a title or a symbol centred
// on a filled rounded rectangle, optionally outlined, whose fill and content colour change
// under the pointer, pressed in the menu style. A disabled one is drawn at half opacity. The
// whole rounded rectangle takes clicks. It never takes the keyboard.
class PanelActionButton final : public QAbstractButton
{
    Q_OBJECT
public:
    struct Look
    {
        QColor fill;
        QColor hoverFill;
        QColor stroke = Qt::transparent;
        QColor content;
        QColor hoverContent;
        double radius = 10;
        double horizontalPadding = 14;
        QSize minimumSize{0, 44};
        // The hover fades over this long; 0 switches at once.
        double hoverSeconds = 0;
        // The symbol's side when the button shows a symbol.
        double symbolSide = 12;
    };

    PanelActionButton(const QString &title, const Look &look, Scheduler &scheduler,
                      QWidget *parent = nullptr);

    void setSymbol(const QString &symbol) { m_symbol = symbol; }
    double hoverAmount() const;
    QColor currentFill() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    Look m_look;
    MenuButtonPressStyle *m_press;
    HoverFade *m_hover;
    QString m_symbol;
};
