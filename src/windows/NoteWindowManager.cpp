#include "windows/NoteWindowManager.h"

#include "windows/NoteChromeState.h"
#include "windows/NoteContentCoverState.h"
#include "windows/NoteWindow.h"

#include <unistd.h>

namespace {

double installedMemoryGiB()
{
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0)
        return 0;
    return double(pages) * double(pageSize) / double(1ULL << 30);
}

} // namespace

NoteWindowManager::NoteWindowManager(QObject *parent)
    : QObject(parent), liveEditorBudget(liveEditorBudgetFor(installedMemoryGiB()))
{
}

NoteWindowManager::~NoteWindowManager() = default;

int NoteWindowManager::liveEditorBudgetFor(double installedGiB)
{
    if (installedGiB >= 32)
        return 48;
    if (installedGiB >= 16)
        return 32;
    if (installedGiB >= 8)
        return 20;
    return 12;
}

NoteWindow *NoteWindowManager::window(const QUuid &noteID) const
{
    return m_windows.value(noteID);
}

NoteChromeState *NoteWindowManager::chromeState(const QUuid &noteID)
{
    NoteChromeState *&state = m_chromeStates[noteID];
    if (!state)
        state = new NoteChromeState(this);
    return state;
}

NoteContentCoverState *NoteWindowManager::contentCoverState(const QUuid &noteID)
{
    NoteContentCoverState *&state = m_contentCoverStates[noteID];
    if (!state)
        state = new NoteContentCoverState(this);
    return state;
}

bool NoteWindowManager::isBuriedInStack(const QUuid &) const
{
    return false;
}

bool NoteWindowManager::isLaidOutBehindFrontMember(const QUuid &) const
{
    return false;
}
