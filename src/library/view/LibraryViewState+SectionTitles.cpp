/*
 * Gives a library section its title, emoji and colours. The colour path runs from a palette or
 * folder hex text through the scanner to a base colour, which is then adjusted for the light or
 * dark appearance and can be written back as hex. Callers look the folder up first and pass it in;
 * a folder section without one still gets a generic title and a fallback colour.
 */
#include "library/view/LibraryViewState.h"

#include "model/appearance/AppDarkMode.h"
#include "model/appearance/ColorMath.h"
#include "model/note/NoteFolder.h"
#include "store/NoteStore.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTextBoundaryFinder>
#include <algorithm>

namespace {

// Must equal the context in the QT_TRANSLATE_NOOP calls below, or the lookup finds no translation
// and returns the English text.
constexpr auto sectionTitlesContext = "LibraryViewState";
// For folder sections with no folder or no colour set. A colour that is set but unreadable gives
// the grey below instead.
constexpr auto sectionTitlesFolderFallbackHex = "A06CD5";
constexpr Rgb sectionTitlesGrey{0.5, 0.5, 0.5, 1};

// Returns the untranslated source text; sectionTitle translates it at each call, so the result
// follows the translators installed at that time.
const char *sectionTitlesCategoryTitle(LibrarySection::Kind kind)
{
    using Kind = LibrarySection::Kind;
    switch (kind) {
    case Kind::all:
        return QT_TRANSLATE_NOOP("LibraryViewState", "All Notes");
    case Kind::favorites:
        return QT_TRANSLATE_NOOP("LibraryViewState", "Favorites");
    case Kind::stacks:
        return QT_TRANSLATE_NOOP("LibraryViewState", "Stacks");
    case Kind::reminders:
        return QT_TRANSLATE_NOOP("LibraryViewState", "Reminders");
    case Kind::locked:
        return QT_TRANSLATE_NOOP("LibraryViewState", "Locked");
    case Kind::recentlyEdited:
        return QT_TRANSLATE_NOOP("LibraryViewState", "Recently Edited");
    case Kind::recentlyDeleted:
        return QT_TRANSLATE_NOOP("LibraryViewState", "Recently Deleted");
    case Kind::archived:
        return QT_TRANSLATE_NOOP("LibraryViewState", "Archived");
    case Kind::unfiled:
        return QT_TRANSLATE_NOOP("LibraryViewState", "Unfiled");
    case Kind::folder:
        break;
    }
    return QT_TRANSLATE_NOOP("LibraryViewState", "Folder");
}

// A folder's own colour is returned unchecked and may hold any text; sectionBaseColor strips and
// scans it.
QString sectionTitlesPaletteHex(const LibrarySection &section,
                                const std::optional<NoteFolder> &folder)
{
    using Kind = LibrarySection::Kind;
    switch (section.kind()) {
    case Kind::all:
        return QStringLiteral("9FC6E8");
    case Kind::favorites:
        return QStringLiteral("E8DC7A");
    case Kind::stacks:
        return QStringLiteral("D99554");
    case Kind::reminders:
        return QStringLiteral("E8B2C8");
    case Kind::locked:
        return QStringLiteral("C2B2EB");
    case Kind::recentlyEdited:
        return QStringLiteral("B1D7AA");
    case Kind::recentlyDeleted:
        return QStringLiteral("D96B72");
    case Kind::archived:
        return QStringLiteral("BCC0C9");
    case Kind::unfiled:
        return QStringLiteral("E7D9B9");
    case Kind::folder:
        break;
    }
    if (folder && folder->colorHex)
        return *folder->colorHex;
    return QString::fromLatin1(sectionTitlesFolderFallbackHex);
}

// Accepts ASCII digits and letters only. The -1 for anything else is what ends the digit loop in
// the scanner.
int sectionTitlesHexDigit(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Reads a colour the way folder colours have always been read: after dropping every "#" the
// text must be six characters long and hold one hex number, which may follow blanks and a
// "0x" and be followed by blanks ("0x1234" and " ABCDE" both read).
std::optional<quint32> sectionTitlesScannedHex(QStringView text)
{
    // Six characters hold at most 24 bits of digits, so the value below cannot overflow.
    if (text.size() != 6)
        return std::nullopt;
    qsizetype at = 0;
    while (at < text.size() && text[at].isSpace())
        ++at;
    // The prefix is skipped only when a hex digit follows it. In "0xZZZZ" the 0 is read as a
    // digit, the scan stops at the x, and the text is refused.
    if (at + 2 < text.size() && text[at] == u'0' &&
        (text[at + 1] == u'x' || text[at + 1] == u'X') && sectionTitlesHexDigit(text[at + 2]) >= 0)
        at += 2;
    const qsizetype firstDigit = at;
    quint32 value = 0;
    for (int digit; at < text.size() && (digit = sectionTitlesHexDigit(text[at])) >= 0; ++at)
        value = value * 16 + quint32(digit);
    // No digit was read, as with six blanks.
    if (at == firstDigit)
        return std::nullopt;
    while (at < text.size() && text[at].isSpace())
        ++at;
    // Something other than blanks follows the number: "12 345" stops at the 3 and is refused.
    if (at != text.size())
        return std::nullopt;
    return value;
}

} // namespace

// A folder section whose id the store no longer knows is passed on as the store answers it.
std::optional<NoteFolder> LibraryViewState::folderOf(const LibrarySection &section,
                                                     const NoteStore &store)
{
    if (const std::optional<QUuid> id = section.folderId())
        return store.folderByID(*id);
    return std::nullopt;
}

QString LibraryViewState::sectionTitle(const LibrarySection &section,
                                       const std::optional<NoteFolder> &folder)
{
    if (section.isFolder() && folder)
        return folder->name; // the user's own name, never translated
    return QCoreApplication::translate(sectionTitlesContext,
                                       sectionTitlesCategoryTitle(section.kind()));
}

std::optional<QString> LibraryViewState::sectionEmoji(const LibrarySection &section,
                                                      const std::optional<NoteFolder> &folder)
{
    if (!section.isFolder() || !folder || !folder->glyphEmoji)
        return std::nullopt;
    // Trimmed before the split, or a leading blank would count as the first grapheme.
    const QString trimmed = folder->glyphEmoji->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Splitting by grapheme keeps an emoji built from several code points whole, where cutting by
    // QChar could break it. If no boundary is found, the whole text is used.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    const qsizetype end = graphemes.toNextBoundary();
    return trimmed.left(end > 0 ? end : trimmed.size());
}

Rgb LibraryViewState::sectionBaseColor(const LibrarySection &section,
                                       const std::optional<NoteFolder> &folder)
{
    QString hex = sectionTitlesPaletteHex(section, folder);
    // Has to precede the scan, which requires exactly six characters: "#A06CD5" has seven.
    hex.remove(u'#');
    const std::optional<quint32> value = sectionTitlesScannedHex(hex);
    if (!value)
        return sectionTitlesGrey;
    // A06CD5 splits into 160, 108 and 213. A shorter number fills from the right: "0x1234" gives
    // red 0, green 18, blue 52.
    return Rgb::fromBytes(int((*value >> 16) & 0xFF), int((*value >> 8) & 0xFF),
                          int(*value & 0xFF));
}

Rgb LibraryViewState::lightAppearanceAccent(const Rgb &color)
{
    // Saturation is raised to a floor and brightness capped, so a colour at saturation 0.30 and
    // value 0.90 becomes 0.62 and 0.66. One already stronger and darker than both limits keeps its
    // values.
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(color.red, color.green, color.blue);
    // Near-greys get only a tint, so a grey folder does not turn into a vivid one.
    const double floor = hsv.saturation < 0.12 ? 0.10 : 0.62;
    return ColorMath::rgbFromHsv(hsv.hue, std::max(hsv.saturation, floor),
                                 std::min(hsv.value, 0.66));
}

Rgb LibraryViewState::darkAppearanceAccent(const Rgb &color)
{
    // Saturation 0.20 becomes 0.50, while 0.05 and 0.30 stay. Brightness is lifted to at least
    // 0.80 in each case.
    const ColorMath::Hsv hsv = ColorMath::hsvFromRgb(color.red, color.green, color.blue);
    // Pastels read as washed out on dark chrome; greys and strong colours stay as they are.
    const bool pastel = hsv.saturation >= 0.10 && hsv.saturation < 0.30;
    return ColorMath::rgbFromHsv(hsv.hue, pastel ? 0.50 : hsv.saturation,
                                 std::max(hsv.value, 0.80));
}

Rgb LibraryViewState::sectionAccentColor(const LibrarySection &section,
                                         const std::optional<NoteFolder> &folder)
{
    // The appearance is read at each call, so a colour kept by a caller must be fetched again
    // after a switch.
    const Rgb base = sectionBaseColor(section, folder);
    return appIsInDarkMode() ? darkAppearanceAccent(base) : lightAppearanceAccent(base);
}

QString LibraryViewState::sectionGlyphColorHex(const LibrarySection &section,
                                               const std::optional<NoteFolder> &folder)
{
    return sectionAccentColor(section, folder).hex();
}
