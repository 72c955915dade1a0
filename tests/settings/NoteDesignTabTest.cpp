/*
 * Drives the note design page of the preferences window through simulated clicks and slider drags,
 * then compares three places: the stored preferences, the page's own controls and the sample note.
 * Preferences are set up first and the page is opened after that, so each test starts from a known
 * state. Slider tests follow a live value that exists only while the slider is held, and the
 * stored value that replaces it at the release. Delayed work runs on the fixture's scheduler, so
 * time moves only when a test advances it, except for the reset button's fade, which is polled in
 * real time.
 */
#include "PrefsFixture.h"
#include "model/appearance/ColorMath.h"
#include "settings/controls/AdaptiveSegmentedControl.h"
#include "settings/controls/NoteColorSwatchButton.h"
#include "settings/controls/PrefsSwitch.h"
#include "model/preferences/NoteDesignReset.h"
#include "settings/notedesign/LivePreviewSliderState.h"
#include "settings/notedesign/NoteDesignOpacityRows.h"
#include "settings/notedesign/NoteDesignResetHub.h"
#include "settings/notedesign/NoteDesignSliderRow.h"
#include "settings/notedesign/NoteDesignTab.h"
#include "settings/notedesign/NoteDesignTextRows.h"
#include "settings/notedesign/PreviewCanvas.h"
#include "settings/notedesign/PreviewNoteView.h"
#include "settings/notedesign/PreviewProxy.h"
#include "store/NoteStore.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtTest/QSignalSpy>
#include <QtWidgets/QSlider>
#include <cmath>

class NoteDesignTabTest : public PrefsFixture
{
protected:
    // The returned page belongs to the open window, so the reference is dead after window.reset()
    // and has to be fetched again.
    NoteDesignTab &noteDesign()
    {
        openWindow(PrefsTab::DefaultNote);
        return *tab<NoteDesignTab>();
    }
    // The cast is unchecked: it relies on the page's preview being a PreviewCanvas.
    static PreviewNoteView &sample(NoteDesignTab &page)
    {
        return static_cast<PreviewCanvas &>(page.preview()).noteView();
    }
    static QColor paperOf(NoteDesignTab &page)
    {
        return PreviewAppearance::color(sample(page).appearance().topHex);
    }
};

TEST_F(NoteDesignTabTest, APaperSwatchBecomesTheColourOfNewNotesAndOfTheSample)
{
    // Both rival colour settings are on beforehand, so the click has something to clear in each of
    // them.
    storePreferences([](AppPreferences &p) {
        p.defaultColorRandom = true;
        p.customDefaultColorHex = QStringLiteral("#123456");
    });
    NoteDesignTab &page = noteDesign();
    click(*page.swatch(StickyColor::Pink));
    EXPECT_EQ(preferences().defaultColor, StickyColor::Pink);
    EXPECT_FALSE(preferences().defaultColorRandom);
    EXPECT_FALSE(preferences().customDefaultColorHex) << "the window manager clears the custom one";
    EXPECT_TRUE(page.swatch(StickyColor::Pink)->isSelected());
    EXPECT_FALSE(page.swatch(StickyColor::Yellow)->isSelected());
    EXPECT_FALSE(page.randomButton()->isSelected());
    // rgb() reduces both colours to 8 bits a channel, so a difference in colour spec or in float
    // rounding does not fail the comparison, as it could with QColor's own equality.
    EXPECT_EQ(paperOf(page).rgb(),
              ColorMath::colorFromHex(StickyPalette::topHex(StickyColor::Pink)).toQColor().rgb());
}

TEST_F(NoteDesignTabTest, TheFirstShowingOfTheSampleIsRecordedOnceAndLaterWindowsStartEmpty)
{
    openWindow(PrefsTab::General);
    EXPECT_FALSE(preferences().hasPresentedNoteDesignSample) << "not shown yet";
    // The spy starts after the window has opened, so writes made by the opening are not counted.
    // It listens to the store, not the window, and therefore goes on counting after the window is
    // replaced below.
    QSignalSpy writes(store.get(), &NoteStore::preferencesChanged);
    window->selectTab(PrefsTab::DefaultNote);
    settle(1);
    NoteDesignTab &page = *tab<NoteDesignTab>();
    auto &canvas = static_cast<PreviewCanvas &>(page.preview());
    EXPECT_EQ(canvas.proxy().previewText(), PreviewProxy::firstVisitSentence());
    EXPECT_TRUE(preferences().hasPresentedNoteDesignSample);
    EXPECT_EQ(writes.size(), 1);
    // Leaving the tab and coming back shows the sample a second time, which must not write again.
    window->selectTab(PrefsTab::General);
    settle(1);
    window->selectTab(PrefsTab::DefaultNote);
    settle(1);
    EXPECT_EQ(writes.size(), 1) << "one write, on the first showing";

    // The next window's sample starts without the sentence.
    window.reset();
    // The earlier page and canvas references died with the first window, so both are looked up
    // anew here.
    NoteDesignTab &next = noteDesign();
    EXPECT_EQ(static_cast<PreviewCanvas &>(next.preview()).proxy().previewText(), QString());
    EXPECT_EQ(writes.size(), 1);
}

TEST_F(NoteDesignTabTest, RandomColoursShowOneConcreteColourOnTheSample)
{
    storePreferences(
        [](AppPreferences &p) { p.customDefaultColorHex = QStringLiteral("#123456"); });
    NoteDesignTab &page = noteDesign();
    click(*page.randomButton());
    EXPECT_TRUE(preferences().defaultColorRandom);
    EXPECT_FALSE(preferences().customDefaultColorHex);
    // Stops the test here if no colour was picked, because the optional is dereferenced below.
    ASSERT_TRUE(page.previewRandomColor());
    EXPECT_TRUE(page.randomButton()->isSelected());
    for (StickyColor color : StickyPalette::paperColors())
        EXPECT_FALSE(page.swatch(color)->isSelected());
    // The expected colour is taken from the page's own pick, so the test holds whichever paper
    // colour chance gives.
    const QString shown = StickyPalette::topHex(*page.previewRandomColor());
    EXPECT_EQ(paperOf(page).rgb(), ColorMath::colorFromHex(shown).toQColor().rgb());
}

TEST_F(NoteDesignTabTest, TheThemeControlWritesBothFieldsInOneGo)
{
    NoteDesignTab &page = noteDesign();
    // Segment 1 is dark, segment 2 follows the system and segment 0 is light. Light comes last on
    // purpose: after segment 2 the follow flag is set, so the last click has to clear it as well
    // as leave dark mode off.
    click(*page.themeControl(), page.themeControl()->segmentRect(1).center().toPoint());
    EXPECT_TRUE(preferences().isDarkMode);
    EXPECT_FALSE(preferences().themeFollowsSystem);
    EXPECT_TRUE(NoteDesignTab::previewIsDark(preferences()));
    click(*page.themeControl(), page.themeControl()->segmentRect(2).center().toPoint());
    EXPECT_TRUE(preferences().themeFollowsSystem);
    click(*page.themeControl(), page.themeControl()->segmentRect(0).center().toPoint());
    EXPECT_FALSE(preferences().isDarkMode);
    EXPECT_FALSE(preferences().themeFollowsSystem);
}

TEST_F(NoteDesignTabTest, TheResetRestoresTheDesignAfterItsDelayAndKeepsTheColours)
{
    // The sizes, font and alignment are there to be reset, while the green paper and the hidden
    // theme must survive.
    storePreferences([](AppPreferences &p) {
        p.defaultWidth = 420;
        p.defaultHeight = 510;
        p.defaultFontSize = 28;
        p.defaultFontStyle = NoteFontStyle::Serif;
        p.defaultTitleAlignment = TitleAlignment::Left;
        p.defaultColor = StickyColor::Green;
        p.hiddenThemes = {QStringLiteral("nord")};
    });
    // The text for new notes is kept in the defaults, not in the preferences struct, so it is set
    // and checked separately.
    AppPreferences::setDefaultNewNoteText(defaults, QStringLiteral("Hello"));
    NoteDesignTab &page = noteDesign();
    EXPECT_DOUBLE_EQ(page.resetButtonOpacity(), 1.0);
    // The hub signals twice: prepareReset at the click, and reset once the delayed write has run.
    // Both spies must exist before the click.
    QSignalSpy prepared(&NoteDesignResetHub::shared(), &NoteDesignResetHub::prepareReset);
    QSignalSpy reset(&NoteDesignResetHub::shared(), &NoteDesignResetHub::reset);

    click(*page.resetButton());
    EXPECT_EQ(prepared.count(), 1);
    EXPECT_EQ(preferences().defaultFontSize, 28) << "written 0.16 s later";
    // 0.2 s passes the 0.16 s delay.
    scheduler.advanceSeconds(0.2);
    // A default-constructed struct supplies the expected values, so a changed factory default
    // needs no edit here.
    const AppPreferences factory;
    EXPECT_EQ(preferences().defaultFontSize, factory.defaultFontSize);
    EXPECT_EQ(preferences().defaultFontStyle, factory.defaultFontStyle);
    EXPECT_EQ(preferences().defaultTitleAlignment, factory.defaultTitleAlignment);
    EXPECT_EQ(preferences().defaultWidth, factory.defaultWidth);
    EXPECT_FALSE(NoteDesignReset::hasChanges(preferences(), false)) << "all 21 fields";
    EXPECT_EQ(preferences().defaultColor, StickyColor::Green);
    EXPECT_EQ(preferences().hiddenThemes, QSet<QString>{QStringLiteral("nord")});
    EXPECT_FALSE(AppPreferences::defaultNewNoteText(defaults));
    EXPECT_EQ(reset.count(), 1);
    // The fade is polled every 20 ms. The 5 s limit lets a fade that never ends fail at the
    // expectation below instead of hanging the run.
    QElapsedTimer waited;
    waited.start();
    while (page.resetButtonOpacity() > NoteDesignTab::dimmedResetOpacity && waited.elapsed() < 5000)
        QTest::qWait(20);
    EXPECT_DOUBLE_EQ(page.resetButtonOpacity(), NoteDesignTab::dimmedResetOpacity)
        << "it fades to the dimmed look";
}

namespace {

// A drag of the row's slider to `value`: pressed, moved, and released when asked.
void dragSlider(NoteDesignSliderRow &row, double minimum, double maximum, double value)
{
    // The slider counts 0 to 10000 across the row's range, so minimum and maximum must be the
    // row's own. For 20.6 in 8 to 50 that is 12.6 / 42 = 0.3, position 3000. The slider is left
    // held down; the caller releases it with setSliderDown(false), and that is what stores the
    // value.
    QSlider &slider = row.slider();
    slider.setSliderDown(true);
    slider.setSliderPosition(int(std::lround((value - minimum) / (maximum - minimum) * 10000)));
}

} // namespace

TEST_F(NoteDesignTabTest, TheSizeSliderStoresOnlyAtTheReleaseRounded)
{
    NoteDesignTab &page = noteDesign();
    NoteDesignSliderRow &size = *page.textRows().sizeRow();
    EXPECT_EQ(size.valueText(), "20 pt");
    // A file that cannot be opened reads as empty.
    const auto savedFile = [this] {
        QFile file(store->paths().preferences);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Work left over from opening the page is let through first, so that it does not end up in the
    // counts and the file copy taken below.
    settle();
    const int stamps = int(breadcrumbs.size());
    const QByteArray before = savedFile();
    QSignalSpy writes(store.get(), &NoteStore::preferencesChanged);
    // 20.6 is held as the live value while the label and the stored size stay at 20; the release
    // then rounds it to 21.
    dragSlider(size, 8, 50, 20.6);
    settle(1);
    EXPECT_EQ(size.valueText(), "20 pt");
    EXPECT_EQ(preferences().defaultFontSize, 20);
    EXPECT_EQ(writes.count(), 0) << "nothing is written during the drag";
    EXPECT_EQ(savedFile(), before) << "preferences.json is left alone until the release";
    EXPECT_NEAR(*LivePreviewSliderState::shared().fontSize(), 20.6, 0.01);
    size.slider().setSliderDown(false);
    EXPECT_EQ(preferences().defaultFontSize, 21);
    // The preferences in memory change at the release itself, but the file is only read after this
    // wait.
    settle(1);
    EXPECT_EQ(QJsonDocument::fromJson(savedFile()).object().value("defaultFontSize").toDouble(), 21);
    // The live value must be emptied after the release, or it would go on standing in for the
    // stored one.
    EXPECT_FALSE(LivePreviewSliderState::shared().fontSize());
    EXPECT_EQ(breadcrumbs.size(), stamps);
}

TEST_F(NoteDesignTabTest, OpacityShowsTheEffectiveValueAndStoresAPercentAtTheRelease)
{
    storePreferences([](AppPreferences &p) { p.defaultOpacity = 0.95; });
    NoteDesignTab &page = noteDesign();
    NoteDesignOpacityRows &rows = page.opacityRows();
    EXPECT_EQ(rows.noteRow()->valueText(), "100%") << "0.95 without the flag is the old default";
    // The stored opacity is still 0.95 without its flag; only the theme changes, and with it the
    // effective values shown.
    storePreferences([](AppPreferences &p) { p.isDarkMode = true; });
    EXPECT_EQ(rows.noteRow()->valueText(), "90%");
    EXPECT_EQ(rows.textRow()->valueText(), "85%");

    // 0.356 / 0.9 of the way is position 3956, which reads back as about 0.45604. The sample gets
    // that live value, while the label shows 46% and the release stores 0.46.
    dragSlider(*rows.noteRow(), 0.1, 1, 0.456);
    EXPECT_EQ(rows.noteRow()->valueText(), "46%");
    EXPECT_NEAR(sample(page).appearance().noteOpacity, 0.456, 0.01)
        << "the sample follows the drag";
    rows.noteRow()->slider().setSliderDown(false);
    EXPECT_DOUBLE_EQ(preferences().defaultOpacity, 0.46);
    EXPECT_TRUE(preferences().hasCustomDefaultOpacity);
    EXPECT_FALSE(LivePreviewSliderState::shared().opacity());

    // Linking starts the text from the note opacity, in the same write.
    click(*rows.linkSwitch());
    EXPECT_TRUE(preferences().isDefaultTextOpacityLinked);
    EXPECT_DOUBLE_EQ(preferences().defaultTextOpacity, 0.46);
    // isVisibleTo asks whether the row is shown within the window, whatever the state of the
    // window itself. The linked row takes the place of the note row.
    EXPECT_TRUE(rows.linkedRow()->isVisibleTo(window.get()));
    EXPECT_FALSE(rows.noteRow()->isVisibleTo(window.get()));
    // One drag of the linked row writes both opacities. Position 6667 reads back as 0.70003, which
    // is stored as 0.7.
    dragSlider(*rows.linkedRow(), 0.1, 1, 0.7);
    rows.linkedRow()->slider().setSliderDown(false);
    EXPECT_DOUBLE_EQ(preferences().defaultOpacity, 0.7);
    EXPECT_DOUBLE_EQ(preferences().defaultTextOpacity, 0.7);
    EXPECT_FALSE(LivePreviewSliderState::shared().textOpacity());
}
