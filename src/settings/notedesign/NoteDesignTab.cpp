/*
 * Builds the settings page that sets a live sample note on a stage beside a column of controls for
 * the defaults of new notes. Controls write to the note store, whose change signal leads to
 * refresh(); that method derives tint, selection marks, sample colours and the reset button's look
 * from the stored values. Sizes take their own path: the measured height of the controls column
 * sets the stage's height, the sample's limits and the reset button's place. A reset is announced
 * on the shared hub, stored after a short delay, then announced again.
 */
#include "settings/notedesign/NoteDesignTab.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/preferences/AppPreferences.h"
#include "model/preferences/NoteDesignReset.h"
#include "model/values/AssignIfChanged.h"
#include "platform/desktop/AccessibilitySettings.h"
#include "platform/desktop/DesktopAppearance.h"
#include "platform/time/Scheduler.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/cards/NoteDesignCard.h"
#include "settings/cards/NoteDesignRow.h"
#include "settings/cards/PrefsPalette.h"
#include "settings/controls/AdaptiveSegmentedControl.h"
#include "settings/controls/NoteColorSwatchButton.h"
#include "settings/notedesign/DefaultColorPickerContent.h"
#include "settings/notedesign/DefaultTextColorControl.h"
#include "settings/notedesign/LivePreviewSliderState.h"
#include "settings/notedesign/NoteDesignOpacityRows.h"
#include "settings/notedesign/NoteDesignResetButton.h"
#include "settings/notedesign/NoteDesignResetHub.h"
#include "settings/notedesign/NoteDesignStage.h"
#include "settings/notedesign/NoteDesignTextRows.h"
#include "settings/notedesign/NoteDesignTitleBarRows.h"
#include "settings/notedesign/PreviewCanvas.h"
#include "settings/notedesign/PreviewGlowPosition.h"
#include "settings/notedesign/PreviewHandleView.h"
#include "settings/notedesign/PreviewNoteView.h"
#include "settings/notedesign/PreviewStageGlow.h"
#include "settings/party/PartyModeController.h"
#include "settings/tabs/TabRowPlaces.h"
#include "settings/window/PreferencesWindow.h"
#include "store/NoteStore.h"
#include "widgets/popovers/SafePopover.h"
#include "windows/services/PreferencesServices.h"

#include <QtCore/QPropertyAnimation>
#include <QtGui/QLinearGradient>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

constexpr double noteDesignStageWidth = 620;
constexpr Size noteDesignMinimumPreview{220, 180};
constexpr Size noteDesignMaximumStoredSize{600, 800};
constexpr double noteDesignLabelWidth = 92;
// The stage's height until the controls column is measured.
constexpr double noteDesignStageFallbackHeight = 800;
// The stage is drawn this far left of where the row lays it out; the divider stays put.
constexpr int noteDesignStageLeftShift = 10;
constexpr int noteDesignPageMargin = 28;

// Turns a paper colour into an accent strong enough for controls. Nearly grey colours get a fixed
// grey, since boosting their saturation would bring out a hue that is barely there. Otherwise
// saturation and brightness are raised and then clamped: 0.30 and 0.95 become 0.48 and 0.88, the
// latter cut from 1.27.
QColor noteDesignTintFromHex(const QString &hex)
{
    const QColor base = ColorMath::colorFromHex(hex).toQColor().toHsv();
    if (base.hsvSaturationF() < 0.08)
        return QColor::fromHsvF(0, 0, 0.72f);
    // Qt reports -1 as the hue of a colour without one, which is not a valid input to fromHsvF,
    // hence the floor at 0.
    return QColor::fromHsvF(std::max(0.0f, base.hsvHueF()),
                            float(std::clamp(base.hsvSaturationF() + 0.18, 0.45, 0.78)),
                            float(std::clamp(base.valueF() + 0.32, 0.66, 0.88)));
}

// A custom colour wins over the default colour. A theme gives its accent, and a paper gives its
// dark shade if the sample is dark and the paper has one, else its top colour.
QColor noteDesignTint(const AppPreferences &preferences, bool dark)
{
    if (preferences.customDefaultColorHex)
        return noteDesignTintFromHex(*preferences.customDefaultColorHex);
    const StickyColor color = preferences.defaultColor;
    if (StickyPalette::isTheme(color))
        return noteDesignTintFromHex(StickyPalette::accentHex(color));
    const std::optional<QString> darkPaper = StickyPalette::darkPaperHex(color);
    return noteDesignTintFromHex(dark && darkPaper ? *darkPaper : StickyPalette::topHex(color));
}

QString capitalised(const QString &text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

} // namespace

// The stage and the controls must both exist before the connections and the first refresh(), which
// reach into widgets of either side without null checks.
NoteDesignTab::NoteDesignTab(PreferencesServices &services, PreferencesWindow &window,
                             QWidget *parent)
    : QWidget(parent), m_services(services), m_window(window)
{
    auto *row = new QHBoxLayout(this);
    // The margin gives up 10 points that the spacing after the stage puts back, so the divider
    // stays at 18 + 620 + 10 = 648, the same as 28 + 620.
    row->setContentsMargins(noteDesignPageMargin - noteDesignStageLeftShift, 24,
                            noteDesignPageMargin, 24);
    row->setSpacing(0);
    row->addWidget(buildStage(), 0, Qt::AlignTop);
    row->addSpacing(noteDesignStageLeftShift);
    m_divider = new QWidget;
    m_divider->setFixedWidth(1);
    m_divider->setAttribute(Qt::WA_StyledBackground);
    row->addWidget(m_divider);
    m_controls = buildControls();
    // Lets eventFilter() see the column's resizes, from which the stage takes its height.
    m_controls->installEventFilter(this);
    row->addWidget(m_controls, 1, Qt::AlignTop);

    connect(&services.preferencesStore(), &NoteStore::preferencesChanged, this,
            [this] { refresh(); });
    connect(&LivePreviewSliderState::shared(), &LivePreviewSliderState::changed, this,
            [this] { refresh(); });
    QList<QWidget *> placed(m_swatches.begin(), m_swatches.end());
    // The cast holds because buildStage() puts a PreviewCanvas in m_preview; the interface does
    // not offer the note view, the handle or the party hue.
    auto &canvas = static_cast<PreviewCanvas &>(*m_preview);
    placed << m_custom << m_random << m_textColor->pill() << m_reset << &canvas.noteView()
           << &canvas.handle();
    PartyModeController &party = window.party();
    // The canvas takes the phase directly, while the connection below recolours the tint and the
    // swatches through refresh().
    connect(&party, &PartyModeController::phaseChanged, &canvas,
            [&canvas, &party] { canvas.setPartyHue(party.phase()); });
    connect(&party, &PartyModeController::phaseChanged, this, [this] { refresh(); });
    TabRowPlaces::logWhenShown(window, *this, placed);
    refresh();
    services.preferencesScheduler().post(this, [this] { reportHeight(); });
}

QWidget *NoteDesignTab::buildStage()
{
    m_glowPosition = new PreviewGlowPosition(this);
    auto *stage = new NoteDesignStage(*m_glowPosition, LivePreviewSliderState::shared());
    // Set before placeResetButton(), which reads the stage's size from this member.
    m_stage = stage;
    // The extra point matches storeControlsHeight(), which also makes the stage one point taller
    // than the column.
    stage->setFixedSize(int(noteDesignStageWidth), int(noteDesignStageFallbackHeight + 1));
    auto *canvas =
        new PreviewCanvas(m_services.preferencesStore(), m_services.preferencesUserDefaults(),
                          m_services.preferencesScheduler(), stage);
    canvas->setGlowPosition(m_glowPosition);
    canvas->setGeometry(stage->rect());
    m_preview = canvas;
    m_preview->setSizeLimits(noteDesignMinimumPreview,
                             {noteDesignStageWidth, double(stage->height())});
    // The sample can be dragged as wide as the stage, 620, but what is stored stops at 600 by 800;
    // a width of 615 is saved as 600.
    m_preview->setCallbacks({[this](double width, double height) {
                                 NoteStore &store = m_services.preferencesStore();
                                 PreferenceBinding<double>(store, &AppPreferences::defaultWidth)
                                     .write(std::min(width, noteDesignMaximumStoredSize.width));
                                 PreferenceBinding<double>(store, &AppPreferences::defaultHeight)
                                     .write(std::min(height, noteDesignMaximumStoredSize.height));
                             },
                             [this](bool bubbled) { m_stage->glow().setBubbled(bubbled); },
                             [this](bool customised) {
                                 // The sample text is not one of the preferences, so this flag
                                 // carries its state to the check in refresh() that lights or dims
                                 // the reset button.
                                 m_textChanged = customised;
                                 refresh();
                             },
                             [this] { markNoteDesignSamplePresented(); }});

    // Created after the canvas on the same parent, so it stacks above the sample and receives its
    // own clicks.
    auto *reset = new NoteDesignResetButton(stage);
    placeResetButton(*reset);
    // Fading through an effect leaves the button enabled, so it can still be clicked when dimmed.
    m_resetOpacity = new QGraphicsOpacityEffect(reset);
    reset->setGraphicsEffect(m_resetOpacity);
    m_resetFade = new QPropertyAnimation(m_resetOpacity, "opacity", this);
    m_resetFade->setDuration(int(resetFadeSeconds * 1000));
    m_resetFade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(reset, &QAbstractButton::clicked, this, &NoteDesignTab::resetNoteDesign);
    m_reset = reset;
    return stage;
}

void NoteDesignTab::markNoteDesignSamplePresented()
{
    // Later visits start from the stored default text, without the first-visit sentence.
    if (!m_services.preferencesStore().preferences().hasPresentedNoteDesignSample)
        PreferenceBinding<bool>(m_services.preferencesStore(),
                                &AppPreferences::hasPresentedNoteDesignSample)
            .write(true);
}

QWidget *NoteDesignTab::buildControls()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(22, 0, 4, 0);
    // Takes off the shadow room of the two cards that face each other, leaving 14 points between
    // their visible edges.
    layout->setSpacing(14 - 2 * NoteDesignCard::shadowRoom);

    auto *appearance = new NoteDesignCard(tr("Appearance"));
    m_theme = new AdaptiveSegmentedControl({tr("Light"), tr("Dark"), tr("Auto")});
    m_theme->setLabelFont(12, QFont::Medium);
    m_theme->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_theme, &AdaptiveSegmentedControl::chosen, this, &NoteDesignTab::chooseTheme);
    appearance->content().addWidget(new NoteDesignRow(tr("Note Theme"), noteDesignLabelWidth, m_theme));

    auto *colors = new QWidget;
    auto *swatches = new QHBoxLayout(colors);
    swatches->setContentsMargins(0, 0, 0, 0);
    swatches->setSpacing(8);
    // Swatches are appended in the order of paperColors(); swatch() and refresh() match the two
    // lists by index, so neither may be reordered or filtered alone.
    for (StickyColor color : StickyPalette::paperColors()) {
        auto *swatch = new NoteColorSwatchButton(StickyPalette::topHex(color),
                                                 StickyPalette::displayName(color));
        swatch->setToolTip(capitalised(StickyPalette::id(color)));
        connect(swatch, &QAbstractButton::clicked, this,
                [this, color] { selectDefaultColor(color); });
        swatches->addWidget(swatch);
        m_swatches.append(swatch);
    }
    m_custom = new NoteColorGlyphSwatchButton(QStringLiteral("paintpalette"), tr("Custom Color"));
    m_custom->setToolTip(tr("Custom note color"));
    // The popover reports being shown or hidden through showColorPicker(), which keeps
    // m_showingColorPicker in step. The button's click asks for showing and does not toggle.
    m_colorPopover = new SafePopover(
        *m_custom, m_showingColorPicker, [this](bool shown) { showColorPicker(shown); },
        m_services.preferencesScheduler());
    m_colorPopover->setParent(this);
    connect(m_custom, &QAbstractButton::clicked, this, [this] { showColorPicker(true); });
    swatches->addWidget(m_custom);
    m_random = new NoteColorGlyphSwatchButton(QStringLiteral("shuffle"), tr("Random Color"));
    m_random->setToolTip(tr("Random color for each new note"));
    connect(m_random, &QAbstractButton::clicked, this, &NoteDesignTab::selectRandomDefaultColor);
    swatches->addWidget(m_random);
    swatches->addStretch(1);
    appearance->content().addWidget(new NoteDesignRow(tr("Note Color"), noteDesignLabelWidth, colors));
    m_textColor = new DefaultTextColorControl(m_services);
    appearance->content().addWidget(
        new NoteDesignRow(tr("Text Color"), noteDesignLabelWidth, m_textColor));
    layout->addWidget(appearance);

    auto *text = new NoteDesignCard(tr("Text"));
    m_textRows = new NoteDesignTextRows(m_services.preferencesStore(),
                                        m_services.preferencesScheduler(), text->content(), this);
    layout->addWidget(text);
    auto *opacity = new NoteDesignCard(tr("Opacity"));
    m_opacityRows =
        new NoteDesignOpacityRows(m_services.preferencesStore(), opacity->content(), this);
    layout->addWidget(opacity);
    auto *titleBar = new NoteDesignCard(tr("Title Bar"));
    m_titleBarRows = new NoteDesignTitleBarRows(m_services.preferencesStore(),
                                                m_services.preferencesScheduler(),
                                                titleBar->content(), this);
    layout->addWidget(titleBar);
    return column;
}

// Clicks on the button and reports from the popover meet here. A call that repeats the current
// state ends at once, so a click while the picker is open does not ask for a second one.
void NoteDesignTab::showColorPicker(bool shown)
{
    if (!assignIfChanged(m_showingColorPicker, shown))
        return;
    m_colorPopover->update(shown, Qt::TopEdge, [this]() -> QWidget * {
        return new DefaultColorPickerContent(m_services, m_colorPickerSection);
    });
}

// Moves the reset button to the given opacity, from refresh(), which may run many times during one
// fade.
void NoteDesignTab::fadeResetButton(double opacity)
{
    const bool running = m_resetFade->state() == QAbstractAnimation::Running;
    // A running fade is judged by where it is going, not by where it is: at 0.6 on the way to 1.0,
    // a new request for 1.0 is ignored instead of restarting the fade.
    if ((running ? m_resetFade->endValue().toDouble() : m_resetOpacity->opacity()) == opacity)
        return;
    m_resetFade->stop();
    if (AccessibilitySettings::reduceMotion() || !isVisible()) {
        m_resetOpacity->setOpacity(opacity);
        return;
    }
    // Starting from the opacity on screen lets a fade be turned round midway without a jump.
    m_resetFade->setStartValue(m_resetOpacity->opacity());
    m_resetFade->setEndValue(opacity);
    m_resetFade->start();
}

void NoteDesignTab::placeResetButton(QWidget &reset)
{
    // Leaves 12 points to the right and bottom edges: on a stage of 620 by 801, the 30-point
    // button lands at (578, 759). It must be called again after each change of the stage's height.
    reset.move(m_stage->width() - 12 - reset.width(), m_stage->height() - 12 - reset.height());
}

bool NoteDesignTab::eventFilter(QObject *watched, QEvent *event)
{
    // Never stored inside the layout pass that reported it.
    if (watched == m_controls && event->type() == QEvent::Resize)
        m_services.preferencesScheduler().post(this, [this] {
            // Reads the height when the task runs, not when the resize came in, so several queued
            // tasks use the latest height and the repeats are dropped by the check in
            // storeControlsHeight().
            storeControlsHeight(m_controls->height());
        });
    return QWidget::eventFilter(watched, event);
}

// Fits the stage to the controls column. Heights of zero or less and changes of up to half a point
// are ignored, so rounding in the layout cannot keep setting off new passes.
void NoteDesignTab::storeControlsHeight(double height)
{
    if (height <= 0 || std::abs(height - m_controlsHeight) <= 0.5)
        return;
    m_controlsHeight = height;
    // The stage is resized first, because the canvas geometry, the size limits and the button's
    // place below are all read from it. A column 640 high gives a stage of 641.
    m_stage->setFixedHeight(int(std::lround(height + 1)));
    auto &canvas = static_cast<PreviewCanvas &>(*m_preview);
    canvas.setGeometry(m_stage->rect());
    m_preview->setSizeLimits(noteDesignMinimumPreview,
                             {noteDesignStageWidth, double(m_stage->height())});
    placeResetButton(*m_reset);
}

double NoteDesignTab::stageHeight() const
{
    return m_stage->height();
}

// On a dark desktop the backdrop is a thin black veil, 12 % at the top and 4 % at the bottom, that
// lets the window show through; on a light one it is opaque.
void NoteDesignTab::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient backdrop(0, 0, 0, height());
    if (DesktopAppearance::isDark()) {
        backdrop.setColorAt(0, QColor::fromRgbF(0, 0, 0, 0.12f));
        backdrop.setColorAt(1, QColor::fromRgbF(0, 0, 0, 0.04f));
    } else {
        backdrop.setColorAt(0, QColor::fromRgbF(0.94f, 0.94f, 0.95f));
        backdrop.setColorAt(1, QColor::fromRgbF(0.97f, 0.97f, 0.98f));
    }
    painter.fillRect(rect(), backdrop);
}

NoteColorSwatchButton *NoteDesignTab::swatch(StickyColor color) const
{
    // Themes are not among the papers, so the lookup gives -1 for them and the caller gets null.
    const qsizetype index = StickyPalette::paperColors().indexOf(color);
    return index < 0 ? nullptr : m_swatches.at(index);
}

QAbstractButton *NoteDesignTab::resetButton() const
{
    return m_reset;
}

double NoteDesignTab::resetButtonOpacity() const
{
    return m_resetOpacity->opacity();
}

// Decides whether the sample counts as dark. Following the system settles it by the desktop alone,
// whatever the paper; next comes the stored dark mode. In light mode the paper's own brightness
// decides, so a dark paper still gets the dark stage.
bool NoteDesignTab::previewIsDark(const AppPreferences &preferences)
{
    if (preferences.themeFollowsSystem)
        return DesktopAppearance::isDark();
    if (preferences.isDarkMode)
        return true;
    const QString hex =
        preferences.validCustomDefaultColorHex()
            ? NoteTheme::fromCustomHex(*preferences.validCustomDefaultColorHex()).topHex
            : StickyPalette::topHex(preferences.defaultColor);
    const Rgb paper = ColorMath::colorFromHex(hex);
    // Weighted brightness with green counting most: channels of 0.2, 0.2 and 0.6 give about 0.25
    // and are dark, while 0.9, 0.8 and 0.2 give about 0.76 and are not.
    return 0.299 * paper.red + 0.587 * paper.green + 0.114 * paper.blue < 0.4;
}

// The index follows the order of the labels in buildControls(): 0 light, 1 dark, 2 automatic.
// refresh() maps the stored values back the same way, so all three places must change together.
void NoteDesignTab::chooseTheme(int index)
{
    AppPreferences copy = m_services.preferencesStore().preferences();
    copy.themeFollowsSystem = index == 2;
    // Automatic also records the desktop's present appearance here, and the edited copy stores
    // both fields in a single change.
    copy.isDarkMode = index == 2 ? DesktopAppearance::isDark() : index == 1;
    m_services.preferencesStore().setPreferences(std::move(copy));
    // The app icon has a dark variant.
    m_services.preferencesRefreshAppIcon();
}

void NoteDesignTab::selectDefaultColor(StickyColor color)
{
    // Random mode has to end as well, since refresh() marks no paper as selected while it is on.
    PreferenceBinding<bool>(m_services.preferencesStore(), &AppPreferences::defaultColorRandom)
        .write(false);
    m_services.setPreferencesDefaultColor(color);
}

void NoteDesignTab::selectRandomDefaultColor()
{
    NoteStore &store = m_services.preferencesStore();
    // A custom colour takes precedence over random mode in refresh(), so it has to go for the
    // random choice to show.
    PreferenceBinding<std::optional<QString>>(store, &AppPreferences::customDefaultColorHex)
        .write(std::nullopt);
    PreferenceBinding<bool>(store, &AppPreferences::defaultColorRandom).write(true);
    // Each click picks a new sample colour. A click while random mode is already on leaves the
    // preferences as they were, so refresh() is called directly to show the new pick.
    m_previewRandomColor = store.preferences().randomDefaultColor();
    refresh();
}

// Works out the restored preferences at the click but stores them after the delay, which gives
// listeners of prepareReset() time to get ready. The tab is the context of the delayed task.
void NoteDesignTab::resetNoteDesign()
{
    const AppPreferences prepared =
        NoteDesignReset::reset(m_services.preferencesStore().preferences());
    Q_EMIT NoteDesignResetHub::shared().prepareReset();
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    m_services.preferencesScheduler().schedule(
        std::chrono::milliseconds(int(resetDelaySeconds * 1000)), this, [this, prepared] {
            // Live slider values are dropped before the store changes, so they do not linger over
            // the restored ones.
            LivePreviewSliderState::shared().clear();
            m_services.preferencesStore().setPreferences(prepared);
            // The default note text lives in the user defaults and not in the preferences, so
            // storing those does not touch it.
            AppPreferences::setDefaultNewNoteText(m_services.preferencesUserDefaults(), QString());
            // Must be cleared before refresh(), or the text would still count as changed and keep
            // the reset button lit.
            m_textChanged = false;
            refresh();
            // Sent last, so that listeners find the restored design already in the store.
            Q_EMIT NoteDesignResetHub::shared().reset();
        });
}

// Brings every part of the page in line with the stored preferences. It writes no preference
// itself, so it can run on any change signal without setting off another round.
void NoteDesignTab::refresh()
{
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    const bool dark = previewIsDark(preferences);
    const PartyModeController &party = m_window.party();
    // While party mode has a phase, its colour replaces the tint from the note colour on all
    // controls and the glow.
    const QColor tint = party.phase() ? ColorMath::colorFromHex(PartyModeController::partyColorHex(
                                                                    *party.phase()))
                                            .toQColor()
                                      : noteDesignTint(preferences, dark);

    m_theme->setTint(tint);
    m_divider->setStyleSheet(DesktopAppearance::isDark()
                                 ? QStringLiteral("background: rgba(255, 255, 255, 9)")
                                 : QStringLiteral("background: rgba(0, 0, 0, 18)"));
    m_theme->setSelectedIndex(preferences.themeFollowsSystem ? 2 : preferences.isDarkMode ? 1 : 0);
    const bool custom = preferences.customDefaultColorHex.has_value();
    const QList<StickyColor> papers = StickyPalette::paperColors();
    for (qsizetype i = 0; i < papers.size(); ++i) {
        NoteColorSwatchButton *swatch = m_swatches.at(i);
        const StickyColor paper = papers.at(i);
        // The party colour for this position comes first, then the paper's dark swatch if the
        // sample is dark, then its top colour, which also serves papers without a dark swatch.
        swatch->setFillHex(party.swatchHex(int(i)).value_or(
            dark ? StickyPalette::darkSwatchHex(paper).value_or(StickyPalette::topHex(paper))
                 : StickyPalette::topHex(paper)));
        swatch->setTint(tint);
        // Paper, custom and random marks exclude one another: a custom colour beats random mode,
        // and random mode beats the stored default colour.
        swatch->setSelected(!custom && !preferences.defaultColorRandom &&
                            preferences.defaultColor == papers.at(i));
    }
    m_textRows->refresh(tint);
    m_opacityRows->refresh(tint);
    m_titleBarRows->refresh(tint);
    m_custom->setTint(tint);
    // Every colour chosen in the popover: a custom colour, or a theme.
    m_custom->setSelected(custom || (!preferences.defaultColorRandom &&
                                     StickyPalette::isTheme(preferences.defaultColor)));
    m_random->setTint(tint);
    m_random->setSelected(preferences.defaultColorRandom && !custom);

    // While random colours are on the sample shows one concrete colour.
    if (preferences.defaultColorRandom && !custom) {
        // Picked once and kept: refresh() also runs on slider moves, and a new pick each time
        // would make the sample flicker between colours.
        if (!m_previewRandomColor)
            m_previewRandomColor = preferences.randomDefaultColor();
        m_preview->setPreferencesOverride(
            NoteStore::preferencesForDefaultColor(preferences, *m_previewRandomColor));
    } else {
        // Without an override the sample goes back to showing the stored preferences.
        m_preview->setPreferencesOverride(std::nullopt);
    }
    m_preview->setTargetSize({preferences.defaultWidth, preferences.defaultHeight});
    m_stage->setPreviewDark(dark);
    m_reset->setDark(dark);
    m_stage->glow().setLook(tint, preferences.effectiveDefaultOpacity(), dark ? 0.5 : 1.0);
    // The button is fully lit when there is something to reset, in the preferences or in the
    // sample text, and dimmed otherwise.
    fadeResetButton(NoteDesignReset::hasChanges(preferences, m_textChanged) ? 1.0
                                                                            : dimmedResetOpacity);
}

void NoteDesignTab::reportHeight()
{
    // The 48 points are the page's top and bottom margins of 24. The column counts as at least 800
    // high, so a hint of 700 reports 848 and one of 900 reports 948.
    m_window.recordTabContentHeight(
        std::max<double>(m_controls->sizeHint().height(), noteDesignMaximumStoredSize.height) + 48,
        PrefsTab::DefaultNote);
}
