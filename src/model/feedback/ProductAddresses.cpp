/*
 * Supplies the feedback address and website origin from compile-time macros, and builds the
 * privacy page's link for a reader. Only the first preferred language decides: a list of "sv" then
 * "de" gives the English page, although German is translated.
 */
#include "model/feedback/ProductAddresses.h"

QString ProductAddresses::feedbackAddress()
{
    return QStringLiteral(MIRVO_FEEDBACK_ADDRESS);
}

QString ProductAddresses::websiteOrigin()
{
    return QStringLiteral(MIRVO_WEBSITE_ORIGIN);
}

QString ProductAddresses::privacyPolicyUrl(const QStringList &preferredLanguages,
                                           const QString &origin)
{
    static const QStringList translated{QStringLiteral("de"), QStringLiteral("es"),
                                        QStringLiteral("fr"), QStringLiteral("it"),
                                        QStringLiteral("nl"), QStringLiteral("pl"),
                                        QStringLiteral("pt")};
    // "pt-BR" and "pt_BR" both name Portuguese.
    const QString first = preferredLanguages.value(0);
    // Region and script parts fall away here. An empty list gives an empty code, which the table
    // lacks.
    const QString code = first.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0);
    if (translated.contains(code))
        return origin + QLatin1Char('/') + code + QStringLiteral("/privacy");
    return origin + QStringLiteral("/privacy");
}
