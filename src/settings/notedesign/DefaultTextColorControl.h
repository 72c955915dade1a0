#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>

class MirvoColorPicker;
class NoteStore;
class PreferencesServices;
class QAbstractButton;
class SafePopover;

// The "Text Color" control of the Note Design tab: a pill with a swatch of the text colour new
// notes get and the word "Custom" or "Default", an eyedropper button, both opening a colour
// picker in a popover, and, while a custom colour is stored (valid or not), a reset back to the
// colour that goes with the note colour. The picker writes every change at once, as given;
// readers validate it. The swatch never shows an invalid value.
class DefaultTextColorControl final : public QWidget
{
    Q_OBJECT

public:
    explicit DefaultTextColorControl(PreferencesServices &services, QWidget *parent = nullptr);

    QAbstractButton *pill() const { return m_pill; }
    QAbstractButton *eyedropper() const { return m_eyedropper; }
    QAbstractButton *resetButton() const { return m_reset; }
    bool isPickerShown() const { return m_showingPicker; }
    SafePopover &popover() const { return *m_popover; }
    // The colour the picker starts from: the stored text, else the automatic colour.
    QString pickerHex() const;
    // The swatch's colours: the outline palette closed on its first colour, or one colour.
    QStringList swatchHexes() const;
    QString word() const;

    void refresh();

private:
    void showPicker(bool shown);

    PreferencesServices &m_services;
    QAbstractButton *m_pill;
    QAbstractButton *m_eyedropper;
    QAbstractButton *m_reset;
    SafePopover *m_popover;
    bool m_showingPicker = false;
    QPointer<MirvoColorPicker> m_picker;
};
