#pragma once

#include <QtCore/QObject>

class SidebarHost;

// The sidebar drag: a press on the list that moves 8 points or more drags the category or
// folder row under it (a lifted ghost follows the pointer, the list scrolls at its edges) and
// drops it into a new order, a new pin group or onto another folder to combine them. Shorter
// presses are clicks and pass on. Installed on the list's viewport; passes everything on while
// a folder's name field is open.
class SidebarDragTracker final : public QObject
{
    Q_OBJECT

public:
    explicit SidebarDragTracker(SidebarHost &host, QObject *parent = nullptr);
    ~SidebarDragTracker() override;

    // Ends any drag: the category drag, the pushed cursor, auto-scroll and the ghost.
    void cleanUp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
