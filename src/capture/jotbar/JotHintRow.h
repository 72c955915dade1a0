#pragma once

#include "widgets/opacity/PaintedOutline.h"
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

// The key hints under an idle jot bar: "↵ add", "↓ change note" and "esc dismiss", each key on
// a small chip, thin separators between them, in the bar's accent on a capsule of the hint
// tints. It takes no clicks, so a press on it reaches what lies behind.
class JotHintRow final : public QWidget, public PaintedOutline
{
    Q_OBJECT
public:
    explicit JotHintRow(QWidget *parent = nullptr);

    void setColors(const QColor &accent, const QColor &top, const QColor &bottom,
                   const QColor &border);
    QSize sizeHint() const override;
    // Faded while the bar comes in.
    void setOpacity(double opacity);
    double opacity() const { return m_opacity; }

    // What it fills, where no compositor blends it.
    QPainterPath paintedOutline() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Hint
    {
        QString key;
        QString label;
    };
    QList<Hint> m_hints;
    QColor m_accent;
    QColor m_top;
    QColor m_bottom;
    QColor m_border;
    double m_opacity = 1;
};
