#pragma once

#include <QtCore/QStringList>

// The program's one file preview window, as the panels above the windows see it: whether it
// shows, showing files in it, and closing it for whoever fed it.
namespace SharedFilePreview {

bool isVisible();
// The files it shows for the panels; none while it shows nothing or a note's own preview.
QStringList shownFiles();
// Shows the files that exist, from `startIndex` (the first when it is out of range or gone).
void present(const QStringList &files, int startIndex);
// Closes the preview; nothing when it does not show.
void close();
// Whether it shows `file` for the panels now: a second click on that file closes it.
bool isShowing(const QString &file);
// Closes the preview only when it shows files for the panels, leaving a note's own open.
void closeShownFiles();

} // namespace SharedFilePreview
