#include "objects/references/FolderShortcutHosting.h"

#include "editor/textview/MirvoTextView.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "model/values/Logging.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/desktop/FolderBookmark.h"
#include "platform/desktop/LinkOpener.h"

#include <QtCore/QMimeData>
#include <QtCore/QPointer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QFileDialog>

namespace {

std::optional<QString> folderFromPanel(QWidget *parent, const QString &title)
{
    const QString chosen = QFileDialog::getExistingDirectory(
        parent, title, QString(), QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    return chosen.isEmpty() ? std::nullopt : std::optional(chosen);
}

} // namespace

std::optional<QString> FolderShortcutHosting::resolvedFolder(const QUuid &id)
{
    const FloatingFolderShortcut *shortcut = m_slot.record(id);
    if (!shortcut)
        return std::nullopt;
    const std::optional<QString> folder = FolderBookmark::resolve(shortcut->bookmarkData);
    if (!folder)
        showFolderUnavailableAlert(id);
    return folder;
}

void FolderShortcutHosting::open(const QUuid &id)
{
    const std::optional<QString> folder = resolvedFolder(id);
    if (!folder)
        return;
    // A desktop that cannot open it says so through the opener's own alert.
    if (!m_host.linkOpener || !m_host.linkOpener->openFolder(*folder))
        return;
    const QByteArray bookmark = FolderBookmark::make(*folder);
    const QString name = FolderBookmark::displayName(*folder);
    const FloatingFolderShortcut *shortcut = m_slot.record(id);
    if (shortcut && (shortcut->bookmarkData != bookmark || shortcut->displayName != name))
        changeTarget(id, bookmark, name);
    select(std::nullopt);
}

void FolderShortcutHosting::revealInParent(const QUuid &id)
{
    if (const std::optional<QString> folder = resolvedFolder(id); folder && m_host.linkOpener)
        m_host.linkOpener->revealFile(*folder);
}

void FolderShortcutHosting::copyPath(const QUuid &id)
{
    const std::optional<QString> folder = resolvedFolder(id);
    if (!folder)
        return;
    auto *data = new QMimeData;
    data->setText(*folder);
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void FolderShortcutHosting::showFolderUnavailableAlert(const QUuid &id)
{
    const FloatingFolderShortcut *shortcut = m_slot.record(id);
    if (!shortcut)
        return;
    AlertRequest alert;
    alert.style = AlertRequest::Style::Warning;
    alert.message = tr("Folder unavailable");
    alert.informativeText =
        tr("“%1” couldn’t be found. It may have been moved or deleted. Use Change Folder… to "
           "point this shortcut somewhere else, or remove it.")
            .arg(shortcut->displayName);
    showAlert(alert);
}

std::optional<QUuid> FolderShortcutHosting::chooseAndInsert()
{
    const QPointer<FolderShortcutHosting> self(this);
    const auto choose = chooseFolder ? chooseFolder : folderFromPanel;
    const std::optional<QString> folder =
        choose(m_host.textView().window(),
               tr("Choose a folder to open in the file manager from this note."));
    // The panel ran its own event loop: the note may be gone.
    if (!self || !folder)
        return std::nullopt;
    return insert(FolderBookmark::make(*folder), FolderBookmark::displayName(*folder));
}

void FolderShortcutHosting::chooseNewTarget(const QUuid &id)
{
    if (!m_slot.record(id))
        return;
    const QPointer<FolderShortcutHosting> self(this);
    const auto choose = chooseFolder ? chooseFolder : folderFromPanel;
    const std::optional<QString> folder = choose(m_host.textView().window(), tr("Change Folder"));
    if (!self || !folder)
        return;
    changeTarget(id, FolderBookmark::make(*folder), FolderBookmark::displayName(*folder));
    m_host.textView().setFocus();
}
