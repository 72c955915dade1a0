/*
 * Builds a font picker whose preset buttons and installed-font list both end in apply. The
 * constructor reads the coordinator's active family once, to choose what the dropdown starts on; a
 * pick then goes to the coordinator and the pop-up closes. The coordinator is held by reference
 * and must outlive the picker.
 */
#include "objects/code/toolbar/FontPickerPopup.h"

#include "model/appearance/fonts/NoteFontChoice.h"
#include "model/appearance/fonts/NoteFontRegistry.h"
#include "model/appearance/fonts/PresetFont.h"
#include "objects/code/CodeTextBridgeCoordinator.h"
#include "widgets/pickers/InstalledFontDropdown.h"

#include <QtWidgets/QFrame>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

FontPickerPopup::FontPickerPopup(CodeTextBridgeCoordinator &coordinator, QWidget *parent)
    : CodeToolbarPopup(parent), m_coordinator(coordinator)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *presets = new QHBoxLayout;
    presets->setContentsMargins(10, 9, 10, 9);
    presets->setSpacing(6);
    for (const NoteFontStyle style : {NoteFontStyle::System, NoteFontStyle::Rounded,
                                      NoteFontStyle::Serif, NoteFontStyle::Monospaced}) {
        const NoteFontChoice choice = NoteFontChoice::forPreset(style);
        auto *button = new QPushButton(choice.displayName, this);
        button->setFlat(true);
        button->setFont(presetSystemFont(style, 12, QFont::Medium));
        button->setToolTip(choice.displayName);
        // The choice is captured by value because the loop's variable is gone by the time a button
        // is clicked.
        connect(button, &QPushButton::clicked, this, [this, choice] { apply(choice); });
        presets->addWidget(button);
        m_presets.append(button);
    }
    column->addLayout(presets);
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    column->addWidget(divider);
    m_dropdown = new InstalledFontDropdown(selectionFor(coordinator.activeFontFamily()), this);
    connect(m_dropdown, &InstalledFontDropdown::picked, this, &FontPickerPopup::apply);
    column->addWidget(m_dropdown);
}

NoteFontChoice FontPickerPopup::selectionFor(const QString &activeFamily)
{
    // The family name must match exactly, including case. An empty name, or one the registry does
    // not list, falls through to the system default, so the dropdown always has a selection to
    // start from.
    if (!activeFamily.isEmpty()) {
        for (const InstalledNoteFont &font : NoteFontRegistry::shared().installedFonts()) {
            if (font.familyName == activeFamily)
                return font.choice;
        }
    }
    return NoteFontChoice::systemDefault();
}

void FontPickerPopup::apply(const NoteFontChoice &choice)
{
    m_coordinator.applyFontChoice(choice);
    // Closing hides the pop-up, which makes the base class emit closed(); by then the font has
    // already been applied.
    close();
}
