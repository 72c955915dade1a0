/*
 * Runs the file and folder dialogs and turns their outcome into an optional path. The file dialog
 * can be narrowed by a MIME prefix, whose name filters are built from Qt's MIME database; the
 * folder dialog takes no filter.
 */
#include "windows/insert/InsertPanels.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMimeDatabase>
#include <QtWidgets/QFileDialog>
#include <algorithm>

namespace InsertPanels {

QStringList nameFiltersFor(const QString &mimePrefix)
{
    QStringList patterns;
    for (const QMimeType &type : QMimeDatabase().allMimeTypes())
        if (type.name().startsWith(mimePrefix))
            patterns.append(type.globPatterns());
    // Types can share a pattern and unique only drops neighbours, so sorting comes first: *.b,
    // *.a, *.b becomes *.a, *.b.
    std::sort(patterns.begin(), patterns.end());
    patterns.erase(std::unique(patterns.begin(), patterns.end()), patterns.end());
    // A prefix that does not start with "image" is labelled Movies, so a further kind needs a case
    // here.
    const QString kind = mimePrefix.startsWith(u"image")
                             ? QCoreApplication::translate("InsertPanels", "Images")
                             : QCoreApplication::translate("InsertPanels", "Movies");
    return {QStringLiteral("%1 (%2)").arg(kind, patterns.join(u' ')),
            QCoreApplication::translate("InsertPanels", "All Files (*)")};
}

std::optional<QString> chooseFile(QWidget *parent, const QString &prompt, const QString &message,
                                  const std::optional<QString> &mimePrefix,
                                  const QString &startFolder)
{
    QFileDialog dialog(parent, message, startFolder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setLabelText(QFileDialog::Accept, prompt);
    if (mimePrefix)
        dialog.setNameFilters(nameFiltersFor(*mimePrefix));
    // An accepted dialog with nothing selected counts as cancelled, which keeps first() below off
    // an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

std::optional<QString> chooseFolder(QWidget *parent, const QString &prompt, const QString &message)
{
    // The folder panel has no place for a second text: the message is its title, and the
    // prompt names the command in it.
    const QString chosen = QFileDialog::getExistingDirectory(
        parent, QStringLiteral("%1 — %2").arg(prompt, message), QString(),
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // Qt answers a cancelled folder dialog with an empty string.
    return chosen.isEmpty() ? std::nullopt : std::optional(chosen);
}

} // namespace InsertPanels
