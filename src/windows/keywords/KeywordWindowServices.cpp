/*
 * Hands the keyword views' requests on to the window manager, the removal undo and an optional
 * graph function. Whether a removal can be undone is asked of the removal undo each time, and its
 * change signal is passed on through `m_changes`. Popover frames are kept in the window manager,
 * by note.
 */
#include "windows/keywords/KeywordWindowServices.h"

#include "windows/keywords/KeywordRemovalUndo.h"
#include "windows/keywords/OpenKeywordDefinition.h"
#include "windows/keywords/RemoveKeywordEverywhere.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/window/NoteChromeEvents.h"

KeywordWindowServices::KeywordWindowServices(NoteWindowManager &windows,
                                             KeywordIndexService &index,
                                             KeywordRemovalUndo &removalUndo)
    : m_windows(windows), m_index(index), m_removalUndo(removalUndo),
      m_changes(std::make_unique<KeywordServicesChanges>())
{
    // With `m_changes` as the receiver, Qt drops the connection when this object, which owns it,
    // is destroyed.
    QObject::connect(&m_removalUndo, &KeywordRemovalUndo::canUndoChanged, m_changes.get(),
                     &KeywordServicesChanges::removalUndoChanged);
}

KeywordWindowServices::~KeywordWindowServices() = default;

void KeywordWindowServices::setShowInGraph(std::function<void(const QString &)> showInGraph)
{
    m_showInGraph = std::move(showInGraph);
}

// The leading `::` picks the free function; without it the name would find this method itself.
void KeywordWindowServices::openKeywordDefinition(const KeywordIndex::Keyword &keyword)
{
    ::openKeywordDefinition(m_windows, keyword);
}

void KeywordWindowServices::openNoteRevealingTerm(const QUuid &noteID, const QString &term)
{
    openNoteRevealingKeyword(m_windows, noteID, std::nullopt, term);
}

void KeywordWindowServices::showKeywordInGraph(const QString &keywordID)
{
    // Calling an empty std::function throws, so a request made while no graph is set ends here.
    if (m_showInGraph)
        m_showInGraph(keywordID);
}

bool KeywordWindowServices::canUndoKeywordRemoval() const
{
    return m_removalUndo.canUndo();
}

std::optional<QString> KeywordWindowServices::undoKeywordRemoval()
{
    return m_removalUndo.undo();
}

void KeywordWindowServices::removeKeywordEverywhere(const KeywordIndex::Keyword &keyword)
{
    RemoveKeywordEverywhere::remove(m_windows.services(), m_removalUndo, m_index, keyword);
}

void KeywordWindowServices::keywordPopoverMoved(const QUuid &noteID,
                                                const std::optional<Rect> &frame)
{
    // A frame is stored and announced even when unchanged. A missing frame is announced only if
    // one was stored, so a second close in a row stays silent.
    if (frame)
        m_windows.keywordPopoverFrames.insert(noteID, *frame);
    else if (!m_windows.keywordPopoverFrames.remove(noteID))
        return;
    // Sent after the map has changed, so that a listener reads the new state.
    Q_EMIT m_windows.chromeEvents().keywordPopoverMoved(noteID);
}

void KeywordWindowServices::forgetKeywordRemovals()
{
    m_removalUndo.clear();
}
