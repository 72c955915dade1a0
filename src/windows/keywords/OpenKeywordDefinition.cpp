/*
 * Opens a note in steps that each start the next: the overview is hidden, the note opens, and the
 * keyword is revealed in it.
 */
#include "windows/keywords/OpenKeywordDefinition.h"

#include "windows/fullpicture/FullPictureHost.h"
#include "windows/keywords/KeywordReveal.h"
#include "windows/manager/NoteWindowManager.h"

#include <QtCore/QPointer>

void openNoteRevealingKeyword(NoteWindowManager &windows, const QUuid &noteID,
                              const std::optional<QUuid> &pillID, const QString &term)
{
    // The later steps may run after the manager is gone, so both check this guarded pointer, and
    // they hold copies of the id and term because the caller's references may have ended by then.
    const QPointer<NoteWindowManager> manager(&windows);
    const auto open = [manager, noteID, pillID, term] {
        if (!manager)
            return;
        manager->openNoteRestoringStack(noteID, true, false, [manager, noteID, pillID, term] {
            if (manager)
                manager->room<KeywordReveal>().revealKeywordInNote(noteID, pillID, term);
        });
    };
    windows.stopAttachmentAudioPlayback();
    windows.room<FullPictureHost>().hideFullPictureThen(open);
}

void openKeywordDefinition(NoteWindowManager &windows, const KeywordIndex::Keyword &keyword)
{
    openNoteRevealingKeyword(windows, keyword.definitionNoteID, keyword.definitionPillID,
                             keyword.term);
}
