#include "settings/notedesign/NoteDesignTab.h"

#include "model/appearance/ColorMath.h"
#include "model/appearance/NoteTheme.h"
#include "model/preferences/AppPreferences.h"
#include "model/preferences/NoteDesignReset.h"
#include "platform/desktop/DesktopAppearance.h"
#include "platform/desktop/fonts/Fonts.h"
#include "platform/time/Scheduler.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/cards/GeneralRow.h"
#include "settings/cards/GeneralSectionCard.h"
#include "settings/cards/PrefsPalette.h"
#include "settings/controls/AdaptiveSegmentedControl.h"
#include "settings/controls/NoteColorSwatchButton.h"
#include "settings/notedesign/LivePreviewSliderState.h"
#include "settings/notedesign/NoteDesignOpacityRows.h"
#include "settings/notedesign/NoteDesignResetHub.h"
#include "settings/notedesign/NoteDesignTextRows.h"
#include "settings/notedesign/PreviewCanvas.h"
#include "settings/notedesign/PreviewHandleView.h"
#include "settings/notedesign/PreviewNoteView.h"
#include "settings/party/PartyModeController.h"
#include "settings/tabs/TabRowPlaces.h"
#include "settings/window/PreferencesWindow.h"
#include "store/NoteStore.h"
#include "windows/services/PreferencesServices.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QGraphicsOpacityEffect>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>
#include <algorithm>

namespace {

constexpr double noteDesignStageWidth = 620;
constexpr Size noteDesignMinimumPreview{220, 180};
constexpr Size noteDesignMaximumStoredSize{600, 800};

QColor noteDesignTintFromHex(const QString &hex)
{
    const QColor base = ColorMath::colorFromHex(hex).toQColor().toHsv();
    if (base.hsvSaturationF() < 0.08)
        return QColor::fromHsvF(0, 0, 0.72f);
    return QColor::fromHsvF(std::max(0.0f, base.hsvHueF()),
                            float(std::clamp(base.hsvSaturationF() + 0.18, 0.45, 0.78)),
                            float(std::clamp(base.valueF() + 0.32, 0.66, 0.88)));
}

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

NoteDesignTab::NoteDesignTab(PreferencesServices &services, PreferencesWindow &window,
                             QWidget *parent)
    : QWidget(parent), m_services(services), m_window(window)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(28, 24, 28, 24);
    row->setSpacing(0);
    row->addWidget(buildStage(), 0, Qt::AlignTop);
    m_divider = new QWidget;
    m_divider->setFixedWidth(1);
    m_divider->setAttribute(Qt::WA_StyledBackground);
    row->addWidget(m_divider);
    m_controls = buildControls();
    row->addWidget(m_controls, 1, Qt::AlignTop);

    connect(&services.preferencesStore(), &NoteStore::preferencesChanged, this,
            [this] { refresh(); });
    connect(&LivePreviewSliderState::shared(), &LivePreviewSliderState::changed, this,
            [this] { refresh(); });
    QList<QWidget *> placed(m_swatches.begin(), m_swatches.end());
    auto &canvas = static_cast<PreviewCanvas &>(*m_preview);
    placed << &canvas.noteView() << &canvas.handle();
    PartyModeController &party = window.party();
    connect(&party, &PartyModeController::phaseChanged, &canvas,
            [&canvas, &party] { canvas.setPartyHue(party.phase()); });
    TabRowPlaces::logWhenShown(window, *this, placed);
    refresh();
    services.preferencesScheduler().post(this, [this] { reportHeight(); });
}

QWidget *NoteDesignTab::buildStage()
{
    auto *stage = new QWidget;
    stage->setFixedSize(int(noteDesignStageWidth), int(noteDesignMaximumStoredSize.height));
    auto *canvas =
        new PreviewCanvas(m_services.preferencesStore(), m_services.preferencesUserDefaults(),
                          m_services.preferencesScheduler(), stage);
    canvas->setGeometry(stage->rect());
    m_preview = canvas;
    m_preview->setSizeLimits(noteDesignMinimumPreview,
                             {noteDesignStageWidth, noteDesignMaximumStoredSize.height});
    m_preview->setCallbacks({[this](double width, double height) {
                                 NoteStore &store = m_services.preferencesStore();
                                 PreferenceBinding<double>(store, &AppPreferences::defaultWidth)
                                     .write(std::min(width, noteDesignMaximumStoredSize.width));
                                 PreferenceBinding<double>(store, &AppPreferences::defaultHeight)
                                     .write(std::min(height, noteDesignMaximumStoredSize.height));
                             },
                             {},
                             [this](bool customised) {
                                 m_textChanged = customised;
                                 refresh();
                             }});

    auto *reset = new QToolButton(stage);
    reset->setText(QStringLiteral("\u21BA"));
    reset->setFont(Fonts::system(14, QFont::DemiBold));
    reset->setFixedSize(30, 30);
    reset->setAutoRaise(true);
    reset->setToolTip(tr("Reset note text + Note Design defaults to their factory values"));
    reset->setAccessibleName(tr("Reset Note Design to defaults"));
    reset->move(stage->width() - 12 - reset->width(), stage->height() - 12 - reset->height());
    m_resetOpacity = new QGraphicsOpacityEffect(reset);
    reset->setGraphicsEffect(m_resetOpacity);
    connect(reset, &QToolButton::clicked, this, &NoteDesignTab::resetNoteDesign);
    m_reset = reset;
    return stage;
}

QWidget *NoteDesignTab::buildControls()
{
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(22, 0, 4, 0);
    layout->setSpacing(14);

    auto *appearance = new GeneralSectionCard(tr("Appearance"));
    m_theme = new AdaptiveSegmentedControl({tr("Light"), tr("Dark"), tr("Auto")});
    m_theme->setLabelFont(12, QFont::Medium);
    m_theme->setFixedWidth(220);
    connect(m_theme, &AdaptiveSegmentedControl::chosen, this, &NoteDesignTab::chooseTheme);
    appearance->content().addWidget(new GeneralRow(tr("Note Theme"), {}, {}, {}, m_theme));
    appearance->content().addWidget(GeneralSectionCard::hairline());

    auto *colors = new QWidget;
    auto *swatches = new QHBoxLayout(colors);
    swatches->setContentsMargins(0, 0, 0, 0);
    swatches->setSpacing(8);
    for (StickyColor color : StickyPalette::paperColors()) {
        auto *swatch = new NoteColorSwatchButton(StickyPalette::topHex(color),
                                                 StickyPalette::displayName(color));
        swatch->setToolTip(capitalised(StickyPalette::id(color)));
        connect(swatch, &QAbstractButton::clicked, this,
                [this, color] { selectDefaultColor(color); });
        swatches->addWidget(swatch);
        m_swatches.append(swatch);
    }
    m_random = new NoteColorGlyphSwatchButton(QStringLiteral("shuffle"), tr("Random Color"));
    m_random->setToolTip(tr("Random color for each new note"));
    connect(m_random, &QAbstractButton::clicked, this, &NoteDesignTab::selectRandomDefaultColor);
    swatches->addWidget(m_random);
    appearance->content().addWidget(new GeneralRow(tr("Note Color"), {}, {}, {}, colors));
    layout->addWidget(appearance);

    auto *text = new GeneralSectionCard(tr("Text"));
    m_textRows = new NoteDesignTextRows(m_services.preferencesStore(), text->content(), this);
    layout->addWidget(text);
    auto *opacity = new GeneralSectionCard(tr("Opacity"));
    m_opacityRows =
        new NoteDesignOpacityRows(m_services.preferencesStore(), opacity->content(), this);
    layout->addWidget(opacity);
    return column;
}

NoteColorSwatchButton *NoteDesignTab::swatch(StickyColor color) const
{
    const qsizetype index = StickyPalette::paperColors().indexOf(color);
    return index < 0 ? nullptr : m_swatches.at(index);
}

double NoteDesignTab::resetButtonOpacity() const
{
    return m_resetOpacity->opacity();
}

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
    return 0.299 * paper.red + 0.587 * paper.green + 0.114 * paper.blue < 0.4;
}

void NoteDesignTab::chooseTheme(int index)
{
    AppPreferences copy = m_services.preferencesStore().preferences();
    copy.themeFollowsSystem = index == 2;
    copy.isDarkMode = index == 2 ? DesktopAppearance::isDark() : index == 1;
    m_services.preferencesStore().setPreferences(std::move(copy));
}

void NoteDesignTab::selectDefaultColor(StickyColor color)
{
    PreferenceBinding<bool>(m_services.preferencesStore(), &AppPreferences::defaultColorRandom)
        .write(false);
    m_services.setPreferencesDefaultColor(color);
}

void NoteDesignTab::selectRandomDefaultColor()
{
    NoteStore &store = m_services.preferencesStore();
    PreferenceBinding<std::optional<QString>>(store, &AppPreferences::customDefaultColorHex)
        .write(std::nullopt);
    PreferenceBinding<bool>(store, &AppPreferences::defaultColorRandom).write(true);
    m_previewRandomColor = store.preferences().randomDefaultColor();
    refresh();
}

void NoteDesignTab::resetNoteDesign()
{
    const AppPreferences prepared =
        NoteDesignReset::reset(m_services.preferencesStore().preferences());
    Q_EMIT NoteDesignResetHub::shared().prepareReset();
    if (QWidget *focus = QApplication::focusWidget())
        focus->clearFocus();
    m_services.preferencesScheduler().schedule(
        std::chrono::milliseconds(int(resetDelaySeconds * 1000)), this, [this, prepared] {
            LivePreviewSliderState::shared().clear();
            m_services.preferencesStore().setPreferences(prepared);
            AppPreferences::setDefaultNewNoteText(m_services.preferencesUserDefaults(), QString());
            m_textChanged = false;
            refresh();
            Q_EMIT NoteDesignResetHub::shared().reset();
        });
}

void NoteDesignTab::refresh()
{
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    const bool dark = previewIsDark(preferences);
    const QColor tint = noteDesignTint(preferences, dark);

    m_theme->setTint(tint);
    m_divider->setStyleSheet(DesktopAppearance::isDark()
                                 ? QStringLiteral("background: rgba(255, 255, 255, 9)")
                                 : QStringLiteral("background: rgba(0, 0, 0, 18)"));
    m_theme->setSelectedIndex(preferences.themeFollowsSystem ? 2 : preferences.isDarkMode ? 1 : 0);
    const bool custom = preferences.customDefaultColorHex.has_value();
    const QList<StickyColor> papers = StickyPalette::paperColors();
    for (qsizetype i = 0; i < papers.size(); ++i) {
        NoteColorSwatchButton *swatch = m_swatches.at(i);
        swatch->setTint(tint);
        swatch->setSelected(!custom && !preferences.defaultColorRandom &&
                            preferences.defaultColor == papers.at(i));
    }
    m_textRows->refresh(tint);
    m_opacityRows->refresh(tint);
    m_random->setTint(tint);
    m_random->setSelected(preferences.defaultColorRandom && !custom);

    // While random colours are on the sample shows one concrete colour.
    if (preferences.defaultColorRandom && !custom) {
        if (!m_previewRandomColor)
            m_previewRandomColor = preferences.randomDefaultColor();
        AppPreferences shown = preferences;
        shown.defaultColor = *m_previewRandomColor;
        shown.defaultColorRandom = false;
        m_preview->setPreferencesOverride(shown);
    } else {
        m_preview->setPreferencesOverride(std::nullopt);
    }
    m_preview->setTargetSize({preferences.defaultWidth, preferences.defaultHeight});
    m_resetOpacity->setOpacity(
        NoteDesignReset::hasChanges(preferences, m_textChanged) ? 1.0 : dimmedResetOpacity);
}

void NoteDesignTab::reportHeight()
{
    m_window.recordTabContentHeight(
        std::max<double>(m_controls->sizeHint().height(), noteDesignMaximumStoredSize.height) + 48,
        PrefsTab::DefaultNote);
}
