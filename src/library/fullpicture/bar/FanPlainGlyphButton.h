#pragma once

#include <QtCore/QSizeF>
#include <QtWidgets/QAbstractButton>

// A bare symbol button of the bar (a page chevron, the search magnifier, the clear button): no
// body and no press effect of its own, the symbol centred in its frame in the control
// foreground (the disabled foreground while disabled), clicks taken inside the largest circle
// of the frame, the arrow cursor over it.
class FanPlainGlyphButton final : public QAbstractButton
{
    Q_OBJECT

public:
    FanPlainGlyphButton(const QString &glyph, double pointSize, const QSizeF &frame,
                        QWidget *parent = nullptr);

    const QString &glyph() const { return m_glyph; }
    // The symbol's opacity over the foreground while enabled.
    void setGlyphOpacity(double opacity);
    QSize sizeHint() const override;
    // The colour the symbol draws in now.
    QColor glyphColor() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &position) const override;

private:
    QString m_glyph;
    double m_pointSize;
    QSizeF m_frame;
    double m_opacity = 1;
};
