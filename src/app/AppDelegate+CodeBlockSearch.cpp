/*
 * Sets the hook that opens a code search for the note a text view belongs to, and closes open
 * searches when a store change finds their note gone or sealed. The window manager and the store
 * must exist before installCodeBlockSearch runs.
 */
#include "app/AppDelegate.h"

#include "editor/host/NoteWindowHost.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "objects/code/search/CodeBlockSearchController.h"
#include "store/NoteStore.h"
#include "windows/manager/CodeBlockSearch.h"
#include "windows/manager/NoteWindowManager.h"

#include <QtWidgets/QTextEdit>

void AppDelegate::installCodeBlockSearch()
{
    m_windowManager->room<CodeBlockSearch>().openCodeBlockSearch = [](MirvoTextView &text) {
        // A text view without a host, or whose host has no note, opens nothing.
        const NoteWindowHost *host = NoteWindowHost::of(&asTextEdit(text));
        const std::optional<QUuid> noteID = host ? host->hostedNoteID() : std::nullopt;
        if (noteID)
            CodeBlockSearchController::show(*noteID, text, asTextEdit(text).window());
    };
    // A deleted or locked note's code is no longer listed.
    connect(m_store.get(), &NoteStore::notesChanged, this, [this] {
        for (const QUuid &noteID : CodeBlockSearchController::openNoteIDs()) {
            if (!m_store->noteByID(noteID) || m_windowManager->isNoteSealed(noteID))
                CodeBlockSearchController::closeFor(noteID);
        }
    });
}
