/*
 * Puts chosen formats on the clipboard, pastes them into a note text view, and checks which format
 * wins and what ends up in the text, the stored record, the menus and the undo history. The
 * fixture runs the host's object mutations on a NoteRecord of its own, so a test pastes, lets the
 * undo step close and then reads that record. The helpers build encoded payloads with fresh ids,
 * and a marker text tells a box of the single format from one that came in a bundle. The clipboard
 * belongs to the application and outlives a fixture, so each test sets it before relying on it,
 * and a repeated Ctrl+V reuses what is there.
 */
#include "EditorTestSupport.h"
#include "NoteHistoryDriver.h"
#include "TestFloatingFootnotes.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/paste/PasteChain.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/views/FloatingViewReach.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtWidgets/QMenu>
#include <gtest/gtest.h>

namespace {

// A note text view whose object changes land in a note record, with footnotes of its own.
class PasteChainFixture : public TextViewFixture
{
public:
    // The base class has already built the view when this body runs, so the host can be wired up
    // here.
    PasteChainFixture()
    {
        // The host hands over each change as a function to run on a record. Running it at once on
        // stored means a test can read the result right after the paste.
        host().setRecordMutationHandler(
            [this](const FloatingKindSlotBase::RecordMutation &mutation) { mutation(stored); });
        host().setFootnotes(&footnotes);
    }
    ~PasteChainFixture()
    {
        // The footnotes member is destroyed before the base class and its view, so the host must
        // drop its pointer to it first.
        host().setFootnotes(nullptr);
        // Only direct children are deleted, because a menu nested in another goes with its parent
        // and would otherwise be deleted twice. findChildren returns a separate list, so the
        // deletions do not disturb the loop.
        for (QMenu *menu : view->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
            delete menu;
    }

    FloatingObjectHost &host() const { return view->floatingObjectHost(); }

    // Puts the formats on the clipboard and pastes them with Ctrl+V, or as Ctrl+Shift+V does.
    void paste(const QMap<QString, QByteArray> &formats, bool keepFormatting = false,
               const QList<QUrl> &urls = {})
    {
        // No delete is needed: setMimeData passes ownership to the clipboard.
        auto *data = new QMimeData;
        if (!urls.isEmpty())
            data->setUrls(urls);
        // The formats are added after the URLs, under their own names, so a case can offer a URL
        // list and a differing plain text side by side.
        for (auto it = formats.cbegin(); it != formats.cend(); ++it)
            data->setData(it.key(), it.value());
        QGuiApplication::clipboard()->setMimeData(data);
        // The keeping variant is called on the chain directly, while the ordinary one goes through
        // the key press and so covers the shortcut as well.
        if (keepFormatting)
            view->pasteChain().pasteKeepingFormatting();
        else
            key(Qt::Key_V, Qt::ControlModifier);
        // Closing the step here keeps two pastes in a row apart in the history, so that one undo
        // takes back one paste.
        endUndoStep();
    }
    bool menuShown() const
    {
        // A menu counts as shown when it exists as a direct child of the view; its visibility is
        // not asked for.
        return !view->findChildren<QMenu *>(Qt::FindDirectChildrenOnly).isEmpty();
    }
    QString undoName() const { return noteHistory(*view).undoActionName(); }

    TestFloatingFootnotes footnotes;
    NoteRecord stored;
};

// One divider with a fresh id, encoded as JSON for the divider format.
QByteArray pasteChainDivider()
{
    FloatingDivider divider;
    divider.id = QUuid::createUuid();
    divider.y = 40;
    return ClipboardFormats::encodeJson(divider);
}

QByteArray pasteChainTextBox()
{
    FloatingTextBox box;
    box.id = QUuid::createUuid();
    // This text is the marker that pasteChainSingleBoxes looks for; changing it here alone would
    // make that count 0.
    box.text = QStringLiteral("single");
    box.x = 30;
    box.y = 30;
    return ClipboardFormats::encodeJson(box);
}

// The boxes that came from the single text box format, not from a bundle.
qsizetype pasteChainSingleBoxes(const NoteRecord &record)
{
    return std::count_if(record.floatingTextBoxes.cbegin(), record.floatingTextBoxes.cend(),
                         [](const FloatingTextBox &box) { return box.text == u"single"; });
}

// Works for any record type with an id member. The ids keep the order of the list, which lets a
// test compare whole lists before and after an undo.
template<class Record> QList<QUuid> pasteChainIDs(const QList<Record> &records)
{
    QList<QUuid> ids;
    for (const Record &record : records)
        ids.append(record.id);
    return ids;
}

// The box inside gets an id but not the marker text, so a box pasted from the bundle is left out
// of pasteChainSingleBoxes.
QByteArray pasteChainBundle()
{
    FloatingTextBoxClipboardBundle bundle;
    bundle.box.id = QUuid::createUuid();
    return ClipboardFormats::encodeJson(bundle);
}

const QString pasteChainPlain = QStringLiteral("text/plain");

} // namespace

TEST(PasteChainTest, TheFirstStepThatAppliesTakesThePasteFromEitherEntry)
{
    const QString file = QStringLiteral("file:///tmp/pastechain-report.pdf");
    const struct
    {
        const char *name;
        QMap<QString, QByteArray> formats;
        QList<QUrl> urls;
        QString text; // what the note's text becomes
        // Where a menu is expected the text stays empty, since nothing is inserted until a choice
        // is made.
        bool menu;
        // This and the next field are expected counts in the stored record, not changes against an
        // earlier state.
        qsizetype dividers;
        qsizetype singleBoxes;
    } cases[] = {
        {"plain text pastes as text", {{pasteChainPlain, "hello"}}, {}, "hello", false, 0, 0},
        {"a copied object before a contact in its text",
         {{QString(ClipboardFormats::floatingDivider), pasteChainDivider()},
          {pasteChainPlain, "jane@x.com"}},
         {},
         "",
         false,
         1,
         0},
        {"an object that does not read counts as absent",
         {{QString(ClipboardFormats::floatingDivider), "{not json"}, {pasteChainPlain, "hello"}},
         {},
         "hello",
         false,
         0,
         0},
        {"the text-box bundle before the single box",
         {{QString(ClipboardFormats::floatingTextBoxBundle), pasteChainBundle()},
          {QString(ClipboardFormats::floatingTextBox), pasteChainTextBox()},
          {pasteChainPlain, "box"}},
         {},
         "",
         false,
         0,
         0},
        {"a bundle that does not read gives way to the single box",
         {{QString(ClipboardFormats::floatingTextBoxBundle), "[]"},
          {QString(ClipboardFormats::floatingTextBox), pasteChainTextBox()},
          {pasteChainPlain, "box"}},
         {},
         "",
         false,
         0,
         1},
        {"a contact offers its menu", {{pasteChainPlain, "jane@x.com"}}, {}, "", true, 0, 0},
        {"local files go to the file intake, never their paths into the text",
         {{pasteChainPlain, file.toUtf8()}},
         {QUrl(file)},
         "",
         false,
         0,
         0},
        {"a file copied out of a note goes to the file intake",
         {{QString(ClipboardFormats::fileAttachmentPayload), "1"},
          {QString(ClipboardFormats::fileAttachmentFilename), "report.pdf"},
          {pasteChainPlain, "report.pdf"}},
         {QUrl(file)},
         "",
         false,
         0,
         0},
        {"a web address beside its text is a link",
         {{pasteChainPlain, "https://example.com/a"}},
         {QUrl(QStringLiteral("https://example.com/a"))},
         "",
         true,
         0,
         0},
    };
    // Both entries run through the same rows with the same expectations, so a step that applied to
    // only one of them would fail here.
    for (const bool keepFormatting : {false, true}) {
        for (const auto &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << (keepFormatting ? " (keeping)" : ""));
            // A new fixture for each row starts with empty text, an empty record and no menus, so
            // the expected values are absolute.
            PasteChainFixture fixture;
            fixture.paste(c.formats, keepFormatting, c.urls);
            EXPECT_EQ(fixture.text(), c.text);
            EXPECT_EQ(fixture.menuShown(), c.menu);
            EXPECT_EQ(fixture.stored.floatingDividers.size(), c.dividers);
            // In the row with a readable bundle, 0 means the single format was passed over. With
            // "[]" as the bundle the same single box is used and the count is 1.
            EXPECT_EQ(pasteChainSingleBoxes(fixture.stored), c.singleBoxes);
        }
    }
}

// Tests both sides of the size limit: a bundle of exactly the maximum size is still taken, and one
// byte more makes the paste fall through to the single box.
TEST(PasteChainTest, ATextBoxBundleAboveItsLimitGivesWayToTheSingleBox)
{
    for (const qint64 extra : {0, 1}) {
        SCOPED_TRACE(extra);
        QByteArray bundle = pasteChainBundle();
        // Trailing spaces are allowed after a JSON value, so the padding changes the size but not
        // the content. The total is size + (maximum - size + extra), which is the maximum plus 0
        // or 1. This needs an unpadded bundle that is smaller than the maximum.
        bundle.append(
            QByteArray(ClipboardFormats::maximumTextBoxBundleBytes - bundle.size() + extra, ' '));
        PasteChainFixture fixture;
        fixture.paste({{QString(ClipboardFormats::floatingTextBoxBundle), bundle},
                       {QString(ClipboardFormats::floatingTextBox), pasteChainTextBox()}});
        // The variable extra doubles as the expected count: 0 single boxes at the limit, 1 when
        // the bundle is one byte over.
        EXPECT_EQ(pasteChainSingleBoxes(fixture.stored), extra);
        if (extra) {
            EXPECT_EQ(fixture.undoName(), QStringLiteral("Paste Text Box"));
        }
    }
}

// Pastes each kind twice from the same clipboard, then undoes twice. The ids show that neither
// copy reuses the original's id or the other's, and that each undo removes exactly one copy.
TEST(PasteChainTest, EachCopiedObjectComesBackAsANewObjectInOneNamedUndoStep)
{
    const QUuid original = QUuid::createUuid();
    // The record is taken by value, so setting the shared original id changes a copy and leaves
    // the caller's object alone.
    const auto encoded = [&original](auto record) {
        record.id = original;
        return ClipboardFormats::encodeJson(record);
    };
    // Unlike the other kinds, which are encoded with default values apart from the id, the
    // checklist is given an item with an id and a text.
    FloatingChecklist checklist;
    checklist.items.append(InlineChecklistItem{});
    checklist.items.first().id = QUuid::createUuid();
    checklist.items.first().text = QStringLiteral("milk");
    const struct
    {
        QLatin1StringView format;
        QByteArray payload;
        const char *actionName;
        // Each kind sits in its own typed list in the record, so every row brings a function that
        // reads the ids from the right one.
        std::function<QList<QUuid>(const NoteRecord &)> ids;
    } cases[] = {
        {ClipboardFormats::floatingTextBox, encoded(FloatingTextBox{}), "Paste Text Box",
         [](const NoteRecord &r) {
             return pasteChainIDs(r.floatingTextBoxes);
         }},
        {ClipboardFormats::floatingCodeBlock, encoded(FloatingCodeBlock{}), "Paste Code Block",
         [](const NoteRecord &r) {
             return pasteChainIDs(r.floatingCodeBlocks);
         }},
        {ClipboardFormats::floatingLinkPreview, encoded(FloatingLinkPreview{}), "Paste Link",
         [](const NoteRecord &r) {
             return pasteChainIDs(r.floatingLinkPreviews);
         }},
        {ClipboardFormats::floatingContactCard, encoded(FloatingContactCard{}), "Paste Contact",
         [](const NoteRecord &r) {
             return pasteChainIDs(r.floatingContactCards);
         }},
        {ClipboardFormats::floatingDivider, encoded(FloatingDivider{}), "Paste Divider",
         [](const NoteRecord &r) {
             return pasteChainIDs(r.floatingDividers);
         }},
        {ClipboardFormats::floatingShape, encoded(FloatingShape{}), "Paste Shape",
         [](const NoteRecord &r) {
             return pasteChainIDs(r.floatingShapes);
         }},
        {ClipboardFormats::floatingChecklist, encoded(checklist), "Paste Checklist",
         [](const NoteRecord &r) {
             return pasteChainIDs(r.floatingChecklists);
         }},
        {ClipboardFormats::floatingTable, encoded(FloatingTable{}), "Paste Table",
         [](const NoteRecord &r) {
             return pasteChainIDs(r.floatingTables);
         }},
        {ClipboardFormats::floatingClicker, encoded(FloatingClicker{}), "Paste Clicker",
         [](const NoteRecord &r) {
             return pasteChainIDs(r.floatingClickers);
         }},
        {ClipboardFormats::floatingCountdown, encoded(FloatingCountdown{}), "Paste Countdown",
         [](const NoteRecord &r) {
             return pasteChainIDs(r.floatingCountdowns);
         }},
        {ClipboardFormats::floatingShortcut, encoded(FloatingShortcut{}), "Paste Shortcut",
         [](const NoteRecord &r) {
             return pasteChainIDs(r.floatingShortcuts);
         }},
        {ClipboardFormats::floatingMindMap, encoded(FloatingMindMap{}), "Paste Mind Map",
         [](const NoteRecord &r) {
             return pasteChainIDs(r.floatingMindMaps);
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.actionName);
        PasteChainFixture fixture;
        // Card copies carry a plain-text form; the object still wins.
        fixture.paste({{QString(c.format), c.payload}, {pasteChainPlain, "https://example.com"}});
        const QList<QUuid> first = c.ids(fixture.stored);
        // An assertion rather than an expectation, because first.first() below must not run on an
        // empty list.
        ASSERT_EQ(first.size(), 1);
        EXPECT_NE(first.first(), original);
        EXPECT_EQ(fixture.undoName(), QString::fromLatin1(c.actionName));
        EXPECT_TRUE(fixture.text().isEmpty());
        EXPECT_FALSE(fixture.menuShown());

        // The clipboard is not set again, so this paste reads the very same payload with the same
        // original id. It must still produce a third, different id.
        fixture.key(Qt::Key_V, Qt::ControlModifier);
        endUndoStep();
        const QList<QUuid> both = c.ids(fixture.stored);
        ASSERT_EQ(both.size(), 2);
        EXPECT_NE(both[1], both[0]);
        EXPECT_NE(both[1], original);

        // Comparing with the whole earlier list shows that the undo removed the second copy and
        // kept the first under its id.
        fixture.view->undo();
        EXPECT_EQ(c.ids(fixture.stored), first);
        fixture.view->undo();
        EXPECT_TRUE(c.ids(fixture.stored).isEmpty());
    }
}

// Covers both placements: two copies of a small object must not overlap, and an object too large
// for any free spot falls back to a fixed offset from its original.
TEST(PasteChainTest, PastedCopiesTakeFreeSpotsNearTheirOriginal)
{
    PasteChainFixture fixture;
    FloatingCountdown countdown;
    countdown.id = QUuid::createUuid();
    const QMap<QString, QByteArray> copy{
        {QString(ClipboardFormats::floatingCountdown), ClipboardFormats::encodeJson(countdown)}};
    fixture.paste(copy);
    fixture.paste(copy);
    ASSERT_EQ(fixture.stored.floatingCountdowns.size(), 2);
    // The views are looked up by the stored ids. The lookup can give null, so both pointers are
    // asserted before their frames are read.
    const FloatingObjectView *first =
        fixture.host().liveView(fixture.stored.floatingCountdowns[0].id);
    const FloatingObjectView *second =
        fixture.host().liveView(fixture.stored.floatingCountdowns[1].id);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(floatingViewFrame(*first).intersects(floatingViewFrame(*second)));

    // With no free spot left, a copy lands next to its original.
    FloatingTextBox box;
    box.id = QUuid::createUuid();
    box.x = 5000;
    box.y = 7000;
    box.width = 2000;
    box.height = 2000;
    fixture.paste(
        {{QString(ClipboardFormats::floatingTextBox), ClipboardFormats::encodeJson(box)}});
    ASSERT_EQ(fixture.stored.floatingTextBoxes.size(), 1);
    // The fallback shifts the copy by 24 on both axes: 5000 + 24 = 5024 and 7000 + 24 = 7024.
    EXPECT_EQ(fixture.stored.floatingTextBoxes[0].x, 5024);
    EXPECT_EQ(fixture.stored.floatingTextBoxes[0].y, 7024);
}

// Nodes refer to their parent by id, so giving them new ids is only right if the parent links are
// rewritten along with them.
TEST(PasteChainTest, APastedMindMapGivesItsIdeasNewIDsAndKeepsTheTree)
{
    PasteChainFixture fixture;
    FloatingMindMap map;
    map.id = QUuid::createUuid();
    MindMapNode root{QUuid::createUuid()};
    root.text = QStringLiteral("Plan");
    MindMapNode child{QUuid::createUuid()};
    child.parentID = root.id;
    child.text = QStringLiteral("Goals");
    map.nodes = {root, child};
    const QMap<QString, QByteArray> copy{
        {QString(ClipboardFormats::floatingMindMap), ClipboardFormats::encodeJson(map)}};
    fixture.paste(copy);
    fixture.paste(copy);
    ASSERT_EQ(fixture.stored.floatingMindMaps.size(), 2);
    // These references point into the stored list, so they are taken after both pastes; a further
    // paste could move the elements.
    const FloatingMindMap &first = fixture.stored.floatingMindMaps[0];
    const FloatingMindMap &second = fixture.stored.floatingMindMaps[1];
    ASSERT_EQ(first.nodes.size(), 2);
    ASSERT_EQ(second.nodes.size(), 2);
    for (const FloatingMindMap *pasted : {&first, &second}) {
        EXPECT_NE(pasted->nodes[0].id, root.id);
        EXPECT_NE(pasted->nodes[1].id, child.id);
        // With the old parent id kept, the child would name a node that the pasted map does not
        // contain.
        EXPECT_EQ(pasted->nodes[1].parentID, pasted->nodes[0].id);
        EXPECT_EQ(pasted->nodes[1].text, QStringLiteral("Goals"));
    }
    // Both copies came from one payload, so equal ids here would mean two maps sharing a node id.
    EXPECT_NE(first.nodes[0].id, second.nodes[0].id);
}

// Footnote text travels in formats separate from the object. The paste has to join the two, create
// a footnote under a new id and store that id in the pasted object or item.
TEST(PasteChainTest, APastedObjectGetsFootnotesOfItsOwn)
{
    PasteChainFixture fixture;
    FloatingCodeBlock block;
    block.id = QUuid::createUuid();
    block.footnoteID = QUuid::createUuid();
    FloatingChecklist checklist;
    for (const char *text : {"one", "two"}) {
        InlineChecklistItem item;
        item.id = QUuid::createUuid();
        item.text = QString::fromLatin1(text);
        checklist.items.append(item);
    }
    checklist.id = QUuid::createUuid();
    // The payload names the item by its copied id, while the pasted item gets a new one, so the
    // text must be matched to the item across that change. Only the second of the two items has a
    // footnote.
    const QList<FloatingChecklistItemFootnotePayload> itemFootnotes{
        {checklist.items[1].id, QStringLiteral("second")}};

    fixture.paste(
        {{QString(ClipboardFormats::floatingCodeBlock), ClipboardFormats::encodeJson(block)},
         {QString(ClipboardFormats::floatingObjectFootnote),
          ClipboardFormats::encodeObjectFootnote(QStringLiteral("Buy milk"))}});
    // This paste replaces the whole clipboard, so "Buy milk" is no longer offered and the
    // checklist itself must end up without a footnote.
    fixture.paste(
        {{QString(ClipboardFormats::floatingChecklist), ClipboardFormats::encodeJson(checklist)},
         {QString(ClipboardFormats::floatingChecklistItemFootnotes),
          ClipboardFormats::encodeJson(itemFootnotes)}});

    ASSERT_EQ(fixture.stored.floatingCodeBlocks.size(), 1);
    const std::optional<QUuid> note = fixture.stored.floatingCodeBlocks[0].footnoteID;
    ASSERT_TRUE(note);
    EXPECT_NE(*note, *block.footnoteID);
    // The text is looked up under the new id, which shows that the footnote really exists in the
    // store and is not just an id on the block.
    EXPECT_EQ(fixture.footnotes.footnoteText(*note), QStringLiteral("Buy milk"));

    ASSERT_EQ(fixture.stored.floatingChecklists.size(), 1);
    const FloatingChecklist &pasted = fixture.stored.floatingChecklists[0];
    EXPECT_FALSE(pasted.footnoteID);
    ASSERT_EQ(pasted.items.size(), 2);
    EXPECT_NE(pasted.items[1].id, checklist.items[1].id);
    // The first item had no footnote text on the clipboard, so it must not gain an id; a match by
    // anything but the item could put it here.
    EXPECT_FALSE(pasted.items[0].footnoteID);
    ASSERT_TRUE(pasted.items[1].footnoteID);
    EXPECT_EQ(fixture.footnotes.footnoteText(*pasted.items[1].footnoteID),
              QStringLiteral("second"));
}

TEST(PasteChainTest, PasteIsOfferedForWhatThePasteTakes)
{
    // The clipboard is filled before the view exists, so the answer reflects its contents at the
    // time of asking. It also takes ownership of data, so each object may be passed in only once.
    const auto offered = [](QMimeData *data) {
        QGuiApplication::clipboard()->setMimeData(data);
        PasteChainFixture fixture;
        return fixture.view->textClipboard().canPasteFromClipboard();
    };
    const auto withFormat = [](QLatin1StringView format, const QByteArray &payload) {
        auto *data = new QMimeData;
        data->setData(QString(format), payload);
        return data;
    };
    auto *image = new QMimeData;
    image->setImageData(QImage(4, 4, QImage::Format_ARGB32));
    auto *webAddress = new QMimeData;
    webAddress->setUrls({QUrl(QStringLiteral("https://example.com"))});

    // An empty JSON object under an object format is enough for the offer; nothing is pasted here.
    EXPECT_TRUE(offered(withFormat(ClipboardFormats::floatingClicker, "{}")));
    EXPECT_TRUE(offered(withFormat(ClipboardFormats::floatingDivider, "{}")));
    EXPECT_TRUE(offered(image));
    // A web address pastes as its text.
    EXPECT_TRUE(offered(webAddress));
    // Heading runs alone are not enough, since they bring neither an object, an image nor text.
    EXPECT_FALSE(offered(withFormat(ClipboardFormats::headingRuns, "{}")));
}
