/*
 * Builds the Fan card and the Desktop Spring card and ties their controls to the stored
 * preferences. The hide switch and the segmented controls write fields here, and the segmented
 * ones then notify the services; the other two switches leave the change to SpringServices.
 * Segmented controls report only an index, so the order of their labels decides which value is
 * stored. refresh() reads the store back into the controls and dims what depends on the Spring.
 */
#include "settings/tabs/FanSpringTab.h"

#include "model/appearance/AppearanceEnums.h"
#include "model/appearance/RevealPillSize.h"
#include "model/preferences/AppPreferences.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/cards/GeneralRow.h"
#include "settings/cards/GeneralSectionCard.h"
#include "settings/controls/AdaptiveSegmentedControl.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/tabs/RevealPillColorControl.h"
#include "settings/tabs/TabDimming.h"
#include "settings/window/PreferencesWindow.h"
#include "settings/window/StandardTabPage.h"
#include "store/NoteStore.h"
#include "windows/services/PreferencesServices.h"
#include "windows/services/SpringServices.h"

#include <QtWidgets/QVBoxLayout>
#include <iterator>

namespace {

// One width for all three segmented controls lines them up, whether they hold two segments or
// five.
constexpr int fanSpringSegmentedWidth = 250;
constexpr double fanSpringDisabledOpacity = 0.38;

AdaptiveSegmentedControl *segmented(const QStringList &labels)
{
    auto *control = new AdaptiveSegmentedControl(labels);
    control->setFixedWidth(fanSpringSegmentedWidth);
    control->setLabelFont(12, QFont::Medium);
    return control;
}

} // namespace

// The controls are made in the initialiser list because the rows and connections below need them.
// Label order matters: corners are read in allCases() order, pill size is Standard then Long, and
// the auto-hide labels match autoHideSeconds entry by entry, with "Never" for 0.
FanSpringTab::FanSpringTab(PreferencesServices &services, PreferencesWindow &window,
                           StandardTabPage &page)
    : StandardTab(services, window, page), m_hideOpenNotes(new PrefsSwitch(tr("Hide open notes"))),
      m_alwaysShowBubble(new PrefsSwitch(tr("Always show Fan bubble"))),
      m_spring(new PrefsSwitch(tr("Show Desktop Spring"))),
      m_corner(segmented({tr("Bottom Left"), tr("Bottom Right")})),
      m_pillSize(segmented({tr("Standard"), tr("Long")})),
      m_autoHide(segmented({tr("Never"), tr("2s"), tr("5s"), tr("15s"), tr("30s")})),
      m_pillColor(new RevealPillColorControl(services, window))
{
    NoteStore &store = services.preferencesStore();

    auto *fan = new GeneralSectionCard(tr("Fan"));
    fan->content().addWidget(GeneralSectionCard::hairline());
    fan->content().addWidget(new GeneralRow(
        tr("Hide open notes"),
        tr("Fade every visible note window out while Fan is up. Fade them back in on dismiss."),
        {}, {}, m_hideOpenNotes));
    fan->content().addWidget(GeneralSectionCard::hairline());
    // Kept as a member because refresh() swaps this row's subtitle and dims the row as a whole.
    m_alwaysShowBubbleRow =
        new GeneralRow(tr("Always show Fan bubble"), {}, {}, {}, m_alwaysShowBubble);
    fan->content().addWidget(m_alwaysShowBubbleRow);
    page.column().addWidget(fan);

    // m_spring goes to the card itself and not into m_springBlock. It must stay outside the block,
    // which is dimmed while the Spring is off, or the user could not switch the Spring on again.
    auto *spring = new GeneralSectionCard(tr("Desktop Spring"),
                                          tr("Keep collapsed notes and stacks nearby as bubbles."),
                                          false, m_spring);
    // Gathers the four setting rows in one widget, so that refresh() can dim them with a single
    // call.
    m_springBlock = new QWidget;
    auto *block = new QVBoxLayout(m_springBlock);
    block->setContentsMargins(0, 0, 0, 0);
    block->setSpacing(12);
    const auto addRow = [block](GeneralRow *row) {
        block->addWidget(GeneralSectionCard::hairline());
        block->addWidget(row);
    };
    addRow(new GeneralRow(tr("Corner"), tr("Where the Spring docks."), {}, {}, m_corner));
    addRow(new GeneralRow(tr("Pill color"), {}, {}, {}, m_pillColor));
    addRow(new GeneralRow(tr("Pill size"), {}, {}, {}, m_pillSize));
    addRow(new GeneralRow(tr("Auto-hide"), tr("Collapse an open Spring after it sits untouched."),
                          {}, {}, m_autoHide));
    spring->content().addWidget(m_springBlock);
    page.column().addWidget(spring);
    page.column().addStretch(1);

    connect(m_hideOpenNotes, &PrefsSwitch::toggledByUser, this, [&store](bool on) {
        PreferenceBinding<bool>(store, &AppPreferences::hideOpenNotesInFullPicture).write(on);
    });
    connect(m_alwaysShowBubble, &PrefsSwitch::toggledByUser, this,
            [&services](bool on) { services.preferencesSpring().setAlwaysShowFanBubble(on); });
    connect(m_spring, &PrefsSwitch::toggledByUser, this,
            [&services](bool on) { services.preferencesSpring().setSpringEnabled(on); });
    connect(m_corner, &AdaptiveSegmentedControl::chosen, this, &FanSpringTab::chooseCorner);
    connect(m_pillSize, &AdaptiveSegmentedControl::chosen, this, &FanSpringTab::choosePillSize);
    connect(m_autoHide, &AdaptiveSegmentedControl::chosen, this, &FanSpringTab::chooseAutoHide);
    // Follows the creation of m_alwaysShowBubbleRow and m_springBlock, which start as null and
    // which refresh() dereferences.
    followPreferences();
}

void FanSpringTab::chooseCorner(int index)
{
    NoteStore &store = m_services.preferencesStore();
    // Three writes, in this order, then the bubble and the Spring follow.
    PreferenceBinding<FanBubbleCorner>(store, &AppPreferences::fanBubbleCorner)
        .write(Enums::allCases<FanBubbleCorner>().at(index));
    // Both origin coordinates are emptied, so no position stored earlier remains beside the newly
    // chosen corner.
    PreferenceBinding<std::optional<double>>(store, &AppPreferences::fanBubbleOriginX)
        .write(std::nullopt);
    PreferenceBinding<std::optional<double>>(store, &AppPreferences::fanBubbleOriginY)
        .write(std::nullopt);
    m_services.updateFanBubble(false);
    m_services.preferencesSpring().springSidePreferenceDidChange();
}

void FanSpringTab::choosePillSize(int index)
{
    // Index 0 is Standard and any other index is Long, the same mapping that refresh() uses in
    // reverse.
    PreferenceBinding<RevealPillSize>(m_services.preferencesStore(),
                                      &AppPreferences::revealPillSize)
        .write(index == 0 ? RevealPillSize::Standard : RevealPillSize::Long);
    // One stored size serves both pills, so the Spring and the Fan are each told, after the write.
    SpringServices &spring = m_services.preferencesSpring();
    spring.springPillSizePreferenceDidChange();
    spring.fanPillSizePreferenceDidChange();
}

void FanSpringTab::chooseAutoHide(int index)
{
    // The index is a position in autoHideSeconds, not a number of seconds: index 3 stores 15.
    // There is no range check, so a label added in the constructor needs its entry in the array
    // too.
    PreferenceBinding<qint64>(m_services.preferencesStore(), &AppPreferences::springAutoHideSeconds)
        .write(autoHideSeconds[index]);
    m_services.preferencesSpring().springAutoHidePreferenceDidChange();
}

void FanSpringTab::refresh()
{
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    const QColor tint = m_window.tabAccentColor(PrefsTab::FullPicture);
    const bool springOn = preferences.springEnabled;
    for (PrefsSwitch *control : {m_hideOpenNotes, m_alwaysShowBubble, m_spring})
        control->setTint(tint);
    m_hideOpenNotes->setOn(preferences.hideOpenNotesInFullPicture);
    // Reads as off while the Spring is off, whatever is stored: a stored true with the Spring off
    // shows an off switch. Only the display changes here; the field is not written.
    m_alwaysShowBubble->setOn(springOn && preferences.alwaysShowFanBubble);
    m_spring->setOn(springOn);
    // The subtitle explains the dimmed row: with the Spring off it names the requirement instead
    // of describing the bubble.
    m_alwaysShowBubbleRow->setSubtitle(
        springOn ? tr("Keep a floating bubble on screen. Click it to open Fan View.")
                 : tr("Requires Desktop Spring."));
    // The row and the block are dimmed apart because they sit in different cards, but by the same
    // condition and opacity.
    TabDimming::setDimmed(*m_alwaysShowBubbleRow, !springOn, fanSpringDisabledOpacity);
    TabDimming::setDimmed(*m_springBlock, !springOn, fanSpringDisabledOpacity);

    for (AdaptiveSegmentedControl *control : {m_corner, m_pillSize, m_autoHide})
        control->setTint(tint);
    m_corner->setSelectedIndex(
        int(Enums::allCases<FanBubbleCorner>().indexOf(preferences.fanBubbleCorner)));
    m_pillSize->setSelectedIndex(preferences.revealPillSize == RevealPillSize::Standard ? 0 : 1);
    // Looks up the segment for the stored seconds: 15 is found at position 3. A value outside the
    // list, such as 10, ends at std::end and selects no segment, which avoids showing a choice
    // that is not the stored one.
    const auto *found = std::find(std::begin(autoHideSeconds), std::end(autoHideSeconds),
                                  preferences.springAutoHideSeconds);
    m_autoHide->setSelectedIndex(found == std::end(autoHideSeconds)
                                     ? std::nullopt
                                     : std::optional<int>(int(found - std::begin(autoHideSeconds))));
}
