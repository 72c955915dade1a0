/*
 * Builds the design, maintenance, storage and archives cards once, in the constructor, and keeps
 * their controls in step with the stored preferences. A user's choice goes from a control through
 * a PreferenceBinding into the NoteStore, while refresh() carries values the other way. The
 * maintenance buttons hand their work to PreferencesServices. The blank-note count has a path of
 * its own, refreshBlankCount(), which runs on notesChanged as well as from refresh().
 */
#include "settings/tabs/AdvancedTab.h"

#include "model/appearance/AppearanceEnums.h"
#include "model/preferences/AppPreferences.h"
#include "platform/desktop/fonts/Fonts.h"
#include "settings/binding/PreferenceBinding.h"
#include "settings/cards/ArchivesCard.h"
#include "settings/cards/AttachmentStorageCard.h"
#include "settings/cards/GeneralRow.h"
#include "settings/cards/GeneralSectionCard.h"
#include "settings/controls/PrefsDropdown.h"
#include "settings/controls/PrefsSwitch.h"
#include "settings/window/PreferencesWindow.h"
#include "settings/window/StandardTabPage.h"
#include "store/NoteStore.h"
#include "windows/services/PreferencesServices.h"

#include <QtCore/QLocale>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// Linux has no Quick Look: the stored value stays, the menu says what happens here.
QString advancedTabImageActionLabel(ImageDoubleClickAction action)
{
    if (action == ImageDoubleClickAction::QuickLook)
        return QCoreApplication::translate("AdvancedTab", "Preview");
    return Enums::label(action);
}

} // namespace

AdvancedTab::AdvancedTab(PreferencesServices &services, PreferencesWindow &window,
                         StandardTabPage &page)
    : StandardTab(services, window, page)
{
    NoteStore &store = services.preferencesStore();
    // Puts a hairline between rows but not above the first, so the four design rows get three
    // lines.
    const auto addRows = [](GeneralSectionCard &card, std::initializer_list<QWidget *> rows) {
        bool first = true;
        for (QWidget *row : rows) {
            if (!first)
                card.content().addWidget(GeneralSectionCard::hairline());
            card.content().addWidget(row);
            first = false;
        }
    };
    // One member pointer serves both directions, so a switch cannot read one field and write
    // another. Both lambdas hold a copy of the binding because the local one ends with this call;
    // a reference to it would dangle.
    const auto boundSwitch = [this, &store](const QString &title, bool AppPreferences::*field) {
        PreferenceBinding<bool> binding(store, field);
        return m_switches.add(
            *this, title, [binding] { return binding.read(); },
            [binding](bool on) { binding.write(on); });
    };

    auto *design = new GeneralSectionCard(tr("Design"), {}, true);
    QStringList imageLabels;
    // The labels follow allCases() order. The handler below relies on that to turn an index into
    // an action with at(), and refresh() to find the index with indexOf().
    for (ImageDoubleClickAction action : Enums::allCases<ImageDoubleClickAction>())
        imageLabels << advancedTabImageActionLabel(action);
    m_imageAction = new PrefsDropdown(imageLabels);
    // The store is captured by reference, so it has to outlive this tab. With this as the context
    // object, Qt drops the connection when the tab is destroyed.
    connect(m_imageAction, &PrefsDropdown::chosen, this, [&store](int index) {
        PreferenceBinding<ImageDoubleClickAction>(store, &AppPreferences::imageDoubleClickAction)
            .write(Enums::allCases<ImageDoubleClickAction>().at(index));
    });
    // Each title is used twice, as the row's text and as the switch's title, so one variable keeps
    // the two the same.
    const QString themes = tr("Include themed notes in random note color picker");
    const QString scrollers = tr("Tint scroll bar to note color");
    const QString captions = tr("Add Captions to Media");
    addRows(*design,
            {new GeneralRow(themes, {}, {}, {},
                            boundSwitch(themes, &AppPreferences::randomIncludesThemes)),
             new GeneralRow(scrollers, {}, {}, {},
                            boundSwitch(scrollers, &AppPreferences::coloredScrollersEnabled)),
             new GeneralRow(captions,
                            tr("Automatically add a caption field when you drop an image or "
                               "video into a note."),
                            {}, {}, boundSwitch(captions, &AppPreferences::addCaptionOnDrop)),
             new GeneralRow(tr("Double-clicking an image"), {}, {}, {}, m_imageAction)});
    page.column().addWidget(design);

    auto *maintenance = new GeneralSectionCard(tr("Maintenance"), {}, true);
    auto *exportButton = new QPushButton(tr("Export…"));
    connect(exportButton, &QPushButton::clicked, this,
            [&services] { services.preferencesExportData(); });
    auto *importButton = new QPushButton(tr("Import…"));
    connect(importButton, &QPushButton::clicked, this,
            [&services] { services.preferencesImportData(); });
    m_blankCount = new QLabel;
    QFont countFont = Fonts::system(11, QFont::Medium);
    countFont.setStyleHint(QFont::Monospace);
    m_blankCount->setFont(countFont);
    // A palette role instead of a fixed colour lets the text follow a palette change.
    m_blankCount->setForegroundRole(QPalette::PlaceholderText);
    m_deleteBlank = new QPushButton(tr("Delete All"));
    connect(m_deleteBlank, &QPushButton::clicked, this,
            [&services] { services.preferencesDeleteBlankNotes(); });
    addRows(*maintenance,
            {new GeneralRow(tr("Export/Import note data"),
                            tr("Export a zip file with all of your notes, settings, and "
                               "attachments."),
                            {}, {}, GeneralRow::controlGroup(8, {exportButton, importButton})),
             new GeneralRow(tr("Delete all blank notes"),
                            tr("Remove notes with no text or attachments."), {}, {},
                            GeneralRow::controlGroup(8, {m_blankCount, m_deleteBlank}))});
    page.column().addWidget(maintenance);

    auto *cards = new QVBoxLayout;
    cards->setSpacing(16);
    m_attachments = new AttachmentStorageCard(services);
    cards->addWidget(m_attachments);
    m_archives = new ArchivesCard(services);
    cards->addWidget(m_archives);
    page.column().addLayout(cards);
    page.column().addStretch(1);

    // Notes can turn blank or go away without a preference changing, so the count listens to the
    // notes themselves.
    connect(&store, &NoteStore::notesChanged, this, &AdvancedTab::refreshBlankCount);
    // Stays last: refresh() uses the dropdown, the archives card and the blank-note widgets
    // without null checks, so they must exist before preferences are followed.
    followPreferences();
}

void AdvancedTab::refresh()
{
    const AppPreferences &preferences = m_services.preferencesStore().preferences();
    const QColor tint = m_window.tabAccentColor(PrefsTab::Advanced);
    m_switches.refresh(tint);
    m_archives->setTint(tint);
    const QList<ImageDoubleClickAction> actions = Enums::allCases<ImageDoubleClickAction>();
    const qsizetype index = actions.indexOf(preferences.imageDoubleClickAction);
    // indexOf() gives -1 for a stored action that allCases() does not list. No item is then
    // selected, but the label of the stored action is still passed along.
    m_imageAction->setSelection(index < 0 ? std::nullopt : std::optional<int>(int(index)),
                                advancedTabImageActionLabel(preferences.imageDoubleClickAction));
    refreshBlankCount();
}

void AdvancedTab::refreshBlankCount()
{
    const int count = m_services.preferencesBlankNoteCount();
    // The default locale formats the number, so 1234 reads "1,234" in US English.
    m_blankCount->setText(QLocale().toString(count));
    // At zero there is nothing to delete, so the button is off until a blank note appears.
    m_deleteBlank->setEnabled(count > 0);
}
