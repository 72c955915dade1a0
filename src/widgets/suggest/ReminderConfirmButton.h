#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QPushButton>

class HoverFade;
class MenuButtonPressStyle;
class Scheduler;

// One control of the reminder confirm bar, drawn by itself: a capsule or rounded rectangle with
// its fill and a 1-pixel edge inside it, a symbol before the text, and for "Add reminder" a key
// cap after it and an edge that shines from the top. Under the pointer its colours ease to their
// hovered values over 0.12 s (at once under Reduce Motion); pressed, it wears the menu buttons'
// press style unless its look says otherwise; disabled, it is drawn at half opacity. Its
// animations run on the given scheduler. It never takes the keyboard.
class ReminderConfirmButton final : public QPushButton
{
    Q_OBJECT

public:
    static constexpr double hoverSeconds = 0.12;

    struct Colours
    {
        QColor text;
        QColor fill;
        QColor edge;
    };
    struct Look
    {
        // A negative radius draws a capsule.
        double cornerRadius = -1;
        double horizontalPadding = 0;
        double verticalPadding = 0;
        // The control's least height, its shape's height when the text is shorter.
        double minimumHeight = 0;
        QFont font;
        Colours rest;
        Colours hovered;
        // From `edge` at the top to clear at 0.6 of the height, in place of a plain edge.
        bool shiningEdge = false;
        QString symbol;
        double symbolSize = 0;
        double symbolGap = 4;
        // The "return" key cap after the text, drawn in the text colour.
        bool keyCap = false;
        // Dims and shrinks while pressed (MenuButtonPressStyle).
        bool pressEffect = true;
    };

    ReminderConfirmButton(const QString &text, Scheduler &scheduler, QWidget *parent);
    ~ReminderConfirmButton() override;

    void setLook(const Look &look);
    const Look &look() const { return m_look; }
    // 0 at rest, 1 under the pointer, between while it eases.
    double hoverProgress() const;
    const MenuButtonPressStyle &pressStyle() const { return *m_press; }
    // The corner radius of its shape at its current height.
    double shapeRadius() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Colours currentColours() const;

    Look m_look;
    HoverFade *m_hover;
    MenuButtonPressStyle *m_press;
};
