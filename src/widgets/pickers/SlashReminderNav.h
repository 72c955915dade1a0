#pragma once

#include <QtCore/QObject>
#include <functional>

// The keyboard state of a reminder dropdown that the note window keeps the keyboard for: the
// highlighted option, how many there are, and what choosing one does. The key handling of the
// dropdown's owner moves it; the dropdown view draws it.
class SlashReminderNav final : public QObject
{
    Q_OBJECT
public:
    SlashReminderNav(int count, std::function<void(int)> activate, QObject *parent = nullptr)
        : QObject(parent), count(count), activate(std::move(activate))
    {}

    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index)
    {
        if (std::exchange(m_selectedIndex, index) != index)
            Q_EMIT selectedIndexChanged(index);
    }

    const int count;
    const std::function<void(int)> activate;

Q_SIGNALS:
    void selectedIndexChanged(int index);

private:
    int m_selectedIndex = 0;
};
