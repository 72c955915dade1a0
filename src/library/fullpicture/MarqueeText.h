#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>

class Scheduler;

// One line of text that, while active and wider than its width, scrolls sideways in an endless
// loop with a second copy following the first; otherwise it stands still at its alignment and
// may spill past its edges, for the owner to clip. It never moves under Reduce Motion. Its
// height is one line of its font.
class MarqueeText final : public QWidget
{
    Q_OBJECT

public:
    explicit MarqueeText(Scheduler &scheduler, QWidget *parent = nullptr);
    ~MarqueeText() override;

    void setText(const QString &text);
    const QString &text() const { return m_text; }
    // The font the text is drawn and measured in.
    void setTextFont(const QFont &font);
    void setColor(const QColor &color);
    void setActive(bool active);
    void setStaticAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Scheduler &m_scheduler;
    QString m_text;
    QFont m_font;
    QColor m_color;
    bool m_isActive = false;
    Qt::Alignment m_alignment = Qt::AlignCenter;
};
