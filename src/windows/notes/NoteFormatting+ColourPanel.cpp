/*
 * Writes the colour picked in the shared panel to whatever colorPanelTarget names, and sets or
 * clears the colours that new notes start with. A pick does nothing while no target is set, so the
 * two default setters release their own target before they write. Colours of a note go through
 * NoteStore::updateNote; defaults go through changePreferences, which reads, changes and stores
 * the whole preferences once per call.
 */
#include "windows/notes/NoteFormatting.h"

#include "model/appearance/NotePaletteSnapshot.h"
#include "model/values/HexColorText.h"
#include "model/values/Rgb.h"
#include "store/NewNoteDefaults.h"
#include "store/NoteStore.h"

#include <QtGui/QColor>

namespace {

using Kind = NoteFormatting::ColorPanelTarget::Kind;

// Each call is one change of the preferences, published on its own.
void changePreferences(NoteStore &store, const std::function<void(AppPreferences &)> &change)
{
    // Read afresh for each call, so a later change builds on what the earlier one stored.
    AppPreferences preferences = store.preferences();
    change(preferences);
    store.setPreferences(std::move(preferences));
}

} // namespace

void NoteFormatting::releaseColorPanel(const ColorPanelTarget &target)
{
    // Only an exact match lets go: a panel on another note, or on the other colour of the same
    // note, keeps its target.
    if (colorPanelTarget == target)
        colorPanelTarget.reset();
}

void NoteFormatting::colorPanelColorChanged(const QColor &color)
{
    if (!color.isValid() || !colorPanelTarget)
        return;
    // Clamped and rounded half away from zero: always six digits, never a sign.
    const QString hex = Rgb::fromQColor(color.toRgb()).hex();
    // Copied, so the note ID stays usable even if the target is reset during the store's update.
    const ColorPanelTarget target = *colorPanelTarget;
    switch (target.kind) {
    case Kind::NoteBackground:
        m_store.updateNote(target.noteID, true, [&hex](NoteRecord &record) {
            record.customColorHex = hex;
            record.lastCustomColorHex = hex;
        });
        break;
    case Kind::NoteText:
        m_store.updateNote(target.noteID, true,
                           [&hex](NoteRecord &record) { record.customTextColorHex = hex; });
        break;
    case Kind::DefaultBackground:
        changePreferences(m_store, [&hex](AppPreferences &p) { p.customDefaultColorHex = hex; });
        // setDefaultColor clears the current custom paper but not this value, so the last pick
        // outlives a switch to a palette colour.
        changePreferences(m_store,
                          [&hex](AppPreferences &p) { p.lastCustomDefaultColorHex = hex; });
        break;
    case Kind::DefaultText:
        changePreferences(m_store,
                          [&hex](AppPreferences &p) { p.customDefaultTextColorHex = hex; });
        break;
    }
}

void NoteFormatting::setDefaultColor(StickyColor color)
{
    releaseColorPanel({Kind::DefaultBackground, {}});
    // Has to be read before the custom paper is cleared below, or it would be false every time. A
    // stored text that does not normalize counts as no custom paper.
    const bool hadCustomPaper =
        normalizedSixDigitHex(m_store.preferences().customDefaultColorHex).has_value();
    const bool isTheme = StickyPalette::isTheme(color);
    changePreferences(m_store, [color](AppPreferences &p) { p.defaultColor = color; });
    changePreferences(m_store, [](AppPreferences &p) { p.customDefaultColorHex.reset(); });
    // The custom text colour goes with a custom paper or when a theme takes over; it stays when
    // one plain palette colour follows another.
    if (hadCustomPaper || isTheme)
        changePreferences(m_store, [](AppPreferences &p) { p.customDefaultTextColorHex.reset(); });
    if (const std::optional<double> themeOpacity = StickyPalette::defaultOpacity(color)) {
        const double opacity = NewNoteDefaults::boundedOpacity(*themeOpacity);
        changePreferences(m_store, [opacity](AppPreferences &p) {
            p.defaultOpacity = opacity;
            p.hasCustomDefaultOpacity = true;
            if (p.isDefaultTextOpacityLinked) {
                p.defaultTextOpacity = opacity;
                p.hasCustomDefaultTextOpacity = true;
            }
        });
    }
    // A paper colour keeps the default text opacity and its link.
    if (!isTheme)
        return;
    // Replaces the text opacity that the link may have copied from the paper just above, then cuts
    // the link so that the two are set apart.
    const double textOpacity = themeTextOpacity(color);
    changePreferences(m_store, [textOpacity](AppPreferences &p) {
        p.defaultTextOpacity = textOpacity;
        p.hasCustomDefaultTextOpacity = true;
    });
    changePreferences(m_store, [](AppPreferences &p) { p.isDefaultTextOpacityLinked = false; });
}

void NoteFormatting::resetDefaultTextColor()
{
    releaseColorPanel({Kind::DefaultText, {}});
    changePreferences(m_store, [](AppPreferences &p) { p.customDefaultTextColorHex.reset(); });
}
