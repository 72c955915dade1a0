#pragma once

#include <QtWidgets/QWidget>

class JotBarViewModel;

// The jot's reminder choices under the bar, "Clear reminder" last while one is set. The
// highlight is the view model's; a click chooses the option.
class JotReminderDropdownView final : public QWidget
{
    Q_OBJECT
public:
    static constexpr double rowHeight = 41.055;

    JotReminderDropdownView(JotBarViewModel &model, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    int rowAt(double y) const;

    JotBarViewModel &m_model;
};
