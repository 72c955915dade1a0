#pragma once

#include <QtCore/QObject>
#include <functional>

class QKeyEvent;

// Catches Alt+F while the program is in front, before any window sees it (through the program's
// application event monitor), and runs the Full Picture toggle instead of typing. Held keys toggle
// once; Alt+Shift+F and friends pass on, as does everything while `standsAside` answers true.
class FullPictureKeyMonitor : public QObject
{
    Q_OBJECT
public:
    FullPictureKeyMonitor(std::function<bool()> standsAside, std::function<void()> toggle,
                          QObject *parent = nullptr);
    ~FullPictureKeyMonitor() override;

private:
    // True consumes the key.
    bool handleKeyDown(const QKeyEvent &event);

    std::function<bool()> m_standsAside;
    std::function<void()> m_toggle;
    quint64 m_monitor = 0;
};
