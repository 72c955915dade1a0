/*
 * Carries out what a folder shortcut's card asks for: opening the folder, showing it in its
 * parent, copying its path and choosing another target. The first three start at resolvedFolder,
 * which turns the stored bookmark into a current path and raises the alert itself on failure, so
 * they just stop when it gives nothing. Opening also brings the record up to date with the folder
 * that was found.
 */
#include "objects/references/FolderShortcutHosting.h"

#include "editor/host/HostedNote.h"
#include "editor/host/NoteWindowServices.h"
#include "editor/intake/AttachmentIntakeServices.h"
#include "editor/textview/reach/TextViewWidget.h"
#include "model/values/Logging.h"
#include "objects/hosting/FloatingKindSlot.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/desktop/FolderBookmark.h"
#include "platform/desktop/LinkOpener.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QTextEdit>

std::optional<QString> FolderShortcutHosting::resolvedFolder(const QUuid &id)
{
    const FloatingFolderShortcut *shortcut = m_slot.record(id);
    // A shortcut that no longer exists ends quietly; the alert is for one whose folder cannot be
    // found.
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
    // The bookmark and name are made anew from the folder just opened. If either differs from the
    // record, say after the folder was renamed, both are stored through changeTarget. The record
    // is looked up afresh, as the opener has run in between and the shortcut may be gone.
    const QByteArray bookmark = FolderBookmark::make(*folder);
    const QString name = FolderBookmark::displayName(*folder);
    const FloatingFolderShortcut *shortcut = m_slot.record(id);
    if (shortcut && (shortcut->bookmarkData != bookmark || shortcut->displayName != name))
        changeTarget(id, bookmark, name);
    // Reached only after a successful open; a failed one keeps the card selected.
    select(std::nullopt);
}

void FolderShortcutHosting::revealInParent(const QUuid &id)
{
    // The folder is resolved before the opener is tested, so the alert appears even when no opener
    // is set.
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
    // The clipboard takes ownership of data.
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
    // The name comes from the record, the one source left when the folder itself cannot be found.
    alert.informativeText =
        tr("“%1” couldn’t be found. It may have been moved or deleted. Use Change Folder… to "
           "point this shortcut somewhere else, or remove it.")
            .arg(shortcut->displayName);
    showAlert(alert);
}

void FolderShortcutHosting::chooseNewTarget(const QUuid &id)
{
    if (!m_slot.record(id))
        return;
    // A text view inside a hosted note leaves the choice to the note's services. Elsewhere the
    // callback set by setFolderShortcutTargetChooser is used, and with none set nothing happens.
    if (const std::optional<HostedNote> note = HostedNote::of(&asTextEdit(m_host.textView())))
        note->services.changeFolderShortcut(note->id, id);
    else if (chooseTargetOutsideNote)
        chooseTargetOutsideNote(id);
}
