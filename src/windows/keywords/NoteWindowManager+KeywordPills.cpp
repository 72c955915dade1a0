#include "windows/manager/NoteWindowManager.h"

#include "windows/manager/rooms/NoteWindowShell.h"
#include "windows/services/KeywordServices.h"

#include <QtWidgets/QWidget>

bool NoteWindowManager::offersKeywordPopover() const
{
    return m_shell->keywordPopover != nullptr;
}

bool NoteWindowManager::isKeywordPopoverShowing(const QUuid &pillID) const
{
    return m_shell->keywordPopover && m_shell->keywordPopover->isShowing(pillID);
}

bool NoteWindowManager::wasKeywordPopoverJustClosed(const QUuid &pillID) const
{
    return m_shell->keywordPopover && m_shell->keywordPopover->wasJustClosed(pillID);
}

void NoteWindowManager::closeKeywordPopover()
{
    if (m_shell->keywordPopover)
        m_shell->keywordPopover->close();
}

void NoteWindowManager::showKeywordPopover(const QUuid &pillID, const QString &term,
                                           const QUuid &noteID, QWidget *textView,
                                           const QRectF &pillRect,
                                           std::function<void()> removePill)
{
    if (m_shell->keywordPopover)
        m_shell->keywordPopover->show(
            KeywordPillRequest{pillID, term, noteID, textView, pillRect, std::move(removePill)});
}

void NoteWindowManager::showKeywordInGraph(const QString &keywordID)
{
    if (m_shell->keywordServices)
        m_shell->keywordServices->showKeywordInGraph(keywordID);
}
