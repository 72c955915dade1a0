#pragma once

#include "model/appearance/NoteColorPickerSection.h"

#include <QtCore/QUuid>
#include <QtWidgets/QWidget>
#include <functional>

class MirvoColorPicker;
class NoteColorPickerSectionControl;
class NotePopoverHost;
class NoteStore;
class QStackedWidget;
class SavedNoteColorsView;
class ThemeListPanel;

// What the custom note swatch's picker holds: the section control over the themes, the user's
// saved colours and a custom colour picker. A saved or custom colour becomes the note's custom
// colour (and its last one); the saved list is edited in the preferences.
class NoteColourPickerContent : public QWidget
{
    Q_OBJECT

public:
    static constexpr int width = 268;

    NoteColourPickerContent(NotePopoverHost &host, const QUuid &noteID,
                            NoteColorPickerSection section, QWidget *parent = nullptr);

    // The note's custom colour, else its last one, else its paper's top colour; "#FFFFFF"
    // without the note.
    static QString customColourHex(NoteStore &store, const QUuid &noteID);
    // Sets the custom and last custom colour; the theme id stays.
    static void setCustomColourHex(NoteStore &store, const QUuid &noteID, const QString &hex);

    void refresh();
    NoteColorPickerSectionControl *sectionControl() const { return m_sections; }
    ThemeListPanel *themes() const { return m_themes; }
    SavedNoteColorsView *savedColours() const { return m_saved; }
    MirvoColorPicker *picker() const { return m_picker; }

Q_SIGNALS:
    void sectionChosen(NoteColorPickerSection section);

private:
    void show(NoteColorPickerSection section);
    void editSavedColours(const std::function<QStringList(const QStringList &)> &edit);

    NotePopoverHost &m_host;
    QUuid m_noteID;
    NoteColorPickerSectionControl *m_sections;
    QStackedWidget *m_pages;
    ThemeListPanel *m_themes;
    SavedNoteColorsView *m_saved;
    MirvoColorPicker *m_picker;
};
