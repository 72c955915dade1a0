/*
 * Shows the archive switch, the archive figures and a button that clears old archives, keeping
 * file work off the interface thread. Measuring and pruning run on a worker, and their results
 * come back to this thread, where they change the members and call refresh(). Since only this
 * thread touches the members, no lock is needed. refresh() derives the whole display from the
 * preferences and those members, so each change of state is followed by a call to it. A clearing
 * goes from the question to the pruning, then to a new measurement and a message that later
 * disappears.
 */
#include "settings/cards/ArchivesCard.h"

#include "model/preferences/AppPreferences.h"
#include "platform/desktop/fonts/Fonts.h"
#include "model/values/Date.h"
#include "platform/time/Scheduler.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/cards/GeneralRow.h"
#include "settings/cards/GeneralSectionCard.h"
#include "settings/controls/PrefsSwitch.h"
#include "store/NoteStore.h"
#include "store/notearchive/ArchiveFolder.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/services/PreferencesServices.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QtCore/QDateTime>
#include <QtCore/QFutureWatcher>
#include <QtCore/QLocale>
#include <QtGui/QCursor>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <chrono>

namespace {

// Runs `work` on a worker and hands its result to `done` on this thread while `context` lives.
template<typename T>
void archivesCardOnWorker(QObject *context, std::function<T()> work, std::function<void(T)> done)
{
    // The watcher is a child of the context, so if the card is destroyed first the result is
    // dropped and `done` is not called. The work itself may still be running then, so it must
    // capture plain values and never the card.
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcher<T>::finished, context, [watcher, done] {
        done(watcher->result());
        watcher->deleteLater();
    });
    // The future is set after the connection, so that even work that ends at once is reported.
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

} // namespace

ArchivesCard::ArchivesCard(PreferencesServices &services, QWidget *parent)
    : QWidget(parent), m_services(services)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new GeneralSectionCard(
        tr("Archives"), tr("Deleted notes are saved as plain text files in the Mirvo archives "
                           "folder."),
        true);
    outer->addWidget(card);
    QVBoxLayout &content = card->content();

    NoteStore &store = services.preferencesStore();
    m_switch = new PrefsSwitch(tr("Auto archive note on delete"));
    connect(m_switch, &PrefsSwitch::toggledByUser, this, [&store](bool on) {
        PreferenceBinding<bool>(store, &AppPreferences::autoArchiveOnDelete).write(on);
    });
    content.addWidget(new GeneralRow(tr("Auto archive note on delete"), {}, {}, {}, m_switch));

    m_status = new QLabel;
    m_status->setFont(Fonts::system(12));
    m_status->setForegroundRole(QPalette::PlaceholderText);
    content.addWidget(m_status);
    m_messageLine = new QLabel;
    m_messageLine->setFont(Fonts::system(12));
    m_messageLine->setStyleSheet(QStringLiteral("color: #28a745;"));
    content.addWidget(m_messageLine);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto *open = new QPushButton(tr("Open archives folder"));
    connect(open, &QPushButton::clicked, this,
            [&services] { services.preferencesOpenArchivesFolder(); });
    buttons->addWidget(open);
    m_clear = new QPushButton;
    connect(m_clear, &QPushButton::clicked, this, &ArchivesCard::confirmClear);
    buttons->addWidget(m_clear);
    buttons->addStretch(1);
    content.addLayout(buttons);

    // Picks up a change of the archive switch made anywhere else.
    connect(&store, &NoteStore::preferencesChanged, this, &ArchivesCard::refresh);
    refresh();
}

void ArchivesCard::setTint(const QColor &tint)
{
    m_switch->setTint(tint);
}

void ArchivesCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refreshStats();
}

void ArchivesCard::refreshStats()
{
    // The path is fetched on this thread and copied into the work, which leaves the services
    // untouched by the worker.
    const QString folder = m_services.preferencesArchivesFolder();
    archivesCardOnWorker<ArchiveStats>(
        this, [folder] { return ArchiveStats::measure(folder); },
        [this](ArchiveStats stats) {
            // The figures are stored before the signal goes out, so its listeners can already read
            // them from stats().
            m_stats = stats;
            refresh();
            Q_EMIT statsChanged();
        });
}

void ArchivesCard::confirmClear()
{
    AlertRequest request;
    request.style = AlertRequest::Style::Warning;
    request.message = tr("Clear archives older than 30 days?");
    request.informativeText =
        tr("Archives older than 30 days will be permanently removed. This cannot be undone.");
    request.buttons = {tr("Clear"), tr("Cancel")};
    // The alert can outlast the card; the guarded pointer turns null in that case and the answer
    // is ignored.
    const QPointer<ArchivesCard> self(this);
    AnchoredAlert::begin(AnchoredAlert::make(request), QCursor::pos(), window(),
                         [self](int response) {
                             if (self && response == AnchoredAlert::firstButtonResponse)
                                 self->clearOldArchives();
                         });
}

void ArchivesCard::clearOldArchives()
{
    // One pruning at a time; a further call while one runs does nothing.
    if (m_pruneInFlight)
        return;
    // Set before refresh(), which then disables the button and labels it "Pruning…".
    m_pruneInFlight = true;
    refresh();
    const QString folder = m_services.preferencesArchivesFolder();
    // The time is taken from the scheduler's clock here, so the age limit is counted from the
    // moment of the click, not from when the worker starts.
    const QDateTime now = m_services.preferencesScheduler().clock().now().toQDateTime();
    archivesCardOnWorker<int>(
        this, [folder, now] { return ArchiveFolder::pruneArchives(pruneAgeDays, folder, now); },
        [this](int removed) {
            m_pruneInFlight = false;
            m_message = removed > 0 ? tr("Removed %1 archives.").arg(removed)
                                    : tr("No archives older than 30 days.");
            // Numbers the messages so that an old timer can't remove a newer one. If message 1
            // still has a timer waiting when message 2 appears, that timer finds 2 instead of 1
            // and leaves the text alone.
            const int generation = ++m_messageGeneration;
            refresh();
            // The message goes 4 s after the new figures are in.
            connect(
                this, &ArchivesCard::statsChanged, this,
                [this, generation] {
                    m_services.preferencesScheduler().schedule(
                        std::chrono::milliseconds(int(messageSeconds * 1000)), this,
                        [this, generation] {
                            if (generation != m_messageGeneration)
                                return;
                            m_message.reset();
                            refresh();
                        });
                },
                Qt::SingleShotConnection);
            // Must come after the connection above, which waits for the signal this measurement
            // ends with.
            refreshStats();
            Q_EMIT pruneFinished();
        });
}

QString ArchivesCard::statusText() const
{
    // Not measured yet is kept apart from measured and empty, which has its own text below.
    if (!m_stats)
        return tr("Measuring…");
    if (m_stats->count == 0)
        return tr("No archived notes yet");
    // Sizes use decimal units with one decimal, so 1,500,000 bytes are shown as 1.5 MB in an
    // English locale.
    return tr("%1 Archives · %2")
        .arg(m_stats->count)
        .arg(QLocale().formattedDataSize(m_stats->bytes, 1, QLocale::DataSizeSIFormat));
}

QString ArchivesCard::message() const
{
    return m_message.value_or(QString());
}

void ArchivesCard::refresh()
{
    m_switch->setOn(m_services.preferencesStore().preferences().autoArchiveOnDelete);
    m_status->setText(statusText());
    m_messageLine->setVisible(m_message.has_value());
    m_messageLine->setText(message());
    // Hidden until the first measurement is in, and again whenever no archives remain.
    m_clear->setVisible(m_stats && m_stats->count > 0);
    m_clear->setText(m_pruneInFlight ? tr("Pruning…") : tr("Clear archives older than 30 days…"));
    m_clear->setEnabled(!m_pruneInFlight);
}
