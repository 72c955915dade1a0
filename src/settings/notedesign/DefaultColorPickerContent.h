#pragma once

#include "model/appearance/NoteColorPickerSection.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class MirvoColorPicker;
class NoteColorPickerSectionControl;
class NoteStore;
class PreferencesServices;
class QAbstractButton;
class QStackedWidget;
class QVBoxLayout;
class SavedNoteColorsView;
class ThemePickerRow;
struct AppPreferences;

// The popover of the Note Design tab's custom colour button, 268 points wide: the section
// control over the themes (each applies itself or hides from the pickers; "Reset themes"
// brings them back), the saved colours and a free picker. A saved or picked colour becomes the
// custom colour of new notes (random off, the colour, the last colour: three writes); the
// section is the tab's, so it survives closing. While the theme list scrolls the rows show no
// hover until 0.2 s after the last step.
class DefaultColorPickerContent final : public QWidget
{
    Q_OBJECT

public:
    static constexpr int popoverWidth = 268;
    static constexpr double scrollSettleSeconds = 0.2;

    DefaultColorPickerContent(PreferencesServices &services, NoteColorPickerSection &section,
                              QWidget *parent = nullptr);

    // The custom colour as the picker reads it: the stored one, else the last one, else the
    // default colour's top colour.
    static QString customColorHex(const AppPreferences &preferences);
    static void setCustomColorHex(NoteStore &store, const QString &hex);

    NoteColorPickerSectionControl *sectionControl() const { return m_sections; }
    QList<ThemePickerRow *> themeRows() const { return m_themeRows; }
    QAbstractButton *resetThemesButton() const { return m_resetThemes; }
    SavedNoteColorsView *savedColors() const { return m_saved; }
    MirvoColorPicker *picker() const { return m_picker; }
    bool isScrolling() const { return m_scrolling; }
    void reportScroll();

    void refresh();

private:
    void rebuildThemes();
    void show(NoteColorPickerSection section);

    PreferencesServices &m_services;
    NoteColorPickerSection &m_section;
    NoteColorPickerSectionControl *m_sections;
    QStackedWidget *m_pages;
    QVBoxLayout *m_themeList = nullptr;
    QList<ThemePickerRow *> m_themeRows;
    QAbstractButton *m_resetThemes = nullptr;
    QWidget *m_resetDivider = nullptr;
    SavedNoteColorsView *m_saved = nullptr;
    MirvoColorPicker *m_picker = nullptr;
    QStringList m_shownThemeIds;
    bool m_scrolling = false;
    quint64 m_scrollToken = 0;
};
