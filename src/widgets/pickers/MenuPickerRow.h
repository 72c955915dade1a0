#pragma once

#include <QtWidgets/QAbstractButton>
#include <functional>

// One row of a picker that sits inside a menu item: it draws its hover highlight, tick and
// label itself, acts on a click released inside it or on the accessibility press, and leaves
// the menu open, so the new state shows at once. Assistive tools read it as a button.
class MenuPickerRow : public QAbstractButton
{
    Q_OBJECT

public:
    static constexpr int rowHeight = 25;

    MenuPickerRow(const QString &label, const QString &accessibleLabel, const QString &help,
                  QWidget *parent);

    QString label() const { return m_label; }
    bool isTicked() const { return m_ticked; }
    bool isHovered() const { return m_hovered; }
    // The accessible value: a toggle reads "On" or "Off", a choice "Selected" or nothing.
    virtual QString accessibleValueText() const = 0;

protected:
    void setTicked(bool ticked);
    void paintEvent(QPaintEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void setHovered(bool hovered);

    QString m_label;
    bool m_ticked = false;
    bool m_hovered = false;
};

// Puts the rows one under the other in the container, which keeps their height and takes at
// least the width given.
void arrangeMenuPickerRows(QWidget &container, const QList<MenuPickerRow *> &rows,
                           int minimumWidth);

// A row for one value of a choice; its container moves the tick.
class MenuChoiceRow final : public MenuPickerRow
{
    Q_OBJECT

public:
    MenuChoiceRow(int value, const QString &label, const QString &accessibleLabel,
                  const QString &help, QWidget *parent);

    int value() const { return m_value; }
    bool isSelected() const { return isTicked(); }
    void setSelected(bool selected) { setTicked(selected); }
    QString accessibleValueText() const override;

private:
    int m_value;
};

// The container of a choice's rows, one under the other: a click on a row selects its value,
// ticks only that row and reports the value, even when it was already selected.
class MenuChoicePicker : public QWidget
{
    Q_OBJECT

public:
    struct Choice
    {
        int value;
        QString label;
        QString accessibleLabel;
    };

    MenuChoicePicker(int width, const QList<Choice> &choices, int current, const QString &help,
                     std::function<void(int)> onSelect, QWidget *parent);

    int currentValue() const { return m_current; }
    const QList<MenuChoiceRow *> &rows() const { return m_rows; }

protected:
    // The picker's report as the enumeration its values stand for.
    template<class Enum> static std::function<void(int)> reportAs(std::function<void(Enum)> report)
    {
        return [report = std::move(report)](int value) {
            if (report)
                report(Enum(value));
        };
    }

private:
    void select(int value);

    std::function<void(int)> m_onSelect;
    int m_current;
    QList<MenuChoiceRow *> m_rows;
};
