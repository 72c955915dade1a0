#pragma once

class QPoint;
class QString;
struct AlertRequest;

// How a room of the window manager tells the user: what assistive technology hears, and the
// alerts the shell shows. Part of NoteWindowRegistry, for the rooms that need no more of it.
class NoteWindowAlerts
{
public:
    virtual void announce(const QString &text) = 0;
    virtual void postAlert(const AlertRequest &alert) = 0;
    // Where the manager's questions hang.
    virtual QPoint alertAnchor() const = 0;

protected:
    ~NoteWindowAlerts() = default;
};
