#pragma once

#include <QtWidgets/QAbstractButton>

class ScheduledTween;
class Scheduler;

// A row of the About tab's links card: a symbol, a one-line title that truncates before the
// chevron, and a faint rounded highlight while hovered, its colours and highlight fading over
// 0.12 s as the pointer comes and goes. A click anywhere on it runs it.
class AboutRowLink final : public QAbstractButton
{
    Q_OBJECT

public:
    AboutRowLink(const QString &title, const QString &symbol, Scheduler &scheduler,
                 QWidget *parent = nullptr);

    // 0 at rest, 1 hovered, in between while it fades.
    double hoverAmount() const { return m_hover; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void fadeHover(double to);

    QString m_symbol;
    double m_hover = 0;
    ScheduledTween *m_hoverFade = nullptr;
};
