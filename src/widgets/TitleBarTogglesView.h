#pragma once

#include "widgets/pickers/MenuPickerRow.h"

// An on/off switch of the title bar as a menu row: a click flips its own tick, then the
// caller's handler applies the setting.
class TitleBarToggleRow final : public MenuPickerRow
{
    Q_OBJECT

public:
    TitleBarToggleRow(const QString &title, bool isOn, std::function<void()> onToggle,
                      QWidget *parent);

    bool isOn() const { return isTicked(); }
    QString accessibleValueText() const override;

private:
    std::function<void()> m_onToggle;
};

// The title bar's switches, one row each, top to bottom in the order given.
class TitleBarTogglesView final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int width = 188;

    struct Toggle
    {
        QString title;
        bool isOn = false;
        std::function<void()> onToggle;
    };

    explicit TitleBarTogglesView(const QList<Toggle> &toggles, QWidget *parent = nullptr);

    const QList<TitleBarToggleRow *> &rows() const { return m_rows; }

private:
    QList<TitleBarToggleRow *> m_rows;
};
