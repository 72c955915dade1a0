/*
 * Ties the quit path to the notes and tells the user at a later launch what an earlier end left
 * behind. The launch registers the store and the search indexer with the quit controller once the
 * notes have started, and lends it a writer that puts all notes into a stamped file in the
 * emergency folder. The next launch looks in that folder and offers the newest file. A separate
 * notice reports another program that closed this one; both alerts record themselves in the user
 * defaults so they do not repeat.
 */
#include "app/AppDelegate.h"

#include "app/AlertPresenter.h"
#include "app/QuitController.h"
#include "app/instance/ApplicationActivation.h"
#include "app/instance/ExternalQuitNotice.h"
#include "model/note/NoteCrypto.h"
#include "model/note/RescuedDraftNote.h"
#include "model/values/Logging.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/process/FlushParticipant.h"
#include "platform/time/Scheduler.h"
#include "store/NoteStore.h"
#include "store/files/NotesFile.h"
#include "store/search/DesktopSearchIndexer.h"
#include "windows/manager/NoteFlush.h"
#include "windows/manager/NoteWindowManager.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QSaveFile>
#include <QtCore/QUrl>
#include <QtGui/QDesktopServices>
#include <memory>

namespace {

const auto emergencyFilePermissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// On a folder the execute bit is the right to enter it: without it the owner could not open the
// files inside.
const auto emergencyFolderPermissions = emergencyFilePermissions | QFileDevice::ExeOwner;

// The store's own last steps once the process is ending.
class StoreAtExit final : public FlushParticipant
{
public:
    explicit StoreAtExit(NoteStore &store) : m_store(store) {}
    // An empty expected counts as success, so this participant never reports a failure; its work
    // waits for willTerminate.
    std::expected<void, FlushFailure> flushForQuit() override { return {}; }
    void willTerminate() override { m_store.purgeDeferredAttachments(); }

private:
    NoteStore &m_store;
};

} // namespace

void AppDelegate::installTerminationTasks()
{
    // Needs m_store to exist already. The quit controller gets plain pointers, so the destructor
    // removes these participants before their owners go.
    m_storeAtExit = std::make_unique<StoreAtExit>(*m_store);
    m_quit->addParticipant(m_storeAtExit.get());
    m_quit->addParticipant(m_searchIndexer.get());
    m_quit->setEmergencyCopyWriter([this] { return writeEmergencyCopy(); });
}

QString AppDelegate::emergencyFolder() const
{
    return QDir(m_folders.state).filePath(QLatin1StringView(emergencyFolderName));
}

// Answers the path of the written file, or a text saying why there is none.
std::expected<QString, QString> AppDelegate::writeEmergencyCopy()
{
    // An empty state folder would make the path relative to the working directory.
    if (m_folders.state.isEmpty() || !QDir().mkpath(emergencyFolder()))
        return std::unexpected(QStringLiteral("no state folder"));
    // mkpath leaves the mode of an existing folder alone, so both modes are set at each write.
    QFile::setPermissions(m_folders.state, emergencyFolderPermissions);
    QFile::setPermissions(emergencyFolder(), emergencyFolderPermissions);
    QList<NoteRecord> notes;
    for (const NoteRecord &note : m_store->notes())
        notes.append(m_store->materializedRecord(note));
    // A quick jot that could not reach its note goes along as a note of its own.
    if (const std::optional<QString> jot =
            m_windowManager ? m_windowManager->room<NoteFlush>().pendingFanQuickJotText()
                            : std::nullopt)
        notes.append(RescuedDraftNote::make(*jot, Scheduler::main().clock().now()));
    // Encoded before the file is opened, so a failure here leaves nothing on disk.
    const StoreResult<QByteArray> bytes = NotesFile::encode(notes, *m_crypto);
    if (!bytes)
        return std::unexpected(bytes.error().describe());

    // Fixed width with the largest unit first, so name order is time order, which
    // offerEmergencyCopy relies on: 05:06:07.089 ends the stamp as 050607089. UTC keeps a clock
    // change for summer time from reversing it.
    const QString stamp = QDateTime::currentDateTimeUtc().toString(u"yyyyMMdd'T'HHmmsszzz");
    const QString path = QDir(emergencyFolder()).filePath(u"notes-" + stamp + u".json");
    // The bytes go to a temporary file that takes the final name only at commit, so a half-written
    // copy is never offered.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return std::unexpected(file.errorString());
    // Set while the file is still empty, before any note text is in it.
    file.setPermissions(emergencyFilePermissions);
    // The result needs no check here: QSaveFile remembers a write error and commit then fails.
    file.write(*bytes);
    if (!file.commit())
        return std::unexpected(file.errorString());
    return path;
}

void AppDelegate::offerEmergencyCopy()
{
    // Sorted by name, the newest comes last; a folder that was never made gives an empty list.
    const QStringList copies =
        QDir(emergencyFolder())
            .entryList({QStringLiteral("notes-*.json")}, QDir::Files, QDir::Name);
    if (copies.isEmpty())
        return;
    // Offered once for each copy: the newest the user was told about is remembered.
    const QString newest = copies.constLast();
    // Only the newest name is compared, so two copies written since the last launch lead to one
    // alert.
    if (m_defaults->value<QString>(emergencyCopyOfferedKey) == newest)
        return;
    m_defaults->setValue(emergencyCopyOfferedKey, newest);

    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.key = QStringLiteral("emergency-copy");
    alert.message = tr("Mirvo kept a copy of notes it couldn’t save");
    alert.informativeText =
        tr("When Mirvo was last closed, some notes could not be saved. A copy of all your notes "
           "from that moment is in %1.")
            .arg(QDir::toNativeSeparators(emergencyFolder()));
    alert.buttons = {tr("Show Copy"), tr("OK")};
    const QString folder = emergencyFolder();
    // The index follows the order of the buttons: 0 is Show Copy, and OK does nothing more. The
    // folder is captured by value, so the handler does not need the delegate.
    alert.finished = [folder](int button) {
        if (button == 0)
            QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
    };
    m_alerts->present(alert);
}

void AppDelegate::showExternalQuitNotice()
{
    const auto notice =
        ExternalQuitNotice::pendingNotice(Scheduler::main().clock().now(), *m_defaults);
    if (!notice)
        return;
    // Marked first, so the notice never shows twice even if the program ends while it shows.
    ExternalQuitNotice::markNotified(notice->senderID, *m_defaults);
    // A failed write is only logged; the notice still shows.
    if (!m_defaults->sync())
        qCWarning(lcLifecycle) << "user defaults could not be written";
    qCInfo(lcLifecycle).noquote() << QStringLiteral("external quit notice: %1, %2 times")
                                         .arg(notice->name)
                                         .arg(notice->count);

    AlertRequest alert;
    alert.style = AlertRequest::Style::Informational;
    alert.message = tr("%1 closed Mirvo").arg(notice->name);
    alert.informativeText =
        tr("%1 has closed Mirvo %2 times recently. If you didn't do that yourself, it may be "
           "closing apps automatically, for example when their last window closes. Mirvo is "
           "meant to keep running in the tray, so add Mirvo to that app's exceptions or turn "
           "that feature off.")
            .arg(notice->name)
            .arg(notice->count);
    alert.raisedOnPrimaryScreen = true;
    activateApplication();
    m_alerts->present(alert);
}
