#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <functional>

class QWidget;

// Reports the left presses, key presses and scrolls that reach one window, seen by the
// application before the window's views handle them; every event goes on unchanged. Watching
// starts with the monitor and ends with it.
class NoteInteractionMonitor final : public QObject
{
    Q_OBJECT

public:
    NoteInteractionMonitor(QWidget &window, std::function<void()> interacted,
                           QObject *parent = nullptr);
    ~NoteInteractionMonitor() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_interacted;
};
