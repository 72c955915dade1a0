/*
 * Stands between a request to open notes and the opening itself: a short list goes straight to the
 * callback, a long one only after a blocking alert is accepted.
 */
#include "capture/keywords/graph/KeywordGraphOpenNotes.h"

#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace KeywordGraphOpenNotes {

bool asksFirst(qsizetype count)
{
    // The limit itself does not ask: 20 notes open at once, 21 bring the alert.
    return count > largestUnasked;
}

void confirmOpenNotes(QWidget *parent, const QList<QUuid> &noteIDs,
                      const std::function<void(const QList<QUuid> &)> &open)
{
    // Checked first, so no question is asked when there is nothing to open or no way to open it.
    if (noteIDs.isEmpty() || !open)
        return;
    if (!asksFirst(noteIDs.size())) {
        open(noteIDs);
        return;
    }
    QMessageBox alert(QMessageBox::Information,
                      QMessageBox::tr("Open %1 notes?").arg(noteIDs.size()),
                      QMessageBox::tr("Open %1 notes?").arg(noteIDs.size()), QMessageBox::NoButton,
                      parent);
    alert.setInformativeText(
        QMessageBox::tr("Every note in this view will open as its own window on the desktop."));
    QPushButton *openAll = alert.addButton(QMessageBox::tr("Open All"), QMessageBox::AcceptRole);
    alert.addButton(QMessageBox::tr("Cancel"), QMessageBox::RejectRole);
    alert.setWindowModality(Qt::ApplicationModal);
    alert.exec();
    // exec() returns however the alert was closed, so only the Open All button itself counts as
    // consent; Cancel and Escape open nothing.
    if (alert.clickedButton() == openAll)
        open(noteIDs);
}

} // namespace KeywordGraphOpenNotes
