#pragma once

#include <QtGui/QColor>
#include <QtGui/QFont>
#include <QtWidgets/QWidget>
#include <functional>

// The faint label after a line typed as a reminder: an alarm mark, when it fires (or "Set
// reminder"), a repeat mark when it repeats and a Return mark, drawn at low opacity. While
// it has a click action a press on it runs that action.
class ReminderSuggestGhostView final : public QWidget
{
    Q_OBJECT

public:
    struct Run
    {
        QString text;
        double alpha = 0.4;
    };
    // Two spaces, the alarm mark, a space, the label, the repeat mark when it repeats, two
    // spaces and the Return mark; the Return mark fainter than the rest.
    static QList<Run> ghostRenderText(const QString &label, bool repeats);
    // Whole points, rounded up.
    static QSize measure(const QList<Run> &runs, const QFont &font);

    explicit ReminderSuggestGhostView(QWidget *parent = nullptr);

    void configure(const QString &label, bool repeats, const QFont &font, const QColor &colour,
                   const QString &accessibleValue);
    QString renderedText() const;
    QSize sizeHint() const override { return m_measured; }

    std::function<void()> onClick;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QList<Run> m_runs;
    QFont m_font;
    QColor m_colour;
    QSize m_measured;
};
