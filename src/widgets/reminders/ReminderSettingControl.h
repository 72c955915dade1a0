#pragma once

#include <QtWidgets/QWidget>

// The box around the trailing control of a reminders-panel setting row: 168 points wide, at
// least 38 high and taller when its content is, the content centred on a softly filled and
// outlined rounded rectangle in the widget's text colour. It has no hover or press look of its
// own; the content keeps its own input.
class ReminderSettingControl final : public QWidget
{
    Q_OBJECT
public:
    static constexpr int boxWidth = 168;
    static constexpr int minimumBoxHeight = 38;

    explicit ReminderSettingControl(QWidget *content, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QWidget *m_content;
};
