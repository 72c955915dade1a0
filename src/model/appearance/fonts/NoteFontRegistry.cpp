/*
 * Keeps the list of installed families offered for notes and follows changes to the font set.
 * Loading drops symbol fonts, duplicates and families that cannot draw the sample text. A change
 * only marks the list as out of date and clears what was derived from the old fonts; the next call
 * to ensureInstalledFontsLoaded reads it again. Until then the old list stays readable.
 */
#include "model/appearance/fonts/NoteFontRegistry.h"

#include "platform/desktop/fonts/FontRegistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QSet>
#include <algorithm>

namespace {

// Matched as parts of a lower-cased family name, so the words must be in lower case themselves.
constexpr QStringView excludedFamilyWords[] = {
    u"lastresort", u"sf symbols", u"sfsymbols", u"apple color emoji", u"apple symbols",
    u"keyboard",   u"webdings",   u"wingdings", u"dingbats",          u"symbol",
};

constexpr QStringView plainStyleNames[] = {u"regular", u"roman", u"book", u"medium", u"plain"};

std::optional<QString> nonEmpty(const QString &text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace

NoteFontRegistry &NoteFontRegistry::shared()
{
    // Owned by the application so it goes with it, not with static destruction.
    static QPointer<NoteFontRegistry> instance;
    // The pointer clears itself when the application deletes the object, so a later call never
    // sees a dangling one.
    if (!instance)
        instance = new NoteFontRegistry(FontRegistry::shared(), QCoreApplication::instance());
    return *instance;
}

NoteFontRegistry::NoteFontRegistry(FontRegistry &fonts, QObject *parent)
    : QObject(parent), m_fonts(fonts)
{
    connect(&m_fonts, &FontRegistry::fontSetChanged, this, &NoteFontRegistry::handleFontSetChange);
}

InstalledNoteFont NoteFontRegistry::installedFont(const QString &family,
                                                  const PreferredFontFace &face)
{
    // loadInstalledFonts forms its duplicate key by the same rule; the two must stay alike for ids
    // in the list to be unique.
    const QString key = face.postScriptName.value_or(family);
    // Hyphens are replaced only in the shown name: "Noto-Sans" reads "Noto Sans", while the family
    // keeps the spelling that lookups need.
    NoteFontChoice choice{QStringLiteral("installed:") + key,
                          QString(family).replace(u'-', u' '),
                          family,
                          face.postScriptName,
                          NoteFontSource::Installed,
                          std::nullopt,
                          NoteFontStyle::System};
    return {std::move(choice), family, face.postScriptName};
}

bool NoteFontRegistry::isExcludedFamily(QStringView family)
{
    const QString lowered = family.toString().toLower();
    return std::any_of(std::begin(excludedFamilyWords), std::end(excludedFamilyWords),
                       [&lowered](QStringView word) { return lowered.contains(word); });
}

PreferredFontFace NoteFontRegistry::preferredFace(const QList<InstalledFontFace> &members)
{
    if (members.isEmpty())
        return {};
    const auto isPlain = [](const InstalledFontFace &face) {
        const QString style = face.styleName.toLower();
        // The whole style name must match, so "Book Italic" is not plain.
        return std::find(std::begin(plainStyleNames), std::end(plainStyleNames), style) !=
               std::end(plainStyleNames);
    };
    const auto plain = std::find_if(members.cbegin(), members.cend(), isPlain);
    const InstalledFontFace &face = plain != members.cend() ? *plain : members.constFirst();
    // Empty names become absent, so that value_or can fall back to the family name.
    return {nonEmpty(face.postScriptName), nonEmpty(face.styleName)};
}

PreferredFontFace NoteFontRegistry::preferredFace(const QString &family) const
{
    return preferredFace(m_fonts.faces(family));
}

void NoteFontRegistry::loadInstalledFonts()
{
    // Comes first because a change found here clears the flag that is set at the end.
    m_fonts.refreshIfStale();
    QList<InstalledNoteFont> fonts;
    QSet<QString> keys;
    for (const QString &family : m_fonts.families()) {
        if (isExcludedFamily(family))
            continue;
        const PreferredFontFace face = preferredFace(family);
        const QString key = face.postScriptName.value_or(family);
        if (keys.contains(key))
            continue;
        // Taken before the probe, so a family that fails it still blocks later ones with the same
        // key.
        keys.insert(key);
        InstalledNoteFont entry = installedFont(family, face);
        // Resolves the entry the way a note would, so a family that a note could not use is not
        // offered.
        const std::optional<QFont> probe = resolveInstalledFont(entry.choice, probePoints);
        if (!probe || !FontRegistry::canDrawAnyOf(*probe, sampleText))
            continue;
        fonts.append(std::move(entry));
    }
    // The list, cache and flag are settled before the signal, so slots that read them see the new
    // state.
    m_installedFonts = std::move(fonts);
    m_availabilityCache.clear();
    m_hasLoadedInstalledFonts = true;
    Q_EMIT installedFontsChanged();
}

void NoteFontRegistry::ensureInstalledFontsLoaded()
{
    m_fonts.refreshIfStale(); // a change found here clears the loaded flag
    if (!m_hasLoadedInstalledFonts)
        loadInstalledFonts();
}

QList<InstalledNoteFont> NoteFontRegistry::filteredFonts(const QString &query) const
{
    const QString needle = query.trimmed();
    // A blank query returns the whole list.
    if (needle.isEmpty())
        return m_installedFonts;
    QList<InstalledNoteFont> found;
    for (const InstalledNoteFont &font : m_installedFonts) {
        // One matching name is enough, whatever the case, so a font is also found by the
        // hyphenated name that its label hides.
        if (font.choice.label().contains(needle, Qt::CaseInsensitive) ||
            font.familyName.contains(needle, Qt::CaseInsensitive) ||
            (font.postScriptName && font.postScriptName->contains(needle, Qt::CaseInsensitive)))
            found.append(font);
    }
    return found;
}

void NoteFontRegistry::handleFontSetChange()
{
    // Cached answers and reported notices belong to the old font set. Clearing them before the
    // signal lets slots check again, and a font still missing is reported once more.
    m_availabilityCache.clear();
    m_reportedNotices.clear();
    ++m_fontSetGeneration;
    m_hasLoadedInstalledFonts = false;
    Q_EMIT fontSetChanged();
}
