/*
 * Saves copies of attachments through dialogs that open without blocking the caller. saveCopy
 * checks the source, presentSavePanel gathers a path, and the panel's callback passes that path to
 * copyFile. copyFile and writeData both write through a temporary sibling and send errors to the
 * same reporter, which logs them and raises an alert. The dialogs delete themselves on closing,
 * and the window is held weakly between the panel and the copy.
 */
#include "editor/inline/files/AttachmentCopySaver.h"

#include "model/values/AttachmentFileName.h"
#include "model/values/Logging.h"
#include "model/values/TranslationContext.h"
#include "store/files/TemporarySibling.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtCore/QStandardPaths>
#include <QtGui/QGuiApplication>
#include <QtGui/QIcon>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QWidget>

namespace AttachmentCopySaver {
namespace {

constexpr TranslationContext text("AttachmentCopySaver");

QWidget *sheetHost(QWidget *window)
{
    // Dialogs hang on the top-level window, so a caller may pass any widget inside it.
    return window ? window->window() : nullptr;
}

void showAlert(const QString &message, const QString &informative, QWidget *window)
{
    QWidget *host = sheetHost(window);
    // Allocated on the heap because the alert outlives this call: it deletes itself when closed,
    // or goes with its host if that is destroyed first.
    auto *alert = new QMessageBox(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                                  message, QMessageBox::Ok, host);
    alert->setInformativeText(informative);
    // When the application has an icon, it takes the place of the warning symbol.
    if (const QIcon icon = QGuiApplication::windowIcon(); !icon.isNull())
        alert->setIconPixmap(icon.pixmap(64, 64));
    alert->setAttribute(Qt::WA_DeleteOnClose);
    if (host) {
        alert->open(); // window-modal: a sheet on the note window
        return;
    }
    // open() would make it window-modal, which a box without a window is not.
    alert->setWindowModality(Qt::ApplicationModal);
    alert->show();
}

void reportFailure(const QString &destination, const StoreError &error, QWidget *window)
{
    // The log gets the path through privateHash, while the user sees the plain file name and the
    // error's description.
    qCWarning(lcAttachments) << "could not save a copy" << privateHash(destination);
    showSaveFailedAlert(QFileInfo(destination).fileName(), error.describe(), window);
}

} // namespace

void saveCopy(const QString &sourcePath, const QString &suggestedName, QWidget *window)
{
    // False for a folder as well as for a missing path, so either brings up the alert before any
    // panel opens.
    if (!QFileInfo(sourcePath).isFile()) {
        showMissingFileAlert(window);
        return;
    }
    // The widget may be destroyed before the user answers. The pointer then reads null, and a
    // failed copy is reported in an alert without a host.
    const QPointer<QWidget> owner(window);
    presentSavePanel(suggestedName, window, [sourcePath, owner](const QString &destination) {
        copyFile(sourcePath, destination, owner);
    });
}

void presentSavePanel(const QString &suggestedName, QWidget *window,
                      std::function<void(const QString &destination)> chosen)
{
    auto *panel = new QFileDialog(sheetHost(window));
    panel->setAcceptMode(QFileDialog::AcceptSave);
    panel->setFileMode(QFileDialog::AnyFile);
    // The Desktop path can be empty or name a folder that does not exist; the panel then keeps its
    // own starting folder.
    if (const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        !desktop.isEmpty() && QFileInfo(desktop).isDir())
        panel->setDirectory(desktop);
    // Cleaned here as well, so callers that open the panel directly can pass a raw name.
    panel->selectFile(sanitizedFileName(suggestedName));
    panel->setWindowModality(window ? Qt::WindowModal : Qt::NonModal);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    // The callback is moved into a connection that ends with the panel, so whatever it captured is
    // released then, also after a cancel.
    QObject::connect(panel, &QFileDialog::fileSelected, panel,
                     [chosen = std::move(chosen)](const QString &destination) {
                         if (!destination.isEmpty())
                             chosen(destination);
                     });
    panel->open();
}

void copyFile(const QString &sourcePath, const QString &destination, QWidget *window)
{
    // Success is silent; only an error reaches the user.
    if (const auto copied = copyFileThroughTemporarySibling(sourcePath, destination); !copied)
        reportFailure(destination, copied.error(), window);
}

void writeData(const QByteArray &bytes, const QString &destination, QWidget *window)
{
    if (const auto written =
            writeFileThroughTemporarySibling(bytes, destination, ExistingDestination::Replaced);
        !written)
        reportFailure(destination, written.error(), window);
}

void showMissingFileAlert(QWidget *window)
{
    showAlert(text("The original file is missing"),
              text("Mirvo couldn't find the file to copy. It may have been removed since the "
                   "note was opened."),
              window);
}

void showSaveFailedAlert(const QString &fileName, const QString &errorText, QWidget *window)
{
    // Each text has a single %1 filled by a single arg call, so a "%1" inside a file name is not
    // taken for another place to fill.
    showAlert(text("Couldn't save \u201C%1\u201D").arg(fileName),
              text("Mirvo couldn't write the file. Please check that the destination has free "
                   "space and that you have permission to write there.\n\nError: %1")
                  .arg(errorText),
              window);
}

} // namespace AttachmentCopySaver
