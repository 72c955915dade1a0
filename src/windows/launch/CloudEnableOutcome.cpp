/*
 * Turns the result of enabling sync into the alert to show, or into none. Each outcome with
 * something to report has its own handler, and a catch-all answers for the rest. Except when sync
 * is on with work still pending, the alerts are built by `notEnabled`, so they share one title.
 * Only a failed key that names its note also offers that note to show.
 */
#include "windows/launch/CloudEnableOutcome.h"

#include "sync/CloudSyncEnableResult.h"

#include <QtCore/QCoreApplication>

namespace {

// The texts share this one context; a translation filed under another is not found, and Qt then
// returns the English source text.
QString cloudOutcomeTr(const char *text)
{
    return QCoreApplication::translate("CloudEnableOutcome", text);
}

// Joins several lambdas into one object: it inherits from each, and the using line puts their call
// operators into one overload set, from which std::visit picks by the outcome's type.
template <class... Handlers>
struct CloudOutcomeVisitor : Handlers...
{
    using Handlers::operator()...;
};

CloudEnableOutcomeAlert notEnabled(const QString &text)
{
    return {cloudOutcomeTr("Sync Wasn’t Enabled"), text, std::nullopt};
}

} // namespace

std::optional<CloudEnableOutcomeAlert>
cloudEnableOutcomeAlert(const CloudSyncEnableResult::Value &result)
{
    namespace R = CloudSyncEnableResult;
    using Alert = std::optional<CloudEnableOutcomeAlert>;
    // A handler for an exact type wins over the generic one at the end, whatever their order.
    // `Enabled`, `AuthenticationCancelled`, `Cancelled` and `Unavailable` fall to the generic one,
    // and so would a newly added outcome, without a compile error.
    return std::visit(
        CloudOutcomeVisitor{
            [](const R::EnabledWithPendingWork &r) -> Alert {
                // Sync is on here, so the "Sync Wasn’t Enabled" title of the other alerts would be
                // untrue.
                return CloudEnableOutcomeAlert{
                    cloudOutcomeTr("Sync"),
                    r.message + u"\n\n" +
                        cloudOutcomeTr("Some changes didn't sync yet. Mirvo will retry."),
                    std::nullopt};
            },
            [](const R::LockedKeyPreparationFailed &r) -> Alert {
                // Both the id and the title are needed for the detailed text; with either missing,
                // the result's own message is shown and no note is offered.
                if (r.noteID && r.noteTitle) {
                    CloudEnableOutcomeAlert alert =
                        notEnabled(lockedNoteKeyFailureText(*r.noteTitle, *r.noteID));
                    alert.noteToShow = r.noteID;
                    return alert;
                }
                return notEnabled(r.message);
            },
            [](const R::StartupFailed &r) -> Alert { return notEnabled(r.message); },
            [](const R::BackupFailed &) -> Alert {
                return notEnabled(cloudOutcomeTr(
                    "Mirvo couldn’t safely save and back up your current notes. Your notes are "
                    "unchanged. Free some disk space, then try again."));
            },
            [](const R::LockedNotesRequireOriginalAccount &) -> Alert {
                return notEnabled(cloudOutcomeTr(
                    "To protect your locked notes, Mirvo can’t move them automatically to a "
                    "different sync account. Switch back to the previous sync account, or "
                    "remove the locks before enabling sync with this account. Nothing was "
                    "changed."));
            },
            [](const R::AccountUnavailable &) -> Alert {
                return notEnabled(cloudOutcomeTr(
                    "Set up your sync account in Settings, then try again. Your notes are "
                    "unchanged."));
            },
            [](const R::AccountVerificationFailed &) -> Alert {
                return notEnabled(cloudOutcomeTr(
                    "Mirvo couldn’t verify that the sync account stayed the same while sync "
                    "was being enabled. Sync remains off and your notes are unchanged. Try "
                    "again."));
            },
            [](const R::LocalStoreReadOnly &) -> Alert {
                return notEnabled(cloudOutcomeTr(
                    "This version of Mirvo is protecting data saved by a newer version. Update "
                    "Mirvo before enabling Sync."));
            },
            [](const auto &) -> Alert { return std::nullopt; },
        },
        result);
}

QString lockedNoteKeyFailureText(const QString &title, const QUuid &noteID)
{
    // Without braces an identifier starts with a group of eight digits, so no dash gets in:
    // "3f2a91c0-…" gives "3F2A91C0".
    const QString reference = noteID.toString(QUuid::WithoutBraces).toUpper().left(8);
    // Each "%1" is filled in its own piece before the pieces are joined, so a title that itself
    // contains "%1" is not altered when the reference is filled in.
    return cloudOutcomeTr("Mirvo couldn’t find this locked note’s encryption key. Sync "
                          "remains off, and none of your notes were changed.") +
           u"\n\n" + cloudOutcomeTr("Locked note: “%1”").arg(title) + u'\n' +
           cloudOutcomeTr("Reference: %1").arg(reference) + u"\n\n" +
           cloudOutcomeTr("If this note unlocks on another computer, make sure its keyring is "
                          "unlocked there and leave Mirvo open for a few minutes. Then try again.");
}
