/*
 * Checks that a text is looked up under the context its object was built with, and that the source
 * text comes back when no installed translator knows it.
 */
#include "model/values/TranslationContext.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <gtest/gtest.h>

namespace {

// Knows one text, and only under the context "Welcome".
class WelcomeTitles : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1StringView(context) == QLatin1StringView("Welcome") &&
            QLatin1StringView(source) == QLatin1StringView("Continue"))
            return QStringLiteral("Weiter");
        // A null string tells Qt that this translator lacks the text, so the lookup goes on and
        // ends at the source text.
        return {};
    }
    // The base class judges by loaded data, and none is loaded here, so it would report this
    // translator as empty.
    bool isEmpty() const override { return false; }
};

} // namespace

TEST(TranslationContextTest, LooksTextsUpUnderItsOwnContext)
{
    constexpr TranslationContext welcomeText("Welcome");
    constexpr TranslationContext libraryText("Library");
    EXPECT_EQ(welcomeText("Continue"), QStringLiteral("Continue"));

    WelcomeTitles german;
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(welcomeText("Continue"), QStringLiteral("Weiter"));
    // Another context, or a text the translator lacks, stays as written.
    EXPECT_EQ(libraryText("Continue"), QStringLiteral("Continue"));
    EXPECT_EQ(welcomeText("Skip"), QStringLiteral("Skip"));
    QCoreApplication::removeTranslator(&german);
}
