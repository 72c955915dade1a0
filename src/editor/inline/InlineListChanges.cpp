/*
 * Swaps a controller's list for a new one, registers the way back with the view's undo manager and
 * queues the report to the controller. An undo step calls `put`, which stores and reports like
 * `replace` but registers no step itself and then runs `m_restored`.
 */
#include "editor/inline/InlineListChanges.h"

#include "editor/bridge/NoteUndoListRestore.h"
#include "editor/bridge/NoteUndoRegistration.h"
#include "editor/textview/MirvoTextView.h"
#include "model/inline/FileAttachment.h"
#include "model/inline/InlineFootnote.h"

template<class List>
InlineListChanges<List>::InlineListChanges(MirvoTextView &view, List &list,
                                           const std::function<void(const List &)> &onChange,
                                           std::function<void()> restored)
    : m_view(view), m_list(list), m_onChange(onChange), m_restored(std::move(restored))
{}

template<class List> void InlineListChanges<List>::replace(const List &list)
{
    List previous = std::exchange(m_list, list);
    scheduleReport(m_list);
    NoteUndoRegistration::registerChange(
        *m_view.mirvoUndoManager(), std::make_unique<NoteUndoListRestore<List>>(
                                        &m_context, std::move(previous), [this] { return m_list; },
                                        [this](const List &restored) { put(restored); }));
}

template<class List> void InlineListChanges<List>::put(const List &list)
{
    m_list = list;
    scheduleReport(m_list);
    if (m_restored)
        m_restored();
}

template<class List> void InlineListChanges<List>::scheduleReport(const List &list)
{
    // The list is captured by value, so two replacements in one turn still report two different
    // lists.
    m_pendingReports.post(m_view.scheduler(), &m_context, [this, list] {
        if (m_onChange)
            m_onChange(list);
    });
}

// The template's bodies live here, so a further list type needs its own line or it will not link.
template class InlineListChanges<QList<FileAttachment>>;
template class InlineListChanges<QList<InlineFootnote>>;
