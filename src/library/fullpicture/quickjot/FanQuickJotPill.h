#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QAbstractButton>

// A button of the quick jot's reminder bar: its text on a capsule, with a ring inside the
// capsule's edge that marks the button the keyboard is on. It never takes the keyboard itself:
// the quick jot's text keeps it, and the overview moves the ring.
class FanQuickJotPill final : public QAbstractButton
{
    Q_OBJECT

public:
    struct Look
    {
        QFont font;
        QColor text;
        QColor fill;
        QColor ring;
        double paddingAcross = 0;
        double paddingUpDown = 0;
    };

    static constexpr double ringWidth = 1.2;

    explicit FanQuickJotPill(const QString &label, QWidget *parent = nullptr);

    const Look &look() const { return m_look; }
    void setLook(const Look &look);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Look m_look;
};
