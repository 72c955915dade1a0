/*
 * Turns two optional values in the pane's state, the error message and the pending bookmark, into
 * alerts. A value that appears opens its alert, and one that is cleared closes it. The other way
 * round, a finished alert reports to the state, which clears the value. Both alerts open without
 * blocking, so the state can change while one is up.
 */
#include "library/stacks/LibraryStacksPaneAlerts.h"

#include "library/stacks/LibraryStacksPaneState.h"

#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

LibraryStacksPaneAlerts::LibraryStacksPaneAlerts(LibraryStacksPaneState &state, QWidget &pane)
    : QObject(&pane), m_state(state), m_pane(pane)
{
    connect(&state, &LibraryStacksPaneState::errorMessageChanged, this,
            &LibraryStacksPaneAlerts::renderError);
    connect(&state, &LibraryStacksPaneState::pendingBookmarkChanged, this,
            &LibraryStacksPaneAlerts::renderConfirmation);
}

void LibraryStacksPaneAlerts::renderError()
{
    const std::optional<QString> &message = m_state.errorMessage();
    if (!message) {
        // Closing runs the finished handler below, which forgets the alert before it touches the
        // state.
        if (m_errorAlert)
            m_errorAlert->close();
        return;
    }
    if (m_errorAlert) {
        // A further error while the alert is open replaces its text instead of stacking a second
        // alert.
        m_errorAlert->setInformativeText(*message);
        return;
    }
    auto *alert = new QMessageBox(&m_pane);
    alert->setObjectName(QStringLiteral("stackUpdateErrorAlert"));
    alert->setIcon(QMessageBox::Warning);
    alert->setText(tr("Stack could not be updated"));
    alert->setInformativeText(*message);
    alert->setStandardButtons(QMessageBox::Ok);
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    // Let go at once: it is deleted only later, and the next error needs an alert of its own.
    connect(alert, &QDialog::finished, this, [this] {
        m_errorAlert = nullptr;
        m_state.setErrorMessage(std::nullopt);
    });
    m_errorAlert = alert;
    alert->open();
}

void LibraryStacksPaneAlerts::renderConfirmation()
{
    if (!m_state.pendingBookmark()) {
        if (m_openConfirmation)
            m_openConfirmation->close();
        return;
    }
    if (m_openConfirmation)
        return;
    auto *alert = new QMessageBox(&m_pane);
    alert->setObjectName(QStringLiteral("openSavedStackConfirmation"));
    alert->setIcon(QMessageBox::Question);
    alert->setText(tr("Open Saved Stack?"));
    alert->setInformativeText(tr("Notes already in another stack will move to this stack."));
    QPushButton *cancel = alert->addButton(QMessageBox::Cancel);
    QPushButton *open = alert->addButton(tr("Open Stack"), QMessageBox::AcceptRole);
    alert->setDefaultButton(open);
    // Escape and closing the window count as Cancel.
    alert->setEscapeButton(cancel);
    alert->setWindowModality(Qt::WindowModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    connect(alert, &QDialog::finished, this, [this, alert, open] {
        // Forgotten before the state is told, since its answer can lead back into
        // renderConfirmation(), which would otherwise still find this alert.
        m_openConfirmation = nullptr;
        // Anything but a click on Open Stack cancels, including the close() above when the pending
        // bookmark has gone.
        if (alert->clickedButton() == open)
            m_state.confirmPendingBookmark();
        else
            m_state.cancelPendingBookmark();
    });
    m_openConfirmation = alert;
    alert->open();
}
