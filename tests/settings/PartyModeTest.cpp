/*
 * Checks the party mode from its trigger to its end: keys go one by one to the controller, which
 * starts on a finished word or key sequence, turns a colour phase from 0 to 1, and stores the
 * colour it is stopped at. The first tests run a bare controller with a recorded sound and a
 * scheduler moved by hand, so phases and end times can be worked out. The last two go through the
 * real preferences window, where keys, clicks and closing reach the controller and the rainbow
 * reaches tabs and swatches. A separate test reads playing times from wave data.
 */
#include "PrefsFixture.h"
#include "settings/controls/PrefsTabButton.h"
#include "settings/controls/AdaptiveSegmentedControl.h"
#include "settings/controls/NoteColorSwatchButton.h"
#include "settings/notedesign/NoteDesignTab.h"
#include "settings/party/PartyModeController.h"
#include "windows/services/PartySound.h"
#include "windows/party/PartyStartSound.h"
#include "windows/party/WavLength.h"

#include <QtCore/QFile>

namespace {

// A sound of a set length that records its plays and fades.
class RecordedSound final : public PartySound
{
public:
    // The log is held by reference and has to outlive the sound; the fixture's soundLog does.
    explicit RecordedSound(std::optional<double> length, QStringList &log)
        : m_length(length), m_log(log)
    {}
    // The returned length is what the controller times the party's end from. An empty one gives a
    // party without an end time.
    std::optional<double> play() override
    {
        m_log << QStringLiteral("play");
        return m_length;
    }
    // The seconds go into the text as they are, so 0.45 is logged as "fade 0.45".
    void fadeOut(double seconds) override { m_log << QStringLiteral("fade %1").arg(seconds); }

private:
    std::optional<double> m_length;
    QStringList &m_log;
};

// One key press as the controller receives it: a key number, which may be absent, and the text it
// types, which may be empty.
struct Key
{
    std::optional<quint16> code;
    QString characters;
};

// Typed letters carry no key number, so they can count only towards the word.
Key typed(QChar c)
{
    return {std::nullopt, QString(c)};
}

QList<Key> typedText(const QString &text)
{
    QList<Key> keys;
    for (QChar c : text)
        keys << typed(c);
    return keys;
}

// Stored key numbers of F5, F6, F7, F3, N, M and X.
constexpr quint16 f5 = 96, f6 = 97, f7 = 98, f3 = 99, n = 45, m = 46, x = 7;

// N, M and X carry their letter along with their number, as a letter key does, while function keys
// type nothing. Without the letters the word matching would not see these keys at all.
QList<Key> codes(std::initializer_list<quint16> keys)
{
    QList<Key> out;
    for (quint16 code : keys) {
        const QString characters = code == n   ? QStringLiteral("n")
                                   : code == m ? QStringLiteral("m")
                                   : code == x ? QStringLiteral("x")
                                               : QString();
        out << Key{code, characters};
    }
    return out;
}

} // namespace

class PartyModeTest : public PrefsFixture
{
protected:
    // Each call replaces the controller, so a reference from an earlier call is dead afterwards.
    // soundLog is not cleared and keeps the entries of all controllers in the test.
    PartyModeController &party(std::optional<double> soundLength = 1.26)
    {
        startIfNeeded();
        controller = std::make_unique<PartyModeController>(
            *store, scheduler, std::make_unique<RecordedSound>(soundLength, soundLog));
        return *controller;
    }
    // Which keys were swallowed, by their place.
    QList<int> press(const QList<Key> &keys)
    {
        // Holds 0-based positions in the list. party() must have run before, because the keys go
        // to the current controller.
        QList<int> swallowed;
        for (int i = 0; i < keys.size(); ++i) {
            if (controller->handleKeyDown(keys[i].code, keys[i].characters))
                swallowed << i;
        }
        return swallowed;
    }

    QStringList soundLog;
    std::unique_ptr<PartyModeController> controller;
};

TEST_F(PartyModeTest, TheWordOrTheKeySequenceStartsItOnTheirLastKey)
{
    const QList<Key> glowF5Burst = typedText(QStringLiteral("glow")) + codes({f5}) +
                                   typedText(QStringLiteral("burst"));
    const struct
    {
        const char *name;
        QList<Key> keys;
        bool starts;
    } cases[] = {
        {"two halves with capitals and a space", typedText(QStringLiteral("Glow Burst")), true},
        {"a hyphen passes and the word goes on", typedText(QStringLiteral("glow-burst")), true},
        {"after other words", typedText(QStringLiteral("so we glowburst")), true},
        {"a function key inside the word", glowF5Burst, true},
        {"the sequence", codes({f5, f5, f6, f6, f7, f3, f7, f3, n, m}), true},
        {"a third F5 begins again, then F6 breaks it",
         codes({f5, f5, f5, f6, f6, f7, f3, f7, f3, n, m}), false},
        {"M before N", codes({f5, f5, f6, f6, f7, f3, f7, f3, m, n}), false},
        {"a letter inside the sequence", codes({f5, f5, f6, x, f6, f7, f3, f7, f3, n, m}), false},
        {"a word that is not it", typedText(QStringLiteral("glowburs")), false},
    };
    for (const auto &testCase : cases) {
        // Every case gets a new controller, so half-typed progress cannot leak into the next one.
        PartyModeController &controller = party();
        const QList<int> swallowed = press(testCase.keys);
        EXPECT_EQ(controller.phase().has_value(), testCase.starts) << testCase.name;
        // Only the key that completes the trigger is swallowed. "Glow Burst" has 10 keys, so the
        // list is {9}; the nine before it pass through, and a case that does not start swallows
        // nothing.
        EXPECT_EQ(swallowed, testCase.starts ? QList<int>{int(testCase.keys.size()) - 1}
                                             : QList<int>{})
            << testCase.name;
    }
}

TEST_F(PartyModeTest, TheRainbowTurnsOnceInTwoSecondsAndAnyKeyStopsItKeepingTheColour)
{
    PartyModeController &controller = party();
    press(typedText(QStringLiteral("glowburst")));
    EXPECT_EQ(controller.phase(), 0.0);
    // A turn takes 2 s, so 0.5 s is phase 0.25. With 1.6 s more it is 2.1 / 2 = 1.05, which wraps
    // to 0.05. The tolerance of 0.02 allows 0.04 s of clock steps.
    scheduler.advanceSeconds(0.5);
    ASSERT_TRUE(controller.phase());
    EXPECT_NEAR(*controller.phase(), 0.25, 0.02);
    scheduler.advanceSeconds(1.6);
    EXPECT_NEAR(*controller.phase(), 0.05, 0.02) << "a full turn wraps to 0";
    // Has to be read before the stop, since the phase is empty afterwards.
    const double stoppedAt = *controller.phase();

    EXPECT_EQ(press(codes({f5})), QList<int>{0}) << "the stopping key is swallowed";
    EXPECT_FALSE(controller.phase());
    const QString hex = PartyModeController::partyColorHex(stoppedAt);
    // The stopped colour goes into the current and the last custom colour alike.
    EXPECT_EQ(store->preferences().customDefaultColorHex, hex);
    EXPECT_EQ(store->preferences().lastCustomDefaultColorHex, hex);
    EXPECT_EQ(soundLog, (QStringList{"play", "fade 0.6", "fade 0.45"}));
    // The "glow" typed before the party must not be remembered, or this half would complete the
    // word again.
    EXPECT_EQ(press(typedText(QStringLiteral("burst"))), QList<int>{})
        << "the typed word starts over";
}

TEST_F(PartyModeTest, StoppingAtPhaseZeroStoresTheRedOfHueZero)
{
    PartyModeController &controller = party();
    // The clock does not move between start and stop, so the phase is exactly 0. The stored text
    // has no leading "#"; its green and blue are equal and below red, which is hue 0.
    controller.start();
    controller.stop();
    EXPECT_EQ(store->preferences().customDefaultColorHex, QStringLiteral("F22424"));
    EXPECT_EQ(store->preferences().lastCustomDefaultColorHex, QStringLiteral("F22424"));
}

TEST_F(PartyModeTest, ItEndsFifteenSecondsAfterTheSoundAndNeverWithoutOne)
{
    // The end is due at 1.26 + 15 = 16.26 s: at 16.2 s the party still runs, at 16.3 s it is over.
    PartyModeController &withSound = party(1.26);
    withSound.start();
    scheduler.advanceSeconds(16.2);
    EXPECT_TRUE(withSound.phase());
    scheduler.advanceSeconds(0.1);
    EXPECT_FALSE(withSound.phase());

    // This replaces the first controller, so withSound must not be used from here on.
    PartyModeController &silent = party(std::nullopt);
    silent.start();
    scheduler.advanceSeconds(60);
    EXPECT_TRUE(silent.phase()) << "without its sound a key or a click stops it";
    // The return value tells whether the click was swallowed: true for the one that stops the
    // party, false for the next.
    EXPECT_TRUE(silent.handleMouseDown());
    EXPECT_FALSE(silent.phase());
    EXPECT_FALSE(silent.handleMouseDown()) << "clicks pass while no party runs";
}

TEST(WavLengthTest, ReadsThePlayingTimeAndRefusesWhatIsNoWave)
{
    QFile file(QString::fromLatin1(PartyStartSound::resourcePath));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sound = file.readAll();
    ASSERT_TRUE(WavLength::seconds(sound));
    EXPECT_NEAR(*WavLength::seconds(sound), 1.26, 0.001);
    // 22050 bytes of sound after a 44-byte header give 0.5 s at 44100 bytes a second. The header
    // still states the full length, so the time must come from the bytes that are present.
    EXPECT_NEAR(*WavLength::seconds(sound.left(44 + 22050)), 0.5, 0.001) << "cut short";
    // The length is passed explicitly because the text holds zero bytes, at which QByteArray would
    // otherwise stop. The data chunk has no size and no format comes before it.
    EXPECT_EQ(WavLength::seconds(QByteArray("RIFF\0\0\0\0WAVEdata", 16)), std::nullopt);
    EXPECT_EQ(WavLength::seconds(QByteArray("not a sound at all")), std::nullopt);
}

TEST_F(PartyModeTest, TheSettingsWindowHearsItsKeysAndTakesTheRainbow)
{
    PreferencesWindow &window = openWindow();
    // The window itself has the keyboard: a focused tab button would take the space.
    QWidget *focus = &window;
    QTest::keyClicks(focus, QStringLiteral("Glow Burst"));
    ASSERT_TRUE(window.party().phase());
    settle(0.25);
    const double phase = *window.party().phase();
    EXPECT_GT(phase, 0.0);
    // name() gives "#rrggbb" in lower case, so the "#" is dropped and the rest capitalised to
    // match the controller's form.
    EXPECT_EQ(window.tabButton(PrefsTab::General)->tint().name(QColor::HexRgb).mid(1).toUpper(),
              *window.party().tabHex(PrefsTab(PrefsTab::General).index()));

    // A click anywhere in the window stops it and does nothing else.
    const PrefsTab before = window.selectedTab();
    // A tab button is clicked because it would normally switch tabs; an unchanged selection shows
    // that the click went no further.
    QTest::mouseClick(window.tabButton(PrefsTab::FullPicture), Qt::LeftButton);
    EXPECT_FALSE(window.party().phase());
    EXPECT_EQ(window.selectedTab(), before);
    EXPECT_TRUE(store->preferences().customDefaultColorHex.has_value());

    // Closing the window ends a party too.
    QTest::keyClicks(focus, QStringLiteral("glowburst"));
    ASSERT_TRUE(window.party().phase());
    window.close();
    EXPECT_FALSE(window.party().phase());
}

TEST_F(PartyModeTest, TheNoteDesignSwatchesAndTintTurnWithTheRainbow)
{
    PreferencesWindow &window = openWindow(PrefsTab::DefaultNote);
    auto *page = window.findChild<NoteDesignTab *>();
    ASSERT_TRUE(page);
    window.party().start();
    settle(0.25);
    // Nothing moves the clock between this reading and the comparisons, so one phase serves for
    // all swatches.
    const double phase = *window.party().phase();
    const QList<StickyColor> papers = StickyPalette::paperColors();
    for (int index = 0; index < papers.size(); ++index) {
        // Each swatch is an eighth of a turn ahead of the one before: at phase 0.12 the swatch at
        // index 2 has hue 0.12 + 0.25 = 0.37. fmod brings sums of 1 or more back into the turn,
        // and the tolerance covers the rounding of the hue to 8-bit channels.
        const QColor fill = QColor(u'#' + page->swatch(papers.at(index))->fillHex());
        EXPECT_NEAR(fill.hsvHueF(), std::fmod(phase + index * 0.125, 1.0), 0.01) << index;
    }
    EXPECT_EQ(page->themeControl()->tint().name(QColor::HexRgb).mid(1).toUpper(),
              PartyModeController::partyColorHex(phase));
    window.party().stop();
    // After the stop the swatches return to their palette colours instead of keeping the rainbow's
    // last one.
    EXPECT_EQ(page->swatch(StickyColor::Pink)->fillHex(), StickyPalette::topHex(StickyColor::Pink));
}
