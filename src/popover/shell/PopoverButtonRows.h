#pragma once

#include "popover/shell/PopoverSection.h"

#include <QtCore/QList>
#include <functional>

class QPushButton;
class QVBoxLayout;

// A section of plain titled rows: each closes the popover and acts (or records what the close
// applies, then closes), or opens its menu. Titles, checks and availability are read again at
// every refresh. The popover's rows that have no section of their own yet live here, below the
// section they stand beside.
class PopoverButtonRows : public PopoverSection
{
    Q_OBJECT

public:
    // A choice closes the panel and then acts; one that only records what the close applies
    // acts first.
    enum class Order { closeFirst, recordFirst };

    struct Row
    {
        std::function<QString(const PopoverSnapshot &)> title;
        std::function<void()> action;
        Order order = Order::closeFirst;
        // Absent: not a toggle.
        std::function<bool(const PopoverSnapshot &)> checked;
        // Absent: always shown.
        std::function<bool(const PopoverSnapshot &)> shown;
    };

    explicit PopoverButtonRows(QWidget *parent = nullptr);

    void addRow(Row row);
    // A section above the rows, refreshed with them.
    void addSection(PopoverSection *section);
    void refresh(const PopoverSnapshot &snapshot) override;

private:
    struct Entry
    {
        QPushButton *button;
        Row row;
    };

    QPushButton *makeButton(const QString &title);

    QVBoxLayout *m_layout;
    QList<Entry> m_entries;
    QList<PopoverSection *> m_sections;
};
