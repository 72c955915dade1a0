/*
 * Passes the note windows' keyword popover and graph requests to the features held by the shell
 * families. The feature is looked up again at each call and may be absent: questions then answer
 * false, and requests do nothing.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/manager/rooms/shell/ShellFamilies.h"
#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/services/KeywordServices.h"

#include <QtWidgets/QWidget>

// Tells a missing popover from one that is merely not showing this pill, since
// `isKeywordPopoverShowing` answers false for both.
bool NoteWindowManager::offersKeywordPopover() const
{
    return shellFamilies().features.keywordPopover != nullptr;
}

bool NoteWindowManager::isKeywordPopoverShowing(const QUuid &pillID) const
{
    return shellFamilies().features.keywordPopover &&
           shellFamilies().features.keywordPopover->isShowing(pillID);
}

bool NoteWindowManager::wasKeywordPopoverJustClosed(const QUuid &pillID) const
{
    return shellFamilies().features.keywordPopover &&
           shellFamilies().features.keywordPopover->wasJustClosed(pillID);
}

void NoteWindowManager::closeKeywordPopover()
{
    if (shellFamilies().features.keywordPopover)
        shellFamilies().features.keywordPopover->close();
}

// `removePill` travels inside the request, so the popover decides when it runs; without a popover
// it is dropped uncalled.
void NoteWindowManager::showKeywordPopover(const QUuid &pillID, const QString &term,
                                           const QUuid &noteID, QWidget *textView,
                                           const QRectF &pillRect, std::function<void()> removePill)
{
    if (shellFamilies().features.keywordPopover)
        shellFamilies().features.keywordPopover->show(
            KeywordPillRequest{pillID, term, noteID, textView, pillRect, std::move(removePill)});
}

void NoteWindowManager::showKeywordInGraph(const QString &keywordID)
{
    if (shellFamilies().features.keywordServices)
        shellFamilies().features.keywordServices->showKeywordInGraph(keywordID);
}
