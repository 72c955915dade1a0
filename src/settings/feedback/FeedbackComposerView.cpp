/*
 * Builds a form that turns a typed description, an optional address and app diagnostics into a
 * mail draft. The constructor lays out the widgets once; afterwards refresh() alone brings labels,
 * visibility and the Send button in line with the member state, so code that changes that state
 * calls it. refreshCrashContext() rereads the crash reporter and runs before each copy or send, so
 * that the draft built by reportBody() uses the latest attachment. Sending is asynchronous:
 * sendViaMail() marks a send in flight, and mailDidFinish() either closes the form or falls back
 * to the clipboard.
 */
#include "settings/feedback/FeedbackComposerView.h"

#include "model/feedback/FeedbackReport.h"
#include "model/feedback/ProductAddresses.h"
#include "model/values/AssignIfChanged.h"
#include "model/values/Logging.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/mail/MailHandoff.h"
#include "platform/time/Scheduler.h"
#include "settings/cards/PrefsAppearance.h"
#include "settings/cards/PrefsPalette.h"
#include "settings/controls/PrefsLabel.h"
#include "settings/controls/PrefsSwitch.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringDecoder>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QVBoxLayout>
#include <chrono>

namespace {

constexpr int feedbackFormWidth = 520;
constexpr int feedbackPlainEditorHeight = 190;
constexpr int feedbackCrashEditorHeight = 80;
constexpr int feedbackIncidentHeight = 100;
// How long the copy button reads "Copied!"; copyToClipboard() ignores further clicks for the same
// time.
constexpr auto feedbackCopiedFor = std::chrono::milliseconds(1200);

// Writes a color in style sheet form with alpha as a fraction, so opaque red becomes
// rgba(255,0,0,1).
QString feedbackRgba(const QColor &color)
{
    return QStringLiteral("rgba(%1,%2,%3,%4)")
        .arg(color.red())
        .arg(color.green())
        .arg(color.blue())
        .arg(color.alphaF());
}

// The rounded look of the editor and the field: an accent outline while focused.
QString feedbackFieldStyle(const char *type, bool dark, int radius)
{
    const QString fill = feedbackRgba(PrefsPalette::fieldFill.resolved(dark));
    const QString stroke = feedbackRgba(PrefsPalette::fieldStroke.resolved(dark));
    QColor accent = QGuiApplication::palette().color(QPalette::Highlight);
    accent.setAlphaF(0.75f);
    // Each chained arg() fills the lowest-numbered marker still left, so the calls must keep this
    // order: the first fills both %1 selectors and %2 and %3, then the radius takes %4 and the
    // accent %5.
    return QStringLiteral("%1 { background: %2; border: 0.5px solid %3; border-radius: %4px;"
                          " padding: 0 10px; }"
                          "%1:focus { border: 1px solid %5; }")
        .arg(QLatin1String(type), fill, stroke)
        .arg(radius)
        .arg(feedbackRgba(accent));
}

// The style is bound to the object name, so the labels and fields placed inside the row do not
// pick up its fill and border. The frame has no parent yet; adding it to a layout gives it one.
QFrame *feedbackRowFrame(bool dark)
{
    auto *frame = new QFrame;
    frame->setObjectName(QStringLiteral("feedbackRow"));
    frame->setStyleSheet(QStringLiteral("#feedbackRow { background: %1; border: 0.5px solid %2;"
                                        " border-radius: 8px; }")
                             .arg(feedbackRgba(PrefsPalette::cardFill.resolved(dark)),
                                  feedbackRgba(PrefsPalette::hairline.resolved(dark))));
    return frame;
}

// The whole file as UTF-8, or nothing when it cannot be read or is not UTF-8.
std::optional<QString> feedbackFileText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(file.readAll());
    // The error flag is only meaningful after decoding. Without this test, malformed bytes would
    // pass as replacement characters. An empty file is not an error and gives an empty string.
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace

// The reporter may be null and onClose may be empty, and both are tested before use. The scheduler
// is held by reference and has to outlive the form.
FeedbackComposerView::FeedbackComposerView(const Inputs &inputs, CrashReportSource *reports,
                                           Scheduler &scheduler, std::function<void()> onClose,
                                           QWidget *parent)
    : QWidget(parent), m_inputs(inputs), m_reports(reports), m_scheduler(scheduler),
      m_onClose(std::move(onClose)), m_mail(new MailHandoff(this))
{
    // The prefill is kept twice: m_crashReportContext stays the untouched original and marks
    // crash-report mode from here on, while m_refreshedCrashContext is what the form shows and may
    // be replaced by the reporter. Starting them equal gives the incident block its text before
    // the first reread.
    if (inputs.isCrashReport) {
        m_crashReportContext = inputs.prefill;
        m_refreshedCrashContext = inputs.prefill;
    }
    const bool dark = PrefsAppearance::isDark(*this);
    setFixedWidth(feedbackFormWidth);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(22, 18, 22, 20);
    root->setSpacing(18);

    root->addWidget(wrappingPrefsLabel(
        tr("Feedback or bug reports. Opens in your mail program as a draft you can review "
           "before sending."),
        12.5, QFont::Normal, true));

    const QString prompt =
        inputs.isCrashReport
            ? tr("In a few words, what were you doing immediately before Mirvo quit?")
            : tr("What's going on?");
    auto *describe = new QVBoxLayout;
    describe->setSpacing(10);
    describe->addWidget(wrappingPrefsLabel(prompt, 13, QFont::DemiBold));
    m_description = new QPlainTextEdit;
    m_description->setFont(Fonts::system(13));
    m_description->setAccessibleName(prompt);
    // Tab moves on to the next field instead of putting a tab character in the text.
    m_description->setTabChangesFocus(true);
    m_description->setFixedHeight(inputs.isCrashReport ? feedbackCrashEditorHeight
                                                       : feedbackPlainEditorHeight);
    m_description->setStyleSheet(feedbackFieldStyle("QPlainTextEdit", dark, 7));
    m_description->document()->setDocumentMargin(12);
    // In crash-report mode the prefill is the incident text, which belongs in the block below, so
    // the editor starts empty.
    if (!inputs.isCrashReport)
        m_description->setPlainText(inputs.prefill);
    describe->addWidget(m_description);
    root->addLayout(describe);

    // The heading, text and note share one container, so refresh() can show or hide them together.
    m_incidentBlock = new QWidget;
    auto *incident = new QVBoxLayout(m_incidentBlock);
    incident->setContentsMargins(0, 0, 0, 0);
    incident->setSpacing(7);
    incident->addWidget(wrappingPrefsLabel(tr("Incident details"), 12.5, QFont::DemiBold));
    auto *scroll = new QScrollArea;
    scroll->setFixedHeight(feedbackIncidentHeight);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    m_incidentText = new QLabel;
    m_incidentText->setFont(Fonts::monospaced(10.5));
    m_incidentText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_incidentText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_incidentText->setWordWrap(true);
    m_incidentText->setContentsMargins(10, 10, 10, 10);
    m_incidentText->setForegroundRole(QPalette::PlaceholderText);
    scroll->setWidget(m_incidentText);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: %1; border-radius: 6px; }")
                              .arg(feedbackRgba(PrefsPalette::fieldFill.resolved(dark))));
    incident->addWidget(scroll);
    incident->addWidget(wrappingPrefsLabel(
        tr("Includes app activity only. Turn on Include diagnostics to add system crash details."),
        10.5, QFont::Normal, true));
    root->addWidget(m_incidentBlock);

    QFrame *replyRow = feedbackRowFrame(dark);
    replyRow->setFixedHeight(54);
    auto *reply = new QHBoxLayout(replyRow);
    reply->setContentsMargins(14, 0, 14, 0);
    reply->setSpacing(12);
    reply->addWidget(wrappingPrefsLabel(tr("Your email (optional)"), 12.5, QFont::Medium));
    reply->addStretch(1);
    m_email = new QLineEdit;
    m_email->setPlaceholderText(QStringLiteral("you@example.com"));
    m_email->setFont(Fonts::system(12.5));
    m_email->setFixedSize(225, 30);
    m_email->setStyleSheet(feedbackFieldStyle("QLineEdit", dark, 6));
    reply->addWidget(m_email);
    root->addWidget(replyRow);

    QFrame *diagnosticsRow = feedbackRowFrame(dark);
    auto *diagnostics = new QHBoxLayout(diagnosticsRow);
    diagnostics->setContentsMargins(14, 14, 14, 14);
    diagnostics->setSpacing(12);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(wrappingPrefsLabel(tr("Include diagnostics"), 12.5, QFont::DemiBold));
    m_explanation = wrappingPrefsLabel({}, 11, QFont::Normal, true);
    texts->addWidget(m_explanation);
    diagnostics->addLayout(texts, 1);
    m_diagnostics = new PrefsSwitch(tr("Include diagnostics"));
    m_diagnostics->setTint(QGuiApplication::palette().color(QPalette::Highlight));
    // Has to agree with the initial value of m_includeDiagnostics, because setIncludeDiagnostics()
    // ignores a value equal to the one it holds.
    m_diagnostics->setOn(true);
    connect(m_diagnostics, &PrefsSwitch::toggledByUser, this,
            &FeedbackComposerView::setIncludeDiagnostics);
    diagnostics->addWidget(m_diagnostics, 0, Qt::AlignTop);
    root->addWidget(diagnosticsRow);

    m_failureLine = wrappingPrefsLabel({}, 11, QFont::Normal);
    m_failureLine->setStyleSheet(QStringLiteral("color: #d70015; margin: 0 2px;"));
    root->addWidget(m_failureLine);

    auto *divider = new QFrame;
    divider->setFrameShape(QFrame::HLine);
    root->addWidget(divider);

    auto *buttons = new QHBoxLayout;
    m_copy = new QPushButton;
    connect(m_copy, &QPushButton::clicked, this, &FeedbackComposerView::copyToClipboard);
    buttons->addWidget(m_copy);
    buttons->addStretch(1);
    auto *cancel = new QPushButton(tr("Cancel"));
    cancel->setShortcut(Qt::Key_Escape);
    connect(cancel, &QPushButton::clicked, this, [this] {
        if (m_onClose)
            m_onClose();
    });
    buttons->addWidget(cancel);
    m_send = new QPushButton;
    // Return belongs to the description, so Ctrl+Return sends from it (the editor would take
    // the key before any shortcut), and Return does from the address field.
    m_send->setDefault(true);
    m_description->installEventFilter(this);
    connect(m_send, &QPushButton::clicked, this, &FeedbackComposerView::sendViaMail);
    buttons->addWidget(m_send);
    root->addLayout(buttons);

    // Return in the address field bypasses the Send button, so sendViaMail() itself checks whether
    // sending is allowed.
    connect(m_email, &QLineEdit::returnPressed, this, &FeedbackComposerView::sendViaMail);
    // Connected only now, after the prefill was set, because refresh() touches widgets that did
    // not exist at that point. refresh() never edits the description, so the two cannot trigger
    // each other endlessly.
    connect(m_description, &QPlainTextEdit::textChanged, this, &FeedbackComposerView::refresh);
    refresh();
}

FeedbackComposerView::~FeedbackComposerView() = default;

// Sees the editor's key presses before the editor does. Ctrl with Return or the keypad's Enter is
// swallowed even when sendViaMail() declines to send, so it never adds a line break; other events
// go on to the editor.
bool FeedbackComposerView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_description && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & Qt::ControlModifier)) {
            sendViaMail();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FeedbackComposerView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Only the first showing rereads the reporter and moves the focus. Showing the same form again
    // leaves the focus where the user had it.
    if (m_focusedOnce)
        return;
    m_focusedOnce = true;
    refreshCrashContext();
    m_description->setFocus(Qt::OtherFocusReason);
}

// Changes the field first, because refreshCrashContext() reads it to decide what to ask of the
// reporter and whether an attachment is kept.
void FeedbackComposerView::setIncludeDiagnostics(bool on)
{
    if (!assignIfChanged(m_includeDiagnostics, on))
        return;
    m_diagnostics->setOn(on);
    refreshCrashContext();
}

void FeedbackComposerView::refreshCrashContext()
{
    // Each reread starts from the original report and not from the last result, so text obtained
    // with diagnostics on is not carried over once they are switched off. Without a reporter the
    // prefill stays on show.
    if (m_reports && m_crashReportContext)
        m_refreshedCrashContext =
            m_reports->refreshedReport(*m_crashReportContext, m_includeDiagnostics, true);
    // Turning diagnostics off, or having no reporter, also clears an attachment found earlier. The
    // lookup runs outside crash-report mode too, with an empty context.
    m_attachment = m_reports && m_includeDiagnostics
                       ? m_reports->crashLogAttachment(m_crashReportContext)
                       : std::nullopt;
    refresh();
}

QString FeedbackComposerView::diagnosticsExplanation() const
{
    if (m_includeDiagnostics && m_attachment)
        return tr("Adds app version, OS version, locale, time zone, note count, and %1. No note "
                  "text or attachments.")
            .arg(QFileInfo(m_attachment->path).fileName());
    if (m_includeDiagnostics)
        return tr("Adds app version, OS version, locale, time zone, and note count. No note text "
                  "or attachments.");
    if (m_crashReportContext)
        return tr("Sends only the incident summary and app activity. No system crash details.");
    return tr("Your message won't include app or system details.");
}

// Composes from the form as it stands and rereads the incident, but relies on m_attachment being
// current, so callers that send or copy run refreshCrashContext() first.
QString FeedbackComposerView::reportBody() const
{
    std::optional<QString> incident;
    // A crash report is asked for again with the present switch setting, or taken from the prefill
    // without a reporter. Otherwise the attachment's text serves as the incident; if that file
    // cannot be read as UTF-8, the report simply has none.
    if (m_crashReportContext)
        incident = m_reports ? m_reports->refreshedReport(*m_crashReportContext,
                                                          m_includeDiagnostics, false)
                             : *m_crashReportContext;
    else if (m_includeDiagnostics && m_attachment)
        incident = feedbackFileText(m_attachment->path);
    else
        incident = m_refreshedCrashContext;
    // Left empty with diagnostics off, so compose() receives no app or system details from here.
    std::optional<FeedbackDiagnosticContext> context;
    if (m_includeDiagnostics)
        context = FeedbackDiagnosticContext::current(m_inputs.noteCount);
    return FeedbackReport::compose(m_description->toPlainText(), m_email->text(), context,
                                   incident);
}

// Puts address and subject together with the body, for pasting into a mail by hand. Both clipboard
// paths use it.
QString FeedbackComposerView::mailDraftText() const
{
    return FeedbackReport::draftText(ProductAddresses::feedbackAddress(),
                                     FeedbackReport::mailSubject(), reportBody());
}

void FeedbackComposerView::copyToClipboard()
{
    // Allows one pending reset at a time. A second click after 500 ms does nothing, so the label
    // still changes back 1200 ms after the first click and is not cut short by an older timer.
    if (m_didJustCopy)
        return;
    refreshCrashContext();
    QGuiApplication::clipboard()->setText(mailDraftText());
    m_didJustCopy = true;
    refresh();
    m_scheduler.schedule(feedbackCopiedFor, this, [this] {
        m_didJustCopy = false;
        refresh();
    });
}

// Reached from the button, from Return in the address field and from Ctrl+Return in the editor.
// The last two work without the button, so its enabled state is tested here to hold back an empty
// description or a second send.
void FeedbackComposerView::sendViaMail()
{
    if (m_sendInFlight || !m_send->isEnabled())
        return;
    // Set before anything else, so that the refresh() inside refreshCrashContext() already
    // disables the button and removes the previous failure line.
    m_sendInFlight = true;
    m_failure.reset();
    refreshCrashContext();
    MailHandoff::Draft draft{ProductAddresses::feedbackAddress(), FeedbackReport::mailSubject(),
                             reportBody(), std::nullopt};
    if (m_includeDiagnostics && m_attachment)
        draft.attachmentPath = m_attachment->path;
    // The outcome may arrive after the form has been replaced and deleted; the guarded pointer
    // then turns null and the outcome is dropped.
    const QPointer<FeedbackComposerView> self(this);
    m_mail->send(draft, [self](MailHandoff::Outcome outcome) {
        if (self)
            self->mailDidFinish(int(outcome));
    });
    refresh();
}

// Takes the outcome as an int because the header only forward-declares MailHandoff, and a nested
// enum cannot be named from that.
void FeedbackComposerView::mailDidFinish(int outcome)
{
    switch (MailHandoff::Outcome(outcome)) {
    case MailHandoff::Outcome::Opened:
        // The form goes back to its idle state before the close callback, since closing may merely
        // hide it. Nothing here touches the form after the callback.
        m_sendInFlight = false;
        refresh();
        if (m_onClose)
            m_onClose();
        return;
    case MailHandoff::Outcome::NoMailClient:
        fallBackToClipboard(tr("No mail client found. Your message has been copied to the "
                               "clipboard. Paste it into an email to %1."));
        return;
    case MailHandoff::Outcome::TooLong:
        fallBackToClipboard(tr("Your message is too long for the mail program. It has been "
                               "copied to the clipboard. Paste it into an email to %1."));
        return;
    case MailHandoff::Outcome::Failed:
        fallBackToClipboard(tr("Mail could not open. Your message has been copied to the "
                               "clipboard. Paste it into an email to %1."));
        return;
    }
}

// The format needs one %1, which takes the feedback address. The draft is copied before the
// message is set, because that message tells the user it is already on the clipboard. Clearing the
// in-flight flag lets the user try Send again.
void FeedbackComposerView::fallBackToClipboard(const QString &messageFormat)
{
    refreshCrashContext();
    QGuiApplication::clipboard()->setText(mailDraftText());
    m_failure = messageFormat.arg(ProductAddresses::feedbackAddress());
    qCInfo(lcWindows) << "feedback draft on the clipboard:" << *m_failure;
    m_sendInFlight = false;
    refresh();
}

// The bare message, without the warning sign refresh() puts before it on screen; empty when
// nothing has failed.
QString FeedbackComposerView::failureMessage() const
{
    return m_failure.value_or(QString());
}

bool FeedbackComposerView::isIncidentShown() const
{
    // Asks whether the block itself was hidden, not whether it is visible, so the answer also
    // holds while the window is not on screen.
    return !m_incidentBlock->isHidden();
}

// Derives the widgets from the member state without asking the reporter, so it is cheap enough to
// run on every edit and may be called repeatedly.
void FeedbackComposerView::refresh()
{
    m_incidentBlock->setVisible(m_crashReportContext && m_refreshedCrashContext);
    if (m_refreshedCrashContext)
        m_incidentText->setText(*m_refreshedCrashContext);
    m_explanation->setText(diagnosticsExplanation());
    m_failureLine->setVisible(m_failure.has_value());
    m_failureLine->setText(QStringLiteral("⚠ ") + m_failure.value_or(QString()));
    m_copy->setText(m_didJustCopy ? tr("Copied!") : tr("Copy to Clipboard"));
    m_send->setText(m_sendInFlight ? tr("Opening Mail…") : tr("Send via Mail"));
    // Blank text does not count as a description: two spaces and a line break trim to nothing and
    // leave Send disabled, unless this is a crash report.
    const bool described = !m_description->toPlainText().trimmed().isEmpty();
    m_send->setEnabled(!m_sendInFlight && (m_crashReportContext || described));
}
