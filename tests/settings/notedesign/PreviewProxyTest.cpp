/*
 * Checks how the sample note's plain text, its list version and the stored default text of new
 * notes stay in step. A case builds a PreviewProxy from some preferences and the fixture's
 * in-memory defaults, drives it through its setters and then reads the defaults back. Proxies and
 * assertions share that one defaults object, so a proxy built later in a test sees what was
 * written earlier. Markers belong to the list text alone: the plain and the stored text are
 * expected without them.
 */
#include "notedesign/PreviewStoreFixture.h"
#include "settings/notedesign/PreviewProxy.h"

#include <QtTest/QSignalSpy>

namespace {

const QString nbsp = QStringLiteral("\u00A0");
const QString circle = QStringLiteral("\u25EF") + nbsp;
const QString bullet = QStringLiteral("\u2022") + nbsp;

class PreviewProxyTest : public PreviewStoreFixture
{
protected:
    std::optional<QString> stored() const { return AppPreferences::defaultNewNoteText(defaults); }
};

struct ListCase
{
    QString text;
    DefaultListStyle style;
    QString listText;
};

} // namespace

TEST_F(PreviewProxyTest, TheListTextPutsOneMarkerBeforeEveryLine)
{
    // An empty text still counts as one line and gets a lone marker, and the blank line in
    // "a\n\nb" gets its own. Lines that already start with a marker are not given a second one.
    // The line separator U+2028 breaks a line like "\n" and comes out as "\n".
    const QList<ListCase> cases = {
        {QString(), DefaultListStyle::Checklist, circle},
        {QStringLiteral("a\n\nb"), DefaultListStyle::Bullet,
         bullet + "a\n" + bullet + "\n" + bullet + "b"},
        {bullet + "a\n" + bullet + "b", DefaultListStyle::Bullet, bullet + "a\n" + bullet + "b"},
        {QStringLiteral("a\u2028b"), DefaultListStyle::Checklist, circle + "a\n" + circle + "b"},
        {QStringLiteral("a"), DefaultListStyle::None, QString()},
    };
    for (const ListCase &c : cases) {
        AppPreferences preferences = preferencesWith(c.style);
        preferences.hasPresentedNoteDesignSample = true;
        PreviewProxy proxy(preferences, defaults);
        proxy.setPreviewText(c.text);
        proxy.synchronizeListText();
        EXPECT_EQ(proxy.previewListText(), c.listText) << c.text.toStdString();
    }
}

TEST_F(PreviewProxyTest, TheFirstVisitShowsTheSentenceWithoutStoringIt)
{
    PreviewProxy first(store->preferences(), defaults);
    EXPECT_EQ(first.previewText(), PreviewProxy::firstVisitSentence());
    EXPECT_TRUE(first.didPresentInitialSample());
    EXPECT_TRUE(first.shouldMarkInitialVisitComplete());
    // Tests the optional itself, so even an empty string under the key would fail here.
    EXPECT_FALSE(stored());

    AppPreferences presented = store->preferences();
    presented.hasPresentedNoteDesignSample = true;
    EXPECT_EQ(PreviewProxy(presented, defaults).previewText(), QString());
    AppPreferences::setDefaultNewNoteText(defaults, QStringLiteral("Call Mum"));
    PreviewProxy later(presented, defaults);
    EXPECT_EQ(later.previewText(), "Call Mum");
    EXPECT_FALSE(later.didPresentInitialSample());
}

TEST_F(PreviewProxyTest, EditingTheTextStoresItAndWhiteSpaceOnlyRemovesIt)
{
    PreviewProxy proxy(store->preferences(), defaults);
    QList<bool> reports;
    proxy.onTextCustomizationChange = [&reports](bool customised) {
        reports << customised;
    };
    proxy.setEditedText(QStringLiteral("Call Mum"));
    EXPECT_EQ(stored(), "Call Mum");
    proxy.setEditedText(QStringLiteral(" \n\t"));
    EXPECT_FALSE(stored()) << "the key is removed";
    EXPECT_EQ(reports, (QList<bool>{true, false}));
}

TEST_F(PreviewProxyTest, ListEditsFlowIntoThePlainTextAndAStyleChangeRebuildsTheList)
{
    PreviewProxy proxy(preferencesWith(DefaultListStyle::Checklist), defaults);
    proxy.setEditedText(circle + "milk\n" + circle + "eggs");
    EXPECT_EQ(proxy.previewText(), "milk\neggs");
    EXPECT_EQ(stored(), "milk\neggs");

    QSignalSpy writes(&proxy, &PreviewProxy::previewTextChanged);
    // Both kinds of marker are stripped, whatever the current style is: the bullet and the circle
    // go, leaving the same "milk\neggs" as before.
    proxy.setPreviewListText(bullet + "milk\n" + circle + "eggs");
    EXPECT_EQ(writes.count(), 0) << "the stripped text is unchanged, so nothing is written";

    // Style None empties the list text. That empty list must not flow back into the plain text, or
    // changing the style would erase what the user typed.
    proxy.setPreferences(preferencesWith(DefaultListStyle::None));
    proxy.synchronizeListText();
    EXPECT_EQ(proxy.previewListText(), QString());
    EXPECT_EQ(proxy.previewText(), "milk\neggs");
    EXPECT_EQ(stored(), "milk\neggs");
}

TEST_F(PreviewProxyTest, AResetReturnsTheSampleAndForgetsTheText)
{
    PreviewProxy proxy(store->preferences(), defaults);
    int reports = 0;
    proxy.onTextCustomizationChange = [&reports](bool) {
        ++reports;
    };
    proxy.setEditedText(QStringLiteral("x"));
    proxy.setBubbled(true);
    proxy.setCollapsed(true);
    proxy.setBubbleOffset({10, -4});
    proxy.resetPreview(std::nullopt);
    EXPECT_FALSE(proxy.bubbled());
    EXPECT_FALSE(proxy.collapsed());
    EXPECT_EQ(proxy.bubbleOffset(), Size{});
    EXPECT_EQ(proxy.previewText(), QString());
    EXPECT_FALSE(stored());
    // One report comes from storing "x", the other from the reset that removed it.
    EXPECT_EQ(reports, 2);

    QSignalSpy looked(&proxy, &PreviewProxy::resetWithoutTextChange);
    // Written past the proxy, whose own text is still empty. The reset therefore has a key to
    // remove although its text does not change.
    AppPreferences::setDefaultNewNoteText(defaults, QStringLiteral("left over"));
    proxy.resetPreview(std::nullopt);
    EXPECT_EQ(reports, 2) << "an empty text is not reported again";
    EXPECT_EQ(looked.count(), 1) << "but the views still look again";
    EXPECT_FALSE(stored());
}
