#pragma once

#include <QtCore/QObject>

class StatusMenuSource;

// The program-wide keys the tray menu shows, caught in every window of ours before the window
// sees them: Ctrl+Shift+L opens the library, Ctrl+, the settings. (Ctrl+N, read from the
// preferences, is the local key monitor's.) A key whose command does not exist yet goes on to
// the window.
class WindowCommandKeys : public QObject
{
    Q_OBJECT
public:
    explicit WindowCommandKeys(StatusMenuSource &commands, QObject *parent = nullptr);
    ~WindowCommandKeys() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    StatusMenuSource &m_commands;
};
