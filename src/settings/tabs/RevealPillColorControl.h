#pragma once

#include "model/appearance/NoteColorPickerSection.h"

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

#include <optional>

class PreferencesServices;
class PreferencesWindow;
class QAbstractButton;
class QHBoxLayout;
class RevealPillThemeRow;
class SafePopover;
class SavedNoteColorsView;

// The "Pill color" control of the Fan & Spring tab: a swatch per visible paper colour, a chip
// naming the current colour that opens a popover of themes, saved colours and a free picker,
// and a reset button while a custom colour is set. Every choice writes `revealPillColorHex`
// and then has the window manager repaint the pills and the fan bubble; saved colours are
// added and removed in `savedNoteColorHexes`. It shows what is stored on every refresh.
class RevealPillColorControl final : public QWidget
{
    Q_OBJECT

public:
    RevealPillColorControl(PreferencesServices &services, PreferencesWindow &window,
                           QWidget *parent = nullptr);

    void refresh();
    // The pill colour write: the field, then the repaint.
    void writeColor(const std::optional<QString> &hex);

    QList<QAbstractButton *> swatches() const { return m_swatches; }
    QAbstractButton *chip() const { return m_chip; }
    QAbstractButton *resetButton() const { return m_reset; }
    bool isPickerShown() const { return m_showingPicker; }
    SafePopover *popover() const { return m_popover; }
    // The popover's content as it would be shown now.
    QWidget *makePopoverContent();

private:
    void rebuildSwatches();
    void showPicker(bool shown);

    PreferencesServices &m_services;
    PreferencesWindow &m_window;
    QHBoxLayout *m_swatchRow;
    QList<QAbstractButton *> m_swatches;
    QAbstractButton *m_chip;
    QAbstractButton *m_reset;
    SafePopover *m_popover;
    bool m_showingPicker = false;
    NoteColorPickerSection m_pickerMode = NoteColorPickerSection::Themes;
    QStringList m_swatchIds;
    // The open popover's parts that show the current colour.
    QList<QPointer<RevealPillThemeRow>> m_themeRows;
    QPointer<SavedNoteColorsView> m_saved;
};
