/*
 * Edits and reads the per-note title and close-button choices by note identifier, working directly
 * on the caller's AppPreferences and keeping no state of its own. The readers turn list membership
 * and map entries into effective values, falling back to the note's colour or the global setting
 * where no choice is stored. The setters change only these collections, so saving the preferences
 * is left to the caller. Forgetting a note clears its entries from the collections, and applying a
 * presentation writes them again for a restored note.
 */
#include "store/NoteTitleOptions.h"

#include "model/note/record/NoteRecord.h"
#include "model/preferences/AppPreferences.h"
#include "model/values/Identifier.h"
#include "store/FolderMembership.h"
#include "store/deleted/DeletedNotePresentation.h"

namespace NoteTitleOptions {

bool setMember(QList<QUuid> &list, const QUuid &id, bool member)
{
    // Membership that already matches leaves the list untouched, so a present identifier keeps its
    // position and nothing is reported as changed.
    if (list.contains(id) == member)
        return false;
    if (member)
        list.append(id);
    else
        list.removeAll(id);
    return true;
}

void placeMember(QList<QUuid> &list, const QUuid &id, bool member)
{
    list.removeAll(id);
    if (member)
        list.append(id);
}

// Center has no list of its own: it is the answer for an identifier found in neither list, so
// choosing it means only removing.
TitleAlignment alignment(const AppPreferences &preferences, const QUuid &id)
{
    if (preferences.notesWithRightAlignedTitles.contains(id))
        return TitleAlignment::Right;
    if (preferences.notesWithLeftAlignedTitles.contains(id))
        return TitleAlignment::Left;
    return TitleAlignment::Center;
}

bool setAlignment(AppPreferences &preferences, const QUuid &id, TitleAlignment chosen)
{
    if (alignment(preferences, id) == chosen)
        return false;
    // An identifier in both lists reads as right-aligned; both are cleared before the choice.
    preferences.notesWithLeftAlignedTitles.removeAll(id);
    preferences.notesWithRightAlignedTitles.removeAll(id);
    if (chosen == TitleAlignment::Left)
        preferences.notesWithLeftAlignedTitles.append(id);
    else if (chosen == TitleAlignment::Right)
        preferences.notesWithRightAlignedTitles.append(id);
    return true;
}

bool usesRainbowTitle(const AppPreferences &preferences, const QUuid &id, const NoteRecord *note)
{
    // The colour's palette is tested before the stored list, so removing the identifier from the
    // list can't switch off such a rainbow title. One custom colour, background or text, is enough
    // to hand the decision to the list, as is a null note.
    if (note && StickyPalette::rainbowTextHexes(note->color) && !note->customColorHex &&
        !note->customTextColorHex)
        return true;
    return preferences.notesWithRainbowTitles.contains(id);
}

CloseButtonXStyle defaultCloseButtonStyle(const AppPreferences &preferences, const NoteRecord *note)
{
    const CloseButtonXStyle global = preferences.closeButtonXStyle;
    // The colour's theme gets a say only when the global style is Classic, the record is available
    // and no custom colour replaces the theme.
    if (global != CloseButtonXStyle::Classic || !note || note->customColorHex)
        return global;
    return StickyPalette::themeCloseButtonStyle(note->color).value_or(CloseButtonXStyle::Classic);
}

std::optional<CloseButtonXStyle> ownCloseButtonStyle(const AppPreferences &preferences,
                                                     const QUuid &id)
{
    const auto own = preferences.closeButtonXStyleByNote.constFind(Identifier::text(id));
    if (own == preferences.closeButtonXStyleByNote.cend())
        return std::nullopt;
    return *own;
}

CloseButtonXStyle closeButtonStyle(const AppPreferences &preferences, const QUuid &id,
                                   const NoteRecord *note)
{
    return ownCloseButtonStyle(preferences, id)
        .value_or(defaultCloseButtonStyle(preferences, note));
}

bool setCloseButtonStyle(AppPreferences &preferences, const QUuid &id, const NoteRecord *note,
                         const std::optional<CloseButtonXStyle> &style)
{
    // The comparison is with the default for this note, not with the global style. If the global
    // style is Classic but the note's theme supplies another, choosing the theme's style clears
    // the entry, while choosing Classic stores it as the note's own. An empty choice always
    // clears, so style can be dereferenced after the clearing branch.
    const bool clears = !style || *style == defaultCloseButtonStyle(preferences, note);
    const QString key = Identifier::text(id);
    const auto entry = preferences.closeButtonXStyleByNote.constFind(key);
    const bool hasEntry = entry != preferences.closeButtonXStyleByNote.cend();
    if (clears) {
        if (!hasEntry)
            return false;
        preferences.closeButtonXStyleByNote.remove(key);
        return true;
    }
    if (hasEntry && *entry == *style)
        return false;
    preferences.closeButtonXStyleByNote.insert(key, *style);
    return true;
}

bool forgetNote(AppPreferences &preferences, const QUuid &id)
{
    bool changed = false;
    // Each removal stands to the left of the || so that it runs even when changed is already true;
    // swapping the operands would skip the remaining lists after the first hit. The same holds for
    // the map and the folder orders below.
    for (QList<QUuid> *list :
         {&preferences.notesWithVisibleTitles, &preferences.notesWithLeftAlignedTitles,
          &preferences.notesWithRightAlignedTitles, &preferences.notesWithHiddenTitleDividers,
          &preferences.notesWithRainbowTitles, &preferences.notesWithAlwaysShownTitles,
          &preferences.noteOrder})
        changed = list->removeAll(id) > 0 || changed;
    changed = preferences.closeButtonXStyleByNote.remove(Identifier::text(id)) > 0 || changed;
    return FolderMembership::removeFromEveryOrder(preferences.folderNoteOrders, id) || changed;
}

void applyPresentation(AppPreferences &preferences, const QUuid &id,
                       const DeletedNotePresentation &presentation)
{
    // A hidden title takes neither alignment list: with showsTitle false and a stored Right,
    // alignment() answers Center afterwards. The divider, rainbow and always-shown choices are put
    // back regardless of showsTitle.
    const bool shows = presentation.showsTitle;
    placeMember(preferences.notesWithVisibleTitles, id, shows);
    placeMember(preferences.notesWithLeftAlignedTitles, id,
                shows && presentation.titleAlignment == TitleAlignment::Left);
    placeMember(preferences.notesWithRightAlignedTitles, id,
                shows && presentation.titleAlignment == TitleAlignment::Right);
    placeMember(preferences.notesWithHiddenTitleDividers, id, presentation.hidesTitleDivider);
    placeMember(preferences.notesWithRainbowTitles, id, presentation.usesRainbowTitle);
    placeMember(preferences.notesWithAlwaysShownTitles, id, presentation.alwaysShowsTitle);
    const QString key = Identifier::text(id);
    // A kept style is stored as it is, without the comparison with the default that
    // setCloseButtonStyle makes. Without one, an existing entry is removed, so the note follows
    // the default.
    if (presentation.closeButtonXStyle)
        preferences.closeButtonXStyleByNote.insert(key, *presentation.closeButtonXStyle);
    else
        preferences.closeButtonXStyleByNote.remove(key);
}

} // namespace NoteTitleOptions
