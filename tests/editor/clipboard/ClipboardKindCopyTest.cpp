/*
 * Checks what a copy of floating objects puts on the clipboard: one selected object, several at
 * once, and the files of several. The first two tests load a note into a real text view through
 * KindCopyFixture, select objects, call copyToClipboard() and read the system clipboard. The third
 * builds its data directly with MultiSelectionClipboard from entries of file, name and text, with
 * a private root to stage the files in.
 */
#include "EditorTestSupport.h"
#include "editor/clipboard/ClipboardFormats.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/footnotes/FloatingFootnotes.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/MultiSelectionClipboard.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QJsonDocument>
#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <gtest/gtest.h>

namespace {

// Text that is no JSON object becomes an empty object, which is then read like any other. A failed
// read is reported with EXPECT, as ASSERT cannot be used in a function that returns a value, and a
// default record lets the fixture go on.
template<class Record> Record kindCopyRecord(const char *json)
{
    const auto record = Json<Record>::read(QJsonDocument::fromJson(json).object());
    EXPECT_TRUE(record.has_value()) << json;
    return record.value_or(Record{});
}

// One footnote with a known text; no others can be made.
class KindCopyFootnotes final : public FloatingFootnotes
{
public:
    std::optional<QUuid> createFootnote() override { return std::nullopt; }
    void removeFootnote(const QUuid &) override {}
    void presentBalloon(const QUuid &) override {}
    void dismissBalloonIfShowing(const QUuid &) override {}
    std::optional<QString> footnoteText(const QUuid &id) const override
    {
        // Any other id has no text, just as if its footnote did not exist.
        return id == footnoteID ? std::optional(QStringLiteral("see page 4")) : std::nullopt;
    }

    const QUuid footnoteID = QUuid::createUuid();
};

// A note with one object of several kinds, hosted by a real text view.
class KindCopyFixture : public TextViewFixture
{
public:
    KindCopyFixture()
    {
        NoteRecord note;
        // The space and the line break around the title are there to be trimmed: the copied line
        // starts with "Laps:". The goal shows up only in the copy of several objects.
        note.floatingClickers = {kindCopyRecord<FloatingClicker>(
            R"({"id":"00000000-0000-0000-0000-0000000000C1","title":" Laps\n","count":12,"goal":20})")};
        note.floatingDividers = {
            kindCopyRecord<FloatingDivider>(R"({"id":"00000000-0000-0000-0000-0000000000D1"})")};
        // The middle item is blank, and the copy of several objects is expected to skip it.
        FloatingChecklist checklist = kindCopyRecord<FloatingChecklist>(
            R"({"id":"00000000-0000-0000-0000-0000000000E1","title":" Trip ",
                "items":[{"text":"tent"},{"text":"  "},{"text":"map"}]})");
        // Set after reading, because the footnote id is random and cannot stand in the JSON.
        checklist.footnoteID = footnotes.footnoteID;
        note.floatingChecklists = {checklist};
        note.floatingCodeBlocks = {kindCopyRecord<FloatingCodeBlock>(
            R"({"id":"00000000-0000-0000-0000-0000000000F1","code":"x = 1"})")};
        note.floatingNoteReferences = {kindCopyRecord<FloatingNoteReference>(
            R"({"id":"00000000-0000-0000-0000-0000000000A1",
                "targetNoteID":"00000000-0000-0000-0000-0000000000A2"})")};
        host().setFootnotes(&footnotes);
        // The reference record holds only the target's id, so the title "Shopping" can reach the
        // clipboard only through this resolver.
        host().noteReferenceInfoResolver =
            [](const QUuid &noteID) -> std::optional<FloatingNoteReferenceInfo> {
            if (noteID == QUuid("00000000-0000-0000-0000-0000000000A2"))
                return FloatingNoteReferenceInfo{.title = QStringLiteral("Shopping")};
            return std::nullopt;
        };
        host().loadFrom(note);
        // A known text, so that a copy which writes nothing can be told from one that does.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }
    // The view comes from the base class and outlives the footnotes member, so the host has to let
    // go of the pointer before that member is destroyed.
    ~KindCopyFixture() { host().setFootnotes(nullptr); }

    FloatingObjectHost &host() { return view->floatingObjectHost(); }
    const QMimeData &clipboard() const { return *QGuiApplication::clipboard()->mimeData(); }

    KindCopyFootnotes footnotes;
    // These ids repeat the ones in the JSON above and have to be changed together with them.
    const QUuid clickerID{"00000000-0000-0000-0000-0000000000C1"};
    const QUuid dividerID{"00000000-0000-0000-0000-0000000000D1"};
    const QUuid checklistID{"00000000-0000-0000-0000-0000000000E1"};
    const QUuid codeBlockID{"00000000-0000-0000-0000-0000000000F1"};
    const QUuid noteReferenceID{"00000000-0000-0000-0000-0000000000A1"};
};

} // namespace

TEST(ClipboardKindCopyTest, TheSelectedObjectGoesOnTheClipboardWithItsFootnote)
{
    KindCopyFixture f;
    struct Case
    {
        FloatingKind kind;
        QUuid id;
        // Without a value the text is not compared at all; that the divider has none is checked on
        // its own below.
        std::optional<QString> text;
        QLatin1StringView format;
        bool footnote;
    };
    const Case cases[] = {
        {FloatingKind::clicker, f.clickerID, QStringLiteral("Laps: 12"),
         ClipboardFormats::floatingClicker, false},
        {FloatingKind::divider, f.dividerID, std::nullopt, ClipboardFormats::floatingDivider,
         false},
        {FloatingKind::checklist, f.checklistID, std::nullopt, ClipboardFormats::floatingChecklist,
         true},
        {FloatingKind::codeBlock, f.codeBlockID, QStringLiteral("x = 1"),
         ClipboardFormats::floatingCodeBlock, false},
        {FloatingKind::noteReference, f.noteReferenceID, QStringLiteral("Shopping"),
         ClipboardFormats::floatingNoteReference, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QString(c.format).toStdString());
        // The host's own selection is used here, not the multi-selection of the next test.
        f.host().select(c.kind, c.id);
        ASSERT_TRUE(f.view->textClipboard().canCopyToClipboard());
        f.view->textClipboard().copyToClipboard();
        const QMimeData &data = f.clipboard();
        EXPECT_TRUE(data.hasFormat(QString(c.format)));
        if (c.text) {
            EXPECT_EQ(data.text(), *c.text);
        }
        if (c.kind == FloatingKind::divider) {
            EXPECT_FALSE(data.hasText());
        }
        // Compared in both directions: the checklist must bring its footnote, and the other kinds
        // must not offer one.
        EXPECT_EQ(data.hasFormat(QString(ClipboardFormats::floatingObjectFootnote)), c.footnote);
        // Cleared again, so that the next case has only its own object selected.
        f.host().select(c.kind, std::nullopt);
    }
}

TEST(ClipboardKindCopyTest, SeveralSelectedObjectsGiveTheirLines)
{
    KindCopyFixture f;
    // Dividers have no line: a copy of them alone leaves the clipboard as it was.
    f.view->floatingSelection().setFloatingMultiSelectedIDs({f.dividerID, QUuid::createUuid()});
    // The second selected id is random and names no object in the note; it must not add a line
    // either.
    f.view->textClipboard().copyToClipboard();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("before"));

    // The ids are listed with the checklist first, yet the expected text begins with the code
    // block, so this listing does not set the order.
    f.view->floatingSelection().setFloatingMultiSelectedIDs(
        {f.checklistID, f.dividerID, f.clickerID, f.codeBlockID});
    f.view->textClipboard().copyToClipboard();
    // A blank line parts the objects, while the checklist's title and items follow one another on
    // single lines. The clicker gives "12 / 20" here and only "12" when copied alone. The divider
    // leaves no gap.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("x = 1\n\nLaps: 12 / 20\n\nTrip\ntent\nmap"));
    // The format of a single kind is not offered when several objects are copied.
    EXPECT_FALSE(f.clipboard().hasFormat(QString(ClipboardFormats::floatingClicker)));
}

TEST(ClipboardKindCopyTest, FilesOfSeveralObjectsAreStagedWithTheFirstFilesBytes)
{
    QTemporaryDir temporary;
    const QString notes = temporary.filePath(QStringLiteral("notes"));
    QDir().mkpath(notes);
    // The file is closed when the lambda returns, so its bytes are on disk before anything is
    // staged.
    const auto kindCopyWrite = [&](const QString &name, const QByteArray &bytes) {
        QFile file(notes + u'/' + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return QUrl::fromLocalFile(file.fileName());
    };
    // The stored names differ from the names given below, so the endings of the URLs show which of
    // the two was used.
    const QUrl first = kindCopyWrite(QStringLiteral("A1B2.pdf"), "%PDF");
    const QUrl second = kindCopyWrite(QStringLiteral("C3D4.txt"), "second file");
    // Nothing is written at this path, which makes staging fail for the last entry.
    const QUrl missing = QUrl::fromLocalFile(notes + QStringLiteral("/gone.pdf"));
    const PrivateTemporaryRoot root(temporary.filePath(QStringLiteral("root")));

    const auto data =
        MultiSelectionClipboard::mimeData({{first, QStringLiteral("Report.pdf"), std::nullopt},
                                           {std::nullopt, QString(), QStringLiteral("Laps: 12")},
                                           {second, QStringLiteral("Plan.txt"), std::nullopt},
                                           {missing, QStringLiteral("Gone.pdf"), std::nullopt}},
                                          root);
    ASSERT_NE(data, nullptr);
    const QList<QUrl> urls = data->urls();
    // Four entries give three URLs: the second has text and no file, while the missing file still
    // counts.
    ASSERT_EQ(urls.size(), 3);
    // Staged copies under the private root, named as the note shows them.
    EXPECT_TRUE(urls[0].toLocalFile().startsWith(root.path()));
    EXPECT_TRUE(urls[0].toLocalFile().endsWith(QStringLiteral("/Report.pdf")));
    EXPECT_TRUE(urls[1].toLocalFile().endsWith(QStringLiteral("/Plan.txt")));
    QFile staged(urls[1].toLocalFile());
    ASSERT_TRUE(staged.open(QIODevice::ReadOnly));
    EXPECT_EQ(staged.readAll(), QByteArray("second file"));
    // A file that cannot be staged goes out as it is.
    EXPECT_EQ(urls[2], missing);
    // The first file's bytes under its type, the lines over them as the text.
    EXPECT_EQ(data->data(QStringLiteral("application/pdf")), QByteArray("%PDF"));
    // Plan.txt is a text file too, but its content must not take the place of the line from the
    // second entry.
    EXPECT_EQ(data->text(), QStringLiteral("Laps: 12"));
}
