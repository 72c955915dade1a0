/*
 * Connects a note's object host and selection to objects that a fixture owns, so that record
 * changes and deletion questions can be followed in a test.
 */
#include "HostStandIns.h"

#include "editor/floating/FloatingObjectDeletion.h"
#include "editor/floating/FloatingSelection.h"
#include "objects/hosting/FloatingObjectHost.h"

void standInFootnotes(FloatingObjectHost &host, FloatingFootnotes *footnotes)
{
    host.setFootnotes(footnotes);
}

void standInLinkOpener(FloatingObjectHost &host, LinkOpener *opener)
{
    host.linkOpener = opener;
}

void sendRecordChangesTo(FloatingObjectHost &host, NoteRecord &note, std::function<void()> changed)
{
    // The handler keeps a reference to `note`, which must live as long as the handler can be
    // called.
    host.setRecordMutationHandler(
        [&note, changed = std::move(changed)](const FloatingObjectHost::RecordMutation &change) {
            // The note changes first, so the step after it reads the new state.
            change(note);
            if (changed)
                changed();
        });
}

void answerDeletionQuestions(FloatingSelection &selection, const bool &confirm, qsizetype &asked)
{
    // Both are held by reference: a test may change `confirm` between questions, and both
    // variables must outlive the handler.
    selection.confirmFloatingObjectDeletion =
        [&confirm, &asked](const QList<FloatingObjectDeletionAttachmentStatus> &statuses) {
            asked += statuses.size();
            return confirm;
        };
}
