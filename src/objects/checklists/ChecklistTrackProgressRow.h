#pragma once

#include <QtWidgets/QWidget>
#include <functional>

// The "Track Progress" row of a checklist item's menu: its label and a painted switch. A
// release anywhere in the row flips the switch and reports the new state; the menu stays
// open, so the entries that follow the switch can show or hide at once.
class ChecklistTrackProgressRow final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 28;

    ChecklistTrackProgressRow(bool on, std::function<void(bool)> onToggle,
                              QWidget *parent = nullptr);

    bool isOn() const { return m_on; }
    // Flips the switch and reports it, as a click does.
    void toggle();
    QRectF switchRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QString m_label;
    bool m_on;
    std::function<void(bool)> m_onToggle;
};
