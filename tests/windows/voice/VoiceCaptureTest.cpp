/*
 * Exercises voice memos and dictation through a running desktop, from the recorder's answer to the
 * stored note, the alerts, and the pill and banner on the note's window. SetUp starts the desktop
 * with one note and a fake recorder; startRecording asks for a recording and answers it, and a
 * stop turns the staged file into a floating video of the note. Alerts are gathered in a list and
 * answered by button index. The scheduler moves the time, so hours of recording and fractions of
 * an animation pass without waiting.
 */
#include "FakeSpeech.h"
#include "FakeVoiceRecorder.h"
#include "NoteTextViewDriver.h"
#include "WindowsFixture.h"
#include "model/note/record/NoteRecord.h"
#include "model/placement/NotePlacement.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "popover/NoteContextPopover.h"
#include "popover/header/PopoverHeaderRow.h"
#include "popover/header/PopoverQuickActions.h"
#include "store/files/StorePaths.h"
#include "widgets/chips/RecordingIndicatorPill.h"
#include "widgets/chips/StackPeekActionsPanel.h"
#include "widgets/toolbar/DraggableToolbarIcon.h"
#include "windows/context/NoteContextPopovers.h"
#include "windows/manager/NoteFlush.h"
#include "windows/panels/ContextMenuPanel.h"
#include "windows/voice/DictationController.h"
#include "windows/voice/MicSessionWarningBanner.h"
#include "windows/voice/NoteDictation.h"
#include "windows/voice/RecordingIndicatorMount.h"
#include "windows/voice/VoiceMemos.h"
#include "windows/window/reach/NoteWindowFrame.h"

#include <QtCore/QFileInfo>
#include <QtGui/QTextCursor>
#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;
using StartResult = VoiceRecorder::StartResult;

class VoiceCaptureTest : public WindowsFixture
{
protected:
    void SetUp() override
    {
        WindowsFixture::SetUp();
        record = note(u"before"_s, {100, 200, 330, 480});
        seedNotes({record});
        startDesktop();
        // The recorder stages its files in the store's own folder for voice recordings. The
        // desktop takes ownership, and the raw pointer is kept to answer and inspect it.
        auto owned = std::make_unique<FakeVoiceRecorder>(staging());
        recorder = owned.get();
        desktop->room<VoiceMemos>().setVoiceRecorder(std::move(owned));
        desktop->onAlert([this](const AlertRequest &alert) { alerts.append(alert); });
    }

    QString staging() const { return StorePaths(dataFolder()).voiceRecordings; }

    // Recording into the note, the recorder started.
    void startRecording(const QUuid &noteID)
    {
        // Until the answer the recording is only starting and has no end time. A failed ASSERT
        // here leaves this helper but not the calling test.
        desktop->room<VoiceMemos>().startVoiceRecording(noteID);
        ASSERT_TRUE(recorder->pendingAnswer);
        recorder->answer(StartResult::started);
    }

    // Dictation over fakes; none of them starts by itself.
    FakeSpeechService *lendDictation(bool available)
    {
        // The desktop takes ownership of the services. A second call hands over new ones, so a
        // test must work with the pointer it received last.
        auto service = std::make_unique<FakeSpeechService>();
        FakeSpeechService *lent = service.get();
        desktop->room<NoteDictation>().setDictationServices(
            std::move(service), std::make_unique<FakeMicrophone>(), available);
        return lent;
    }
    // The note's pill and banner.
    RecordingIndicatorMount *pillMount(const QUuid &noteID) const
    {
        return desktop->windowWidget(noteID)->findChild<RecordingIndicatorMount *>();
    }
    MicSessionWarningBanner *banner(const QUuid &noteID) const
    {
        return desktop->windowWidget(noteID)->findChild<MicSessionWarningBanner *>();
    }

    QList<FloatingVideo> memos(const QUuid &noteID) const { return stored(noteID).floatingVideos; }
    QString attachmentPath(const FloatingVideo &memo) const
    {
        // Attachment files carry the memo's id in upper case without braces. Where file names are
        // case-sensitive, the lower-case form would not be found.
        return StorePaths(dataFolder()).attachments + u'/' +
               memo.id.toString(QUuid::WithoutBraces).toUpper() + u'.' + memo.fileExtension;
    }

    // A file of `size` bytes that takes no room (sparse).
    QString sizedFile(const QString &name, qint64 size) const
    {
        QDir().mkpath(staging());
        const QString path = QDir(staging()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.resize(size));
        return path;
    }

    // Answers the alert asked for last with the button at the index.
    void answerLastAlert(int buttonIndex)
    {
        ASSERT_FALSE(alerts.isEmpty());
        // Copied before the call, because answering can append another alert and move the elements
        // of the list.
        const AlertRequest alert = alerts.last();
        ASSERT_TRUE(alert.finished);
        alert.finished(buttonIndex);
    }

    NoteRecord record;
    FakeVoiceRecorder *recorder = nullptr;
    QList<AlertRequest> alerts;
};

TEST_F(VoiceCaptureTest, AStoppedRecordingBecomesAnAudioObjectOfTheNoteByARename)
{
    startRecording(record.id);
    EXPECT_EQ(desktop->room<VoiceMemos>().activeRecordingNoteID(), record.id);
    // Read before the stop, which clears the recorder's current request.
    const QString recorded = recorder->path(*recorder->current);
    desktop->room<VoiceMemos>().stopVoiceRecording();

    EXPECT_FALSE(desktop->room<VoiceMemos>().activeRecordingNoteID());
    EXPECT_FALSE(desktop->room<VoiceMemos>().voiceRecordingEndsAt());
    const QList<FloatingVideo> saved = memos(record.id);
    ASSERT_EQ(saved.size(), 1);
    const FloatingVideo &memo = saved.first();
    EXPECT_TRUE(memo.isAudioOnly);
    EXPECT_EQ(memo.naturalWidth, 360);
    EXPECT_EQ(memo.naturalHeight, 48);
    EXPECT_EQ(memo.fileExtension, u"m4a");
    // The size is that of the fake's default recordedBytes, 2048 times the letter a, and the same
    // bytes are looked for in the attachment below.
    EXPECT_EQ(memo.sizeBytes, 2048);
    EXPECT_EQ(memo.filename, desktop->room<VoiceMemos>().voiceMemoFileName());
    EXPECT_TRUE(memo.filename.startsWith(u"Voice Memo ") && memo.filename.endsWith(u".m4a"));
    EXPECT_EQ(memo.addedAt, scheduler.clock().now());
    EXPECT_EQ(bytesOf(attachmentPath(memo)), QByteArray(2048, 'a'));
    // The bytes are in the attachment and the staged file is gone; a plain copy would fail here.
    EXPECT_FALSE(QFileInfo::exists(recorded));
    EXPECT_TRUE(alerts.isEmpty());
}

TEST_F(VoiceCaptureTest, TextTypedWhileRecordingStaysWhenTheMemoArrives)
{
    startRecording(record.id);
    MirvoTextView *textView = desktop->noteTextView(record.id);
    ASSERT_TRUE(textView);
    // The typing goes straight into the view's document with no explicit save. A memo added to an
    // older copy of the note would lose " after", in the store or on the screen.
    QTextCursor cursor(textEditOf(*textView).document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(u" after"_s);
    desktop->room<VoiceMemos>().stopVoiceRecording();
    EXPECT_EQ(memos(record.id).size(), 1);
    EXPECT_EQ(stored(record.id).text, u"before after");
    EXPECT_EQ(textEditOf(*desktop->noteTextView(record.id)).toPlainText(), u"before after");
}

TEST_F(VoiceCaptureTest, ANoteWithoutAWindowGetsItsMemoAtFortyFortyAndAClosedNoteKeepsItsMemo)
{
    // Closing the note being recorded into saves the memo first.
    startRecording(record.id);
    desktop->closeNote(record.id, true, false);
    ASSERT_FALSE(desktop->window(record.id));
    ASSERT_EQ(memos(record.id).size(), 1) << "a note with a memo is not blank";

    // The first part closed the window, so this recording runs by the note's id alone and there is
    // no window to place the memo by. last() is the later of the two memos.
    startRecording(record.id);
    desktop->room<VoiceMemos>().stopVoiceRecording();
    ASSERT_EQ(memos(record.id).size(), 2);
    EXPECT_EQ(memos(record.id).last().x, 40);
    EXPECT_EQ(memos(record.id).last().y, 40);
}

TEST_F(VoiceCaptureTest, OneRecordingAtATimeAndAStopWhileStartingCancelsTheLateStart)
{
    const NoteRecord other = note(u"other"_s, {500, 200, 330, 480});
    store->insertNote(other);
    startRecording(record.id);
    desktop->room<VoiceMemos>().startVoiceRecording(other.id);
    EXPECT_EQ(desktop->room<VoiceMemos>().activeRecordingNoteID(), record.id)
        << "the second start is ignored";
    desktop->room<VoiceMemos>().cancelVoiceRecording();
    EXPECT_FALSE(desktop->room<VoiceMemos>().activeRecordingNoteID());
    EXPECT_TRUE(QDir(staging()).isEmpty()) << "a cancel discards the audio";

    // Left unanswered on purpose, so the stop below arrives while the recorder is still starting.
    desktop->room<VoiceMemos>().startVoiceRecording(other.id);
    const QString starting = recorder->path(*recorder->current);
    desktop->room<VoiceMemos>().stopVoiceRecording();
    EXPECT_FALSE(desktop->room<VoiceMemos>().activeRecordingNoteID()) << "the state clears at once";
    // Taken after the stop, so the difference of one belongs to the late answer alone.
    const int cancels = recorder->cancels;
    recorder->answer(StartResult::started);
    EXPECT_EQ(recorder->cancels, cancels + 1);
    EXPECT_FALSE(QFileInfo::exists(starting));
    EXPECT_FALSE(desktop->room<VoiceMemos>().voiceRecordingEndsAt());
    EXPECT_TRUE(memos(other.id).isEmpty());
}

TEST_F(VoiceCaptureTest, TheCapIsThreeHoursFromTheStartAndEachExtensionAddsAnHour)
{
    const Date start = scheduler.clock().now();
    desktop->room<VoiceMemos>().startVoiceRecording(record.id);
    EXPECT_FALSE(desktop->room<VoiceMemos>().voiceRecordingEndsAt())
        << "no end while the recorder starts";
    // With no end set yet the extension counts from the present, which gives start plus 3600 s and
    // not three hours plus one.
    desktop->room<VoiceMemos>().extendVoiceRecording();
    EXPECT_EQ(desktop->room<VoiceMemos>().voiceRecordingEndsAt(),
              Date(start.secondsSinceReference() + 3600));
    desktop->room<VoiceMemos>().cancelVoiceRecording();

    // The end left by the extension above must not carry over: the new recording gets its full
    // three hours, and two extensions make five. The clock has not moved, so start still serves as
    // the base.
    startRecording(record.id);
    EXPECT_EQ(desktop->room<VoiceMemos>().voiceRecordingEndsAt(),
              Date(start.secondsSinceReference() + 3 * 3600));
    desktop->room<VoiceMemos>().extendVoiceRecording();
    desktop->room<VoiceMemos>().extendVoiceRecording();
    EXPECT_EQ(desktop->room<VoiceMemos>().voiceRecordingEndsAt(),
              Date(start.secondsSinceReference() + 5 * 3600));

    // One second short of five hours the recording still runs. The next second brings the clock
    // exactly to the end, and that is enough to stop it.
    scheduler.advanceSeconds(5 * 3600 - 1);
    EXPECT_EQ(desktop->room<VoiceMemos>().activeRecordingNoteID(), record.id);
    EXPECT_TRUE(memos(record.id).isEmpty());
    scheduler.advanceSeconds(1);
    EXPECT_FALSE(desktop->room<VoiceMemos>().activeRecordingNoteID())
        << "the cap stops the recording";
    EXPECT_EQ(memos(record.id).size(), 1) << "and saves it as a stop would";
}

TEST_F(VoiceCaptureTest, AnUnavailableMicrophoneOrAFailureWithoutAudioSaysRecordingCouldNotStart)
{
    // The recorder refuses the first attempt; the second starts and then breaks off with an empty
    // file. Both give the same message, because neither left any audio to keep.
    desktop->room<VoiceMemos>().startVoiceRecording(record.id);
    recorder->answer(StartResult::unavailable);
    EXPECT_FALSE(desktop->room<VoiceMemos>().activeRecordingNoteID());
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.last().message, u"Couldn't start recording");

    startRecording(record.id);
    const QUuid requestID = *recorder->current;
    // An older request's callback changes nothing.
    desktop->room<VoiceMemos>().handleVoiceRecorderUnexpectedStop(QUuid::createUuid(), {});
    EXPECT_EQ(desktop->room<VoiceMemos>().activeRecordingNoteID(), record.id);
    // The fake's start created this file without bytes, so the path names an existing file that
    // holds no audio.
    VoiceRecorderStop failed;
    failed.path = recorder->path(requestID); // empty
    desktop->room<VoiceMemos>().handleVoiceRecorderUnexpectedStop(requestID, failed);
    EXPECT_FALSE(desktop->room<VoiceMemos>().activeRecordingNoteID());
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts.last().message, u"Couldn't start recording");
}

TEST_F(VoiceCaptureTest, AFailedRecordingWithAudioIsOfferedAndACompletedOneIsSaved)
{
    startRecording(record.id);
    QUuid requestID = *recorder->current;
    // The fake writes audio only on a stop, so the test fills the file itself to act out a
    // recorder that broke off midway.
    writeBytes(recorder->path(requestID), "audio");
    VoiceRecorderStop failed;
    failed.path = recorder->path(requestID);
    failed.description = u"The device went away."_s;
    desktop->room<VoiceMemos>().handleVoiceRecorderUnexpectedStop(requestID, failed);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.last().message, u"Couldn't save the voice memo");
    EXPECT_EQ(alerts.last().informativeText, u"The device went away.");
    EXPECT_EQ(alerts.last().buttons, (QStringList{u"Save As…"_s, u"Delete"_s}));
    // After a failure nothing is added to the note by itself; the alert leaves the choice to the
    // user.
    EXPECT_TRUE(memos(record.id).isEmpty());

    // The question about the first memo is still unanswered, and that must not keep a new
    // recording from starting.
    startRecording(record.id);
    requestID = *recorder->current;
    writeBytes(recorder->path(requestID), "audio");
    VoiceRecorderStop completed;
    // The kind is what sets this apart from the failure above: a recorder that ended by itself
    // with a complete file has its memo put into the note directly.
    completed.kind = VoiceRecorderStop::Kind::completed;
    completed.path = recorder->path(requestID);
    desktop->room<VoiceMemos>().handleVoiceRecorderUnexpectedStop(requestID, completed);
    EXPECT_EQ(memos(record.id).size(), 1);
}

TEST_F(VoiceCaptureTest, TheSizeLimitsRefuseWithTheirMessagesAndAnEmptyRecordingGoes)
{
    // The alert texts below contain formatted sizes, so the locale is fixed for the expected
    // wording. The last line sets it back to C.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString fits = sizedFile(u"mirvo-voice-a.m4a"_s, 300'000'000);
    desktop->room<VoiceMemos>().saveVoiceMemo(fits, record.id);
    ASSERT_EQ(memos(record.id).size(), 1) << "exactly the largest recording is accepted";
    EXPECT_TRUE(alerts.isEmpty());

    // One byte over 300,000,000 is refused. The message rounds the size, which is why it reads 300
    // MB on both sides.
    const QString tooLarge = sizedFile(u"mirvo-voice-b.m4a"_s, 300'000'001);
    desktop->room<VoiceMemos>().saveVoiceMemo(tooLarge, record.id);
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.last().message, u"File is too large");
    EXPECT_TRUE(
        alerts.last().informativeText.endsWith(u" is 300 MB. Max attachment size is 300 MB."));
    EXPECT_TRUE(QFileInfo::exists(tooLarge)) << "kept until the user decides";

    // The note holds 300,000,000 bytes; 299,000,000 more bring it to 599,000,000.
    desktop->room<VoiceMemos>().saveVoiceMemo(sizedFile(u"mirvo-voice-c.m4a"_s, 299'000'000),
                                              record.id);
    ASSERT_EQ(memos(record.id).size(), 2);
    // 599,000,000 + 1,000,001 is one byte over 600,000,000 and refused. With 1,000,000 the note
    // reaches that total exactly, and the memo is accepted.
    desktop->room<VoiceMemos>().saveVoiceMemo(sizedFile(u"mirvo-voice-d.m4a"_s, 1'000'001),
                                              record.id);
    ASSERT_EQ(alerts.size(), 2);
    EXPECT_EQ(alerts.last().message, u"Note size limit reached");
    EXPECT_TRUE(alerts.last().informativeText.contains(u"This note has 599 MB of attachments."));
    desktop->room<VoiceMemos>().saveVoiceMemo(sizedFile(u"mirvo-voice-e.m4a"_s, 1'000'000),
                                              record.id);
    EXPECT_EQ(memos(record.id).size(), 3);

    // An empty file is removed at once and its alert has just an OK button, unlike the oversized
    // file above, which is kept for the user to decide.
    const QString empty = sizedFile(u"mirvo-voice-f.m4a"_s, 0);
    desktop->room<VoiceMemos>().saveVoiceMemo(empty, record.id);
    ASSERT_EQ(alerts.size(), 3);
    EXPECT_EQ(alerts.last().message, u"Couldn't save the voice memo");
    EXPECT_EQ(alerts.last().buttons, QStringList{u"OK"_s}) << "nothing to keep";
    EXPECT_FALSE(QFileInfo::exists(empty));
    QLocale::setDefault(QLocale::c());
}

TEST_F(VoiceCaptureTest, TheKeepOrDeleteQuestionComesBackUntilTheMemoIsSavedElsewhereOrDeleted)
{
    QTemporaryDir elsewhere;
    std::optional<QString> chosen;
    QStringList suggested;
    // Takes the place of the save panel: it notes the proposed name and returns chosen, where no
    // value means that the user cancelled.
    desktop->room<VoiceMemos>().voiceMemoSavePanel = [&](const QString &name) {
        suggested << name;
        return chosen;
    };
    const QString path = sizedFile(u"mirvo-voice-g.m4a"_s, 10);
    // Replaces the ten bytes with a text that can be recognised in the destination later.
    writeBytes(path, "new memo");
    // A fresh id names no note, so the memo has nowhere to go and the question is asked.
    desktop->room<VoiceMemos>().saveVoiceMemo(path, QUuid::createUuid());
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.last().informativeText, u"This note no longer exists");

    answerLastAlert(0); // the panel is cancelled
    ASSERT_EQ(alerts.size(), 2) << "asked again";
    EXPECT_EQ(suggested, QStringList{desktop->room<VoiceMemos>().voiceMemoFileName()});
    answerLastAlert(-1); // closed without a button
    ASSERT_EQ(alerts.size(), 3);

    // Onto a file that exists: replaced, the recording consumed.
    chosen = elsewhere.filePath(u"memo.m4a"_s);
    // The file holds other content first, so finding "new memo" in it afterwards proves that it
    // was replaced.
    writeBytes(*chosen, "old");
    // The count stays at three after this answer, because a save that succeeds ends the question.
    answerLastAlert(0);
    EXPECT_EQ(alerts.size(), 3);
    EXPECT_EQ(bytesOf(*chosen), "new memo");
    EXPECT_FALSE(QFileInfo::exists(path));

    const QString second = sizedFile(u"mirvo-voice-h.m4a"_s, 10);
    // This offer is alert 4, the failed save alert 5, and dismissing that one brings the question
    // back as alert 6. Delete, the button at index 1, ends it without a seventh.
    desktop->room<VoiceMemos>().offerToKeepVoiceMemo(second, u"x.m4a"_s, u"t"_s, u"m"_s);
    // A folder that cannot be written: the failure is told, then the question is back.
    chosen = elsewhere.filePath(u"missing/memo.m4a"_s);
    answerLastAlert(0);
    ASSERT_EQ(alerts.size(), 5);
    EXPECT_EQ(alerts.last().buttons, QStringList{u"OK"_s});
    answerLastAlert(0);
    ASSERT_EQ(alerts.size(), 6);
    answerLastAlert(1);
    EXPECT_FALSE(QFileInfo::exists(second));
    EXPECT_EQ(alerts.size(), 6);
}

TEST_F(VoiceCaptureTest, ALockedNoteThatIsNotUnlockedGetsNoMemoButTheQuestion)
{
    store->updateNote(record.id, false, [](NoteRecord &note) { note.isLocked = true; });
    // The rest depends on the note being sealed, so that is established first.
    ASSERT_TRUE(desktop->isNoteSealed(record.id));
    const QString path = sizedFile(u"mirvo-voice-i.m4a"_s, 10);
    desktop->room<VoiceMemos>().saveVoiceMemo(path, record.id);
    EXPECT_TRUE(memos(record.id).isEmpty());
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_EQ(alerts.last().buttons, (QStringList{u"Save As…"_s, u"Delete"_s}));
    // The refused memo stays where it was until the question is answered.
    EXPECT_TRUE(QFileInfo::exists(path));
}

TEST_F(VoiceCaptureTest, AQuitSavesTheRecordingAndKeepsUnansweredMemosForTheNextLaunch)
{
    // The rescue folder is a path inside a temporary directory that does not exist yet, so the
    // permission check below covers its creation as well.
    QTemporaryDir state;
    desktop->room<VoiceMemos>().voiceMemoRescueFolder = state.filePath(u"Voice Memos"_s);
    startRecording(record.id);
    // The recording has to end before the notes are written; the other way round, the notes read
    // back from the disk would lack the memo.
    ASSERT_TRUE(desktop->room<NoteFlush>().flushForQuit());
    EXPECT_FALSE(desktop->room<VoiceMemos>().activeRecordingNoteID());
    const QList<NoteRecord> written = notesOnDisk();
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written.first().floatingVideos.size(), 1) << "in the note before it was written";

    // A question nobody answered when the process ends: the memo waits in the rescue folder.
    const QString pending = sizedFile(u"mirvo-voice-j.m4a"_s, 10);
    desktop->room<VoiceMemos>().offerToKeepVoiceMemo(pending, u"Voice Memo 1.m4a"_s, u"t"_s,
                                                     u"m"_s);
    // The question has had no answer, so the file is still staged. Termination moves it to the
    // rescue folder under the name that was offered.
    desktop->room<NoteFlush>().willTerminate();
    EXPECT_FALSE(QFileInfo::exists(pending));
    const QString kept =
        QDir(desktop->room<VoiceMemos>().voiceMemoRescueFolder).filePath(u"Voice Memo 1.m4a"_s);
    ASSERT_TRUE(QFileInfo::exists(kept));
    // The mask 0x0777 keeps Qt's user, group and other bits and drops its separate owner bits. The
    // equality then demands that group and others have no access at all: 0600 for the file and
    // 0700 for the folder.
    EXPECT_EQ(QFileInfo(kept).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser);
    EXPECT_EQ(QFileInfo(desktop->room<VoiceMemos>().voiceMemoRescueFolder).permissions() & 0x0777,
              QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);

    // The next launch asks about it.
    alerts.clear();
    // Called directly in place of a real restart. The one file in the folder gives one question,
    // and Delete removes the rescued memo.
    desktop->room<VoiceMemos>().offerRescuedVoiceMemos();
    ASSERT_EQ(alerts.size(), 1);
    answerLastAlert(1);
    EXPECT_FALSE(QFileInfo::exists(kept));
}

TEST_F(VoiceCaptureTest, ATranscriptIsStoredTrimmedAndOnlyWhenItSaysSomething)
{
    QList<SpeechTranscriptionService::FileAnswer> answers;
    // Keeps each callback and transcribes nothing, so the test decides what was spoken and when
    // the reply comes.
    desktop->room<VoiceMemos>().setVoiceMemoTranscriber(
        [&answers](const QString &, SpeechTranscriptionService::FileAnswer answer) {
            answers.append(std::move(answer));
        });

    // The first reply is nothing but white space and leaves its memo without a transcript; the
    // second is trimmed to "buy milk". Both memos are saved either way.
    for (const QString &spoken : {u"  \n "_s, u"  buy milk\n"_s}) {
        startRecording(record.id);
        desktop->room<VoiceMemos>().stopVoiceRecording();
        ASSERT_FALSE(answers.isEmpty());
        // takeLast removes the callback as it is used, so in the second round a list that is not
        // empty proves that the new memo asked for its own transcript.
        answers.takeLast()(spoken);
    }
    const QList<FloatingVideo> saved = memos(record.id);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_FALSE(saved.at(0).transcript);
    EXPECT_EQ(saved.at(1).transcript, u"buy milk");
}

TEST_F(VoiceCaptureTest, ThePopoversMicRecordsFromItsMenuAndStopsWithoutOne)
{
    desktop->room<NoteContextPopovers>().presentContextPopoverCentered(record.id, false);
    ContextMenuPanel *panel = desktop->contextPopovers().value(record.id);
    auto *popover = panel ? panel->findChild<NoteContextPopover *>() : nullptr;
    ASSERT_TRUE(popover);
    // The cast is not checked at run time: it relies on the header slot holding a
    // PopoverHeaderRow, and a change to that slot has to be followed here.
    PopoverQuickActions *actions =
        static_cast<PopoverHeaderRow *>(popover->section(NoteContextPopover::Slot::header))
            ->quickActions();
    // The menu is built but never opened; triggering an action takes the place of a click.
    QMenu *menu = actions->makeRecordMenu();
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions().at(0)->text(), u"Record Audio"_s);
    EXPECT_FALSE(menu->actions().at(1)->isEnabled()) << "no speech model serves the C locale";
    menu->actions().at(0)->trigger();
    // Runs work left to the scheduler by the action before the state is checked. The note is
    // already the active one here, although the recorder has not answered yet.
    scheduler.runDue();
    EXPECT_EQ(desktop->room<VoiceMemos>().activeRecordingNoteID(), record.id);
    recorder->answer(StartResult::started);
    // The popover stays open and shows the recording.
    scheduler.runDue();
    // Fetched after the second runDue, so the icon is looked at once the popover has had its turn
    // to show the recording.
    DraggableToolbarIcon *mic = actions->row()->iconView(NoteToolbarIcon::Mic);
    EXPECT_EQ(mic->toolTip(), u"Stop Recording"_s);
    // The accessibility press works as a click would, and here it stops the recording and saves
    // the memo.
    ASSERT_TRUE(mic->accessibilityPress());
    EXPECT_FALSE(desktop->room<VoiceMemos>().activeRecordingNoteID());
    EXPECT_EQ(memos(record.id).size(), 1);
    // makeRecordMenu leaves the menu to its caller.
    delete menu;
}

TEST_F(VoiceCaptureTest, DictateToNoteIsOfferedWhereALanguageIsServedAndStartsDictation)
{
    desktop->room<NoteContextPopovers>().presentContextPopoverCentered(record.id, false);
    ContextMenuPanel *panel = desktop->contextPopovers().value(record.id);
    auto *popover = panel ? panel->findChild<NoteContextPopover *>() : nullptr;
    ASSERT_TRUE(popover);
    PopoverQuickActions *actions =
        static_cast<PopoverHeaderRow *>(popover->section(NoteContextPopover::Slot::header))
            ->quickActions();
    // The entry is checked with dictation unavailable and then available, on a menu made anew each
    // time. The second call's service is the one that receives the start.
    lendDictation(false);
    std::unique_ptr<QMenu> menu(actions->makeRecordMenu());
    EXPECT_FALSE(menu->actions().at(1)->isEnabled());
    FakeSpeechService *service = lendDictation(true);
    menu.reset(actions->makeRecordMenu());
    ASSERT_TRUE(menu->actions().at(1)->isEnabled());
    menu->actions().at(1)->trigger();
    scheduler.runDue();
    ASSERT_EQ(service->starts, 1);
    // The note counts as targeted while the start still waits for its answer; dictatingNoteID is
    // checked once the session has been handed over.
    EXPECT_TRUE(desktop->room<NoteDictation>().isDictationTargeting(record.id));
    service->answerWithSession();
    EXPECT_EQ(desktop->room<NoteDictation>().dictatingNoteID(), record.id);
}

TEST_F(VoiceCaptureTest, ThePillShowsAboveTheNoteAndStopsWhatItShows)
{
    FakeSpeechService *service = lendDictation(true);
    // The mount exists while nothing is recorded and is merely not showing, so this one pointer
    // serves for the dictation and the recording.
    RecordingIndicatorMount *mount = pillMount(record.id);
    ASSERT_TRUE(mount);
    EXPECT_FALSE(mount->isShowing());
    desktop->room<NoteDictation>().startDictation(record.id);
    scheduler.runDue();
    service->answerWithSession();
    ASSERT_TRUE(mount->isShowing());
    EXPECT_EQ(mount->pill()->mode(), RecordingIndicatorPill::Mode::dictating);
    EXPECT_EQ(mount->pill()->toolTip(), u"Stop dictation"_s);
    const Rect note = noteWindowFrame(*desktop->window(record.id));
    // Comparing the two centres shows that the pill stands in the middle over the note, whatever
    // its own width.
    EXPECT_DOUBLE_EQ(mount->panel()->frame().midX(), note.midX());

    // A recording takes the microphone from the dictation, and the pill turns red.
    startRecording(record.id);
    // Both use the microphone, so the dictation must be over before the pill can stand for the
    // recording.
    EXPECT_FALSE(desktop->room<NoteDictation>().dictation().isDictating());
    EXPECT_EQ(mount->pill()->mode(), RecordingIndicatorPill::Mode::recording);
    // The same pill served the dictation a moment ago, so the click has to reach the recording
    // now. It ends as a normal stop does, with a saved memo.
    QTest::mouseClick(mount->pill(), Qt::LeftButton, {}, QPoint(29, 19));
    EXPECT_FALSE(desktop->room<VoiceMemos>().activeRecordingNoteID());
    EXPECT_FALSE(mount->isShowing());
    EXPECT_EQ(memos(record.id).size(), 1);
}

TEST_F(VoiceCaptureTest, TheBannerCountsDownTheRecordingsLastMinutesAndExtends)
{
    startRecording(record.id);
    MicSessionWarningBanner *shown = banner(record.id);
    ASSERT_TRUE(shown);
    // After 2 h 54 min six minutes are left and the banner is blank. Another 61 s leave 10,800 -
    // 10,501 = 299 s, shown as 4:59.
    scheduler.advanceSeconds(2 * 3600 + 54 * 60);
    EXPECT_TRUE(shown->text().isEmpty());
    scheduler.advanceSeconds(61);
    EXPECT_EQ(shown->text(), u"Recording stops in 4:59"_s);
    // Copied before the click, so the added hour is measured from the previous end and not from
    // the present.
    const Date endsAt = *desktop->room<VoiceMemos>().voiceRecordingEndsAt();
    QTest::mouseClick(shown->extendButton(), Qt::LeftButton);
    // An hour more takes the end far out of the last five minutes, so the countdown goes away at
    // once.
    EXPECT_TRUE(shown->text().isEmpty());
    EXPECT_NEAR(desktop->room<VoiceMemos>().voiceRecordingEndsAt()->secondsSinceReference(),
                endsAt.secondsSinceReference() + 3600, 0.01);
    // Another note's banner never shows this recording.
    desktop->room<VoiceMemos>().stopVoiceRecording();
    EXPECT_TRUE(shown->text().isEmpty());
}

// The banner's text as drawn: its label shows all of it, inside the banner, clear of the button.
static void expectWholeTextShown(const MicSessionWarningBanner &banner)
{
    const QLabel *label = nullptr;
    // The label is found by its text, so the banner must be showing some when this helper is
    // called.
    for (const QLabel *candidate : banner.findChildren<QLabel *>())
        if (candidate->text() == banner.text())
            label = candidate;
    ASSERT_TRUE(label) << banner.text().toStdString();
    const QRect room = label->contentsRect();
    // Measures the text at the label's real width with 65,536 pixels of height to spare, using the
    // label's own alignment and wrapping. A line too many then shows up as too much height, and a
    // word that cannot be broken as too much width.
    const QRect needed = QFontMetrics(label->font())
                             .boundingRect(QRect(0, 0, room.width(), 1 << 16),
                                           int(label->alignment()) |
                                               (label->wordWrap() ? Qt::TextWordWrap : 0),
                                           label->text());
    EXPECT_LE(needed.width(), room.width()) << banner.text().toStdString();
    EXPECT_LE(needed.height(), room.height()) << banner.text().toStdString();
    // A widget's geometry is relative to its parent, so the label and the button are held against
    // the banner's rect, and the banner against that of its own parent.
    EXPECT_TRUE(banner.rect().contains(label->geometry()));
    EXPECT_TRUE(banner.rect().contains(banner.extendButton()->geometry()));
    EXPECT_FALSE(label->geometry().intersects(banner.extendButton()->geometry()));
    EXPECT_TRUE(banner.parentWidget()->rect().contains(banner.geometry()));
}

TEST_F(VoiceCaptureTest, TheBannerShowsItsWholeCountdownOnTheNarrowestNote)
{
    desktop->windowWidget(record.id)->resize(int(NotePlacement::minimumNoteSize.width), 300);
    // Lets the new width reach the layout before the banner comes up.
    QCoreApplication::processEvents();
    startRecording(record.id);
    MicSessionWarningBanner *shown = banner(record.id);
    ASSERT_TRUE(shown);
    // Confirms that the narrow width really took hold; on a wider window the text could fit
    // without proving anything.
    ASSERT_EQ(shown->parentWidget()->width(), int(NotePlacement::minimumNoteSize.width));
    // One second into the last five minutes: 10,800 - 10,501 = 299 s.
    scheduler.advanceSeconds(2 * 3600 + 55 * 60 + 1);
    ASSERT_EQ(shown->text(), u"Recording stops in 4:59"_s);
    QCoreApplication::processEvents();
    expectWholeTextShown(*shown);
    // Frees the banner for the dictation, whose countdown is one digit longer and so harder to
    // fit.
    desktop->room<VoiceMemos>().stopVoiceRecording();

    FakeSpeechService *service = lendDictation(true);
    desktop->room<NoteDictation>().dictation().startDictation(record.id);
    scheduler.runDue();
    ASSERT_EQ(service->starts, 1);
    service->answerWithSession();
    // The dictation's banner comes earlier than the recording's, which was still blank with six
    // minutes to go: here 20 minutes less one second are left.
    scheduler.advanceSeconds(DictationController::capSeconds - 20 * 60 + 1);
    ASSERT_EQ(shown->text(), u"Dictation stops in 19:59"_s);
    QCoreApplication::processEvents();
    expectWholeTextShown(*shown);

    // On a wide note it is one row again.
    desktop->windowWidget(record.id)->resize(480, 300);
    QCoreApplication::processEvents();
    expectWholeTextShown(*shown);
    // A button within one pixel of the banner's middle height is the sign of a single row; stacked
    // with the text it would sit off centre.
    EXPECT_NEAR(shown->extendButton()->geometry().center().y(), shown->rect().center().y(), 1);
}

TEST_F(VoiceCaptureTest, TheBannerSlidesUpFadingInAndSlidesAwayAfterAnExtension)
{
    startRecording(record.id);
    MicSessionWarningBanner *shown = banner(record.id);
    ASSERT_TRUE(shown);
    // The countdown's tick at 5:00 left brings it in.
    scheduler.advanceSeconds(2 * 3600 + 54 * 60 + 59.95);
    // 5:00.05 are left here and the banner is still blank. The next 0.05 s land exactly on five
    // minutes.
    EXPECT_TRUE(shown->text().isEmpty());
    scheduler.advanceSeconds(0.05);
    ASSERT_EQ(shown->text(), u"Recording stops in 5:00"_s);
    EXPECT_TRUE(shown->isVisible());
    // The text is complete on the tick, but the animation has only just begun.
    EXPECT_LT(shown->presence(), 0.1);
    const int root = shown->parentWidget()->height();
    // The resting place has the banner's lower edge inset above the bottom of its parent. Since y
    // grows downwards, a greater y during the slide means that the banner is still below it.
    const int restY = root - MicSessionWarningBanner::inset - shown->height();
    scheduler.advanceSeconds(0.1);
    EXPECT_GT(shown->presence(), 0.0);
    EXPECT_LT(shown->presence(), 1.0);
    EXPECT_GT(shown->y(), restY);
    // That makes 0.3 s since the tick, by which time the slide and the fade are over.
    scheduler.advanceSeconds(0.2);
    EXPECT_FALSE(shown->isMoving());
    EXPECT_DOUBLE_EQ(shown->presence(), 1.0);
    EXPECT_EQ(shown->y(), restY);

    QTest::mouseClick(shown->extendButton(), Qt::LeftButton);
    // The text goes with the click, but the widget stays visible until it has slid out, so text
    // and visibility are tested apart.
    EXPECT_TRUE(shown->text().isEmpty());
    // Still on its way out, below where it rested.
    scheduler.advanceSeconds(0.1);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_GT(shown->y(), restY);
    // 0.3 s after the click the banner is hidden as well as faded, not left in place at zero
    // presence.
    scheduler.advanceSeconds(0.2);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_DOUBLE_EQ(shown->presence(), 0.0);
}

TEST_F(VoiceCaptureTest, UnderReduceMotionTheBannerComesAndGoesAtOnce)
{
    // Set through a static call and not on this desktop, so the last line turns it off again for
    // the tests that expect motion.
    AccessibilitySettings::setReduceMotion(true);
    startRecording(record.id);
    MicSessionWarningBanner *shown = banner(record.id);
    ASSERT_TRUE(shown);
    scheduler.advanceSeconds(2 * 3600 + 55 * 60 + 1);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(shown->isMoving());
    EXPECT_DOUBLE_EQ(shown->presence(), 1.0);
    // No time is advanced between this click and the checks. A banner that slid away would still
    // be visible here.
    QTest::mouseClick(shown->extendButton(), Qt::LeftButton);
    EXPECT_FALSE(shown->isVisible());
    EXPECT_FALSE(shown->isMoving());
    AccessibilitySettings::setReduceMotion(false);
}
