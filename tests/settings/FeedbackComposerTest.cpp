/*
 * Checks how a feedback draft is built, sent, copied and reopened, using a scripted crash reporter
 * and a small shell script as the mail program. compose() builds a view on the reporter and the
 * fixture's scheduler, and sendAndWait() runs a handoff until the view closes or reports a
 * failure. The script writes its arguments to a file in the test directory and mailArguments()
 * reads them back. Two tests go through the shared composer window, which outlives a single test
 * and is therefore dismissed in TearDown().
 */
#include "PrefsFixture.h"
#include "TestShell.h"
#include "model/feedback/FeedbackReport.h"
#include "model/feedback/ProductAddresses.h"
#include "platform/mail/MailHandoff.h"
#include "settings/about/AboutTab.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/feedback/FeedbackComposerView.h"
#include "settings/feedback/FeedbackComposerWindow.h"
#include "windows/manager/rooms/shell/ShellConnections.h"
#include "windows/services/preferences/NotesForPreferences.h"

#include <QtCore/QDeadlineTimer>
#include <QtGui/QClipboard>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>

// The crash reporter as the composer sees it: the report, edited by the switch, and a
// diagnostics file that is there while `attachment` is set.
class ScriptedCrashReports final : public CrashReportSource
{
public:
    bool didCrashLastLaunch() const override { return false; }
    void clearCrashFlag() override {}
    QString prepareIncidentReport() override { return {}; }
    // Leaves a mark in the text for each flag, so a test can tell what the view asked for:
    // "REPORT" with both flags set and the suffix " later" becomes "REPORT +system (preview)
    // later".
    QString refreshedReport(const QString &shown, bool includeDiagnostics,
                            bool limitPreview) const override
    {
        return shown + (includeDiagnostics ? QStringLiteral(" +system") : QString()) +
               (limitPreview ? QStringLiteral(" (preview)") : QString()) + suffix;
    }
    std::optional<CrashLogAttachment> crashLogAttachment(const std::optional<QString> &) const override
    {
        return attachment;
    }
    // Keeps the callback without calling it, so a test decides when new diagnostics arrive.
    void setDiagnosticsUpdated(std::function<void()> updated) override
    {
        diagnosticsUpdated = std::move(updated);
    }
    void discardPendingReport() override {}
    void recordBreadcrumb(const QString &) override {}

    std::optional<CrashLogAttachment> attachment;
    QString suffix;
    std::function<void()> diagnosticsUpdated;
};

class FeedbackComposerTest : public PrefsFixture
{
protected:
    void TearDown() override
    {
        // The view was given the fixture's scheduler and a pointer to reports, so it goes before
        // the base fixture is torn down. The shared window lives on after the test, and left
        // visible it would carry this composer into the next one.
        composer.reset();
        if (FeedbackComposerWindow::shared().isVisible())
            FeedbackComposerWindow::shared().dismiss();
        PrefsFixture::TearDown();
    }

    // The inputs are the note count, whether the text is a crash report, and the text itself: {2,
    // true, "REPORT"} shows an incident and ends its mail with "Note count: 2".
    FeedbackComposerView &compose(const FeedbackComposerView::Inputs &inputs)
    {
        // The close callback only counts, so a view that asked to close is still there to be
        // inspected. A second call builds the new view first and then destroys the old one, which
        // makes references from earlier calls invalid.
        composer = std::make_unique<FeedbackComposerView>(inputs, &reports, scheduler,
                                                          [this] { ++closes; });
        composer->show();
        QCoreApplication::processEvents();
        return *composer;
    }

    // A stand-in for xdg-email that records its arguments, one a line, and exits with `code`.
    QString mailProgram(int code)
    {
        const QString path = dir.filePath(QStringLiteral("xdg-email"));
        QFile script(path);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The quoted "$@" keeps an argument with spaces in one piece, while an argument with line
        // breaks spreads over several lines of the file. QString::arg() fills in %1 and %2 and
        // leaves %s to printf. The arguments are written before the exit, so they are recorded for
        // failing codes too.
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; "
                                    "done > '%1'\nexit %2\n")
                         .arg(dir.filePath(QStringLiteral("mail-arguments")))
                         .arg(code)
                         .toUtf8());
        // Closed before it is run, because Linux refuses to execute a file that is still open for
        // writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    QString mailArguments() const
    {
        QFile file(dir.filePath(QStringLiteral("mail-arguments")));
        // A missing file reads as empty text, which is how a test sees that the mail program never
        // ran.
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Sends and waits, with a deadline, for the handoff to end.
    void sendAndWait(FeedbackComposerView &view)
    {
        // Compared with the value on entry and not with zero, as an earlier send in the same test
        // may have raised the count.
        const int before = closes;
        view.sendViaMail();
        // Read straight after the call, with no events processed in between: the button has to be
        // disabled at once, so that a second click cannot start another handoff.
        EXPECT_EQ(view.sendButton().text(), QStringLiteral("Opening Mail…"));
        EXPECT_FALSE(view.sendButton().isEnabled());
        // qWait() keeps the event loop turning so that the result can arrive. Success raises
        // closes and failure sets failureMessage(). If neither happens within 15 seconds the loop
        // just ends, and the caller's own checks report it.
        QDeadlineTimer deadline(15'000);
        while (closes == before && view.failureMessage().isEmpty() && !deadline.hasExpired())
            QTest::qWait(10);
    }
    static QString clipboard() { return QGuiApplication::clipboard()->text(); }

    // Declared before composer and so destroyed after it, because the view holds a pointer to this
    // object.
    ScriptedCrashReports reports;
    std::unique_ptr<FeedbackComposerView> composer;
    int closes = 0;
};

TEST_F(FeedbackComposerTest, PlainFeedbackNeedsADescriptionYetCopiesWithout)
{
    FeedbackComposerView &view = compose({4, false, {}});
    EXPECT_FALSE(view.sendButton().isEnabled());
    // Text made of white space alone still counts as no description.
    view.descriptionEditor().setPlainText(QStringLiteral("  \n\t "));
    EXPECT_FALSE(view.sendButton().isEnabled());

    // With diagnostics off no app or system details are appended, so the whole clipboard text can
    // be compared exactly.
    view.diagnosticsSwitch().toggledByUser(false);
    EXPECT_EQ(view.diagnosticsExplanation(),
              QStringLiteral("Your message won't include app or system details."));
    view.copyToClipboard();
    EXPECT_EQ(clipboard(), QStringLiteral("To: ") + ProductAddresses::feedbackAddress() +
                               QStringLiteral("\nSubject: ") + FeedbackReport::mailSubject() +
                               QStringLiteral("\n\n(no description)"));
    EXPECT_EQ(view.copyButton().text(), QStringLiteral("Copied!"));

    // A second copy while "Copied!" shows does nothing.
    view.descriptionEditor().setPlainText(QStringLiteral("Changed"));
    view.copyToClipboard();
    EXPECT_TRUE(clipboard().endsWith(u"(no description)"));
    // Moves the scheduler's time forward by hand, so the test sees "Copied!" run out without a
    // real wait.
    scheduler.advanceSeconds(1.2);
    EXPECT_EQ(view.copyButton().text(), QStringLiteral("Copy to Clipboard"));
    EXPECT_TRUE(view.sendButton().isEnabled());
}

TEST_F(FeedbackComposerTest, ACrashReportSendsAtOnceAndFollowsTheSwitchAndNewDiagnostics)
{
    // Only the file name matters here, for the explanation text. The incident itself comes from
    // the prefilled "REPORT".
    reports.attachment = CrashReportSource::CrashLogAttachment{dir.filePath(QStringLiteral("crash-log.txt")), {}};
    FeedbackComposerView &view = compose({2, true, QStringLiteral("REPORT")});
    EXPECT_TRUE(view.sendButton().isEnabled());
    EXPECT_TRUE(view.isIncidentShown());
    EXPECT_TRUE(view.diagnosticsExplanation().contains(u"and crash-log.txt. No note text"));
    // The mail carries the whole report, not the preview.
    EXPECT_TRUE(view.reportBody().contains(u"Incident report:\nREPORT +system\n"));
    EXPECT_TRUE(view.reportBody().endsWith(u"Note count: 2"));

    view.diagnosticsSwitch().toggledByUser(false);
    EXPECT_EQ(view.diagnosticsExplanation(),
              QStringLiteral("Sends only the incident summary and app activity. No system crash "
                             "details."));
    EXPECT_FALSE(view.reportBody().contains(u"---\nApp: "));
    EXPECT_TRUE(view.reportBody().contains(u"Incident report:\nREPORT"));
    EXPECT_FALSE(view.reportBody().contains(u"+system"));

    // New diagnostics refresh the shown incident, here through the window's subscription.
    FeedbackComposerWindow &window = FeedbackComposerWindow::shared();
    // These inputs put the text before the crash flag, the other way round from the view's. The
    // window makes a composer of its own, so the view above, with its diagnostics switched off,
    // has no effect on the label looked for below.
    window.present({1, QStringLiteral("REPORT"), true, &reports, &scheduler});
    ASSERT_TRUE(reports.diagnosticsUpdated);
    // Changed only after the window is up, so " later" in a label proves that the callback made
    // the composer fetch the report again.
    reports.suffix = QStringLiteral(" later");
    reports.diagnosticsUpdated();
    bool shown = false;
    for (QLabel *label : window.composer()->findChildren<QLabel *>())
        shown = shown || label->text() == QStringLiteral("REPORT +system (preview) later");
    EXPECT_TRUE(shown);
}

TEST_F(FeedbackComposerTest, PlainFeedbackWithDiagnosticsCarriesTheDiagnosticsFileText)
{
    QFile log(dir.filePath(QStringLiteral("diagnostics.txt")));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    log.write("  system lines\n");
    // Closing writes out the buffered text before the view reads the file by its path.
    log.close();
    reports.attachment = CrashReportSource::CrashLogAttachment{log.fileName(), {}};
    FeedbackComposerView &view = compose({0, false, QStringLiteral("Typed")});
    view.emailField().setText(QStringLiteral(" me@example.com "));
    EXPECT_TRUE(view.reportBody().startsWith(
        u"Typed\n\nReply to: me@example.com\n\n---\nIncident report:\nsystem lines\n\n---\n"));

    // An unreadable file leaves the incident out.
    reports.attachment->path = dir.filePath(QStringLiteral("missing.txt"));
    // The attachment was changed without the view being told, so it is asked here to look again.
    view.refreshCrashContext();
    EXPECT_FALSE(view.reportBody().contains(u"Incident report:"));
}

TEST_F(FeedbackComposerTest, SendingHandsTheDraftOverOrPutsItOnTheClipboard)
{
    // A null failureStart marks the case that has to succeed. Exit code 3 and a program that does
    // not exist give the same message, while code 4 has its own. The 0 in the last case plays no
    // part, since nothing is run.
    struct Case
    {
        int exitCode;
        bool programExists;
        const char *failureStart;
    };
    for (const Case c : {Case{0, true, nullptr}, Case{3, true, "No mail client found."},
                         Case{4, true, "Mail could not open."},
                         Case{0, false, "No mail client found."}}) {
        // One fixture serves all four cases, so the count, the recorded arguments and the
        // clipboard are cleared. Otherwise a case could pass on what the previous one left behind.
        closes = 0;
        QFile::remove(dir.filePath(QStringLiteral("mail-arguments")));
        QGuiApplication::clipboard()->clear();
        // The attachment has to be a readable file, and the script serves as one. mailProgram()
        // uses the same path each time, so the call further down overwrites this script and its
        // exit code is the one that counts.
        reports.attachment = CrashReportSource::CrashLogAttachment{mailProgram(0), {}};
        FeedbackComposerView &view = compose({1, false, QStringLiteral("Pill lost")});
        view.mailHandoff().setProgram(c.programExists ? mailProgram(c.exitCode)
                                                      : dir.filePath(QStringLiteral("no-such-program")));
        sendAndWait(view);
        if (!c.failureStart) {
            EXPECT_EQ(closes, 1);
            const QStringList arguments = mailArguments().split(u'\n');
            // The size is checked first because the lines below index into the list. These are
            // lines and not arguments: a body with several lines takes several entries, so
            // positions are fixed only up to 4, the first line of the body. What comes after it is
            // found by searching.
            ASSERT_GE(arguments.size(), 8) << mailArguments().toStdString();
            EXPECT_EQ(arguments[1], u"--subject");
            EXPECT_TRUE(arguments[2].startsWith(u"Mirvo Feedback v"));
            EXPECT_EQ(arguments[3], u"--body");
            EXPECT_EQ(arguments[4], u"Pill lost");
            EXPECT_TRUE(mailArguments().contains(u"--attach\n"));
            EXPECT_TRUE(mailArguments().contains(ProductAddresses::feedbackAddress()));
            // The clipboard is the fallback for a failed handoff. A successful one must not
            // overwrite what the user had there.
            EXPECT_TRUE(clipboard().isEmpty());
            continue;
        }
        // After a failure the composer stays open with the reason shown, the draft goes to the
        // clipboard, and the send button is ready for another try.
        EXPECT_EQ(closes, 0);
        EXPECT_TRUE(view.failureMessage().startsWith(QLatin1String(c.failureStart)))
            << view.failureMessage().toStdString();
        EXPECT_TRUE(view.failureMessage().endsWith(
            u"Paste it into an email to " + ProductAddresses::feedbackAddress() + u"."));
        EXPECT_TRUE(clipboard().startsWith(u"To: " + ProductAddresses::feedbackAddress() +
                                           u"\nSubject: Mirvo Feedback v"));
        EXPECT_TRUE(clipboard().contains(u"\n\nPill lost"));
        EXPECT_TRUE(view.sendButton().isEnabled());
        EXPECT_EQ(view.sendButton().text(), QStringLiteral("Send via Mail"));
    }
}

TEST_F(FeedbackComposerTest, ABodyTooLongForOneArgumentGoesStraightToTheClipboardSayingSo)
{
    // The limit is exclusive: a body of exactly maxBodyBytes is refused and one byte less is sent.
    // The letter x takes one byte in UTF-8, so characters and bytes come to the same number here.
    FeedbackComposerView &view = compose({1, false, QString(MailHandoff::maxBodyBytes, u'x')});
    // Diagnostics would add text of their own. Without them the body is exactly as long as the
    // description.
    view.diagnosticsSwitch().toggledByUser(false);
    view.mailHandoff().setProgram(mailProgram(0));
    sendAndWait(view);
    EXPECT_EQ(view.failureMessage(),
              QString(u"Your message is too long for the mail program. It has been copied to the "
                      u"clipboard. Paste it into an email to " +
                      ProductAddresses::feedbackAddress() + u"."));
    // The script would have exited with 0, so an empty record means it was not started at all.
    EXPECT_TRUE(mailArguments().isEmpty());
    EXPECT_TRUE(clipboard().endsWith(QString(MailHandoff::maxBodyBytes, u'x')));

    // One byte less travels.
    FeedbackComposerView &shorter = compose({1, false, QString(MailHandoff::maxBodyBytes - 1, u'x')});
    shorter.diagnosticsSwitch().toggledByUser(false);
    shorter.mailHandoff().setProgram(mailProgram(0));
    sendAndWait(shorter);
    EXPECT_EQ(shorter.failureMessage(), "");
    EXPECT_FALSE(mailArguments().isEmpty());
}

TEST_F(FeedbackComposerTest, RequestsOpenTheComposerOnTheAboutTabOnceEach)
{
    // Set before startIfNeeded(), so that the shell comes up with the scripted reporter already
    // among its connections.
    adjustPrefsShell = [this](TestShell &shell) {
        shell.connections.crashReports = &reports;
    };
    startIfNeeded();
    // Posted before the window exists.
    desktop->room<NotesForPreferences>().setPendingFeedbackPrefill(QStringLiteral("REPORT"));
    // No tab is named here. The waiting request is what takes the window to the About tab and
    // opens the composer, and it is cleared on the way so that it cannot open a second one.
    PreferencesWindow &prefs = openWindow();
    FeedbackComposerWindow &feedback = FeedbackComposerWindow::shared();
    EXPECT_EQ(prefs.selectedTab(), PrefsTab::About);
    EXPECT_TRUE(feedback.isVisible());
    ASSERT_TRUE(feedback.composer());
    EXPECT_TRUE(feedback.composer()->isIncidentShown());
    EXPECT_FALSE(desktop->room<NotesForPreferences>().pendingFeedbackPrefill());

    // While open, a plain request replaces the composer with an empty one.
    feedback.composer()->descriptionEditor().setPlainText(QStringLiteral("typed"));
    desktop->room<NotesForPreferences>().setPendingFeedbackOpen(true);
    // No events are processed after the setter, so the flag has to be consumed inside that call.
    EXPECT_FALSE(desktop->room<NotesForPreferences>().pendingFeedbackOpen());
    EXPECT_FALSE(feedback.composer()->isIncidentShown());
    EXPECT_TRUE(feedback.composer()->descriptionEditor().toPlainText().isEmpty());
    EXPECT_FALSE(feedback.composer()->sendButton().isEnabled());

    // Cancel only hides the window.
    for (QPushButton *button : feedback.composer()->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("Cancel"))
            click(*button);
    EXPECT_FALSE(feedback.isVisible());
    EXPECT_TRUE(AboutTab::versionText().startsWith(u"v"));
}
