#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <functional>

class QWidget;

// "Save a copy" of an attachment: a save panel at the Desktop, then the stored file copied
// (or an image's bytes written) through a hidden sibling, so the place chosen never holds a
// half-written file. Failures are explained in an alert on the note window; without a window
// the panel and the alerts stand alone. Nothing here waits: the panel and the alerts are
// opened and answered later, and no caller's object is touched afterwards.
namespace AttachmentCopySaver {

// The missing-source alert when no file is at `sourcePath`; else the panel, suggesting
// `suggestedName` made safe (a synced "../../x" stays one name on the Desktop), and the copy.
void saveCopy(const QString &sourcePath, const QString &suggestedName, QWidget *window);
// The panel; `chosen` runs only when the user confirms a path.
void presentSavePanel(const QString &suggestedName, QWidget *window,
                      std::function<void(const QString &destination)> chosen);
// Copies over whatever is at `destination`; a failure shows the write-failed alert.
void copyFile(const QString &sourcePath, const QString &destination, QWidget *window);
// Writes the bytes over whatever is at `destination`; a failure shows the write-failed alert.
void writeData(const QByteArray &bytes, const QString &destination, QWidget *window);

void showMissingFileAlert(QWidget *window);
void showSaveFailedAlert(const QString &fileName, const QString &errorText, QWidget *window);

} // namespace AttachmentCopySaver
