#pragma once

#include <QtWidgets/QWidget>

class AdaptiveSegmentedControl;
class NoteStore;
class QLabel;
class QPushButton;
class SafePopover;
class Scheduler;
struct NoteFontChoice;

// The "Font" control of the Note Design tab: the four preset styles and "More Fonts…", which
// opens the installed fonts in a popover and then names the chosen font; under them a warning
// while that font is not on this computer (the choice is kept). A style writes the style, then
// its preset choice; a pick writes the choice, then its style, and closes the popover.
class NoteDesignFontControl final : public QWidget
{
    Q_OBJECT

public:
    NoteDesignFontControl(NoteStore &store, Scheduler &scheduler, QWidget *parent = nullptr);

    AdaptiveSegmentedControl *styles() const { return m_styles; }
    QPushButton *moreFonts() const { return m_moreFonts; }
    QLabel *warning() const { return m_warning; }
    bool isPickerShown() const { return m_showingPicker; }
    SafePopover &picker() const { return *m_picker; }

    void pick(const NoteFontChoice &choice);
    void refresh(const QColor &tint);

private:
    void chooseStyle(int index);
    void showPicker(bool shown);

    NoteStore &m_store;
    AdaptiveSegmentedControl *m_styles;
    QPushButton *m_moreFonts;
    QLabel *m_warning;
    SafePopover *m_picker;
    bool m_showingPicker = false;
};
