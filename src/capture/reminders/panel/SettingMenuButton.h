#pragma once

#include <QtWidgets/QPushButton>

// The clickable value of a reminders-panel setting row: the value text, wrapping when long,
// then a small chevron, opening the row's menu, which it owns. It draws no box of its own (the row's setting box frames it) and
// never takes the keyboard; assistive tools hear the row's label and the value. Its menu logs
// where its rows stand, for scripts that drive the panel.
class SettingMenuButton final : public QPushButton
{
    Q_OBJECT
public:
    SettingMenuButton(const QString &rowLabel, QWidget *parent = nullptr);

    void setValue(const QString &value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
};
