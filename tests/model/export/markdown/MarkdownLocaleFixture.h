#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QLocale>
#include <gtest/gtest.h>

// Markdown documents write dates and numbers in the user's locale and zone; these tests read
// en_US in UTC, whatever the machine's, and give the previous ones back.
class MarkdownLocaleFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_zone = qgetenv("TZ");
        qputenv("TZ", "UTC");
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }
    void TearDown() override
    {
        QLocale::setDefault(m_locale);
        if (m_zone.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_zone);
    }

private:
    QLocale m_locale;
    QByteArray m_zone;
};
