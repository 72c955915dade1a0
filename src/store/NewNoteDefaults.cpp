/*
 * Works out what a new note starts with: its look, colour pool, title, images and title options,
 * all derived from the preferences and existing notes passed in. Results are returned as values,
 * so the caller's preferences stay as they are until it stores the returned copy. A look comes
 * either from a theme or from the user's defaults, and adopting a colour writes that look into the
 * defaults.
 */
#include "store/NewNoteDefaults.h"

#include "model/appearance/NotePaletteSnapshot.h"
#include "model/appearance/StickyColor.h"
#include "model/note/record/NoteRecord.h"
#include "model/note/NoteTitles.h"
#include "model/objects/DefaultFloatingObjectSet.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/Identifier.h"
#include "model/values/UniqueNumberedName.h"

#include <cmath>

namespace NewNoteDefaults {
namespace {

// The theme's own opacity wins where it has one, else the user's default applies. Text opacity is
// unlinked and no custom text colour is carried over.
NewNoteAppearance themeAppearance(StickyColor color, const AppPreferences &preferences)
{
    return {StickyPalette::defaultOpacity(color).value_or(preferences.effectiveDefaultOpacity()),
            themeTextOpacity(color), false, std::nullopt};
}

NewNoteAppearance preferredAppearance(const AppPreferences &preferences)
{
    return {preferences.effectiveDefaultOpacity(), preferences.effectiveDefaultTextOpacity(),
            preferences.isDefaultTextOpacityLinked, preferences.customDefaultTextColorHex};
}

} // namespace

double boundedOpacity(double value)
{
    // The finite check has to come first, since clamp would pass NaN through. 0.02 becomes 0.1, 3
    // becomes 1.0, and infinity becomes 1.0 as well.
    return std::isfinite(value) ? std::clamp(value, 0.1, 1.0) : 1.0;
}

QList<StickyColor> randomColorPool(bool includeThemes)
{
    QList<StickyColor> pool = StickyPalette::paperColors();
    if (includeThemes)
        pool.append(StickyPalette::listedThemes());
    return pool;
}

NewNoteAppearance appearance(StickyColor color, const AppPreferences &preferences, bool wasRandom)
{
    // A theme brings its own look only when it was drawn at random; a chosen one uses the
    // defaults, into which preferencesAdoptingColor writes the theme's look.
    return wasRandom && StickyPalette::isTheme(color) ? themeAppearance(color, preferences)
                                                      : preferredAppearance(preferences);
}

AppPreferences preferencesAdoptingColor(StickyColor color, const AppPreferences &preferences)
{
    // Read from the untouched preferences. For a colour that is no theme, the values in effect now
    // are thereby fixed as custom ones, since both flags below are set.
    const NewNoteAppearance look = StickyPalette::isTheme(color)
                                       ? themeAppearance(color, preferences)
                                       : preferredAppearance(preferences);
    AppPreferences adopted = preferences;
    adopted.defaultColor = color;
    adopted.defaultColorRandom = false;
    adopted.customDefaultTextColorHex = look.customTextColorHex;
    adopted.isDefaultTextOpacityLinked = look.isTextOpacityLinked;
    adopted.defaultOpacity = boundedOpacity(look.opacity);
    adopted.defaultTextOpacity = boundedOpacity(look.textOpacity);
    adopted.hasCustomDefaultOpacity = true;
    adopted.hasCustomDefaultTextOpacity = true;
    return adopted;
}

QString nextUntitledTitle(const QList<NoteRecord> &notes)
{
    // Titles are trimmed, so one that differs only by outer spaces still counts as taken.
    QSet<QString> titles;
    for (const NoteRecord &note : notes)
        titles.insert(note.title.trimmed());
    return uniqueNumberedName(NoteTitles::untitled.toString(), titles);
}

bool isGivenUntitledTitle(QStringView title)
{
    if (title == NoteTitles::untitled)
        return true;
    const QString prefix = NoteTitles::untitled.toString() + u' ';
    if (!title.startsWith(prefix))
        return false;
    bool isNumber = false;
    const qint64 number = title.sliced(prefix.size()).toLongLong(&isNumber);
    // Rebuilding the title rejects other spellings of a number: 07 parses as 7, but the rebuilt
    // title ends in 7 and does not match. Zero and negative numbers fail the range test.
    return isNumber && number >= 1 && title == QString(prefix + QString::number(number));
}

QList<FloatingImage> defaultImages(const AppPreferences &preferences)
{
    return sanitizedDefaultFloatingImages(
        defaultFloatingImagesFromJson(preferences.defaultFloatingImages), defaultImagesLimit);
}

AppPreferences titleOptionsResetToDefaults(const QUuid &id, AppPreferences preferences)
{
    // Clearing every list first prevents duplicate entries and a note that is aligned both left
    // and right.
    for (QList<QUuid> *list :
         {&preferences.notesWithVisibleTitles, &preferences.notesWithLeftAlignedTitles,
          &preferences.notesWithRightAlignedTitles, &preferences.notesWithHiddenTitleDividers,
          &preferences.notesWithRainbowTitles, &preferences.notesWithAlwaysShownTitles})
        list->removeAll(id);
    preferences.closeButtonXStyleByNote.remove(Identifier::text(id));
    // With titles hidden by default the note stays out of all the lists, and the other title
    // defaults are not applied.
    if (!preferences.defaultShowTitle)
        return preferences;
    preferences.notesWithVisibleTitles.append(id);
    // Any other alignment is expressed by being in neither list.
    if (preferences.defaultTitleAlignment == TitleAlignment::Left)
        preferences.notesWithLeftAlignedTitles.append(id);
    else if (preferences.defaultTitleAlignment == TitleAlignment::Right)
        preferences.notesWithRightAlignedTitles.append(id);
    if (preferences.defaultHideTitleDivider)
        preferences.notesWithHiddenTitleDividers.append(id);
    if (preferences.defaultAlwaysShowTitle)
        preferences.notesWithAlwaysShownTitles.append(id);
    return preferences;
}

} // namespace NewNoteDefaults
