#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QAbstractButton>

// A round-cornered icon button of the audio bar: one of our glyphs tinted in the bar's control
// colour, on a capsule that shows while the pointer is over it or it is pressed.
class FloatingAudioIconButton final : public QAbstractButton
{
    Q_OBJECT

public:
    explicit FloatingAudioIconButton(QWidget *parent = nullptr);

    // A glyph under ":/media" ("play", "pause", "forward").
    void setGlyph(const QString &name);
    QString glyph() const { return m_glyph; }
    void setTint(const QColor &tint);
    QColor tint() const { return m_tint; }
    void setBackgrounds(const QColor &hover, const QColor &pressed);
    bool isHovering() const { return m_hovering; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QString m_glyph;
    QColor m_tint = Qt::black;
    QColor m_hoverBackground = Qt::transparent;
    QColor m_pressedBackground = Qt::transparent;
    bool m_hovering = false;
};
