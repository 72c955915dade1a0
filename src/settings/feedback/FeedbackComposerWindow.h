#pragma once

#include <QtWidgets/QWidget>

class CrashReportSource;
class FeedbackComposerView;
class Scheduler;

// The one floating "Send Feedback" window of the program. Every presentation puts a fresh
// composer in it, sized to fit and centred on the screen's available area; closing, Cancel
// and a mail handed over only hide it.
class FeedbackComposerWindow final : public QWidget
{
    Q_OBJECT

public:
    static FeedbackComposerWindow &shared();

    struct Presentation
    {
        qint64 noteCount = 0;
        QString prefill;
        bool isCrashReport = false;
        CrashReportSource *reports = nullptr;
        Scheduler *scheduler = nullptr;
    };
    void present(const Presentation &presentation);
    void dismiss();

    FeedbackComposerView *composer() const { return m_composer; }

    static constexpr const char *objectNameText = "feedbackComposerWindow";

private:
    FeedbackComposerWindow();

    FeedbackComposerView *m_composer = nullptr;
};
