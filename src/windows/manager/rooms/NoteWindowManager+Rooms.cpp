#include "windows/manager/NoteWindowManager.h"

#include "windows/chrome/NoteChromeStates.h"
#include "windows/launch/LaunchPrompts.h"
#include "windows/locking/NoteLocks.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"
#include "windows/manager/rooms/TitleCommits.h"
#include "windows/noteactions/DataTransfer.h"
#include "windows/services/peek/PeekShortcut.h"
#include "windows/services/stacks/NoteWindowsForStacks.h"
#include "windows/surfacing/ReminderSurfacing.h"
#include "windows/voice/NoteDictation.h"

void NoteWindowManager::makeRooms()
{
    const NoteWindowRoomContext context{*this, m_store, m_scheduler, m_defaults, m_shell};
    m_dataTransfer = std::make_unique<DataTransfer>(context);
    m_launchPrompts = std::make_unique<LaunchPrompts>(context);
    m_noteChromeStates = std::make_unique<NoteChromeStates>(context);
    m_noteDictation = std::make_unique<NoteDictation>(context);
    m_noteLocks = std::make_unique<NoteLocks>(context);
    m_reminderSurfacing = std::make_unique<ReminderSurfacing>(context);
    m_titleCommits = std::make_unique<TitleCommits>(context);
    m_peekShortcut = std::make_unique<PeekShortcut>(context);
    m_noteWindowsForStacks = std::make_unique<NoteWindowsForStacks>(
        context, *this, *m_noteChromeStates, *m_noteLocks, *m_peekShortcut, *m_titleCommits);
}

NoteLocks &NoteWindowManager::noteLocks() const
{
    return *m_noteLocks;
}

StackWindowServices &NoteWindowManager::windowsForStacks() const
{
    return *m_noteWindowsForStacks;
}

PeekShortcut &NoteWindowManager::peekShortcut() const
{
    return *m_peekShortcut;
}

ReminderSurfacing &NoteWindowManager::reminderSurfacing() const
{
    return *m_reminderSurfacing;
}

void NoteWindowManager::surfaceNoteForReminder(const QUuid &noteID)
{
    m_reminderSurfacing->surfaceNoteForReminder(noteID);
}

void NoteWindowManager::surfaceReminder(const QUuid &noteID, const NoteReminder &reminder)
{
    m_reminderSurfacing->surfaceReminder(noteID, reminder);
}

TitleCommits &NoteWindowManager::titleCommits() const
{
    return *m_titleCommits;
}

void NoteWindowManager::commitTitle(const QUuid &noteID)
{
    m_titleCommits->commitTitle(noteID);
}

void NoteWindowManager::restoreTitle(const QUuid &noteID, const QString &title)
{
    m_titleCommits->restoreTitle(noteID, title);
}

bool NoteWindowManager::hasPendingTitleCommit(const QUuid &noteID) const
{
    return m_titleCommits->hasPendingTitleCommit(noteID);
}

NoteDictation &NoteWindowManager::noteDictation() const
{
    return *m_noteDictation;
}

std::optional<QUuid> NoteWindowManager::dictatingNoteID() const
{
    return m_noteDictation->dictatingNoteID();
}

QMetaObject::Connection NoteWindowManager::observeDictation(QObject *receiver,
                                                            std::function<void()> changed)
{
    return m_noteDictation->observeDictation(receiver, std::move(changed));
}

bool NoteWindowManager::isDictationAvailable() const
{
    return m_noteDictation->isDictationAvailable();
}

void NoteWindowManager::startDictation(const QUuid &noteID)
{
    m_noteDictation->startDictation(noteID);
}

void NoteWindowManager::stopDictation()
{
    m_noteDictation->stopDictation();
}

NoteChromeStates &NoteWindowManager::chromeStates() const
{
    return *m_noteChromeStates;
}

DataTransfer &NoteWindowManager::dataTransfer() const
{
    return *m_dataTransfer;
}

void NoteWindowManager::preferencesExportData()
{
    m_dataTransfer->exportNoteData();
}

void NoteWindowManager::preferencesImportData()
{
    m_dataTransfer->importNoteData();
}

LaunchPrompts &NoteWindowManager::launchPrompts() const
{
    return *m_launchPrompts;
}
