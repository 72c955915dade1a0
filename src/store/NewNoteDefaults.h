#pragma once

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QUuid>
#include <optional>

struct AppPreferences;
struct FloatingImage;
struct NoteRecord;
enum class StickyColor : quint8;

// How a new note looks, from the preferences and the colour it was given.
struct NewNoteAppearance
{
    double opacity = 1;
    double textOpacity = 1;
    bool isTextOpacityLinked = true;
    std::optional<QString> customTextColorHex;

    bool operator==(const NewNoteAppearance &) const = default;
};

// The pure rules that give a new note its defaults.
namespace NewNoteDefaults {

// The seven paper colours, then the listed themes when they are included. Unlisted themes
// never come out; hidden themes still may.
QList<StickyColor> randomColorPool(bool includeThemes);
// A theme drawn at random brings its own opacity and no text colour; every other colour takes
// the preferences' defaults.
NewNoteAppearance appearance(StickyColor color, const AppPreferences &preferences, bool wasRandom);
// The preferences a note of `color` would get, for the preview of a drawn colour.
AppPreferences preferencesAdoptingColor(StickyColor color, const AppPreferences &preferences);
// "Untitled", else "Untitled 1", "Untitled 2", ... the first no title holds (trimmed, exact).
QString nextUntitledTitle(const QList<NoteRecord> &notes);
// Whether `title` is, as it stands, one nextUntitledTitle gives.
bool isGivenUntitledTitle(QStringView title);
// The default images of the preferences, read leniently and sanitised.
QList<FloatingImage> defaultImages(const AppPreferences &preferences);
// A default opacity as the preferences keep it: 0.1 to 1, and 1 for a value that is not finite.
double boundedOpacity(double value);
// The per-note title options of `id` as a new note gets them.
AppPreferences titleOptionsResetToDefaults(const QUuid &id, AppPreferences preferences);

} // namespace NewNoteDefaults
