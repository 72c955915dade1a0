#include "windows/defaultnote/DefaultObjectPickers.h"

#include "editor/intake/FileIntakeRules.h"
#include "model/objects/cards/FloatingFolderShortcut.h"
#include "model/objects/media/AttachmentLimits.h"
#include "model/objects/media/FloatingFileAttachment.h"
#include "model/objects/media/FloatingImage.h"
#include "model/values/Identifier.h"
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

QString tr(const char *text)
{
    return QCoreApplication::translate("DefaultObjectPickers", text);
}

} // namespace

DefaultObjectPickers::DefaultObjectPickers(NoteStore &store, UserDefaults &defaults,
                                           QWidget *parent)
    : m_store(store), m_defaults(defaults), m_parent(parent)
{}

std::optional<QString> DefaultObjectPickers::chooseFile(const QString &prompt,
                                                        const QString &message,
                                                        const std::optional<QString> &mimePrefix)
{
    const std::optional<QString> remembered = m_defaults.value<QString>(pickerFolderKey);
    const QString start = remembered && !remembered->isEmpty() ? *remembered : QDir::homePath();
    const std::optional<QString> chosen =
        choosePath ? choosePath(start)
                   : InsertPanels::chooseFile(m_parent, prompt, message, mimePrefix, start);
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    m_defaults.setValue(pickerFolderKey, QFileInfo(*chosen).absolutePath());
    return chosen;
}

void DefaultObjectPickers::alert(const QString &message, const QString &informativeText)
{
    if (showAlert) {
        showAlert(message, informativeText);
        return;
    }
    QMessageBox box(QMessageBox::Warning, message, message, QMessageBox::Ok, m_parent);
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
    if (!DefaultFileChecks::isAcceptableImage(*path) || !file.open(QIODevice::ReadOnly)) {
        alert(tr("Choose an image file"), tr("The selected file could not be opened as an image."));
        return false;
    }
    QImageReader reader(*path);
    reader.setDecideFormatFromContent(true);
    FloatingImage image;
    image.id = Identifier::make();
    image.data = file.readAll();
    image.fileExtension = QString::fromLatin1(reader.format()).toLower();
    image.naturalWidth = reader.size().width();
    image.naturalHeight = reader.size().height();
    image.x = 40;
    image.y = 60;
    if (const auto refusal = DefaultObjectBuilders::addImage(m_store, image, image.data->size())) {
        alert(*refusal, {});
        return false;
    }
    return true;
}

bool DefaultObjectPickers::insertFile()
{
    const std::optional<QString> path =
        chooseFile(tr("Insert File"), tr("Choose a file to attach to this note."), std::nullopt);
    if (!path)
        return false;
    if (DefaultFileChecks::isRefusedAsDefaultFile(*path)) {
        alert(tr("File can't be a default"),
              tr("Audio and video files can't be part of every new note. Choose a different "
                 "file."));
        return false;
    }
    const QFileInfo info(*path);
    const QString extension = normalizedAttachmentExtension(info.suffix());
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
    attachment.x = 40;
    attachment.y = 60;
    const QString stored =
        AttachmentFolder(m_store.paths().attachments).filePath(attachment.id, extension);
    QDir().mkpath(QFileInfo(stored).absolutePath());
    if (!QFile::copy(*path, stored)) {
        alert(tr("File can't be a default"),
              tr("The file could not be copied. Choose a different file."));
        return false;
    }
    if (!DefaultObjectBuilders::addFile(m_store, attachment)) {
        QFile::remove(stored);
        return false;
    }
    return true;
}

bool DefaultObjectPickers::insertFolderShortcut()
{
    const QString prompt = tr("Insert Folder Shortcut");
    const QString message = tr("Choose a folder to open in the file manager from this note.");
    const std::optional<QString> folder =
        choosePath ? choosePath({}) : InsertPanels::chooseFolder(m_parent, prompt, message);
    if (!folder || folder->isEmpty())
        return false;
    FloatingFolderShortcut shortcut;
    shortcut.id = Identifier::make();
    shortcut.bookmarkData = FolderBookmark::make(*folder);
    shortcut.displayName = FolderBookmark::displayName(*folder);
    shortcut.addedAt = Date::now();
    shortcut.x = 40;
    shortcut.y = 60;
    return DefaultObjectBuilders::addFolderShortcut(m_store, shortcut);
}
