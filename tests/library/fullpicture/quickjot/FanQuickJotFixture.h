#pragma once

#include "TestSupport.h"
#include "library/fullpicture/FanQuickJotDraftModel.h"
#include "library/fullpicture/FullPictureState.h"
#include "library/fullpicture/quickjot/FanQuickJotBox.h"
#include "library/fullpicture/quickjot/FanQuickJotTextView.h"
#include "model/previews/NotePreview.h"
#include "model/reminders/ReminderDetector.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/time/ManualScheduler.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
#include <gtest/gtest.h>
#include <memory>

// Recognises one phrase wherever the text holds it, apart from letter case, and counts how
// often it was asked.
class FanQuickJotPhraseDetector final : public ReminderDetector
{
public:
    std::optional<ParsedReminder> detect(const QString &text, Date now) const override
    {
        ++asked;
        if (!text.contains(phrase, Qt::CaseInsensitive))
            return std::nullopt;
        ParsedReminder found;
        found.date = now.addingSeconds(3600);
        found.matchedText = answer;
        found.isIntentOnly = intentOnly;
        return found;
    }

    QString phrase = QStringLiteral("tomorrow at 9");
    // The matched text it answers with; the phrase unless a test says otherwise.
    QString answer = QStringLiteral("tomorrow at 9");
    bool intentOnly = false;
    mutable int asked = 0;
};

// A quick jot open on one note of a shown window, on a manual scheduler.
class FanQuickJotFixture : public ::testing::Test
{
protected:
    FanQuickJotFixture() : scheduler(Date(700'000'000)), state(scheduler.clock(), {})
    {
        m_reduceMotion = AccessibilitySettings::reduceMotion();
        AccessibilitySettings::setReduceMotion(false);
        note.id = QUuid::createUuid();
        note.topHex = QStringLiteral("FFF6A8");
        note.bottomHex = QStringLiteral("FFE97A");
        note.textHex = QStringLiteral("2B2B2B");
        state.setFanQuickJotNoteID(note.id);
        window.resize(400, 300);
    }
    ~FanQuickJotFixture() override
    {
        box.reset();
        AccessibilitySettings::setReduceMotion(m_reduceMotion);
    }

    // The box, shown in the window and given the keyboard on the next turn.
    FanQuickJotBox &openBox()
    {
        box = std::make_unique<FanQuickJotBox>(state, note,
                                               FanQuickJotServices{scheduler, detector}, &window);
        box->resize(300, box->sizeHint().height());
        window.show();
        window.activateWindow();
        EXPECT_TRUE(processEventsUntil([this] { return window.isActiveWindow(); }));
        scheduler.runDue();
        return *box;
    }
    FanQuickJotTextView &text() const { return box->textView(); }
    QString draft() const { return state.fanQuickJotDraft().text(); }

    static QKeyEvent key(Qt::Key code, const QString &text,
                         Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return QKeyEvent(QEvent::KeyPress, code, modifiers, text);
    }

    ManualScheduler scheduler;
    FullPictureState state;
    FanQuickJotPhraseDetector detector;
    NotePreview note;
    QWidget window;
    std::unique_ptr<FanQuickJotBox> box;

private:
    bool m_reduceMotion = false;
};
