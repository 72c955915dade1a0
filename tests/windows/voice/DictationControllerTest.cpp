/*
 * Runs DictationController on a real text view with fakes for the speech service, the microphone
 * and the sleep inhibitor, and a ManualScheduler for time. A start is asked for, scheduler.runDue
 * brings it to the service, and the test then answers with a session or an error; a session makes
 * the controller live. After that, partial and final texts go in through the handlers the fake
 * service stored, and the note's text, caret and anchor are checked. Announcements, alerts and
 * beeps are gathered from the controller's signals.
 */
#include "FakeSpeech.h"
#include "TestSupport.h"
#include "editor/dictation/DictationWriter.h"
#include "editor/textview/MirvoTextView.h"
#include "platform/desktop/AlertRequest.h"
#include "platform/time/ManualScheduler.h"
#include "windows/voice/DictationController.h"
#include "windows/voice/DictationTargets.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QVBoxLayout>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One note window with its text view; it is the key window too.
struct OneNoteTargets final : DictationTargets
{
    MirvoTextView *noteTextView(const QUuid &id) override
    {
        // Null for another id, and also once the view is deleted, because the QPointer clears
        // itself. Tests take the target away by deleting the view.
        return id == noteID ? view.data() : nullptr;
    }
    MirvoTextView *keyTextView() override { return view; }
    std::optional<QUuid> noteOfTextView(const MirvoTextView &of) override
    {
        return &of == view.data() ? std::optional(noteID) : std::nullopt;
    }
    void focus(MirvoTextView &) override { ++focused; }

    QUuid noteID = QUuid::createUuid();
    QPointer<MirvoTextView> view;
    int focused = 0;
};

class DictationControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The layout makes the window the view's parent and owner; targets only follows the view.
        window = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(window.get());
        targets.view = new MirvoTextView;
        layout->addWidget(targets.view);
        window->show();
        // The controller takes ownership of the three fakes. The raw pointers kept here let the
        // tests steer them and must not outlive it.
        auto ownedService = std::make_unique<FakeSpeechService>();
        service = ownedService.get();
        auto ownedMicrophone = std::make_unique<FakeMicrophone>();
        microphone = ownedMicrophone.get();
        auto ownedInhibitor = std::make_unique<FakeSleepInhibitor>();
        inhibitor = ownedInhibitor.get();
        controller = std::make_unique<DictationController>(
            targets, scheduler, std::move(ownedService), std::move(ownedMicrophone),
            std::move(ownedInhibitor));
        QObject::connect(controller.get(), &DictationController::announcementRequested,
                         [this](const QString &text) { announced.append(text); });
        QObject::connect(controller.get(), &DictationController::alertRequested,
                         [this](const AlertRequest &alert) { alerts.append(alert); });
        QObject::connect(controller.get(), &DictationController::alertSoundRequested,
                         [this] { ++beeps; });
    }

    void setText(const QString &text, qsizetype caret)
    {
        targets.view->setPlainText(text);
        // A range of length 0 is a bare caret, the place where the dictated text will go in.
        targets.view->setSelectedRangeQuietly({caret, 0});
    }
    // Started into the note and live, with its session.
    std::shared_ptr<FakeLiveSession::Seen> goLive()
    {
        // The service hears of the start only when due work has run, so runDue must come before
        // the answer; sooner, there would be no pending handler to call. The count of exactly one
        // start means this helper fits only the first start of a test.
        controller->startDictation(targets.noteID);
        scheduler.runDue();
        EXPECT_EQ(service->starts, 1);
        auto seen = service->answerWithSession();
        EXPECT_TRUE(controller->isDictating());
        return seen;
    }
    // An edit made elsewhere, as typing would make it.
    void editElsewhere(qsizetype from, qsizetype length, const QString &text)
    {
        // With length 0 nothing is selected and the text is simply inserted. Otherwise it replaces
        // the selection, and an empty text deletes it.
        QTextCursor cursor(targets.view->document());
        cursor.setPosition(int(from));
        cursor.setPosition(int(from + length), QTextCursor::KeepAnchor);
        cursor.insertText(text);
        // Lets work queued by the change run before the test looks at the anchor.
        QCoreApplication::processEvents();
    }

    ManualScheduler scheduler;
    std::unique_ptr<QWidget> window;
    OneNoteTargets targets;
    FakeSpeechService *service = nullptr;
    FakeMicrophone *microphone = nullptr;
    FakeSleepInhibitor *inhibitor = nullptr;
    // Members are destroyed in reverse order, so the controller goes before the targets and the
    // scheduler it was given.
    std::unique_ptr<DictationController> controller;
    QStringList announced;
    QList<AlertRequest> alerts;
    int beeps = 0;
};

} // namespace

TEST_F(DictationControllerTest, TogglesWithinAQuarterSecondAreIgnored)
{
    // The toggle at 0 s starts. The one at 0.2 s lies within the quarter second and does nothing;
    // the one at 0.3 s counts and stops the pending start.
    controller->toggleDictation();
    EXPECT_EQ(controller->pendingNoteID(), targets.noteID);
    scheduler.advanceSeconds(0.2);
    controller->toggleDictation();
    EXPECT_EQ(service->starts, 1);
    EXPECT_TRUE(controller->pendingNoteID());
    scheduler.advanceSeconds(0.1);
    controller->toggleDictation();
    EXPECT_FALSE(controller->pendingNoteID());
    EXPECT_EQ(announced, QStringList{u"Dictation stopped"_s});
    // The start that was under way comes too late: its session is finished at once.
    const auto seen = service->answerWithSession();
    EXPECT_FALSE(controller->isDictating());
    EXPECT_EQ(seen->finished, 1);
    // The fake's finish answers on a later turn of the event loop. A use count of 1 means that
    // only the test still holds the record, so the session itself has been released.
    ASSERT_TRUE(processEventsUntil([&] { return seen.use_count() == 1; }));
}

TEST_F(DictationControllerTest, CapIsFourHoursAfterGoingLiveAndExtensionsAddHours)
{
    // Moves the clock off zero, so an end reckoned from the clock's origin and not from going live
    // would be 100 s out.
    scheduler.advanceSeconds(100);
    goLive();
    const Clock::Instant live = scheduler.clock().monotonicNow();
    EXPECT_EQ(controller->endsAt(), live + Clock::seconds(4 * 3600));
    EXPECT_EQ(announced, QStringList{u"Dictation started"_s});
    EXPECT_TRUE(inhibitor->held);
    // Four hours and two extensions make six. The clock then goes to 4 h + 1 s, past the first cap
    // only, and to 6 h + 1 s, past the moved one.
    controller->extendSession();
    controller->extendSession();
    EXPECT_EQ(controller->endsAt(), live + Clock::seconds(6 * 3600));
    // The first cap's moment passes: the cap moved, nothing stops.
    scheduler.advanceSeconds(4 * 3600 + 1);
    EXPECT_TRUE(controller->isDictating());
    scheduler.advanceSeconds(2 * 3600);
    EXPECT_FALSE(controller->isDictating());
    EXPECT_FALSE(controller->endsAt());
    EXPECT_FALSE(inhibitor->held);
    // Not dictating: nothing to extend.
    controller->extendSession();
    EXPECT_FALSE(controller->endsAt());
}

TEST_F(DictationControllerTest, GuessesAreReplacedAndTheFinalTextStaysWithASpace)
{
    setText(u"Note:"_s, 5);
    goLive();
    // Each partial replaces the guess before it, so "hel" is gone when "hello wor" goes in, and
    // the text in front of the caret stays.
    service->partial(u"hel"_s);
    service->partial(u"hello wor"_s);
    EXPECT_EQ(targets.view->string(), u"Note:hello wor");
    service->final(u"hello world"_s);
    EXPECT_EQ(targets.view->string(), u"Note:hello world ");
    // 5 for "Note:", 11 for "hello world" and 1 for the added space make 17, where the next phrase
    // will begin.
    EXPECT_EQ(targets.view->selectedRange().location, 17);
    EXPECT_EQ(controller->writer()->anchor(), 17);
    // A final that ends with a space gets no second one.
    service->final(u"again "_s);
    EXPECT_EQ(targets.view->string(), u"Note:hello world again ");
}

TEST_F(DictationControllerTest, EditsBeforeTheAnchorMoveItAndEditsAcrossItStop)
{
    setText(u"Note: tail"_s, 5);
    goLive();
    service->partial(u"hel"_s);
    // Three characters put in at 0 push the anchor from 5 to 8. The next partial must still find
    // the old guess at its new place and replace it.
    editElsewhere(0, 0, u"abc"_s);
    EXPECT_EQ(controller->writer()->anchor(), 8);
    service->partial(u"hello"_s);
    EXPECT_EQ(targets.view->string(), u"abcNote:hello tail");
    // After the phrase: nothing changes.
    editElsewhere(targets.view->textLength(), 0, u"!"_s);
    EXPECT_EQ(controller->writer()->anchor(), 8);
    // Typing right at the anchor pushes it behind what was typed.
    service->final(u"hello"_s);
    // The final left the anchor at 8 + 5 + 1 = 14, counting its added space, so the x goes in
    // exactly there and the anchor becomes 15.
    editElsewhere(14, 0, u"x"_s);
    EXPECT_EQ(controller->writer()->anchor(), 15);
    // A deletion reaching across the anchor ends the dictation; the text stays.
    const QString before = targets.view->string();
    // Removes positions 12 to 16, a range with the anchor at 15 inside it, so there is no longer a
    // definite place to write.
    editElsewhere(12, 4, {});
    EXPECT_FALSE(controller->isDictating());
    EXPECT_EQ(targets.view->string(), before.left(12) + before.mid(16));
}

TEST_F(DictationControllerTest, FormattingAloneIsNoEdit)
{
    setText(u"Note:"_s, 5);
    goLive();
    // The guess fills 5 to 10, so the bold range from 0 to 10 reaches across the anchor at 5. A
    // deletion over that range would end the dictation; a change of format alters no characters
    // and must not.
    service->partial(u"hello"_s);
    QTextCursor cursor(targets.view->document());
    cursor.setPosition(0);
    cursor.setPosition(10, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(bold);
    QCoreApplication::processEvents();
    EXPECT_TRUE(controller->isDictating());
}

TEST_F(DictationControllerTest, TheTextViewGoingAwayStopsTheMicrophone)
{
    const auto seen = goLive();
    // The 4096 frames arrive as one buffer, hence one append.
    microphone->play(4096);
    EXPECT_EQ(seen->appended, 1);
    // The stop may need turns of the event loop, so the test waits for it before checking the
    // rest.
    delete targets.view.data();
    ASSERT_TRUE(processEventsUntil([&] { return !controller->isDictating(); }));
    // The fake sets this callback in start and clears it in stop, so an empty one shows that the
    // microphone was stopped.
    EXPECT_FALSE(microphone->onBuffer);
    EXPECT_EQ(seen->finished, 1);
    EXPECT_FALSE(inhibitor->held);
}

TEST_F(DictationControllerTest, AStartThatFailsSaysWhyAndEndsIdle)
{
    using Error = SpeechTranscriptionService::TranscriptionError;
    const QString noMicrophone =
        u"Dictation needs a microphone: no audio input could be opened. Check that one is "
        u"connected and that the sound server is running.\n\n"_s;
    // The first two formats hold a zero and fail without any answer from the service. In the third
    // the service answers but the microphone refuses, and in the last three the service returns an
    // error. Each informative text joins a general sentence with the particular reason.
    const struct
    {
        SpeechAudioFormat format;
        std::optional<QString> refusal;
        std::optional<Error> serviceError;
        bool serviceAnswers;
        QString informative;
    } cases[] = {
        {{SpeechAudioFormat::Sample::int16, 48'000, 0}, {}, {}, false,
         noMicrophone + u"No audio could be read from the input."_s},
        {{SpeechAudioFormat::Sample::int16, 0, 1}, {}, {}, false,
         noMicrophone + u"No audio could be read from the input."_s},
        {{SpeechAudioFormat::Sample::int16, 48'000, 1}, u"busy"_s, {}, true,
         noMicrophone + u"busy"_s},
        {{SpeechAudioFormat::Sample::int16, 48'000, 1}, {}, Error::modelUnavailable, false,
         u"Dictation needs a speech model for your language.\n\n"
         u"The speech model for this language is incomplete."_s},
        {{SpeechAudioFormat::Sample::int16, 48'000, 1}, {}, Error::unsupportedLocale, false,
         u"There is no speech model for your language, so dictation cannot listen in it.\n\n"
         u"No speech model is installed for this language."_s},
        {{SpeechAudioFormat::Sample::int16, 48'000, 1}, {}, Error::analyzerFailed, false,
         u"The speech recognizer could not start listening.\n\n"
         u"The speech recognizer could not start."_s},
    };
    // The cases share one controller, so each later one also checks that the failure before it
    // left the controller ready to start again.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.informative.toStdString());
        alerts.clear();
        microphone->format = c.format;
        microphone->refusal = c.refusal;
        controller->startDictation(targets.noteID);
        scheduler.runDue();
        std::shared_ptr<FakeLiveSession::Seen> seen;
        // The session already exists when the microphone refuses, so it has to be finished and not
        // just dropped.
        if (c.serviceAnswers)
            seen = service->answerWithSession();
        // The handler is taken out of the fake before it is called, so no later case can call it a
        // second time.
        if (c.serviceError)
            std::exchange(service->pending, nullptr)(std::unexpected(*c.serviceError));
        ASSERT_EQ(alerts.size(), 1);
        EXPECT_EQ(alerts.first().message, u"Couldn't start dictation");
        EXPECT_EQ(alerts.first().informativeText, c.informative);
        EXPECT_FALSE(controller->isDictating());
        EXPECT_FALSE(controller->pendingNoteID());
        EXPECT_FALSE(inhibitor->held);
        if (seen) {
            EXPECT_EQ(seen->finished, 1);
        }
    }
}

TEST_F(DictationControllerTest, WithoutALanguageOrATargetTheKeyBeeps)
{
    // While dictation is unavailable the toggle and the direct start beep once each.
    controller->setAvailable(false);
    controller->toggleDictation();
    controller->startDictation(targets.noteID);
    EXPECT_EQ(beeps, 2);
    controller->setAvailable(true);
    // Gets past the quarter second, so the next toggle is judged by its missing target and not
    // ignored as a repeat.
    scheduler.advanceSeconds(1);
    delete targets.view.data();
    controller->toggleDictation();
    EXPECT_EQ(beeps, 3);
    EXPECT_EQ(service->starts, 0);
    EXPECT_TRUE(announced.isEmpty());
}

TEST_F(DictationControllerTest, StartingWhileAStartIsUnderWayOrLiveDoesNothing)
{
    controller->startDictation(targets.noteID);
    // This start comes while the first is pending, and a third follows once it is live. The focus
    // count of 1 at the end shows that neither ignored start took the focus.
    controller->startDictation(QUuid::createUuid());
    scheduler.runDue();
    EXPECT_EQ(service->starts, 1);
    service->answerWithSession();
    controller->startDictation(targets.noteID);
    scheduler.runDue();
    EXPECT_EQ(service->starts, 1);
    EXPECT_EQ(controller->activeNoteID(), targets.noteID);
    EXPECT_EQ(targets.focused, 1);
}

TEST_F(DictationControllerTest, AtTheCharacterLimitThePartThatFitsGoesInAndDictationStops)
{
    // Five characters of room are left. The guess "hel" fits and dictation goes on; of "hello
    // world" only "hello" goes in, without the closing space, and the full note ends the
    // dictation.
    const qsizetype start = MirvoTextView::characterLimit - 5;
    setText(QString(start, u'a'), start);
    goLive();
    service->partial(u"hel"_s);
    EXPECT_TRUE(controller->isDictating());
    service->final(u"hello world"_s);
    EXPECT_EQ(targets.view->textLength(), MirvoTextView::characterLimit);
    EXPECT_TRUE(targets.view->string().endsWith(u"ahello"));
    EXPECT_EQ(targets.view->selectedRange().location, MirvoTextView::characterLimit);
    EXPECT_FALSE(controller->isDictating());
}
