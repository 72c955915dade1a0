/*
 * Turns a path the user picks into a default image, file or folder shortcut in the sample's text
 * view. Every insert method asks for the path first, and a cancelled pick or a refusal returns
 * false before the view is touched. Images carry their bytes inside the record, while other files
 * are copied into the attachment store before their record is inserted. Both go through
 * chooseFile, which reads and writes the remembered folder; folder picks leave it alone.
 */
#include "windows/defaultnote/DefaultObjectPickers.h"

#include "editor/intake/FileIntakeRules.h"
#include "editor/textview/MirvoTextView.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/objects/media/AttachmentLimits.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/values/Identifier.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/references/FolderShortcutHostingReach.h"
#include "platform/defaults/UserDefaults.h"
#include "platform/desktop/FolderBookmark.h"
#include "store/NoteStore.h"
#include "store/attachments/AttachmentFolder.h"
#include "windows/defaultnote/DefaultFileChecks.h"
#include "windows/defaultnote/DefaultObjectBuilders.h"
#include "windows/insert/InsertPanels.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QImageReader>
#include <QtWidgets/QMessageBox>

namespace {

// The class is no QObject and has no tr() of its own, so the lookup context is spelled out here.
// Translations keyed to it stop matching if it changes.
QString tr(const char *text)
{
    return QCoreApplication::translate("DefaultObjectPickers", text);
}

} // namespace

DefaultObjectPickers::DefaultObjectPickers(NoteStore &store, UserDefaults &defaults,
                                           MirvoTextView &view)
    : m_store(store), m_defaults(defaults), m_view(view)
{}

std::optional<QString> DefaultObjectPickers::chooseFile(const QString &prompt,
                                                        const QString &message,
                                                        const std::optional<QString> &mimePrefix)
{
    // An empty remembered value counts as none, so the panel then starts in the home folder too.
    const std::optional<QString> remembered = m_defaults.value<QString>(pickerFolderKey);
    const QString start = remembered && !remembered->isEmpty() ? *remembered : QDir::homePath();
    const std::optional<QString> chosen =
        choosePath ? choosePath(start)
                   : InsertPanels::chooseFile(&m_view, prompt, message, mimePrefix, start);
    // Callers see a cancelled pick and an empty path alike, and neither overwrites the remembered
    // folder.
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    // Stored before the caller checks the file, so even a refused pick moves the start folder:
    // /a/b/c.txt leaves /a/b.
    m_defaults.setValue(pickerFolderKey, QFileInfo(*chosen).absolutePath());
    return chosen;
}

void DefaultObjectPickers::alert(const QString &message, const QString &informativeText)
{
    // With the hook set no dialog appears. Without it exec() below blocks until the box is closed,
    // so callers return only after the user has answered.
    if (showAlert) {
        showAlert(message, informativeText);
        return;
    }
    QMessageBox box(QMessageBox::Warning, message, message, QMessageBox::Ok, &m_view);
    box.setInformativeText(informativeText);
    box.exec();
}

bool DefaultObjectPickers::insertImage()
{
    const std::optional<QString> path = chooseFile(
        tr("Insert Image"), tr("Choose an image to place in this note."), QStringLiteral("image/"));
    if (!path)
        return false;
    QFile file(*path);
    // The content check comes first and the file is opened only if it passes; both failures share
    // one alert. The file stays open for readAll() below.
    if (!DefaultFileChecks::isAcceptableImage(*path) || !file.open(QIODevice::ReadOnly)) {
        alert(tr("Choose an image file"), tr("The selected file could not be opened as an image."));
        return false;
    }
    QImageReader reader(*path);
    // Must be set before format() is asked: the format then comes from the bytes and not the
    // suffix, so a PNG named photo.jpg is recorded as "png".
    reader.setDecideFormatFromContent(true);
    FloatingImage image;
    image.id = Identifier::make();
    image.data = file.readAll();
    image.fileExtension = QString::fromLatin1(reader.format()).toLower();
    image.naturalWidth = reader.size().width();
    image.naturalHeight = reader.size().height();
    // The check gets the images already in the view, the new one's byte count and a way to turn an
    // id and extension into a path in the attachment folder. A returned value is the alert's own
    // text. It has to run before the insert below, which moves the image away.
    const auto refusal = defaultImagesAdditionMessage(
        FloatingRecords<FloatingImage>::of(m_view.floatingObjectHost()), image.data->size(),
        [folder = AttachmentFolder(m_store.paths().attachments)](
            const QUuid &id, const QString &extension) { return folder.filePath(id, extension); });
    if (refusal) {
        alert(*refusal, {});
        return false;
    }
    DefaultObjectBuilders::insertImage(m_view, std::move(image));
    return true;
}

bool DefaultObjectPickers::insertFile()
{
    const std::optional<QString> path =
        chooseFile(tr("Insert File"), tr("Choose a file to attach to this note."), std::nullopt);
    if (!path)
        return false;
    // Tested before the size, so an oversized video is refused for its kind and not for its size.
    if (DefaultFileChecks::isRefusedAsDefaultFile(*path)) {
        alert(tr("File can't be a default"),
              tr("Audio and video files can't be part of every new note. Choose a different "
                 "file."));
        return false;
    }
    const QFileInfo info(*path);
    // This one normalized form feeds the size rule, the stored path and the record, which keeps
    // the three in agreement.
    const QString extension = normalizedAttachmentExtension(info.suffix());
    // A path that is no regular file stops here as well. The road depends on extension and size
    // together, and only an ordinary one may become default content.
    if (!info.isFile() ||
        FileIntakeRules::road(extension, info.size()) != FileIntakeRules::Road::Ordinary) {
        alert(tr("File can't be a default"),
              tr("The file is too large to be part of every new note. Choose a different file."));
        return false;
    }
    FloatingFileAttachment attachment;
    attachment.id = Identifier::make();
    attachment.filename = info.fileName();
    attachment.sizeBytes = info.size();
    attachment.fileExtension = extension;
    attachment.utTypeIdentifier = FileIntakeRules::uniformTypeIdentifier(extension);
    attachment.addedAt = Date::now();
    // The id is made before the copy because the stored path is built from it and the extension;
    // the record keeps the same pair, so the path can be worked out again later.
    const QString stored =
        AttachmentFolder(m_store.paths().attachments).filePath(attachment.id, extension);
    // QFile::copy creates no folders, so the target's folder has to exist first.
    QDir().mkpath(QFileInfo(stored).absolutePath());
    // The copy also fails when the target already exists. The record is inserted only after it
    // succeeds, so a failed copy leaves no attachment without its file.
    if (!QFile::copy(*path, stored)) {
        alert(tr("File can't be a default"),
              tr("The file could not be copied. Choose a different file."));
        return false;
    }
    DefaultObjectBuilders::insertFile(m_view, std::move(attachment));
    return true;
}

std::optional<QString> DefaultObjectPickers::chooseFolder(const QString &prompt,
                                                          const QString &message)
{
    // The remembered file folder plays no part here; it is neither offered as the start nor
    // updated.
    const std::optional<QString> folder =
        choosePath ? choosePath({}) : InsertPanels::chooseFolder(&m_view, prompt, message);
    if (!folder || folder->isEmpty())
        return std::nullopt;
    return folder;
}

// The call below needs its leading ::, since unqualified lookup would find this method first and
// never reach the free function of the same name.
bool DefaultObjectPickers::insertFolderShortcut()
{
    const std::optional<QString> folder =
        chooseFolder(tr("Insert Folder Shortcut"),
                     tr("Choose a folder to open in the file manager from this note."));
    if (!folder)
        return false;
    ::insertFolderShortcut(m_view.floatingObjectHost(), FolderBookmark::make(*folder),
                           FolderBookmark::displayName(*folder));
    return true;
}

// True says only that a folder was chosen; whether a shortcut with this id exists is not checked
// here.
bool DefaultObjectPickers::changeFolder(const QUuid &shortcutID)
{
    const std::optional<QString> folder = chooseFolder(
        tr("Change Folder"), tr("Choose the folder this shortcut opens in the file manager."));
    if (!folder)
        return false;
    changeFolderShortcutTarget(m_view.floatingObjectHost(), shortcutID,
                               FolderBookmark::make(*folder), FolderBookmark::displayName(*folder));
    return true;
}
