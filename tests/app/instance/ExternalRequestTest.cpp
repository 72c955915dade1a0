/*
 * Turns command-line arguments and links into requests and follows them to the windows, notes and
 * alerts they cause. The first tests check the parsing alone: noteIDFromLink for one link,
 * parseExternalRequests for a whole hand-off. The fixture then launches an app delegate in a
 * temporary folder and feeds it arguments as a later copy would. Imports and their alerts arrive
 * through the event loop, so those tests pump events until the expected state appears.
 */
#include "TestSupport.h"
#include "app/AlertPresenter.h"
#include "app/AppDelegate.h"
#include "app/instance/ExternalRequest.h"
#include "model/export/shareable/ShareableAttachmentPayload.h"
#include "model/export/shareable/ShareableNoteBundle.h"
#include "model/note/NoteCrypto.h"
#include "model/values/Identifier.h"
#include "platform/defaults/MemoryUserDefaults.h"
#include "platform/security/InMemoryKeychain.h"
#include "store/NoteStore.h"
#include "store/archive/ShareablePackageWriter.h"
#include "windows/manager/NoteWindowManager.h"
#include "windows/window/reach/NoteWindowWidget.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QUrl>
#include <QtWidgets/QMessageBox>
#include <gtest/gtest.h>

namespace {

// Written in capitals so that the tests can derive a lower-case form and show that case doesn't
// matter.
constexpr auto linkedID = "0F8E2C1A-3B4D-4E5F-8A9B-1C2D3E4F5A6B";

// A shared note file of one note whose two file chips travel without their files.
void writeSharedNoteMissingTwoFiles(const QString &path)
{
    NoteRecord note;
    note.id = Identifier::make();
    note.text = QStringLiteral("shared");
    // The chips are listed in the note, but no file contents for them are handed to the writer, so
    // the import will miss exactly two.
    for (int i = 0; i < 2; ++i) {
        FileAttachment chip;
        chip.id = Identifier::make();
        chip.fileExtension = QStringLiteral("txt");
        note.fileAttachments.append(chip);
    }
    ShareableNoteBundle bundle;
    bundle.format = ShareableNoteBundle::formatName;
    bundle.formatVersion = ShareableNoteBundle::currentFormatVersion;
    bundle.notes = {note};
    InMemoryKeychain keychain;
    NoteCrypto crypto(keychain);
    // The caller may name a folder that doesn't exist yet, such as shared/.
    QDir().mkpath(QFileInfo(path).absolutePath());
    // A failure here ends only this helper; the test that called it runs on.
    ASSERT_TRUE(writeShareablePackage({}, bundle.encodedManifest(crypto).value(), {}, path));
}

} // namespace

TEST(ExternalRequest, NoteLinksNameTheirNoteInEveryAcceptedForm)
{
    const QUuid id(QLatin1StringView{linkedID});
    const QString upper = QLatin1StringView(linkedID);
    const QString lower = upper.toLower();
    struct Case
    {
        QString link;
        std::optional<QUuid> expected;
    };
    // The identifier may follow note/, stand in the host's place or be the path after an empty
    // host. QUrl lower-cases a host, which does no harm because identifiers are compared by value.
    // Further path parts, a query and a fragment are ignored. Braces are refused although QUuid
    // itself would read them, and the scheme has to match as a whole, so mirvox is no match.
    const Case cases[] = {
        {u"mirvo://note/" + upper, id},
        {u"mirvo://" + upper, id},
        {u"MIRVO:///" + lower, id},
        {u"mirvo://note/" + lower + u"/more?x=1#top", id},
        {u"mirvo:///" + upper, id},
        {QStringLiteral("mirvo://note/abc"), std::nullopt},
        {QStringLiteral("mirvo://note"), std::nullopt},
        {QStringLiteral("mirvo://note/"), std::nullopt},
        {u"mirvo://note/{" + upper + u'}', std::nullopt},
        {u"https://note/" + upper, std::nullopt},
        {u"mirvox://" + upper, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(noteIDFromLink(QUrl(c.link), u"mirvo"), c.expected) << c.link.toStdString();
}

TEST(ExternalRequest, ArgumentsAreClassifiedInOrderWithBundlesFromTheSendersFolder)
{
    const InstanceHandoff handoff{
        {QStringLiteral("a.MirvoNote"), QStringLiteral("--new-note"),
         u"mirvo://" + QLatin1StringView(linkedID), QStringLiteral("file:///shared/b.mirvonote"),
         QStringLiteral("../c.mirvonote"), QStringLiteral("notes.txt"),
         QStringLiteral("file:///etc/passwd"), QStringLiteral("--unknown")},
        QStringLiteral("/home/user/Downloads")};
    using Kind = ExternalRequest::Kind;
    const QList<ExternalRequest> requests = parseExternalRequests(handoff);
    // Ignored arguments still give a request, so positions in the two lists line up and the
    // indexes below can be trusted to name the same argument.
    ASSERT_EQ(requests.size(), handoff.arguments.size());
    // The bundle ending is recognised in either case, as a.MirvoNote shows. A file with another
    // ending is ignored, whether given as a plain name or as a file link.
    const QList<Kind> kinds = {Kind::ImportBundle, Kind::NewNote,      Kind::OpenNote,
                               Kind::ImportBundle, Kind::ImportBundle, Kind::Ignored,
                               Kind::Ignored,      Kind::Ignored};
    for (qsizetype i = 0; i < requests.size(); ++i)
        EXPECT_EQ(requests[i].kind, kinds[i]) << i;
    // Relative paths start from the sender's folder, not from that of the process handling them.
    EXPECT_EQ(requests[0].bundlePath, QStringLiteral("/home/user/Downloads/a.MirvoNote"));
    EXPECT_EQ(requests[2].noteID, QUuid(QLatin1StringView{linkedID}));
    EXPECT_EQ(requests[3].bundlePath, QStringLiteral("/shared/b.mirvonote"));
    // The parent step is resolved: Downloads/../c.mirvonote becomes a path directly in /home/user.
    EXPECT_EQ(requests[4].bundlePath, QStringLiteral("/home/user/c.mirvonote"));
}

// A launched app delegate with its data, runtime and state folders below a temporary one and its
// defaults in memory. Each test gets a new one with an empty store.
class ExternalRequestRouting : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // These have to be on disk before the launch, which would otherwise find a folder without
        // preferences.
        writeReturningUserPreferences(root.filePath(QStringLiteral("data/Mirvo")));
        delegate = std::make_unique<AppDelegate>(
            AppDelegate::Folders{root.filePath(QStringLiteral("data/Mirvo")),
                                 root.filePath(QStringLiteral("runtime/Mirvo")),
                                 QStringLiteral("~/data/Mirvo"),
                                 root.filePath(QStringLiteral("state/Mirvo"))},
            std::make_unique<MemoryUserDefaults>());
        ASSERT_EQ(delegate->launch({}), AppDelegate::LaunchOutcome::Continue);
    }

    NoteWindowManager &manager() { return *delegate->windowManager(); }

    // A note that exists but has no window.
    QUuid closedNote() { return delegate->store()->createNote(Rect(100, 100, 300, 200)).id; }

    // Sends arguments as if another copy had been started in the temporary folder, so a bare file
    // name is looked for there.
    void route(const QStringList &arguments)
    {
        delegate->handleExternalRequests({arguments, root.path()},
                                         AppDelegate::RequestOrigin::LaterCopy);
    }

    // Declared before the delegate and so destroyed after it: the folders still exist while the
    // delegate shuts down.
    QTemporaryDir root;
    std::unique_ptr<AppDelegate> delegate;
};

TEST_F(ExternalRequestRouting, TheThreeLinkFormsOpenTheOneNoteAndAMalformedOneNothing)
{
    const QUuid id = closedNote();
    // A second note that no link names, to show that a link opens its own note and not simply
    // everything in the store.
    const QUuid other = closedNote();
    const QString text = id.toString(QUuid::WithoutBraces);
    const QStringList links = {u"mirvo://note/" + text.toUpper(), u"mirvo://" + text.toUpper(),
                               u"MIRVO:///" + text.toLower()};
    for (const QString &link : links) {
        // Closed again before each form, so a window left by the previous link can't make the next
        // one pass.
        manager().closeNote(id, false, false);
        ASSERT_EQ(manager().window(id), nullptr);
        route({link});
        ASSERT_NE(asWidget(manager().window(id)), nullptr) << link.toStdString();
        EXPECT_TRUE(asWidget(manager().window(id))->isVisible());
        EXPECT_EQ(manager().openWindowIDs(), QList<QUuid>{id});
    }

    manager().closeNote(id, false, false);
    const qsizetype notes = delegate->store()->notes().size();
    // The first link is malformed; the second is well formed but names a note that doesn't exist.
    // Neither may open a window or create a note.
    route({QStringLiteral("mirvo://note/abc"),
           u"mirvo://note/" + Identifier::text(QUuid::createUuid())});
    EXPECT_TRUE(manager().openWindowIDs().isEmpty());
    EXPECT_EQ(delegate->store()->notes().size(), notes);
    EXPECT_EQ(manager().window(other), nullptr);
}

TEST_F(ExternalRequestRouting, NewNoteBundlesAndTheReopenEachReachTheirCommand)
{
    route({QStringLiteral("--new-note")});
    // The store starts empty, so the single note must be the one just requested.
    ASSERT_EQ(delegate->store()->notes().size(), 1);
    const QUuid id = delegate->store()->notes().constFirst().id;
    EXPECT_NE(manager().window(id), nullptr);

    // A later copy without arguments brings the last used note back.
    manager().closeNote(id, false, false);
    route({});
    EXPECT_NE(manager().window(id), nullptr);
    EXPECT_EQ(delegate->store()->notes().size(), 1);

    // A file that is no shared note: one alert says so, nothing else changes.
    route({QStringLiteral("a.mirvonote")});
    // The alert comes through the event loop and isn't expected to be there as soon as route
    // returns.
    ASSERT_TRUE(processEventsUntil([&] { return delegate->alerts().currentAlert() != nullptr; }));
    QMessageBox *alert = delegate->alerts().currentAlert();
    EXPECT_EQ(alert->text(), QStringLiteral("Couldn’t Import Shared Note"));
    EXPECT_EQ(alert->informativeText(), QStringLiteral("This file isn’t a valid shared note."));
    EXPECT_EQ(delegate->store()->notes().size(), 1);
    alert->done(0);
}

TEST_F(ExternalRequestRouting, SharedNoteFilesImportOneAfterTheOtherAlertsBetween)
{
    writeSharedNoteMissingTwoFiles(root.filePath(QStringLiteral("shared/a.mirvonote")));
    // Three requests in one go: a file that doesn't exist, a readable shared note and a link to an
    // unknown note. The failures around it must not keep the middle one from being imported.
    route({QStringLiteral("missing.mirvonote"), QStringLiteral("shared/a.mirvonote"),
           u"mirvo://note/" + Identifier::text(QUuid::createUuid())});

    // The second file waits until the first one's failure has been dismissed.
    ASSERT_TRUE(processEventsUntil([&] { return delegate->alerts().currentAlert() != nullptr; }));
    QMessageBox *failure = delegate->alerts().currentAlert();
    EXPECT_EQ(failure->text(), QStringLiteral("Couldn’t Import Shared Note"));
    // While the first alert is open the second file hasn't been imported.
    EXPECT_TRUE(delegate->store()->notes().isEmpty());
    failure->done(0);

    ASSERT_TRUE(processEventsUntil([&] { return delegate->store()->notes().size() == 1; }));
    const QUuid imported = delegate->store()->notes().constFirst().id;
    EXPECT_EQ(delegate->store()->notes().constFirst().text, QStringLiteral("shared"));
    // The wait is for this title and not just for any alert, and the null check covers the time
    // when none is shown.
    ASSERT_TRUE(processEventsUntil([&] {
        QMessageBox *notice = delegate->alerts().currentAlert();
        return notice && notice->text() == QStringLiteral("Imported with Missing Attachments");
    }));
    EXPECT_NE(manager().window(imported), nullptr);
    QMessageBox *notice = delegate->alerts().currentAlert();
    // The 2 counts the chips written without files. The note itself is kept and has a window all
    // the same.
    EXPECT_EQ(notice->informativeText(),
              QStringLiteral("The note was imported, but 2 attachment(s) couldn’t be included "
                             "(missing, too large, or unreadable)."));
    notice->done(0);
}
