#include "windows/manager/NoteWindowManager.h"

#include "windows/manager/rooms/shell/ShellFeatures.h"
#include "windows/services/KeywordServices.h"

#include <QtWidgets/QWidget>

bool NoteWindowManager::offersKeywordPopover() const
{
    return shellFeatures().keywordPopover != nullptr;
}

bool NoteWindowManager::isKeywordPopoverShowing(const QUuid &pillID) const
{
    return shellFeatures().keywordPopover && shellFeatures().keywordPopover->isShowing(pillID);
}

bool NoteWindowManager::wasKeywordPopoverJustClosed(const QUuid &pillID) const
{
    return shellFeatures().keywordPopover && shellFeatures().keywordPopover->wasJustClosed(pillID);
}

void NoteWindowManager::closeKeywordPopover()
{
    if (shellFeatures().keywordPopover)
        shellFeatures().keywordPopover->close();
}

void NoteWindowManager::showKeywordPopover(const QUuid &pillID, const QString &term,
                                           const QUuid &noteID, QWidget *textView,
                                           const QRectF &pillRect,
                                           std::function<void()> removePill)
{
    if (shellFeatures().keywordPopover)
        shellFeatures().keywordPopover->show(
            KeywordPillRequest{pillID, term, noteID, textView, pillRect, std::move(removePill)});
}

void NoteWindowManager::showKeywordInGraph(const QString &keywordID)
{
    if (shellFeatures().keywordServices)
        shellFeatures().keywordServices->showKeywordInGraph(keywordID);
}
