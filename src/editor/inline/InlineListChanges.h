#pragma once

#include "editor/bridge/PendingReports.h"

#include <QtCore/QObject>
#include <functional>

class MirvoTextView;

// How a controller's inline list (footnotes, file chips) changes for the user: each
// replacement is one step on the note's history and is reported to `onChange` on a later turn
// of the main loop, with its own list; undo and redo put a list back and report it the same
// way. The list and `onChange` are the controller's, which owns this; main thread only.
template<class List> class InlineListChanges
{
public:
    // `restored` runs after undo or redo put a list back.
    InlineListChanges(MirvoTextView &view, List &list,
                      const std::function<void(const List &)> &onChange,
                      std::function<void()> restored = {});

    void replace(const List &list);
    // Reports waiting for their turn: the stored list is behind this one until they arrive.
    bool hasPending() const { return !m_pendingReports.isEmpty(); }
    // Delivers the waiting reports now (the note is being flushed).
    void deliverPending() { m_pendingReports.deliverAll(); }

private:
    void put(const List &list);
    void scheduleReport(const List &list);

    MirvoTextView &m_view;
    List &m_list;
    const std::function<void(const List &)> &m_onChange;
    std::function<void()> m_restored;
    PendingReports m_pendingReports;
    QObject m_context; // scheduled reports and undo steps die with the controller
};
