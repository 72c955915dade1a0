/*
 * Checks the colours an editor view derives from its text and paper, and how sparingly it redraws
 * or restyles when they change. Caret and find bar colours are read back after a change and
 * compared with numbers. Redraws are counted by event filters on the widgets, and theme changes by
 * a signal spy. Both count only from the moment they are attached, so the order of setup and
 * change matters in these tests.
 */
#include "EditorTestSupport.h"
#include "editor/FindBarTheme.h"
#include "editor/formatting/NoteTextColours.h"
#include "editor/textview/MirvoTextView.h"
#include "objects/cards/countdown/CountdownHosting.h"
#include "objects/hosting/host/FloatingHostReach.h"
#include "objects/hosting/slots/FloatingRecords.h"
#include "objects/hosting/views/FloatingViewReach.h"

#include <QtTest/QSignalSpy>
#include <gtest/gtest.h>

namespace {

// Counts the paint events a widget receives.
class NoteColorsPaintCounter final : public QObject
{
public:
    explicit NoteColorsPaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    // Returning false passes the event on, so the widget still paints as usual while it is being
    // counted.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Paints what is pending, then answers how many paints each counter saw since the last call.
int noteColorsPaintsSince(NoteColorsPaintCounter &counter)
{
    QApplication::processEvents();
    // Reading also resets the count, so a call whose result is dropped serves to clear earlier
    // paints.
    return std::exchange(counter.count, 0);
}

// Blended components are sums and products of doubles, so they are compared with a tiny tolerance
// instead of exactly.
bool noteColorsNear(const Rgb &a, const Rgb &b)
{
    const auto near = [](double x, double y) {
        return std::abs(x - y) < 1e-12;
    };
    return near(a.red, b.red) && near(a.green, b.green) && near(a.blue, b.blue) &&
           near(a.alpha, b.alpha);
}

} // namespace

TEST(NoteColorsTest, TheCaretTakesTheTextColourBlendedUntilItReadsOnThePaper)
{
    TextViewFixture f;
    const auto caret = [&f] {
        return f.view->textColours().insertionPointColor();
    };
    f.view->textColours().updateInsertionPointColor(Qt::black, QColor(Qt::white));
    // Black already reads on white and must come through untouched.
    EXPECT_EQ(caret(), QColor(Qt::black));
    f.view->textColours().updateInsertionPointColor(Qt::white, QColor(Qt::white));
    // White on white can't be seen, so it is darkened to a grey of 0.52. QColor keeps its
    // components as 16-bit integers, hence the wider tolerance than for Rgb.
    EXPECT_NEAR(caret().redF(), 0.52, 1e-4);
    EXPECT_NEAR(caret().blueF(), 0.52, 1e-4);
    QColor halfWhite(Qt::white);
    // The blend must leave the alpha alone: the same grey comes out, still half transparent.
    halfWhite.setAlphaF(0.5);
    f.view->textColours().updateInsertionPointColor(halfWhite, QColor(Qt::white));
    EXPECT_NEAR(caret().alphaF(), 0.5, 1e-4);
    EXPECT_NEAR(caret().redF(), 0.52, 1e-4);
    // Without paper the view's own background counts.
    QPalette palette = f.view->palette();
    // With no paper passed, black text meets this black window colour and has to be lightened.
    palette.setColor(QPalette::Window, Qt::black);
    f.view->setPalette(palette);
    f.view->textColours().updateInsertionPointColor(Qt::black, std::nullopt);
    EXPECT_GT(caret().redF(), 0.3);
}

TEST(NoteColorsTest, OnlyAVisibleOpacityChangeRedrawsTheTextAndItsObjects)
{
    TextViewFixture f;
    auto &countdowns = *CountdownHosting::of(f.view->floatingObjectHost());
    FloatingCountdown countdown;
    countdown.id = QUuid::createUuid();
    // The record goes in through the host, which creates the live view whose widget is watched
    // below.
    FloatingRecords<FloatingCountdown>::reload(f.view->floatingObjectHost(), {countdown});
    ASSERT_TRUE(countdowns.view(countdown.id));
    NoteColorsPaintCounter text(f.view->viewport());
    // The object has a widget of its own, so its paints are counted apart from those of the text.
    NoteColorsPaintCounter object(
        floatingViewWidget(liveFloatingView(f.view->floatingObjectHost(), countdown.id)));
    // Clears the paints caused by setting up, which would otherwise be counted against the first
    // opacity change.
    noteColorsPaintsSince(text);
    noteColorsPaintsSince(object);

    // The new value is kept exactly, but the difference is too small to be worth a repaint.
    f.view->setNoteTextOpacity(0.9995);
    EXPECT_EQ(f.view->noteTextOpacity(), 0.9995);
    EXPECT_EQ(noteColorsPaintsSince(text), 0);
    EXPECT_EQ(noteColorsPaintsSince(object), 0);
    // Going from 0.9995 to 0.99 is a visible step, and both the text and the object must follow
    // it.
    f.view->setNoteTextOpacity(0.99);
    EXPECT_GT(noteColorsPaintsSince(text), 0);
    EXPECT_GT(noteColorsPaintsSince(object), 0);
}

TEST(NoteColorsTest, OnlyAChangedPaperRestylesTheFindBar)
{
    TextViewFixture f;
    // Three calls give one signal: a new view has no paper, so nullopt changes nothing, the first
    // yellow does, and the second yellow is a repeat.
    QSignalSpy restyled(f.view, &MirvoTextView::findBarThemeChanged);
    f.view->setNotePaperColor(std::nullopt);
    f.view->setNotePaperColor(QColor(Qt::yellow));
    f.view->setNotePaperColor(QColor(Qt::yellow));
    EXPECT_EQ(restyled.count(), 1);
    // The expected fill is built from the view's own text and window text colours, so the test
    // holds under any system palette. Rgb{1, 1, 0} is the yellow paper.
    EXPECT_EQ(f.view->textColours().findBarTheme().barFill,
              FindBarTheme::make(Rgb::fromQColor(f.view->textColor()), Rgb{1, 1, 0},
                                 Rgb::fromQColor(f.view->palette().color(QPalette::WindowText)))
                  .barFill);
    // Setting the theme directly also signals. White text on black paper must give the dark
    // variant.
    f.view->textColours().setFindBarTheme(Qt::white, QColor(Qt::black));
    EXPECT_EQ(restyled.count(), 2);
    EXPECT_TRUE(f.view->textColours().findBarTheme().dark);
}

TEST(NoteColorsTest, TheFindBarThemeFollowsThePapersLightness)
{
    // Differs from the black search text on purpose, so the field text shows which of the two was
    // used.
    const Rgb systemText{0.1, 0.1, 0.1};
    const FindBarTheme light = FindBarTheme::make(Rgb{0, 0, 0}, Rgb{1, 1, 1}, systemText);
    EXPECT_FALSE(light.dark);
    EXPECT_TRUE(noteColorsNear(light.barFill, Rgb{0.92, 0.92, 0.92, 0.96}));
    EXPECT_TRUE(noteColorsNear(light.fieldFill, Rgb{1, 1, 1, 0.98}));
    EXPECT_TRUE(noteColorsNear(light.buttonFill, Rgb{0.94, 0.94, 0.94, 0.92}));
    EXPECT_EQ(light.accent, (Rgb{0, 0, 0}));
    EXPECT_EQ(light.fieldBorder, (Rgb{0, 0, 0, 0.2}));
    EXPECT_EQ(light.fieldText, systemText);
    EXPECT_EQ(light.labelText, (Rgb{0, 0, 0, 0.86}));

    // Dark paper: black search text on a near-white field, an accent that reads on the paper.
    const Rgb paper{0.1, 0.1, 0.1};
    const FindBarTheme dark = FindBarTheme::make(Rgb{0, 0, 0}, paper, systemText);
    EXPECT_TRUE(dark.dark);
    EXPECT_EQ(dark.fieldText, (Rgb{0, 0, 0}));
    // On dark paper the fills move from the paper towards white by a fixed share: 0.1 + 0.9 * 0.84
    // = 0.856 for the field, 0.262 for the bar and 0.19 for the buttons.
    EXPECT_NEAR(dark.fieldFill.red, 0.1 + 0.9 * 0.84, 1e-12);
    EXPECT_NEAR(dark.barFill.red, 0.1 + 0.9 * 0.18, 1e-12);
    EXPECT_NEAR(dark.buttonFill.red, 0.1 + 0.9 * 0.10, 1e-12);
    // Black has too little contrast with this paper, so the accent can't simply be the text colour
    // as it is on light paper.
    EXPECT_GE(Rgb::contrastRatio(dark.accent, paper), 3);
}
