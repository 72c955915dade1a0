/*
 * Checks how attachment names are cleaned, shortened and kept distinct. sanitizedFileName strips
 * separators and blank ends and limits the UTF-8 size, keeping a suitable extension;
 * uniqueFileName cleans its input too, then numbers it against a set of used names. That set is
 * updated by each call, so the order of calls in a test decides the numbers.
 */
#include "model/values/AttachmentFileName.h"

#include <gtest/gtest.h>

namespace {

QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

TEST(AttachmentFileNameTest, NamesLoseSeparatorsAndBlankEndsAndStayWithinOneHundredBytes)
{
    const QString x120(120, u'x');
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // 18 bytes
    const struct
    {
        // Lengths are in UTF-8 bytes, and a kept extension is paid for by the stem: .pdf takes 4,
        // leaving 96 letters. Four precomposed accented letters take 8 plus the dot, leaving 91;
        // two decomposed ones take 6 plus the dot, leaving 93. Whole characters may end below the
        // limit: five families are 90 bytes and a sixth would make 108, while 33 decomposed
        // letters are 99.
        QString name;
        QString expected;
    } cases[] = {
        {QStringLiteral("a/b:c"), QStringLiteral("abc")},
        {QStringLiteral("x\\y") + QChar(0) + QStringLiteral("z"), QStringLiteral("xyz")},
        {QStringLiteral(". ."), QStringLiteral("Untitled")},
        {QString(), QStringLiteral("Untitled")},
        {QStringLiteral("/:\\"), QStringLiteral("Untitled")},
        {QStringLiteral(" \n.my  plan.pdf.\t"), QStringLiteral("my  plan.pdf")},
        {QString(150, u'a') + QStringLiteral(".pdf"), QString(96, u'a') + QStringLiteral(".pdf")},
        // Extensions that do not survive a cut: nine letters, a hyphen, nine bytes of accented
        // letters (five characters), an emoji.
        {x120 + QStringLiteral(".abcdefghi"), QString(100, u'x')},
        {x120 + QStringLiteral(".tar-gz"), QString(100, u'x')},
        {x120 + QStringLiteral(".\u00E9\u00E9\u00E9\u00E9a"), QString(100, u'x')},
        {x120 + QStringLiteral(".\U0001F600"), QString(100, u'x')},
        // Ones that do: eight bytes of accented letters, of letters outside the BMP, and
        // decomposed accents.
        {x120 + QStringLiteral(".\u00E9\u00E9\u00E9\u00E9"),
         QString(91, u'x') + QStringLiteral(".\u00E9\u00E9\u00E9\u00E9")},
        {x120 + QStringLiteral(".\U0001D49C\U0001D49C"),
         QString(91, u'x') + QStringLiteral(".\U0001D49C\U0001D49C")},
        {x120 + QStringLiteral(".e\u0301e\u0301"),
         QString(93, u'x') + QStringLiteral(".e\u0301e\u0301")},
        // Cut between whole characters only.
        {repeated(QStringLiteral("\U0001F600"), 30), repeated(QStringLiteral("\U0001F600"), 25)},
        {repeated(family, 6), repeated(family, 5)},
        {repeated(QStringLiteral("e\u0301"), 40), repeated(QStringLiteral("e\u0301"), 33)},
    };
    for (const auto &c : cases) {
        const QString cleaned = sanitizedFileName(c.name);
        EXPECT_EQ(cleaned, c.expected) << c.name.toStdString();
        // Measures the encoded size, since a QString's own length counts UTF-16 units.
        EXPECT_LE(cleaned.toUtf8().size(), 100) << c.name.toStdString();
    }
}

TEST(AttachmentFileNameTest, UniqueNamesAreNumberedBeforeTheExtensionByCaseAndCompositionFreeKeys)
{
    QSet<QString> used{QStringLiteral("Report.pdf")};
    EXPECT_EQ(uniqueFileName(QStringLiteral("report.PDF"), used), QStringLiteral("report (2).PDF"));
    // The previous call recorded its numbered name, so 2 is taken and 3 is the next free number.
    EXPECT_EQ(uniqueFileName(QStringLiteral("REPORT.pdf"), used), QStringLiteral("REPORT (3).pdf"));
    EXPECT_EQ(uniqueFileName(QStringLiteral("Other.pdf"), used), QStringLiteral("Other.pdf"));
    EXPECT_TRUE(used.contains(QStringLiteral("other.pdf"))) << "the key is what is kept";

    QSet<QString> accented{QStringLiteral("caf\u00E9")};
    EXPECT_EQ(uniqueFileName(QStringLiteral("cafe\u0301"), accented),
              QStringLiteral("cafe\u0301 (2)"));
    // Case and composition are ignored together: this matches the seeded name, and the number 2
    // went to the decomposed spelling above.
    EXPECT_EQ(uniqueFileName(QStringLiteral("CAF\u00C9"), accented), QStringLiteral("CAF\u00C9 (3)"));

    QSet<QString> none;
    // Separators and leading dots go first, so the comparison sees ab, which the next call then
    // collides with.
    EXPECT_EQ(uniqueFileName(QStringLiteral("../a/b"), none), QStringLiteral("ab"));
    EXPECT_EQ(uniqueFileName(QStringLiteral("ab"), none), QStringLiteral("ab (2)"));
}
