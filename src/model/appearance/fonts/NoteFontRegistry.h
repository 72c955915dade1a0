#pragma once

#include "model/appearance/fonts/InstalledNoteFont.h"
#include "model/appearance/fonts/MissingNoteFonts.h"

#include <QtCore/QHash>
#include <QtCore/QObject>
#include <QtCore/QUuid>
#include <QtGui/QFont>

class FontRegistry;
struct AlertRequest;
struct FontRun;
struct InstalledFontFace;

// The face that stands for a family: its PostScript name and style, each absent when the
// family lists no face.
struct PreferredFontFace
{
    std::optional<QString> postScriptName;
    std::optional<QString> styleName;

    bool operator==(const PreferredFontFace &) const = default;
};

// A card's font: the size that matches the system font's capitals, and the font at it.
struct NoteCardFont
{
    double points = 0;
    QFont font;
};

// The one place that turns a note's font choice into fonts: the installed families a note may
// use, each choice's font with its fallback to a preset style, sizes that match the system
// font's capitals, the title's font, and which fonts of a note this computer lacks. Follows
// fonts being installed and removed. Main thread only.
class NoteFontRegistry : public QObject
{
    Q_OBJECT

public:
    static NoteFontRegistry &shared();
    explicit NoteFontRegistry(FontRegistry &fonts, QObject *parent = nullptr);

    static constexpr double probePoints = 13;
    static constexpr double titlePoints = 18;
    static constexpr double capHeightGrowthLimit = 1.6;
    // Latin, digits, kana and kanji, Hebrew, Arabic and accented Latin.
    static constexpr QStringView sampleText = u"AaZz0123あ漢字אבجدéø";

    // Families whose names mark them as symbol or emoji fonts, never offered for text.
    static bool isExcludedFamily(QStringView family);
    // The first face, in the given order, whose style is a plain one ("Regular", "Book", …),
    // else the first face; nothing at all for a family without faces.
    static PreferredFontFace preferredFace(const QList<InstalledFontFace> &members);

    // The entry of a family: "installed:" and the face's PostScript name (the family name when
    // it has none), shown with spaces for hyphens, falling back to the system font.
    static InstalledNoteFont installedFont(const QString &family, const PreferredFontFace &face);

    const QList<InstalledNoteFont> &installedFonts() const { return m_installedFonts; }
    bool hasLoadedInstalledFonts() const { return m_hasLoadedInstalledFonts; }
    int fontSetGeneration() const { return m_fontSetGeneration; }
    // Reads the installed families again, after asking whether fonts changed.
    void loadInstalledFonts();
    // What pickers and menus call as they open: loads when the list is out of date.
    void ensureInstalledFontsLoaded();
    // The fonts whose label, family or PostScript name contains the trimmed query.
    QList<InstalledNoteFont> filteredFonts(const QString &query) const;
    PreferredFontFace preferredFace(const QString &family) const;

    // The installed face a choice names: its PostScript name, else its family's preferred
    // face, else the family; none when this computer has none of them.
    std::optional<QFont> resolveInstalledFont(const NoteFontChoice &choice, double points) const;
    // The same family's bold (at semibold and heavier) or italic face; a family without one
    // leaves the slant or weight to be drawn by the font engine.
    QFont applyingTraits(const QFont &font, bool italic, QFont::Weight weight) const;
    // The choice's font: its preset, else its installed face, else its preset or fallback
    // style. Sized in design points, regular weight, upright.
    QFont font(const NoteFontChoice &choice, double points) const;
    // The font of text inside a note's floating objects: a preset at the weight, else the
    // installed face (whose weight comes only from the bold face, taken from semibold up), else
    // the preset or fallback style at the weight.
    QFont objectFont(const NoteFontChoice &choice, double points, QFont::Weight weight) const;
    // Grows a size until the choice's capitals stand as tall as the system font's, by at most
    // 60 per cent; never shrinks it.
    double capHeightMatchedSize(const NoteFontChoice &choice, double points,
                                QFont::Weight weight) const;
    NoteCardFont fontPair(const NoteFontChoice &choice, double points, QFont::Weight weight) const;
    // The note title's semibold font, its capitals matched to the system font's and fitted to
    // the title line.
    QFont titleFont(const NoteFontChoice &choice) const;

    bool isAvailable(const NoteFontChoice &choice);
    MissingNoteFonts missingFonts(const NoteFontChoice &noteChoice, const QList<FontRun> &runs);
    // Tells the user, once per note and installed font set, which of its fonts are missing.
    void reportMissingFonts(const QUuid &noteID, const NoteFontChoice &noteChoice,
                            const QList<FontRun> &runs);

Q_SIGNALS:
    void installedFontsChanged();
    void fontSetChanged();
    void alertRequested(const AlertRequest &request);

private:
    void handleFontSetChange();
    bool resolvesCached(const NoteFontChoice &choice);

    FontRegistry &m_fonts;
    QList<InstalledNoteFont> m_installedFonts;
    bool m_hasLoadedInstalledFonts = false;
    int m_fontSetGeneration = 0;
    QHash<QString, bool> m_availabilityCache;
    QHash<QUuid, QString> m_reportedNotices;
};
