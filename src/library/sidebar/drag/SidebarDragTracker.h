#pragma once

#include <QtCore/QObject>
#include <memory>

class SidebarHost;

// The sidebar drag: a press on the list that moves 8 points or more drags the category or
// folder row under it (a lifted ghost follows the pointer, the list scrolls at its edges) and
// drops it into a new order, a new pin group or onto another folder to combine them. Shorter
// presses are clicks and pass on; while a folder's name field is open everything passes on.
//
// It installs itself as an application event filter (rows come and go with renders) and keeps
// to presses on the list's viewport and the rows inside it. Every way out of a drag (drop,
// Escape, lost grab, the window going inactive, the sidebar hiding, the dragged folder deleted)
// pops the closed hand exactly once.
class SidebarDragTracker final : public QObject
{
    Q_OBJECT

public:
    explicit SidebarDragTracker(SidebarHost &host, QObject *parent = nullptr);
    ~SidebarDragTracker() override;

    // Ends any drag: the category drag, the pushed cursor, auto-scroll and the ghost.
    void cleanUp();
    // While a category is dragged, its drop target again after the rows moved under the
    // resting pointer (the list scrolled or laid out anew).
    void categoryFramesChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class Private;
    std::unique_ptr<Private> d;
};
