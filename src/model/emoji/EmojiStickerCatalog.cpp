/*
 * Builds the emoji lists once, in the constructor, and answers lookups from them. Each category is
 * filled by rangeItems, which filters code points by their Unicode properties, or by flagItems,
 * which turns region codes into flags; the results are then merged without repeats into
 * m_allItems. Search text and queries go through the same folding, so they can be compared
 * directly. The locale affects names, folding and the order of flags, and is fixed at
 * construction.
 */
#include "model/emoji/EmojiStickerCatalog.h"

#include "model/values/text/EmojiText.h"
#include "model/values/text/TextCharacters.h"
#include "model/values/text/TextFolding.h"

#include <QtCore/QCollator>
#include <QtCore/QSet>
#include <unicode/uchar.h>
#include <unicode/uloc.h>

namespace {

// Appended to a character that defaults to text style to ask for its emoji form.
constexpr char32_t variationSelector16 = 0xFE0F;
constexpr char32_t regionalIndicatorOffset = 127397; // 'A' + this = U+1F1E6

// Skin-tone modifiers and lone regional indicator letters only make sense inside a sequence.
bool isExcludedScalar(char32_t c)
{
    return (c >= 0x1F3FB && c <= 0x1F3FF) || (c >= 0x1F1E6 && c <= 0x1F1FF);
}

bool hasProperty(char32_t c, UProperty property)
{
    return u_hasBinaryProperty(UChar32(c), property);
}

QString characterName(char32_t c)
{
    char buffer[128];
    UErrorCode status = U_ZERO_ERROR;
    const int32_t length = u_charName(UChar32(c), U_UNICODE_CHAR_NAME, buffer, sizeof buffer, &status);
    if (U_FAILURE(status) || length <= 0)
        return {};
    // A name that exactly fills the buffer is only a warning in ICU and has no terminator, so the
    // length bounds the copy.
    return QString::fromLatin1(buffer, qMin<int32_t>(length, sizeof buffer));
}

// First letter of each space-separated word upper case, the rest lower case.
QString capitalizedWords(const QString &name, const QLocale &locale)
{
    // Only spaces separate words: "HEART-SHAPED EYES" becomes "Heart-shaped Eyes".
    QStringList words = name.split(u' ');
    for (QString &word : words)
        if (!word.isEmpty())
            word = locale.toUpper(word.left(1)) + locale.toLower(word.mid(1));
    return words.join(u' ');
}

qsizetype categoryIndex(EmojiStickerCategory category)
{
    // The enumerator's value is the index into m_itemsByCategory, so a new category also needs a
    // larger array.
    return qsizetype(category);
}

} // namespace

EmojiStickerCatalog::Regions EmojiStickerCatalog::Regions::iso(const QLocale &locale)
{
    Regions regions;
    for (const char *const *code = uloc_getISOCountries(); code && *code; ++code)
        regions.identifiers.append(QString::fromLatin1(*code));
    const QByteArray displayLocale = locale.name().toLatin1();
    // The locale name is captured by value because the function outlives this call.
    regions.displayName = [displayLocale](const QString &code) {
        // ICU expects a locale and not a bare region, so "US" is passed as "und_US" with the
        // language undetermined.
        const QByteArray localeID = "und_" + code.toLatin1();
        UChar buffer[128];
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = uloc_getDisplayCountry(localeID.constData(), displayLocale.constData(),
                                                      buffer, 128, &status);
        // ICU answers with the code itself when it knows no name.
        if (U_FAILURE(status) || status == U_USING_DEFAULT_WARNING || length <= 0)
            return QString();
        return QString::fromUtf16(reinterpret_cast<const char16_t *>(buffer), qMin(length, 128));
    };
    return regions;
}

EmojiStickerCatalog::EmojiStickerCatalog(const QLocale &locale)
    : EmojiStickerCatalog(locale, Regions::iso(locale))
{}

EmojiStickerCatalog::EmojiStickerCatalog(const QLocale &locale, const Regions &regions)
    : m_locale(locale)
{
    QSet<QString> kept;
    for (const EmojiStickerCategory category : Enums::allCases<EmojiStickerCategory>()) {
        QList<EmojiStickerItem> &list = m_itemsByCategory[categoryIndex(category)];
        list = category == EmojiStickerCategory::flags ? flagItems(regions) : rangeItems(category);
        for (const EmojiStickerItem &item : list) {
            // Category ranges overlap, so an emoji may sit in two category lists while m_allItems
            // keeps its first place. U+1F645, for example, lies in the ranges of both smileys and
            // people.
            if (kept.contains(item.emoji))
                continue;
            kept.insert(item.emoji);
            m_allItems.append(item);
        }
    }
}

const EmojiStickerCatalog &EmojiStickerCatalog::shared()
{
    // Initialisation of a local static runs once even if several threads arrive together; a later
    // change of the default locale does not rebuild it.
    static const EmojiStickerCatalog catalog{QLocale()};
    return catalog;
}

QString EmojiStickerCatalog::folded(QStringView text) const
{
    // Used for item names and for queries alike, so "heart-shaped" and "heart shaped" find the
    // same items. Changing it for one side only would break search.
    QString result = TextFolding::foldedCaseAndDiacritics(text, m_locale);
    result.replace(u'_', u' ');
    result.replace(u'-', u' ');
    return result;
}

QList<EmojiStickerItem> EmojiStickerCatalog::rangeItems(EmojiStickerCategory category) const
{
    QList<EmojiStickerItem> items;
    QSet<QString> seen;
    for (const auto [first, last] : EmojiStickerCategories::ranges(category)) {
        for (char32_t c = first; c <= last; ++c) {
            // Surrogates and values from 0x110000 up are not Unicode scalars and cannot form a
            // string.
            if (isExcludedScalar(c) || (c >= 0xD800 && c <= 0xDFFF) || c >= 0x110000)
                continue;
            if (!hasProperty(c, UCHAR_EMOJI))
                continue;
            const bool presentsAsEmoji = hasProperty(c, UCHAR_EMOJI_PRESENTATION);
            // Below U+1F000, characters shown as text by default are left out: U+2600 is skipped,
            // while U+2614 passes. Above it they stay and get the selector, as U+1F336 does.
            if (!presentsAsEmoji && c < 0x1F000)
                continue;
            QString emoji = QString::fromUcs4(&c, 1);
            if (!presentsAsEmoji)
                emoji.append(QChar(char16_t(variationSelector16)));
            // The seen set covers overlapping ranges within one category; repeats across
            // categories are handled in the constructor.
            if (!EmojiText::isEmojiCharacter(emoji) || seen.contains(emoji))
                continue;
            seen.insert(emoji);
            const QString name = characterName(c);
            // A character without a name is labelled and searched by the emoji itself.
            const QString shownName = name.isEmpty() ? emoji : name;
            items.append({emoji, folded(shownName), capitalizedWords(shownName, m_locale)});
        }
    }
    return items;
}

QList<EmojiStickerItem> EmojiStickerCatalog::flagItems(const Regions &regions) const
{
    QList<EmojiStickerItem> items;
    for (const QString &identifier : regions.identifiers) {
        const QString code = identifier.toUpper();
        // Only two ASCII letters can be mapped to regional indicators, so other identifiers are
        // dropped.
        if (code.size() != 2 || !std::all_of(code.cbegin(), code.cend(), [](QChar letter) {
                return letter >= u'A' && letter <= u'Z';
            }))
            continue;
        // For "US": 85 + 127397 = U+1F1FA and 83 + 127397 = U+1F1F8, the pair that is drawn as one
        // flag.
        const char32_t indicators[2] = {code[0].unicode() + regionalIndicatorOffset,
                                        code[1].unicode() + regionalIndicatorOffset};
        const QString emoji = QString::fromUcs4(indicators, 2);
        // Regions may come without a name function, and calling an empty std::function throws. The
        // code stands in for a missing name.
        QString name = regions.displayName ? regions.displayName(code) : QString();
        if (name.isEmpty())
            name = code;
        // The code is searchable too, so "us" finds the United States.
        items.append({emoji, folded(QString(name + u' ' + code)), name});
    }
    QCollator collator(m_locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Flags are ordered by their localised names; the stable sort keeps equal names in the order
    // of the identifiers.
    std::stable_sort(items.begin(), items.end(),
                     [&collator](const EmojiStickerItem &a, const EmojiStickerItem &b) {
                         return collator.compare(a.accessibilityLabel, b.accessibilityLabel) < 0;
                     });
    return items;
}

const QList<EmojiStickerItem> &EmojiStickerCatalog::items(EmojiStickerCategory category) const
{
    return m_itemsByCategory[categoryIndex(category)];
}

QList<EmojiStickerItem> EmojiStickerCatalog::search(QStringView query) const
{
    const QString trimmed = TextCharacters::trimmedWhitespaceAndNewlines(query);
    // Compared before folding, on the trimmed text, so a pasted emoji gives one result and not a
    // text search.
    for (const EmojiStickerItem &item : m_allItems)
        if (item.emoji == trimmed)
            return {item};
    // Folding comes before the split, so a hyphenated query becomes several words. A query of just
    // "-" leaves no words and gives the whole catalogue.
    QString words = folded(trimmed);
    for (QChar &c : words)
        if (TextCharacters::isWhitespaceOrNewline(c.unicode()))
            c = u' ';
    const QStringList tokens = words.split(u' ', Qt::SkipEmptyParts);
    if (tokens.isEmpty())
        return m_allItems;
    QList<EmojiStickerItem> found;
    for (const EmojiStickerItem &item : m_allItems) {
        // Words match as substrings in any order: "face grin" finds "grinning face".
        if (std::all_of(tokens.cbegin(), tokens.cend(),
                        [&item](const QString &token) { return item.searchText.contains(token); }))
            found.append(item);
    }
    return found;
}

std::optional<EmojiStickerCategory> EmojiStickerCatalog::category(const QString &text) const
{
    const std::optional<QString> emoji = EmojiText::firstEmoji(text);
    if (!emoji)
        return std::nullopt;
    // Where ranges overlap, the earlier category wins, so an emoji in both smileys and people is
    // reported as smileys. An emoji that the catalogue did not build, such as a joined sequence,
    // gives nullopt.
    for (const EmojiStickerCategory category : Enums::allCases<EmojiStickerCategory>()) {
        const QList<EmojiStickerItem> &list = items(category);
        if (std::any_of(list.cbegin(), list.cend(),
                        [&emoji](const EmojiStickerItem &item) { return item.emoji == *emoji; }))
            return category;
    }
    return std::nullopt;
}
