/*
 * Keeps a section control and three stacked pages in step with one note's custom colour. A choice
 * on the saved or custom page goes through setCustomColourHex() into the store, and the add and
 * remove requests go through editSavedColours() into the preferences. These write paths do not
 * call refresh() themselves; it has to be called to read the store back into the pages.
 */
#include "popover/colour/NoteColourPickerContent.h"

#include "popover/colour/ThemeListPanel.h"
#include "store/NoteStore.h"
#include "widgets/color/MirvoColorPicker.h"
#include "widgets/color/NoteColorPickerSectionControl.h"
#include "widgets/color/SavedNoteColorsView.h"
#include "windows/services/NotePopoverHost.h"

#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

// The stack is made before its three pages because they take it as parent, so the members must
// stay declared in that order.
NoteColourPickerContent::NoteColourPickerContent(NotePopoverHost &host, const QUuid &noteID,
                                                 NoteColorPickerSection section, QWidget *parent)
    : QWidget(parent), m_host(host), m_noteID(noteID),
      m_sections(new NoteColorPickerSectionControl(
          {NoteColorPickerSection::Themes, NoteColorPickerSection::MyColors,
           NoteColorPickerSection::Custom},
          section, this)),
      m_pages(new QStackedWidget(this)), m_themes(new ThemeListPanel(host, noteID, m_pages)),
      m_saved(new SavedNoteColorsView({5, 34, 40, 8}, m_pages)),
      m_picker(new MirvoColorPicker(MirvoColorPicker::Layout::Full, m_pages))
{
    // The class constant, which hides QWidget::width() here.
    setFixedWidth(width);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_sections, 0, Qt::AlignHCenter);
    column->addWidget(m_pages);
    m_pages->addWidget(m_themes);
    m_pages->addWidget(m_saved);
    m_pages->addWidget(m_picker);

    NoteStore &store = host.store();
    connect(m_sections, &NoteColorPickerSectionControl::selectionChanged, this,
            [this](NoteColorPickerSection chosen) {
                show(chosen);
                Q_EMIT sectionChosen(chosen);
            });
    // The store is captured by reference, so it must outlive this widget; the note id is copied.
    connect(m_saved, &SavedNoteColorsView::selectRequested, this,
            [&store, noteID](const QString &hex) { setCustomColourHex(store, noteID, hex); });
    connect(m_picker, &MirvoColorPicker::hexChanged, this,
            [&store, noteID](const QString &hex) { setCustomColourHex(store, noteID, hex); });
    connect(m_saved, &SavedNoteColorsView::removeRequested, this, [this](const QString &hex) {
        // hex is captured by reference, which holds because editSavedColours() runs the edit
        // before it returns.
        editSavedColours([&hex](const QStringList &saved) {
            return AppPreferences::removingSavedNoteColor(hex, saved);
        });
    });
    connect(m_picker, &MirvoColorPicker::saveRequested, this, [this](const QString &hex) {
        editSavedColours([&hex](const QStringList &saved) {
            return AppPreferences::addingSavedNoteColor(hex, saved);
        });
    });
    // The control's signal reports later choices, so the opening page is set directly and
    // sectionChosen is not emitted for it.
    show(section);
    refresh();
}

QString NoteColourPickerContent::customColourHex(NoteStore &store, const QUuid &noteID)
{
    const std::optional<NoteRecord> note = store.noteByID(noteID);
    if (!note)
        return QStringLiteral("#FFFFFF");
    return note->customColorHex.value_or(
        note->lastCustomColorHex.value_or(StickyPalette::topHex(note->color)));
}

void NoteColourPickerContent::setCustomColourHex(NoteStore &store, const QUuid &noteID,
                                                 const QString &hex)
{
    const std::optional<NoteRecord> note = store.noteByID(noteID);
    // Both fields must match to skip the write: after the custom colour is cleared, choosing the
    // last one again still has to set it. The comparison is on text, so "#AABBCC" and "#aabbcc"
    // count as different.
    if (!note || (note->customColorHex == hex && note->lastCustomColorHex == hex))
        return;
    // Not content: the store stamps only the note's modification date.
    store.updateNote(noteID, true, [&hex](NoteRecord &record) {
        record.customColorHex = hex;
        record.lastCustomColorHex = hex;
    });
}

void NoteColourPickerContent::refresh()
{
    NoteStore &store = m_host.store();
    const QStringList &saved = store.preferences().savedNoteColorHexes;
    const QString hex = customColourHex(store, m_noteID);
    m_themes->refresh();
    m_saved->setColors(saved);
    // The same fallback colour goes to the saved page and the picker, so a note without a custom
    // colour is still offered its last one.
    m_saved->setSelectedHex(hex);
    m_picker->setSavedHexes(saved);
    m_picker->setHex(hex);
}

void NoteColourPickerContent::show(NoteColorPickerSection section)
{
    switch (section) {
    case NoteColorPickerSection::Themes:
        m_pages->setCurrentWidget(m_themes);
        break;
    case NoteColorPickerSection::MyColors:
        m_pages->setCurrentWidget(m_saved);
        break;
    case NoteColorPickerSection::Custom:
        m_pages->setCurrentWidget(m_picker);
        break;
    }
}

void NoteColourPickerContent::editSavedColours(
    const std::function<QStringList(const QStringList &)> &edit)
{
    NoteStore &store = m_host.store();
    // Works on a copy and hands the whole set back, so the other preferences keep their values.
    AppPreferences preferences = store.preferences();
    preferences.savedNoteColorHexes = edit(preferences.savedNoteColorHexes);
    store.setPreferences(std::move(preferences));
}
