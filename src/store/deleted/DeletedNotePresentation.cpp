/*
 * Collects one note's title and close-button choices from the preferences, where they are spread
 * over several sets and a map, into a single value, and converts that value to JSON and back.
 * Capturing only reads the preferences. In JSON the close-button style is the one key that may be
 * absent, and any other missing or mistyped key fails the whole read.
 */
#include "store/deleted/DeletedNotePresentation.h"

#include "model/preferences/AppPreferences.h"
#include "model/values/Identifier.h"

DeletedNotePresentation DeletedNotePresentation::capture(const QUuid &noteID,
                                                         const AppPreferences &preferences)
{
    DeletedNotePresentation presentation;
    presentation.showsTitle = preferences.notesWithVisibleTitles.contains(noteID);
    // Left is tested first, so a note in both sets counts as left-aligned. A note in neither keeps
    // the default, `Center`.
    if (preferences.notesWithLeftAlignedTitles.contains(noteID))
        presentation.titleAlignment = TitleAlignment::Left;
    else if (preferences.notesWithRightAlignedTitles.contains(noteID))
        presentation.titleAlignment = TitleAlignment::Right;
    presentation.hidesTitleDivider = preferences.notesWithHiddenTitleDividers.contains(noteID);
    presentation.usesRainbowTitle = preferences.notesWithRainbowTitles.contains(noteID);
    presentation.alwaysShowsTitle = preferences.notesWithAlwaysShownTitles.contains(noteID);
    // This map is keyed by the identifier's text, while the sets above hold the `QUuid` itself.
    const auto style = preferences.closeButtonXStyleByNote.constFind(Identifier::text(noteID));
    if (style != preferences.closeButtonXStyleByNote.cend())
        presentation.closeButtonXStyle = *style;
    return presentation;
}

JsonResult<DeletedNotePresentation> Json<DeletedNotePresentation>::read(const QJsonValue &value)
{
    auto reader = JsonObjectReader::from(value);
    if (!reader)
        return std::unexpected(reader.error());
    auto showsTitle = reader->required<bool>("showsTitle");
    auto alignment = reader->required<TitleAlignment>("titleAlignment");
    auto hidesDivider = reader->required<bool>("hidesTitleDivider");
    auto rainbow = reader->required<bool>("usesRainbowTitle");
    auto alwaysShows = reader->required<bool>("alwaysShowsTitle");
    auto style = reader->optional<CloseButtonXStyle>("closeButtonXStyle");
    // All six reads are done by now, and the first failure in this order is the one returned.
    // `error()` may only be called on a failed result, hence the null pointer for each one that
    // succeeded. The pointers refer to the locals above, which outlive the loop.
    for (const auto *error :
         {showsTitle ? nullptr : &showsTitle.error(), alignment ? nullptr : &alignment.error(),
          hidesDivider ? nullptr : &hidesDivider.error(), rainbow ? nullptr : &rainbow.error(),
          alwaysShows ? nullptr : &alwaysShows.error(), style ? nullptr : &style.error()}) {
        if (error)
            return std::unexpected(*error);
    }
    // The values are matched to the fields by position, so they must follow the order of
    // declaration in the struct. Four of them are `bool`, and swapping two would still compile.
    // `*style` is itself an optional, empty when the key was absent.
    return DeletedNotePresentation{*showsTitle, *alignment,   *hidesDivider,
                                   *rainbow,    *alwaysShows, *style};
}

QJsonValue Json<DeletedNotePresentation>::write(const DeletedNotePresentation &presentation)
{
    JsonObjectWriter writer;
    writer.write("showsTitle", presentation.showsTitle);
    writer.write("titleAlignment", presentation.titleAlignment);
    writer.write("hidesTitleDivider", presentation.hidesTitleDivider);
    writer.write("usesRainbowTitle", presentation.usesRainbowTitle);
    writer.write("alwaysShowsTitle", presentation.alwaysShowsTitle);
    writer.writeOptional("closeButtonXStyle", presentation.closeButtonXStyle);
    return writer.take();
}
