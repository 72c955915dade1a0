#pragma once

#include <QtCore/QString>
#include <functional>

class QWidget;

// The save panel of a shared note file: the proposed name, the description as its title (the
// panel has no other place for it), only ".mirvonote" files. It opens without blocking,
// window-modal on `parent` when there is one; `chosen` runs with the path on Save and not at
// all when cancelled.
void presentShareableSavePanel(QWidget *parent, const QString &fileName, const QString &message,
                               std::function<void(const QString &path)> chosen);
