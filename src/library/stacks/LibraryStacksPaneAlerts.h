#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtWidgets/QMessageBox>

class LibraryStacksPaneState;
class QWidget;

// The pane's two window-modal alerts, shown while its state asks for them: "Stack could not be
// updated" with the error text, and "Open Saved Stack?" before a saved stack pulls notes out of
// other stacks. Opened with open(); a dismissal of either clears what asked for it.
class LibraryStacksPaneAlerts final : public QObject
{
    Q_OBJECT

public:
    LibraryStacksPaneAlerts(LibraryStacksPaneState &state, QWidget &pane);

    QMessageBox *errorAlert() const { return m_errorAlert; }
    QMessageBox *openConfirmation() const { return m_openConfirmation; }

private:
    void renderError();
    void renderConfirmation();

    LibraryStacksPaneState &m_state;
    QWidget &m_pane;
    QPointer<QMessageBox> m_errorAlert;
    QPointer<QMessageBox> m_openConfirmation;
};
