/*
 * Looks for one housekeeping suggestion and offers it as an alert through the manager. Evaluation
 * waits for a quiet moment, checks for empty notes first, and only then measures the attachments
 * and archives folders on a worker thread. The first kind that reaches its threshold and is not
 * suppressed is presented, and the others are passed over. Accepting and declining both record a
 * dismissal, which the suppression check consults on a later evaluation.
 */
#include "windows/launch/SmartSuggestionsCoordinator.h"

#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/preferences/PrefsTab.h"
#include "model/values/Date.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "windows/archive/NoteArchiver.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/notes/NoteDeletion.h"
#include "windows/services/OnboardingTour.h"
#include "windows/services/preferences/NotesForPreferences.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QFutureWatcher>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <utility>

using Housekeeping::SuggestionKind;

// The manager is the QObject parent, so the coordinator is destroyed with it at the latest.
SmartSuggestionsCoordinator::SmartSuggestionsCoordinator(NoteWindowManager &manager,
                                                         NoteStore &store, Scheduler &scheduler,
                                                         UserDefaults &defaults)
    : QObject(&manager)
    , m_manager(&manager)
    , m_store(store)
    , m_scheduler(scheduler)
    , m_defaults(defaults)
{
    // An alert should not come up while another application is in front, over a modal dialog or in
    // the middle of the tour.
    isQuietMoment = [this] {
        return QGuiApplication::applicationState() == Qt::ApplicationActive &&
               !QApplication::activeModalWidget() && m_manager &&
               !m_manager->onboardingTour().isActive();
    };
}

void SmartSuggestionsCoordinator::start()
{
    if (m_hasEvaluated)
        return;
    // Set before evaluating, because evaluate may only schedule a retry. Retries call evaluate
    // directly, so another start cannot begin a second chain.
    m_hasEvaluated = true;
    evaluate();
}

bool SmartSuggestionsCoordinator::isSuppressed(SuggestionKind kind) const
{
    return Housekeeping::isSuppressed(m_defaults, kind, m_scheduler.clock().now());
}

void SmartSuggestionsCoordinator::recordDismissal(SuggestionKind kind)
{
    Housekeeping::recordDismissal(m_defaults, kind, m_scheduler.clock().now());
}

void SmartSuggestionsCoordinator::evaluate()
{
    if (!m_manager)
        return;
    if (!isQuietMoment()) {
        m_scheduler.schedule(Clock::seconds(retrySeconds), this, [this] { evaluate(); });
        return;
    }
    const QList<QUuid> empty = Housekeeping::emptyNoteIDs(
        m_store.notes(), defaultFloatingImagesFromJson(m_store.preferences().defaultFloatingImages));
    // Too few empty notes, or a suppressed suggestion, falls through to the folders.
    if (empty.size() >= Housekeeping::emptyNotesMinimum &&
        !isSuppressed(SuggestionKind::ManyEmptyNotes)) {
        QPointer<SmartSuggestionsCoordinator> self(this);
        QPointer<NoteWindowManager> manager = m_manager;
        present({SuggestionKind::ManyEmptyNotes, tr("You have %1 empty notes").arg(empty.size()),
                 tr("Clear them out?"), tr("Delete All"), [self, manager, empty] {
                     if (!manager)
                         return;
                     // Each note is checked again: one written in meanwhile stays.
                     for (const QUuid &noteID : empty)
                         manager->room<NoteDeletion>().deleteNoteIfStillBlank(noteID);
                     if (self)
                         self->recordDismissal(SuggestionKind::ManyEmptyNotes);
                 }});
        // The folders are not measured once a suggestion is on offer.
        return;
    }
    auto *watcher = new QFutureWatcher<std::pair<qint64, qint64>>(this);
    // Connected before the future is set, so a quick finish is not missed. The slot runs on the
    // coordinator's thread, where an alert may be raised.
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        // Deletion waits for the event loop, since the watcher is still emitting its signal; its
        // result can be read until then.
        watcher->deleteLater();
        const auto [attachments, archives] = watcher->result();
        suggestFromFolders(attachments, archives);
    });
    watcher->setFuture(
        QtConcurrent::run([attachments = m_store.paths().attachments,
                           archives = m_manager->room<NoteArchiver>().archivesFolder()] {
            const qint64 attachmentsBytes = Housekeeping::folderSize(attachments);
            return std::pair(attachmentsBytes, Housekeeping::folderSize(archives));
        }));
}

void SmartSuggestionsCoordinator::suggestFromFolders(qint64 attachmentsBytes, qint64 archivesBytes)
{
    QPointer<SmartSuggestionsCoordinator> self(this);
    QPointer<NoteWindowManager> manager = m_manager;
    // A size exactly at the threshold counts. Attachments come first, so when both folders are
    // large the archives are offered only if the attachments suggestion is suppressed.
    if (attachmentsBytes >= Housekeeping::largeAttachmentsBytes &&
        !isSuppressed(SuggestionKind::LargeAttachments)) {
        present({SuggestionKind::LargeAttachments,
                 tr("Attachments are using %1").arg(Housekeeping::attachmentsSizeText(attachmentsBytes)),
                 tr("Clean up unused files"), tr("Open Settings"), [self, manager] {
                     if (manager) {
                         // The tab is set before the preferences are opened, so the request is
                         // already waiting when the window comes up.
                         manager->room<NotesForPreferences>().setPendingPreferencesTab(
                             PrefsTab::Advanced);
                         if (manager->openPreferencesAction)
                             manager->openPreferencesAction();
                     }
                     if (self)
                         self->recordDismissal(SuggestionKind::LargeAttachments);
                 }});
        return;
    }
    if (archivesBytes >= Housekeeping::largeArchivesBytes &&
        !isSuppressed(SuggestionKind::LargeArchives)) {
        present({SuggestionKind::LargeArchives,
                 tr("Your Mirvo archive folder is over %1.")
                     .arg(Housekeeping::archiveSizeText(archivesBytes)),
                 tr("You can open it in the file manager to review or clean up older files."),
                 tr("Open"), [self, manager] {
                     if (manager)
                         manager->room<NoteArchiver>().revealArchivesFolder();
                     if (self)
                         self->recordDismissal(SuggestionKind::LargeArchives);
                 }});
        return;
    }
    // Reached only when the empty notes and both folders gave no suggestion.
    Q_EMIT nothingToSuggest();
}

void SmartSuggestionsCoordinator::present(Suggestion suggestion)
{
    if (!m_manager)
        return;
    AlertRequest alert;
    alert.style = AlertRequest::Style::Informational;
    alert.message = suggestion.title;
    alert.informativeText = suggestion.message;
    alert.buttons = {suggestion.primaryActionTitle, tr("Not Now")};
    // Built from the kind because titles carry counts and sizes: 12 and 15 empty notes give
    // different titles but the same key.
    alert.key = u"housekeeping."_qs + Housekeeping::rawValue(suggestion.kind);
    QPointer<SmartSuggestionsCoordinator> self(this);
    // The action is moved into the callback, so the suggestion must not be run from here on.
    alert.finished = [self, kind = suggestion.kind,
                      action = std::move(suggestion.primaryAction)](int button) {
        if (button == 0) {
            // The action records the dismissal itself, hence the return before the line that does
            // so for any other button.
            action();
            return;
        }
        if (self)
            self->recordDismissal(kind);
    };
    Q_EMIT m_manager->alertRequested(alert);
}
