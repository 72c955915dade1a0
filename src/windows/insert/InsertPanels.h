#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <optional>

class QWidget;

// The modal open panels of the insert actions: one file, or one folder. Each answers the
// chosen path, none when cancelled.
namespace InsertPanels {

// Name filters offering the files whose type, by extension, starts with `mimePrefix`
// ("image/"), then every file.
QStringList nameFiltersFor(const QString &mimePrefix);
std::optional<QString> chooseFile(QWidget *parent, const QString &prompt, const QString &message,
                                  const std::optional<QString> &mimePrefix,
                                  const QString &startFolder);
std::optional<QString> chooseFolder(QWidget *parent, const QString &prompt, const QString &message);

} // namespace InsertPanels
