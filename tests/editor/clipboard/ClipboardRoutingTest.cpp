/*
 * Checks which of several possible copies the text clipboard makes: the selected object's, the
 * multi-selection's or the selected text's. The fixture replaces the copy callbacks of two object
 * kinds with stubs that put a known word on the application's clipboard, so the text found there
 * afterwards tells which route ran. The last test leaves the view out and checks how
 * MultiSelectionClipboard joins files and lines into one QMimeData.
 */
#include "EditorTestSupport.h"
#include "editor/clipboard/TextClipboard.h"
#include "editor/floating/FloatingSelection.h"
#include "editor/textview/MirvoTextView.h"
#include "model/note/record/NoteRecord.h"
#include "objects/hosting/FloatingKind.h"
#include "objects/hosting/FloatingKindSlotBase.h"
#include "objects/hosting/FloatingObjectHost.h"
#include "objects/hosting/MultiSelectionClipboard.h"
#include "platform/process/PrivateTemporaryRoot.h"

#include <QtCore/QMimeData>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <gtest/gtest.h>

namespace {

QString clipboardRoutingText()
{
    return QGuiApplication::clipboard()->text();
}

// A note with one divider and one clicker whose copies write their kind's name; the clicker's
// copy can be made to fail, as a copy of a missing file does.
class ClipboardRoutingFixture : public TextViewFixture
{
public:
    ClipboardRoutingFixture()
    {
        NoteRecord note;
        FloatingDivider divider;
        divider.id = dividerId;
        note.floatingDividers = {divider};
        FloatingClicker clicker;
        clicker.id = clickerId;
        note.floatingClickers = {clicker};
        // The records have to be loaded for the ids to count: the first test shows that a selected
        // id with no record is passed over.
        host().loadFrom(note);
        install(FloatingKind::divider, QStringLiteral("divider"), true);
        install(FloatingKind::clicker, QStringLiteral("clicker"), true);
        // A marker value: reading it back later means that no copy reached the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    FloatingObjectHost &host() { return view->floatingObjectHost(); }

    // Calling this again for a kind replaces both callbacks, which is how a test turns a working
    // copy into a failing one. The flag affects only copyToClipboard; copyShare gives its line
    // either way.
    void install(FloatingKind kind, const QString &name, bool succeeds)
    {
        FloatingKindSlotBase &slot = host().slot(kind);
        slot.copyToClipboard = [name, succeeds](const QUuid &) {
            // A failing copy leaves the clipboard alone, so the text found after it was put there
            // by another route.
            if (succeeds)
                QGuiApplication::clipboard()->setText(name);
            return succeeds;
        };
        slot.copyShare = [name](const QUuid &) {
            return FloatingCopyShare{std::nullopt, QString(), name + QStringLiteral(" line")};
        };
    }

    // Both ids are set before the constructor body runs, although they are declared below it, so
    // the body can use them.
    const QUuid dividerId = QUuid::createUuid();
    const QUuid clickerId = QUuid::createUuid();
};

} // namespace

TEST(ClipboardRoutingTest, TheSelectedObjectIsCopiedBeforeTheText)
{
    ClipboardRoutingFixture f;
    f.type(QStringLiteral("text"));
    f.select(0, 4);
    // Text and divider are now both selected, so either could be copied; the divider wins.
    f.host().select(FloatingKind::divider, f.dividerId);
    EXPECT_TRUE(f.view->textClipboard().canCopyToClipboard());
    f.view->textClipboard().copyToClipboard();
    EXPECT_EQ(clipboardRoutingText(), QStringLiteral("divider"));

    // A copy that fails (a stored file gone) leaves the routing to the text.
    f.install(FloatingKind::divider, QStringLiteral("divider"), false);
    f.view->textClipboard().copyToClipboard();
    EXPECT_EQ(clipboardRoutingText(), QStringLiteral("text"));

    // An id that names no record is passed over.
    f.host().select(FloatingKind::divider, QUuid::createUuid());
    f.select(0, 0);
    // The step before left "text" on the clipboard, so the marker is put back. With no text
    // selected either, nothing may replace it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    f.view->textClipboard().copyToClipboard();
    EXPECT_EQ(clipboardRoutingText(), QStringLiteral("before"));
}

TEST(ClipboardRoutingTest, AMultiSelectionCopiesLinesOrItsOneObject)
{
    ClipboardRoutingFixture f;
    EXPECT_FALSE(f.view->textClipboard().canCopyToClipboard());
    // A single id goes through the object's own copy, which writes "clicker", and not through its
    // share, which would give "clicker line".
    f.view->floatingSelection().setFloatingMultiSelectedIDs({f.clickerId});
    EXPECT_TRUE(f.view->textClipboard().canCopyToClipboard());
    f.view->textClipboard().copyToClipboard();
    EXPECT_EQ(clipboardRoutingText(), QStringLiteral("clicker"));

    // Two ids use the shares, joined by a blank line. The ids are random on each run, so the order
    // of the lines cannot rest on their values.
    f.view->floatingSelection().setFloatingMultiSelectedIDs({f.clickerId, f.dividerId});
    f.view->textClipboard().copyToClipboard();
    EXPECT_EQ(clipboardRoutingText(), QStringLiteral("clicker line\n\ndivider line"));
}

TEST(ClipboardRoutingTest, MultiSelectionDataHoldsFilesThenLines)
{
    QTemporaryDir temporary;
    const PrivateTemporaryRoot root(temporary.filePath(QStringLiteral("root")));
    // No shares, or only shares with neither file nor line, give a null pointer and not an empty
    // QMimeData, so callers must check for it.
    EXPECT_EQ(MultiSelectionClipboard::mimeData({}, root), nullptr);
    EXPECT_EQ(MultiSelectionClipboard::mimeData({FloatingCopyShare{}}, root), nullptr);
    const QUrl file = QUrl::fromLocalFile(QStringLiteral("/tmp/MirvoClipboard/a/image.png"));
    // The first share has no line and adds nothing to the text, while the second has an empty line
    // and keeps its place: "" and "Laps: 12" joined by a blank line give "\n\nLaps: 12".
    const auto data =
        MultiSelectionClipboard::mimeData({{file, QStringLiteral("image.png"), std::nullopt},
                                           {std::nullopt, QString(), QString()},
                                           {std::nullopt, QString(), QStringLiteral("Laps: 12")}},
                                          root);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->urls(), QList<QUrl>{file});
    EXPECT_EQ(data->text(), QStringLiteral("\n\nLaps: 12"));
}
