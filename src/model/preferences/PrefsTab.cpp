/*
 * Maps preferences tabs to stored names, translated titles and identifiers, and stored names back
 * to tabs. Both string tables are indexed by the enum value, so their order has to follow
 * PrefsTab::Case.
 */
#include "model/preferences/PrefsTab.h"

#include <QtCore/QCoreApplication>

namespace {

constexpr const char *rawValues[] = {"Default Note", "General",   "Full Picture", "Appearance",
                                     "Displays",     "Shortcuts", "Advanced",     "About"};
constexpr const char *titles[] = {
    QT_TRANSLATE_NOOP("PrefsTab", "Note Design"), QT_TRANSLATE_NOOP("PrefsTab", "General"),
    QT_TRANSLATE_NOOP("PrefsTab", "Fan & Spring"), QT_TRANSLATE_NOOP("PrefsTab", "Appearance"),
    QT_TRANSLATE_NOOP("PrefsTab", "Displays"),    QT_TRANSLATE_NOOP("PrefsTab", "Shortcuts"),
    QT_TRANSLATE_NOOP("PrefsTab", "Advanced"),    QT_TRANSLATE_NOOP("PrefsTab", "About")};

} // namespace

std::optional<PrefsTab> PrefsTab::fromRawValue(const QString &raw)
{
    for (Case tab : allCases) {
        // Exact and case-sensitive: "general" finds no tab.
        if (raw == QLatin1String(rawValues[tab]))
            return PrefsTab(tab);
    }
    return std::nullopt;
}

QString PrefsTab::rawValue() const
{
    return QString::fromLatin1(rawValues[m_case]);
}

QString PrefsTab::title() const
{
    return QCoreApplication::translate("PrefsTab", titles[m_case]);
}

QString PrefsTab::identifier() const
{
    // Built from the raw value, so retitling or translating a tab leaves it alone: FullPicture
    // gives "preferences-tab-full-picture".
    return QStringLiteral("preferences-tab-") + rawValue().toLower().replace(u' ', u'-');
}
