/*
 * Tests that a card body, given its inputs again, keeps the nodes of the minis whose inputs did
 * not change. Each test shows a view, notes the addresses of its mini nodes, changes something and
 * compares the addresses again: the same address means kept, another means built anew. Pictures
 * are compared as well, since a kept mini must look just like one in a view built from the new
 * inputs. A body that the pointer is on is the exception, as its minis are all built again.
 */
#include "CardBodyFixtures.h"
#include "library/cardbody/CardBodyPlanNodes.h"
#include "library/cardbody/CardBodyView.h"
#include "library/cardbody/CardNode.h"
#include "model/previews/FullPictureThumbnailSource.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Named: the unity build puts this file beside others with helpers of the same names.
namespace keptminis {

using Kind = StructuredCardPreview::Kind;

// A note with a link, a video poster, a code block, a divider and a contact between its lines,
// each on a line of its own and sized after a note narrower than the card.
StructuredCardBody noteWithMinis()
{
    StructuredCardBody body;
    // Six lines leave five gaps, and the objects below take places 1 to 5, so no two minis share a
    // segment.
    body.bodyPreview = QStringLiteral("One\nTwo\nThree\nFour\nFive\nSix");
    body.textColor = Qt::black;
    body.objectReferenceWidth = 200;

    StructuredCardPreview link = cardObjectAt(Kind::link, 1, 0, 0.6);
    link.linkTitle = QStringLiteral("Release notes");
    link.linkDomain = QStringLiteral("example.org");
    link.linkIconData = siteIconPng(16);

    StructuredCardPreview video = cardObjectAt(Kind::video, 2, 0.2, 0.5);
    video.mediaWidthFraction = 0.5;
    video.mediaAspect = 16.0 / 9.0;
    video.thumbnailSource = FullPictureThumbnailSource::floatingVideo(
        video.objectID, QStringLiteral("/nowhere/clip.mp4"), 16.0 / 9.0);

    StructuredCardPreview code = cardObjectAt(Kind::code, 3, 0, 1);
    code.codeLanguage = QStringLiteral("Python");
    code.codeText = QStringLiteral("total = 1\nprint(total)");

    StructuredCardPreview contact = cardObjectAt(Kind::contact, 5, 0, 0.5);
    contact.contactName = QStringLiteral("Ann Example");
    contact.title = QStringLiteral("Ann");

    // The order matters: the tests change objects by their index here and expect the minis in the
    // same order, with the contact last.
    body.structureds = {link, video, code, cardObjectAt(Kind::divider, 4, 0, 1), contact};
    return body;
}

QList<CardNode *> minisOf(const CardBodyView &view)
{
    QList<CardNode *> minis;
    // Walks the segments in body order, so an index into the result matches an index into the
    // objects. The pointers are good for use only until the view builds its nodes again; after
    // that the tests just compare them.
    for (const CardBodyPlanned::Segment &segment : view.planned().built)
        minis.append(QList<CardNode *>(segment.minis.begin(), segment.minis.end()));
    return minis;
}

// The nodes of the segments that hold one mini on its own: its inset and width with it.
QList<CardNode *> miniSegmentsOf(const CardBodyView &view)
{
    QList<CardNode *> nodes;
    for (const CardBodyPlanned::Segment &segment : view.planned().built) {
        if (segment.kind == CardBodyPlanned::Kind::mini)
            nodes.append(segment.node);
    }
    return nodes;
}

class CardMiniKeeperTest : public testing::Test
{
protected:
    std::unique_ptr<CardBodyView> shownView(const StructuredCardBody &inputs, int width = 224)
    {
        // The scheduler and the buttons belong to the fixture and so outlive the views the tests
        // make. Opened links are ignored.
        auto view = std::make_unique<CardBodyView>(scheduler, buttons, [](const QUrl &) {});
        view->setInputs(inputs);
        view->resize(width, 600);
        view->show();
        return view;
    }

    static QImage drawn(CardBodyView &view)
    {
        QImage image(view.width(), 600, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so without the fill two equal drawings could differ
        // where nothing is painted.
        image.fill(Qt::white);
        QPainter painter(&image);
        view.paintInto(painter);
        return image;
    }

    ManualScheduler scheduler;
    ReleasedPointerButtons buttons;
};

TEST_F(CardMiniKeeperTest, TheSameInputsKeepEveryMiniAndDrawTheSame)
{
    const StructuredCardBody inputs = noteWithMinis();
    std::unique_ptr<CardBodyView> view = shownView(inputs);
    const QList<CardNode *> minis = minisOf(*view);
    ASSERT_EQ(minis.size(), 5);
    const QList<CardNode *> segments = miniSegmentsOf(*view);
    ASSERT_EQ(segments.size(), 5);
    const QImage before = drawn(*view);

    view->setInputs(inputs);
    EXPECT_EQ(minisOf(*view), minis);
    // Stronger than keeping the minis: at an unchanged width even the surrounding inset and width
    // nodes are taken over.
    EXPECT_EQ(miniSegmentsOf(*view), segments) << "with the nodes around each mini";
    EXPECT_EQ(drawn(*view), before);
    EXPECT_EQ(drawn(*shownView(inputs)), before) << "as a body built afresh draws them";

    // At another width the minis stay and their segments are placed anew around them.
    view->resize(300, 600);
    EXPECT_EQ(minisOf(*view), minis);
    for (CardNode *segment : miniSegmentsOf(*view))
        EXPECT_FALSE(segments.contains(segment));
    // Guards against a kept mini still being laid out for the old width of 224.
    EXPECT_EQ(drawn(*view), drawn(*shownView(inputs, 300)));
}

TEST_F(CardMiniKeeperTest, AChangedInputShowsAsABodyBuiltAfreshShowsIt)
{
    struct Case
    {
        const char *name;
        std::function<void(StructuredCardBody &)> change;
        // The same as the default of shownView, so the resize in the loop changes nothing unless a
        // case names another width.
        int width = 224;
        // The minis built again, by their place in the body; every other one is kept.
        QList<qsizetype> rebuilt;
    };
    const QList<Case> cases = {
        {"the link's title", [](StructuredCardBody &body) {
             body.structureds[0].linkTitle = QStringLiteral("Changelog");
         }, 224, {0}},
        {"a title over the code", [](StructuredCardBody &body) {
             body.structureds[2].title = QStringLiteral("Setup");
         }, 224, {2}},
        {"the code itself", [](StructuredCardBody &body) {
             body.structureds[2].codeText = QStringLiteral("print(2)");
         }, 224, {2}},
        {"the note's text colour", [](StructuredCardBody &body) {
             // Every mini is drawn with the note's colour among its inputs, so none can be kept,
             // not even the divider.
             body.textColor = Qt::darkRed;
         }, 224, {0, 1, 2, 3, 4}},
        // Kept, and laid out again at the new width.
        {"the width", [](StructuredCardBody &) {}, 300, {}},
    };
    for (const Case &test : cases) {
        const StructuredCardBody original = noteWithMinis();
        std::unique_ptr<CardBodyView> view = shownView(original);
        const QList<CardNode *> before = minisOf(*view);
        // A copy, so that the change cannot reach the inputs the view was first shown with.
        StructuredCardBody changed = original;
        test.change(changed);
        // In the width case these inputs equal the first ones, which leaves the resize as the only
        // change.
        view->setInputs(changed);
        view->resize(test.width, 600);

        const QList<CardNode *> after = minisOf(*view);
        ASSERT_EQ(after.size(), before.size()) << test.name;
        // Checks both ways: a listed mini must have a new node, and an unlisted one must still
        // have its old node. With rebuilt {2}, place 2 has to differ and 0, 1, 3 and 4 have to
        // match.
        for (qsizetype i = 0; i < after.size(); ++i)
            EXPECT_EQ(after.at(i) != before.at(i), test.rebuilt.contains(i)) << test.name << i;
        EXPECT_EQ(drawn(*view), drawn(*shownView(changed, test.width))) << test.name;
    }
}

TEST_F(CardMiniKeeperTest, AKeptMiniReportsThroughTheLatestCallbacks)
{
    QStringList taps;
    StructuredCardBody first = noteWithMinis();
    first.onObjectTap = [&taps](const StructuredCardPreview &) { taps.append("first"); };
    StructuredCardBody second = first;
    // Two std::function objects cannot be compared for equality, so a replaced callback is no
    // reason to rebuild. A kept node must therefore look up the current callback when tapped, not
    // hold the one it was built with.
    second.onObjectTap = [&taps](const StructuredCardPreview &) { taps.append("second"); };

    std::unique_ptr<CardBodyView> view = shownView(first);
    const QList<CardNode *> minis = minisOf(*view);
    view->setInputs(second);
    // Fatal, because the tap below proves nothing about kept minis if the contact was built again.
    ASSERT_EQ(minisOf(*view), minis);
    for (CardNode *node : view->accessibleNodes()) {
        // The contact is found by its title, which is what it gives as its accessible name.
        if (node->accessibleName() == QStringLiteral("Ann"))
            node->accessibleActivate();
    }
    // The whole list is compared, so a tap that also reached the first callback would fail too.
    EXPECT_EQ(taps, QStringList({"second"}));

    // Without the callback the contact is no button: built again.
    StructuredCardBody without = second;
    without.onObjectTap = nullptr;
    view->setInputs(without);
    EXPECT_NE(minisOf(*view).last(), minis.last());
}

TEST_F(CardMiniKeeperTest, ThePointerOnTheBodyHasTheMinisBuiltAfresh)
{
    const StructuredCardBody inputs = noteWithMinis();
    std::unique_ptr<CardBodyView> view = shownView(inputs);
    const QList<CardNode *> minis = minisOf(*view);
    const QImage before = drawn(*view);

    // A move with no button down, sent straight to the view, is enough to put the pointer on the
    // body.
    QMouseEvent moved(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view.get(), &moved);
    // The inputs are unchanged and would keep all minis without the pointer, as the first test
    // shows.
    view->setInputs(inputs);
    for (CardNode *mini : minisOf(*view))
        EXPECT_FALSE(minis.contains(mini));
    // The rebuild must not be seen: the picture is the one drawn before the pointer came.
    EXPECT_EQ(drawn(*view), before);
}

} // namespace keptminis
