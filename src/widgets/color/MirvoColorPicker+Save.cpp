/*
 * Decides whether the held colour counts as saved and sets the save button's look and state from
 * that. A click only emits saveRequested; the button changes once the host passes in a new list
 * through setSavedHexes.
 */
#include "widgets/color/MirvoColorPicker.h"

#include "model/appearance/ColorMath.h"
#include "model/preferences/AppPreferences.h"
#include "widgets/glyphs/SymbolGlyphs.h"

#include <QtWidgets/QPushButton>

bool MirvoColorPicker::isCurrentColorSaved() const
{
    const std::optional<QString> hex = ColorMath::canonicalHex(m_hex);
    // Both sides are normalised before the comparison, so differences in spelling do not matter;
    // text without a canonical form is never saved.
    return hex && AppPreferences::sanitizedSavedNoteColorHexes(m_savedHexes).contains(*hex);
}

void MirvoColorPicker::updateSaveButton()
{
    // The compact layout has no save button.
    if (!m_save)
        return;
    const bool saved = isCurrentColorSaved();
    m_save->setText(saved ? tr("Saved") : tr("Save Color"));
    m_save->setIcon(
        SymbolGlyphs::icon(saved ? SymbolGlyphs::Symbol::Checkmark : SymbolGlyphs::Symbol::Plus,
                           palette().color(QPalette::ButtonText), 10));
    m_save->setToolTip(saved ? tr("This color is saved") : tr("Save Color"));
    m_save->setAccessibleName(saved ? tr("Color Saved") : tr("Save Color"));
    m_save->setEnabled(ColorMath::canonicalHex(m_hex).has_value() && !saved);
}

void MirvoColorPicker::saveCurrentColor()
{
    if (const std::optional<QString> hex = ColorMath::canonicalHex(m_hex))
        Q_EMIT saveRequested(*hex);
}
