/*
 * Shows how much space attachments take and offers to move the unused ones to the Trash. The
 * figures are read from the store on this thread, each time the card is shown and after a
 * clean-up, and are kept until the next reading. refresh() then throws away the lines and builds
 * them again from the figures and the message, so any change to either must be followed by a call
 * to it. A clean-up starts with a question and continues only on the first button.
 */
#include "settings/cards/AttachmentStorageCard.h"

#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "settings/cards/GeneralSectionCard.h"
#include "store/NoteStore.h"
#include "store/attachments/AttachmentFiles.h"
#include "widgets/popovers/AnchoredAlert.h"
#include "windows/services/PreferencesServices.h"

#include <QtCore/QPointer>
#include <QtCore/QLocale>
#include <QtGui/QCursor>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

#include <chrono>

namespace {

QString attachmentCardSize(qint64 bytes)
{
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// The store's figures, the unused files being those the sweep would move: what else lies in the
// folder (files that are no attachment, folders) counts in the total alone.
AttachmentStorageCard::Figures attachmentCardFigures(const NoteStore &store)
{
    // With 5 MB live and 3 MB of orphans, of which the sweep would take 2 MB, the unused size is 2
    // MB and the last figure is the remaining 1 MB. Offering all 3 MB would promise more than a
    // clean-up frees.
    const AttachmentStorageSummary summary = store.attachmentStorageSummary();
    const AttachmentSweepFigures sweepable = store.sweepableAttachments();
    return {summary.liveBytes, sweepable.bytes, sweepable.count,
            summary.orphanBytes - sweepable.bytes};
}

QWidget *attachmentCardLine(const QString &label, const QString &value, bool strong)
{
    auto *line = new QWidget;
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    auto *name = new QLabel(label);
    name->setFont(Fonts::system(12, strong ? QFont::DemiBold : QFont::Normal));
    if (!strong)
        name->setForegroundRole(QPalette::PlaceholderText);
    auto *figure = new QLabel(value);
    figure->setFont(Fonts::system(12, strong ? QFont::DemiBold : QFont::Medium));
    row->addWidget(name);
    row->addStretch(1);
    row->addWidget(figure);
    // Gives the whole line one spoken name, label and value together, as in "In use 5 MB".
    line->setAccessibleName(label + QLatin1Char(' ') + value);
    return line;
}

} // namespace

AttachmentStorageCard::AttachmentStorageCard(PreferencesServices &services, QWidget *parent)
    : QWidget(parent), m_services(services)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new GeneralSectionCard(tr("Attachment Storage"), tr("All notes"), true);
    outer->addWidget(card);
    auto *lines = new QWidget;
    // The lines have a layout of their own, so refresh() can empty it without touching the message
    // or the buttons below.
    m_lines = new QVBoxLayout(lines);
    m_lines->setContentsMargins(0, 0, 0, 0);
    m_lines->setSpacing(6);
    card->content().addWidget(lines);
    m_messageLine = new QLabel;
    m_messageLine->setFont(Fonts::system(12));
    m_messageLine->setStyleSheet(QStringLiteral("color: #28a745;"));
    card->content().addWidget(m_messageLine);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    auto *open = new QPushButton(tr("Open attachments folder"));
    connect(open, &QPushButton::clicked, this,
            [&services] { services.preferencesOpenAttachmentsFolder(); });
    buttons->addWidget(open);
    m_cleanUp = new QPushButton(tr("Clean up unused files"));
    connect(m_cleanUp, &QPushButton::clicked, this, &AttachmentStorageCard::confirmCleanUp);
    buttons->addWidget(m_cleanUp);
    buttons->addStretch(1);
    card->content().addLayout(buttons);
    // Runs before any figures have been read, so the card starts with the "Measuring…" line;
    // showEvent() brings the real ones.
    refresh();
}

void AttachmentStorageCard::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    refreshFigures();
}

void AttachmentStorageCard::refreshFigures()
{
    m_figures = attachmentCardFigures(m_services.preferencesStore());
    refresh();
}

void AttachmentStorageCard::confirmCleanUp()
{
    AlertRequest request;
    request.style = AlertRequest::Style::Warning;
    request.message = tr("Clean up unused files");
    request.buttons = {tr("Clear"), tr("Cancel")};
    // The answer may arrive after the card is gone; the guarded pointer is null then and nothing
    // is cleaned up.
    const QPointer<AttachmentStorageCard> self(this);
    AnchoredAlert::begin(AnchoredAlert::make(request), QCursor::pos(), window(),
                         [self](int response) {
                             if (self && response == AnchoredAlert::firstButtonResponse)
                                 self->cleanUp();
                         });
}

void AttachmentStorageCard::cleanUp()
{
    const int moved = m_services.preferencesStore().sweepOrphanAttachments();
    // Read again after the sweep, because the earlier figures still count the files just moved.
    m_figures = attachmentCardFigures(m_services.preferencesStore());
    // The count is what the sweep reports as moved, not what the card displayed before, so it can
    // be zero even though the button was visible.
    m_message = moved > 0 ? tr("Moved %1 files to the Trash.").arg(moved)
                          : tr("Nothing to clean up.");
    // Every clean-up's timer clears whatever message stands then.
    m_services.preferencesScheduler().schedule(
        std::chrono::milliseconds(int(messageSeconds * 1000)), this, [this] {
            m_message.reset();
            refresh();
        });
    refresh();
}

QString AttachmentStorageCard::message() const
{
    return m_message.value_or(QString());
}

void AttachmentStorageCard::refresh()
{
    // takeAt() hands the item over to the caller, and a layout item does not own its widget, so
    // both have to be deleted. Without the first delete the old lines would stay on screen under
    // the new ones.
    while (QLayoutItem *item = m_lines->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    if (!m_figures) {
        // An empty value leaves the right-hand side of the line blank.
        m_lines->addWidget(attachmentCardLine(tr("Measuring…"), {}, true));
    } else if (m_figures->unusedCount <= 0) {
        // With nothing to clean up, a breakdown would add nothing, so one line gives the total.
        m_lines->addWidget(attachmentCardLine(tr("Using"), attachmentCardSize(m_figures->totalBytes()), true));
    } else {
        // The two plain lines need not add up to the total below them, which also counts the files
        // the sweep would leave.
        m_lines->addWidget(attachmentCardLine(tr("In use"), attachmentCardSize(m_figures->liveBytes), false));
        m_lines->addWidget(attachmentCardLine(
            tr("Unused files"), tr("%1 files · %2")
                                    .arg(m_figures->unusedCount)
                                    .arg(attachmentCardSize(m_figures->unusedBytes)),
            false));
        m_lines->addWidget(GeneralSectionCard::hairline());
        m_lines->addWidget(attachmentCardLine(tr("Total on disk"),
                                              attachmentCardSize(m_figures->totalBytes()), true));
    }
    m_messageLine->setVisible(m_message.has_value());
    m_messageLine->setText(message());
    // Offered only when the sweep has something to move, so it disappears after a clean-up that
    // took everything.
    m_cleanUp->setVisible(m_figures && m_figures->unusedCount > 0);
}
