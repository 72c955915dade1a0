/*
 * Takes an accepted sync offer to its outcome: asks the sync service to enable, waits for a clear
 * screen, then shows a warning if the result calls for one.
 */
#include "windows/manager/NoteWindowManager.h"

#include "windows/launch/CloudEnableOutcome.h"

void NoteWindowManager::enableCloudSyncFromOffer()
{
    if (!m_shell.cloudSync)
        return;
    QPointer<NoteWindowManager> self(this);
    // The answer may come after the manager is gone, so the guarded pointer is tested before use.
    m_shell.cloudSync->enable([self](const CloudSyncEnableResult::Value &result) {
        if (!self)
            return;
        self->performWhenScreenIsClear(
            [self, result] { self->presentSyncEnableOutcome(result); });
    });
}

void NoteWindowManager::presentSyncEnableOutcome(const CloudSyncEnableResult::Value &result)
{
    const std::optional<CloudEnableOutcomeAlert> outcome = cloudEnableOutcomeAlert(result);
    if (!outcome)
        return;
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = outcome->title;
    alert.key = outcome->title;
    alert.informativeText = outcome->text;
    // Show Note is button 0. Without a note to show, the alert keeps its default buttons and has
    // no callback.
    if (const std::optional<QUuid> noteID = outcome->noteToShow) {
        alert.buttons = {tr("Show Note"), tr("OK")};
        QPointer<NoteWindowManager> self(this);
        alert.finished = [self, noteID = *noteID](int button) {
            if (self && button == 0)
                self->openNoteWindow(noteID, true, true, false);
        };
    }
    Q_EMIT alertRequested(alert);
}
