/*
 * Checks the acknowledgements dialog through the labels it shows. The first test takes the default
 * sections from data to window, the second gives the dialog a section with nothing in it.
 */
#include "app/AcknowledgementsDialog.h"

#include <QtTest/QTest>
#include <QtWidgets/QLabel>
#include <gtest/gtest.h>

namespace {

QStringList labelTexts(const QWidget &dialog)
{
    QStringList texts;
    // findChildren searches the whole widget tree, so labels nested in inner containers are found
    // too.
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

} // namespace

TEST(AcknowledgementsDialog, ListsTheLinkedLibrariesWithLicenceAndAddressAndReturnCloses)
{
    const auto sections = AcknowledgementsDialog::defaultSections();
    ASSERT_FALSE(sections.isEmpty());
    for (const auto &section : sections) {
        for (const auto &entry : section.entries) {
            const QStringList lines = entry.detail.split(u'\n');
            // Stops the test here unless there are exactly two lines, since lines.at(1) below
            // needs the second.
            ASSERT_EQ(lines.size(), 2) << entry.title.toStdString();
            EXPECT_TRUE(lines.at(1).startsWith(u"https://")) << entry.title.toStdString();
        }
    }

    AcknowledgementsDialog dialog(sections);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(dialog.size(), QSize(440, 460));
    const QStringList texts = labelTexts(dialog);
    EXPECT_TRUE(texts.contains("OPEN SOURCE"));
    EXPECT_TRUE(texts.contains("Qt 6"));
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        // A label with an address must be selectable by mouse, and a label without one must not
        // be; comparing the two booleans checks both directions.
        const bool detail = label->text().contains(u"https://");
        EXPECT_EQ(bool(label->textInteractionFlags() & Qt::TextSelectableByMouse), detail)
            << label->text().toStdString();
    }
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
}

TEST(AcknowledgementsDialog, SectionsWithoutContentShowComingSoon)
{
    AcknowledgementsDialog dialog({{QStringLiteral("Special Thanks"), {}, std::nullopt}});
    const QStringList texts = labelTexts(dialog);
    EXPECT_TRUE(texts.contains("Coming soon."));
    // Looked up in capitals, the form in which the first test finds "OPEN SOURCE".
    EXPECT_FALSE(texts.contains("SPECIAL THANKS"));
}
