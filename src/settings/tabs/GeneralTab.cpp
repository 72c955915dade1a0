/*
 * Builds the tab's cards from top to bottom in the constructor and brings their controls back in
 * line with the store in refresh(). Each switch reads and writes one bool field through a
 * PreferenceBinding, and two of them run a follow-up after the write. The dropdown maps its index
 * to an enum case by position, in the constructor and again in refresh(). The sync card exists
 * only when a sync engine is present and available, so its pointer can stay null for the life of
 * the tab.
 */
#include "settings/tabs/GeneralTab.h"

#include "model/appearance/AppearanceEnums.h"
#include "model/preferences/AppPreferences.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/cards/GeneralRow.h"
#include "settings/cards/GeneralSectionCard.h"
#include "settings/cards/SyncCard.h"
#include "settings/controls/PrefsDropdown.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/tabs/TabDimming.h"
#include "settings/window/PreferencesWindow.h"
#include "settings/window/StandardTabPage.h"
#include "store/NoteStore.h"
#include "store/StoreLinks.h"
#include "sync/CloudSyncEnabling.h"
#include "windows/services/PreferencesServices.h"

#include <QtWidgets/QVBoxLayout>

namespace {

constexpr double generalTabDimmedReopenOpacity = 0.4;

QColor generalTabRgb(double red, double green, double blue)
{
    // Channels run from 0 to 1, so 0.3, 0.69, 0.94 comes out as roughly 77, 176 and 240 of 255.
    // The casts narrow to the float that Qt's function takes.
    return QColor::fromRgbF(float(red), float(green), float(blue));
}

// The texts are kept as untranslated literals, because the table marks them with QT_TRANSLATE_NOOP
// and the loop below translates them when it builds each row.
struct GeneralTabSwitchRow
{
    const char *title;
    const char *subtitle;
    const char *icon;
    QColor iconColor;
    // Says which preference the row's switch edits, so one loop can serve every row without a
    // branch per setting.
    bool AppPreferences::*field;
};

} // namespace

GeneralTab::GeneralTab(PreferencesServices &services, PreferencesWindow &window,
                       StandardTabPage &page)
    : StandardTab(services, window, page)
{
    NoteStore &store = services.preferencesStore();
    // Captures the page by reference, which is fine only because the lambda is used inside this
    // constructor and not stored.
    const auto card = [&page](const QString &title) {
        auto *made = new GeneralSectionCard(title);
        page.column().addWidget(made);
        return made;
    };
    // Each row gets a hairline above it, the first one too, which sets it off from the card's
    // title.
    const auto addRow = [](GeneralSectionCard &into, GeneralRow *row) {
        into.content().addWidget(GeneralSectionCard::hairline());
        into.content().addWidget(row);
        return row;
    };
    // The title goes through tr() at run time, so the same literal must also be marked for
    // translation elsewhere: in a direct tr() call or in the table's QT_TRANSLATE_NOOP.
    const auto plainSwitch = [this, &store](const char *title, bool AppPreferences::*field,
                                            std::function<void()> followUp = {}) {
        // Both lambdas take a copy of the binding, because they are called long after this local
        // is gone.
        PreferenceBinding<bool> binding(store, field);
        return m_switches.add(
            *this, tr(title), [binding] { return binding.read(); },
            [binding, followUp](bool on) {
                // The write comes before the follow-up, since a follow-up may read the stored
                // value back, as the search switch's does. An empty followUp means the write is
                // all there is to do.
                binding.write(on);
                if (followUp)
                    followUp();
            });
    };
    // A default-made QColor is invalid and stands for no colour, for rows whose icon name is
    // empty.
    const QColor noIcon;

    GeneralSectionCard *startup = card(tr("Startup"));
    addRow(*startup, new GeneralRow(tr("Launch at login"),
                                    tr("Automatically open Mirvo when you log in."), {}, noIcon,
                                    plainSwitch("Launch at login", &AppPreferences::launchAtLogin,
                                                [&services] { services.applyShortcutPreferences(); })));

    GeneralSectionCard *launching = card(tr("Launching"));
    QStringList reopenLabels;
    // The labels are added in allCases order, so an entry's position in the dropdown is also its
    // position in that list.
    for (DockClickAction action : Enums::allCases<DockClickAction>())
        reopenLabels << Enums::label(action);
    m_reopen = new PrefsDropdown(reopenLabels);
    connect(m_reopen, &PrefsDropdown::chosen, this, [&store](int index) {
        // Turns the position back into an enum case. It holds only while the labels were built
        // from the same list, and at() needs an index within it.
        PreferenceBinding<DockClickAction>(store, &AppPreferences::dockClickAction)
            .write(Enums::allCases<DockClickAction>().at(index));
    });
    m_reopenRow = addRow(*launching, new GeneralRow(tr("Opening Mirvo again"),
                                                    tr("What starting Mirvo while it runs does."),
                                                    {}, noIcon, m_reopen));

    GeneralSectionCard *smart = card(tr("Smart Features"));
    // The "GeneralTab" context has to equal this class's name, as that is the context tr()
    // searches. With another context the lookup would miss and the English text would show.
    const GeneralTabSwitchRow smartRows[] = {
        {QT_TRANSLATE_NOOP("GeneralTab", "Auto Stack"),
         QT_TRANSLATE_NOOP("GeneralTab",
                           "Drag a note over another note to group them into a stack."),
         "square.stack.3d.up", generalTabRgb(0.3, 0.69, 0.94), &AppPreferences::stackNotesByDraggingEnabled},
        {QT_TRANSLATE_NOOP("GeneralTab", "Show live calculations in notes"),
         QT_TRANSLATE_NOOP("GeneralTab", "Detects calculations, totals, percentages, and named "
                                         "values in your notes."),
         "function", generalTabRgb(0.64, 0.42, 1.0), &AppPreferences::smartCalcEnabled},
        {QT_TRANSLATE_NOOP("GeneralTab", "Suggest reminders while typing"),
         QT_TRANSLATE_NOOP("GeneralTab",
                           "Type a time in a note, then press Return to set a reminder."),
         "alarm", generalTabRgb(0.98, 0.62, 0.1), &AppPreferences::reminderSuggestionsEnabled},
        {QT_TRANSLATE_NOOP("GeneralTab", "Slash commands"),
         QT_TRANSLATE_NOOP("GeneralTab", "Type / in a note to insert tables, lists, dividers, "
                                         "images, and more."),
         "text.badge.plus", generalTabRgb(0.55, 0.5, 0.92), &AppPreferences::slashCommandsEnabled},
    };
    // The untranslated title serves both the row and its switch, so the two are translated from
    // one source string and stay equal.
    for (const GeneralTabSwitchRow &row : smartRows)
        addRow(*smart, new GeneralRow(tr(row.title), tr(row.subtitle), QString::fromLatin1(row.icon),
                                      row.iconColor, plainSwitch(row.title, row.field)));

    GeneralSectionCard *markdown = card(tr("Markdown"));
    // Made ahead of its row because it also needs an object name, which the row's constructor call
    // leaves no place for.
    PrefsSwitch *markdownSwitch =
        plainSwitch("Markdown shortcuts", &AppPreferences::markdownShortcutsEnabled);
    markdownSwitch->setObjectName(QStringLiteral("preferences-markdown-shortcuts"));
    addRow(*markdown,
           new GeneralRow(tr("Markdown shortcuts"),
                          tr("Turn typed Markdown into headings, lists, checkboxes, and bold or "
                             "italic text."),
                          QStringLiteral("textformat"), generalTabRgb(0.2, 0.68, 0.86), markdownSwitch));

    GeneralSectionCard *search = card(tr("Search"));
    addRow(*search,
           new GeneralRow(tr("Index notes for desktop search"),
                          tr("Find your notes in the desktop's search."),
                          QStringLiteral("magnifyingglass"), generalTabRgb(0.36, 0.66, 0.96),
                          plainSwitch("Index notes for desktop search",
                                      &AppPreferences::spotlightIndexingEnabled, [&store] {
                                          // Reads the flag from the store, which already holds the
                                          // new value here, and passes the notes along with it.
                                          store.searchIndex().setIndexingEnabled(
                                              store.preferences().spotlightIndexingEnabled,
                                              store.notes());
                                      })));
    CloudSyncEnabling *engine = services.preferencesCloudSync();
    // An engine that exists but reports itself unavailable is treated like none: m_syncCard stays
    // null and refresh() skips it.
    if (engine && engine->isAvailable()) {
        m_syncCard = new SyncCard(services, *engine);
        page.column().addWidget(m_syncCard);
    }
    // Takes up the spare height at the bottom, so the cards stay together at the top of a tall
    // page.
    page.column().addStretch(1);

    // Comes last because refresh() uses m_reopen and m_reopenRow without a null check, so both
    // must exist before the first update.
    followPreferences();
}

// Only reads the store and pushes values into the controls, so it can be repeated at any time.
void GeneralTab::refresh()
{
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    const QColor tint = m_window.tabAccentColor(PrefsTab::General);
    m_switches.refresh(tint);
    if (m_syncCard)
        m_syncCard->setTint(tint);
    const QList<DockClickAction> actions = Enums::allCases<DockClickAction>();
    // indexOf gives -1 for an action outside the list. That becomes nullopt, no selected entry,
    // while the label passed beside it still names the stored action. The second listed case would
    // give 1.
    const qsizetype index = actions.indexOf(preferences.dockClickAction);
    m_reopen->setSelection(index < 0 ? std::nullopt : std::optional<int>(int(index)),
                           Enums::label(preferences.dockClickAction));
    // Disabling keeps the stored choice, and the dropdown goes on showing it.
    TabDimming::setDimmed(*m_reopenRow, preferences.hideDockIcon, generalTabDimmedReopenOpacity);
}
