#pragma once

#include "model/appearance/fonts/NoteFontChoice.h"
#include "popover/shell/PopoverSection.h"

#include <QtCore/QUuid>
#include <optional>

class FontSizeSliderRow;
class FormatPanelButton;
class NotePopoverHost;
class QGraphicsOpacityEffect;
class QLabel;
class QLineEdit;
class QMenu;
class SafePopover;
class Scheduler;

// The popover's font panel. The whole note: four preset typefaces, the installed-font picker
// and the base size slider. The note's text, through its formatting target range: bold,
// italic, underline, strikethrough and the heading menu (disabled on a checklist note), and,
// while text is selected, a field that sizes the selection. Under them the notice of fonts
// this computer lacks.
class FontSection final : public PopoverSection
{
    Q_OBJECT

public:
    FontSection(NotePopoverHost &host, const QUuid &noteID, Scheduler &scheduler,
                QWidget *parent = nullptr);
    ~FontSection() override;

    void refresh(const PopoverSnapshot &snapshot) override;

    // System, Rounded, Serif, Mono.
    FormatPanelButton *presetButton(int index) const { return m_presets[index]; }
    FormatPanelButton *moreFontsButton() const { return m_moreFonts; }
    // Bold, Italic, Underline, Strikethrough, Heading.
    FormatPanelButton *formatButton(int index) const { return m_formats[index]; }
    QWidget *formatStrip() const { return m_strip; }
    FontSizeSliderRow *sizeRow() const { return m_sizeRow; }
    QLabel *missingFontsNotice() const { return m_missingFonts; }
    QWidget *selectionRow() const { return m_selectionRow; }
    QLineEdit *selectionSizeField() const { return m_sizeField; }
    SafePopover &fontPicker() const { return *m_fontPicker; }

    // The heading menu as it opens at the pointer: levels 1 to 3, then body text, the lines'
    // shared level checked.
    QMenu *makeHeadingMenu();
    // Levels 1 to 3, or 0 for body text.
    void applyHeading(int level);
    // The field's size on the selected text; nothing when the field holds no plain number.
    void commitSelectionSize();

private:
    void buildPresetRow(QWidget &row);
    void buildFormatStrip();
    void showInstalledFontPicker(bool shown);

    NotePopoverHost &m_host;
    QUuid m_noteID;
    Scheduler &m_scheduler;
    QColor m_menuTint;
    FormatPanelButton *m_presets[4] = {};
    FormatPanelButton *m_moreFonts = nullptr;
    FormatPanelButton *m_formats[5] = {};
    QWidget *m_strip = nullptr;
    QGraphicsOpacityEffect *m_stripDimming = nullptr;
    FontSizeSliderRow *m_sizeRow = nullptr;
    QLabel *m_missingFonts = nullptr;
    QWidget *m_selectionRow = nullptr;
    QLineEdit *m_sizeField = nullptr;
    bool m_showingFontPicker = false;
    NoteFontChoice m_fontChoice;
    SafePopover *m_fontPicker = nullptr;
};
