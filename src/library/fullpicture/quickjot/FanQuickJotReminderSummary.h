#pragma once

#include <QtGui/QColor>
#include <QtWidgets/QWidget>
#include <optional>

class Clock;
class FullPictureState;

// The first row of the quick jot's reminder bar: the alarm, when the offered reminder fires
// and how it repeats, each cut to the row. It reads the state as it paints, so a repetition
// stored after the date was offered shows too.
class FanQuickJotReminderSummary final : public QWidget
{
    Q_OBJECT

public:
    FanQuickJotReminderSummary(const FullPictureState &state, const Clock &clock,
                               QWidget *parent = nullptr);

    void setColors(const QColor &ink, const QColor &accent);
    // "Tomorrow · 9:00 AM"; empty while no reminder is offered.
    QString dateText() const;
    // "Repeats daily"; none for a reminder that does not repeat.
    std::optional<QString> repeatText() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const FullPictureState &m_state;
    const Clock &m_clock;
    QColor m_ink;
    QColor m_accent;
};
