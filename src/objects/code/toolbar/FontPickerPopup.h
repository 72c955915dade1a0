#pragma once

#include "objects/code/toolbar/CodeToolbarPopup.h"

class CodeTextBridgeCoordinator;
class InstalledFontDropdown;
class QAbstractButton;
struct NoteFontChoice;

// The text block's font picker: a row of the four preset styles over the installed-font list.
// A pick is applied through the coordinator and closes the picker.
class FontPickerPopup : public CodeToolbarPopup
{
    Q_OBJECT

public:
    FontPickerPopup(CodeTextBridgeCoordinator &coordinator, QWidget *parent = nullptr);

    // The installed font of the active family, else the system preset.
    static NoteFontChoice selectionFor(const QString &activeFamily);

    QList<QAbstractButton *> presetButtons() const { return m_presets; }
    InstalledFontDropdown *dropdown() const { return m_dropdown; }

private:
    void apply(const NoteFontChoice &choice);

    CodeTextBridgeCoordinator &m_coordinator;
    QList<QAbstractButton *> m_presets;
    InstalledFontDropdown *m_dropdown = nullptr;
};
