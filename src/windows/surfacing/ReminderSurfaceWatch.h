#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <QtCore/QUuid>
#include <functional>

class GlobalPressMonitor;
class QWidget;

// Watches the windows of surfaced notes for the user coming back: a press in another program
// ends every surfacing, a click, key press or scroll in a surfaced window ends that window's.
// Presses are followed only while a note is surfaced. Main thread only.
class ReminderSurfaceWatch final : public QObject
{
    Q_OBJECT

public:
    using End = std::function<void(const QUuid &noteID)>;

    // `presses` may be null: then only presses inside the program count.
    ReminderSurfaceWatch(GlobalPressMonitor *presses, End end, QObject *parent = nullptr);
    ~ReminderSurfaceWatch() override;

    void add(const QUuid &noteID, QWidget *window);
    // No longer surfaced; its window may be gone.
    void remove(const QUuid &noteID);
    bool contains(const QUuid &noteID) const { return m_windows.contains(noteID); }
    QList<QUuid> noteIDs() const { return m_windows.keys(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(bool following);

    GlobalPressMonitor *m_presses;
    End m_end;
    QHash<QUuid, QPointer<QWidget>> m_windows;
    bool m_following = false;
};
