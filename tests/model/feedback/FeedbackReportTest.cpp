/*
 * Checks the text of a feedback mail and the choice of the privacy page address. The body is
 * composed from a description, a reply address, an optional incident report and optional
 * diagnostics, and is compared as a whole string, so section order, blank lines and separators are
 * all fixed by the expected texts. The draft then puts recipient and subject above such a body.
 */
#include "model/feedback/FeedbackReport.h"
#include "model/feedback/ProductAddresses.h"

#include <gtest/gtest.h>

namespace {

FeedbackDiagnosticContext sampleContext()
{
    return {QStringLiteral("1.2.0"), QStringLiteral("1.2.0"), QStringLiteral("Debian 13"),
            QStringLiteral("en_GB"), QStringLiteral("Europe/Lisbon"), 3};
}

} // namespace

TEST(FeedbackReportTest, BodySectionsFollowTheDescriptionInTheirOrder)
{
    struct Case
    {
        const char *description;
        const char *reply;
        // No incident and one made only of white space give the same body, without an empty
        // "Incident report" section. The reply address follows the same rule.
        std::optional<QString> incident;
        bool diagnostics;
        const char *expected;
    };
    const Case cases[] = {
        {"  \n Pill lost \n\n", "", std::nullopt, false, "Pill lost"},
        {" \n\t ", "", std::nullopt, false, "(no description)"},
        {"Hi", "   ", std::nullopt, false, "Hi"},
        {"Hi", " a@b.c ", std::nullopt, false, "Hi\n\nReply to: a@b.c"},
        {"Hi", "", QStringLiteral(" \n "), false, "Hi"},
        {"Hi", "", std::nullopt, true,
         "Hi\n\n---\nApp: 1.2.0 (build 1.2.0)\nOS: Debian 13\nLocale: en_GB\n"
         "Time zone: Europe/Lisbon\nNote count: 3"},
        {"Hi", "a@b.c", QStringLiteral("\nline one\nline two\n"), true,
         "Hi\n\nReply to: a@b.c\n\n---\nIncident report:\nline one\nline two\n\n---\n"
         "App: 1.2.0 (build 1.2.0)\nOS: Debian 13\nLocale: en_GB\nTime zone: Europe/Lisbon\n"
         "Note count: 3"},
    };
    for (const Case &c : cases) {
        // Left empty unless the case asks for diagnostics, which drops the whole block from "App:"
        // down.
        std::optional<FeedbackDiagnosticContext> context;
        if (c.diagnostics)
            context = sampleContext();
        EXPECT_EQ(FeedbackReport::compose(QString::fromUtf8(c.description),
                                          QString::fromUtf8(c.reply), context, c.incident),
                  QString::fromUtf8(c.expected))
            << c.description << "/" << c.reply;
    }
}

TEST(FeedbackReportTest, TheDraftNamesRecipientAndSubjectAboveTheBody)
{
    EXPECT_EQ(FeedbackReport::mailSubject(QStringLiteral("?")), QStringLiteral("Mirvo Feedback v?"));
    EXPECT_EQ(FeedbackReport::draftText(QStringLiteral("x@y.z"),
                                        FeedbackReport::mailSubject(QStringLiteral("1.0")),
                                        QStringLiteral("Body\nmore")),
              QStringLiteral("To: x@y.z\nSubject: Mirvo Feedback v1.0\n\nBody\nmore"));
    // Only the note count is compared, as it is the value passed in.
    EXPECT_EQ(FeedbackDiagnosticContext::current(7).noteCount, 7);
}

TEST(FeedbackReportTest, ThePrivacyPageFollowsTheFirstLanguageTheWebsiteHas)
{
    const QString origin = QStringLiteral("https://example.org");
    // The first language the site has decides. Region suffixes are ignored with either "-" or "_",
    // and English has no path segment, so "en-US" ends the search before "de" is tried. An unknown
    // language or an empty list also gets the address without a segment.
    const std::pair<QStringList, const char *> cases[] = {
        {{QStringLiteral("pt-BR"), QStringLiteral("en")}, "https://example.org/pt/privacy"},
        {{QStringLiteral("de_DE")}, "https://example.org/de/privacy"},
        {{QStringLiteral("en-US"), QStringLiteral("de")}, "https://example.org/privacy"},
        {{QStringLiteral("zh-Hans")}, "https://example.org/privacy"},
        {{}, "https://example.org/privacy"},
    };
    for (const auto &[languages, expected] : cases)
        EXPECT_EQ(ProductAddresses::privacyPolicyUrl(languages, origin), QLatin1String(expected))
            << languages.join(u',').toStdString();
    EXPECT_TRUE(ProductAddresses::feedbackAddress().contains(u'@'));
}
