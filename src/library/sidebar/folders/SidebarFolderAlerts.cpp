/*
 * Keeps two message boxes in step with two requests held by the host: a folder awaiting deletion
 * and a pending merge. Each sync compares the request's id with the one the open box was made for,
 * leaves a matching box alone, and otherwise closes it and opens a new one if a request is set.
 * The boxes are opened without blocking, and their finished signal leads to the answer methods.
 * These drop the box, check that the request is still the same, carry it out or cancel it, and
 * clear it, since a request left set would be asked again at the next sync.
 */
#include "library/sidebar/folders/SidebarFolderAlerts.h"

#include "library/cards/FolderMergeRequest.h"
#include "library/sidebar/SidebarHost.h"
#include "library/sidebar/SidebarState.h"
#include "library/sidebar/folders/SidebarFolderDeletion.h"
#include "model/note/NoteFolder.h"
#include "model/values/Identifier.h"

#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <utility>

namespace {

constexpr auto sidebarAlertsConfirmName = "confirm";

// Closes a box nobody answered; its answer is not asked for any more.
void sidebarAlertsDismiss(QPointer<QMessageBox> &box, QObject *receiver)
{
    // The pointer is emptied before the box is touched, so the owner already counts it as gone.
    // Disconnecting comes before hiding so that closing it can't be taken for an answer, and
    // deletion is left to the event loop in case one of the box's own events is still being
    // handled.
    if (QMessageBox *open = std::exchange(box, nullptr)) {
        QObject::disconnect(open, nullptr, receiver, nullptr);
        open->hide();
        open->deleteLater();
    }
}

} // namespace

SidebarFolderAlerts::SidebarFolderAlerts(SidebarHost &host, QObject *parent)
    : QObject(parent), m_host(host)
{}

SidebarFolderAlerts::~SidebarFolderAlerts()
{
    // The boxes are children of the sidebar widget, not of this object, and would otherwise stay
    // open after it. If the widget has already destroyed them, the QPointers are null and nothing
    // happens.
    sidebarAlertsDismiss(m_deleteBox, this);
    sidebarAlertsDismiss(m_combineBox, this);
}

void SidebarFolderAlerts::sync()
{
    syncDeleteQuestion();
    syncCombineQuestion();
}

void SidebarFolderAlerts::deleteSelectedFolderCommand()
{
    SidebarFolderDeletion::deleteSelectedFolderCommand(m_host);
}

void SidebarFolderAlerts::installDeleteShortcut(QWidget &list)
{
    for (const QKeySequence &keys :
         {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)}) {
        auto *shortcut = new QShortcut(keys, &list);
        // Limits the keys to moments when the list or a widget inside it has the focus, so Delete
        // pressed elsewhere in the window doesn't reach the folder command.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this,
                &SidebarFolderAlerts::deleteSelectedFolderCommand);
    }
}

void SidebarFolderAlerts::syncDeleteQuestion()
{
    const std::optional<NoteFolder> folder = m_host.deletingFolder();
    const QString asked = folder ? Identifier::text(folder->id) : QString();
    // A render while the box is open for the same folder ends here. If folder A's box is open and
    // the request changes to B, A's box is closed and B's opens; if the request is cleared, A's
    // box just closes.
    if (m_deleteBox && asked == m_deleteAsked)
        return;
    sidebarAlertsDismiss(m_deleteBox, this);
    m_deleteAsked = asked;
    if (!folder)
        return;
    m_deleteBox =
        openQuestion(tr("Delete folder?"),
                     tr("Notes inside won\u2019t be deleted and can be found in your Library."));
    QPushButton *confirm =
        m_deleteBox->addButton(tr("Delete Folder"), QMessageBox::DestructiveRole);
    confirm->setObjectName(QLatin1String(sidebarAlertsConfirmName));
    // Cancel is the default button, so pressing Return straight away keeps the folder.
    m_deleteBox->setDefaultButton(m_deleteBox->addButton(tr("Cancel"), QMessageBox::RejectRole));
    // The handler holds the box itself because m_deleteBox is emptied while the answer is handled.
    // Closing the box with Escape gives a clicked button other than confirm, or none, and so
    // counts as cancelling.
    QMessageBox *box = m_deleteBox;
    connect(box, &QMessageBox::finished, this,
            [this, box, confirm] { answerDeleteQuestion(box->clickedButton() == confirm); });
    // Returns at once, so the render that called sync can finish; the answer arrives later through
    // finished.
    box->open();
}

void SidebarFolderAlerts::syncCombineQuestion()
{
    const std::optional<FolderMergeRequest> &request = m_host.sidebarState().pendingFolderMerge;
    const QString asked = request ? request->id() : QString();
    if (m_combineBox && asked == m_combineAsked)
        return;
    sidebarAlertsDismiss(m_combineBox, this);
    m_combineAsked = asked;
    if (!request)
        return;
    m_combineBox = openQuestion(tr("Combine folders?"),
                                SidebarFolderDeletion::combineFoldersMessage(*request));
    QPushButton *confirm = m_combineBox->addButton(tr("Combine"), QMessageBox::AcceptRole);
    confirm->setObjectName(QLatin1String(sidebarAlertsConfirmName));
    m_combineBox->addButton(tr("Cancel"), QMessageBox::RejectRole);
    // Here the confirming button is the default, unlike in the delete question, so Return combines
    // the folders.
    m_combineBox->setDefaultButton(confirm);
    QMessageBox *box = m_combineBox;
    connect(box, &QMessageBox::finished, this,
            [this, box, confirm] { answerCombineQuestion(box->clickedButton() == confirm); });
    box->open();
}

QMessageBox *SidebarFolderAlerts::openQuestion(const QString &title, const QString &message)
{
    // Parented to the sidebar, which makes the modality below block the sidebar's window and
    // destroys the box with the sidebar.
    auto *box = new QMessageBox(&m_host.sidebarWidget());
    box->setWindowModality(Qt::WindowModal);
    box->setWindowTitle(title);
    box->setText(title);
    box->setInformativeText(message);
    return box;
}

void SidebarFolderAlerts::answerDeleteQuestion(bool confirmed)
{
    // This runs inside the box's own finished signal, so the box may only be deleted later.
    if (QMessageBox *box = std::exchange(m_deleteBox, nullptr))
        box->deleteLater();
    const QString asked = std::exchange(m_deleteAsked, QString());
    // The request is read again: it may have changed while the box was open.
    const std::optional<NoteFolder> folder = m_host.deletingFolder();
    if (!folder || Identifier::text(folder->id) != asked)
        return;
    if (confirmed) {
        SidebarFolderDeletion::confirmFolderDeletion(m_host, *folder);
        return;
    }
    // Cancelling must clear the request too, or the next sync would open the same question again.
    m_host.setDeletingFolder(std::nullopt);
    m_host.stateDidChange();
}

void SidebarFolderAlerts::answerCombineQuestion(bool confirmed)
{
    if (QMessageBox *box = std::exchange(m_combineBox, nullptr))
        box->deleteLater();
    const QString asked = std::exchange(m_combineAsked, QString());
    std::optional<FolderMergeRequest> &pending = m_host.sidebarState().pendingFolderMerge;
    if (!pending || pending->id() != asked)
        return;
    // A copy, because the merge works on the host whose state holds the original, and that
    // original is reset below.
    const FolderMergeRequest request = *pending;
    if (confirmed)
        SidebarFolderDeletion::performFolderMerge(m_host, request);
    // Reached after either answer, so a merge that found one of its folders gone also ends its
    // request.
    m_host.sidebarState().pendingFolderMerge.reset();
    m_host.stateDidChange();
}
