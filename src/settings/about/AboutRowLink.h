#pragma once

#include <QtWidgets/QAbstractButton>

class HoverFade;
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
    double hoverAmount() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_symbol;
    HoverFade *m_hover;
};
