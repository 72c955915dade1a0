#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <functional>
#include <optional>

#include "windows/services/CrashReportSource.h"

class MailHandoff;
class PrefsSwitch;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Scheduler;

// The feedback form: a description, an optional reply address and the diagnostics switch,
// then Copy to Clipboard or Send via Mail. In crash-report mode it asks what the user was
// doing, shows the incident text and sends without a description. Sending hands a draft to
// the mail program; when none takes it, the draft goes on the clipboard and a line says where
// to paste it. Nothing typed outlives the form.
class FeedbackComposerView final : public QWidget
{
    Q_OBJECT

public:
    struct Inputs
    {
        qint64 noteCount = 0;
        bool isCrashReport = false;
        // The plain description, or the incident report in crash-report mode.
        QString prefill;
    };

    FeedbackComposerView(const Inputs &inputs, CrashReportSource *reports, Scheduler &scheduler,
                         std::function<void()> onClose, QWidget *parent = nullptr);
    ~FeedbackComposerView() override;

    // The incident text and the diagnostics file, read again from the crash reporter.
    void refreshCrashContext();
    void copyToClipboard();
    void sendViaMail();
    QString diagnosticsExplanation() const;
    QString reportBody() const;
    QString mailDraftText() const;

    MailHandoff &mailHandoff() const { return *m_mail; }
    QPlainTextEdit &descriptionEditor() const { return *m_description; }
    QLineEdit &emailField() const { return *m_email; }
    PrefsSwitch &diagnosticsSwitch() const { return *m_diagnostics; }
    QPushButton &sendButton() const { return *m_send; }
    QPushButton &copyButton() const { return *m_copy; }
    QString failureMessage() const;
    bool isIncidentShown() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void setIncludeDiagnostics(bool on);
    void mailDidFinish(int outcome);
    void fallBackToClipboard(const QString &messageFormat);
    void refresh();

    Inputs m_inputs;
    CrashReportSource *m_reports;
    Scheduler &m_scheduler;
    std::function<void()> m_onClose;
    std::optional<QString> m_crashReportContext;
    std::optional<QString> m_refreshedCrashContext;
    std::optional<CrashReportSource::CrashLogAttachment> m_attachment;
    bool m_includeDiagnostics = true;
    bool m_sendInFlight = false;
    bool m_didJustCopy = false;
    bool m_focusedOnce = false;
    std::optional<QString> m_failure;

    MailHandoff *m_mail;
    QPlainTextEdit *m_description;
    QWidget *m_incidentBlock;
    QLabel *m_incidentText;
    QLineEdit *m_email;
    PrefsSwitch *m_diagnostics;
    QLabel *m_explanation;
    QLabel *m_failureLine;
    QPushButton *m_copy;
    QPushButton *m_send;
};
