/*
 * Tests the set of open viewer windows as a whole: one window per block, flushing and closing by
 * block id, the remembered size, placement beside a note, and the window's keys. The Viewers
 * fixture opens real windows and gathers their saves in one list. Its scheduler is never advanced,
 * so a recorded save comes from a flush, a close or a key and not from the typing delay.
 */
#include "objects/code/viewer/CodeBlockExpandedView.h"
#include "objects/code/viewer/CodeBlockViewers.h"
#include "platform/time/ManualScheduler.h"

#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>
#include <gtest/gtest.h>

namespace {

struct Viewers
{
    ManualScheduler scheduler;
    QList<CodeSnippet> saves;

    // The remembered size is shared by all viewers, so each test starts without it.
    Viewers() { CodeBlockViewers::forgetContentSize(); }
    // Closing a viewer can still save a waiting edit, and this body runs before the members are
    // destroyed, so saves and scheduler are there for it. The deletions are delivered here for the
    // same reason.
    ~Viewers()
    {
        for (QWidget *window : CodeBlockViewers::visibleViewerWindows())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A new id per call makes each call open a window of its own, even for equal code.
    CodeBlockViewerWindow &open(const QString &code, const QWidget *noteWindow = nullptr)
    {
        CodeBlockViewers::OpenRequest request;
        request.noteWindow = noteWindow;
        request.snippet.id = QUuid::createUuid();
        request.snippet.code = code;
        request.theme.headerHex = u"1E1E2E"_qs;
        request.callbacks.save = [this](const CodeSnippet &s) { saves.append(s); };
        return CodeBlockViewers::present(std::move(request), scheduler);
    }
};

// Replaces the whole text at once, which leaves one edit waiting to be saved.
void type(CodeBlockViewerWindow &window, const QString &text)
{
    window.textEditor()->setPlainText(text);
}

// This longer constructor is needed to pass native modifiers; scan code and virtual key stay 0.
// The result tells whether the key was accepted.
bool sendKey(QWidget *to, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString &text,
             quint32 nativeModifiers = 0)
{
    QKeyEvent override(QEvent::ShortcutOverride, key, modifiers, 0, 0, nativeModifiers, text);
    QApplication::sendEvent(to, &override);
    return override.isAccepted();
}

} // namespace

TEST(CodeBlockViewersTest, FlushesSaveWhatWaitsOnceAndCloseOnlyTheNamedViewers)
{
    Viewers f;
    CodeBlockViewerWindow &a = f.open(u"a"_qs);
    QPointer<CodeBlockViewerWindow> b = &f.open(u"b"_qs);
    type(a, u"a1"_qs);
    type(*b, u"b1"_qs);
    CodeBlockViewers::flushAllPendingEdits();
    EXPECT_EQ(f.saves.size(), 2);
    CodeBlockViewers::flushAllPendingEdits();
    EXPECT_EQ(f.saves.size(), 2) << "a second flush saves nothing";
    EXPECT_TRUE(a.isVisible());

    type(*b, u"b2"_qs);
    // Copied before the flush, because flushing by id also closes the viewer and a must not be
    // used after that.
    const QUuid aID = a.snippetID();
    CodeBlockViewers::flushPendingEdits({aID});
    EXPECT_EQ(CodeBlockViewers::openFor(aID), nullptr);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->state().hasPendingSave()) << "the other viewer keeps its waiting edit";
    EXPECT_FALSE(CodeBlockViewers::hasOpenViewer({aID}));
    // An empty list of ids matches no viewer, although b is still open.
    EXPECT_FALSE(CodeBlockViewers::hasOpenViewer({}));

    CodeBlockViewers::closeViewer(b->snippetID());
    ASSERT_FALSE(f.saves.isEmpty());
    EXPECT_EQ(f.saves.last().code, u"b2"_qs) << "closing saves what waited";
}

TEST(CodeBlockViewersTest, OpeningAnOpenBlockRaisesTheSameWindow)
{
    Viewers f;
    CodeBlockViewerWindow &first = f.open(u"x"_qs);
    // Only the snippet is filled in; its id is enough to find the open window.
    CodeBlockViewers::OpenRequest again;
    again.snippet = first.state().snippet();
    EXPECT_EQ(&CodeBlockViewers::present(std::move(again), f.scheduler), &first);
    EXPECT_EQ(first.windowTitle(), u"Code"_qs);
    EXPECT_TRUE(first.windowFlags().testFlag(Qt::Tool));
    EXPECT_TRUE(first.palette().color(QPalette::Window).lightnessF() < 0.5) << "dark header";
}

TEST(CodeBlockViewersTest, TheLastSizeReachesThePreferencesWhenAViewerCloses)
{
    Viewers f;
    CodeBlockViewerWindow &window = f.open(u"x"_qs);
    EXPECT_EQ(window.size(), QSize(885, 628));
    window.resize(1000, 700);
    // Lets queued events run before the remembered size is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(CodeBlockViewers::preferredContentSize(), (Size{1000, 700}));
    window.close();
    EXPECT_EQ(f.open(u"y"_qs).size(), QSize(1000, 700));
}

// The window manager's frame counts: the whole window, not only its client area, stays on the
// screen, also when the frame is added only as the window shows.
TEST(CodeBlockViewersTest, AViewerBesideANoteAtTheFootOfTheScreenStaysOnItFrameAndAll)
{
    Viewers f;
    QWidget note(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The note ends 11 pixels above the screen's last row. A viewer 628 high centred on it would
    // reach more than 200 pixels below the screen, so it has to be pushed up.
    note.setGeometry(screen.left() + 20, screen.bottom() - 150, 200, 140);
    note.show();
    CodeBlockViewerWindow &window = f.open(u"x"_qs, &note);
    // Differing sizes show that the frame has been added. Until then the bottom edge would be that
    // of the client area alone.
    const auto framedAtTheFoot = [&] {
        return window.frameGeometry().size() != window.size() &&
               window.frameGeometry().bottom() == screen.bottom();
    };
    EXPECT_TRUE(QTest::qWaitFor(framedAtTheFoot))
        << "frame " << window.frameGeometry().bottom() << ", screen " << screen.bottom();
    EXPECT_TRUE(screen.contains(window.frameGeometry()));
}

TEST(CodeBlockViewersTest, CtrlSSavesWithCapsLockAndNotWithAlt)
{
    Viewers f;
    CodeBlockViewerWindow &window = f.open(u"x"_qs);
    type(window, u"typed"_qs);
    constexpr quint32 lockMask = 0x2;
    EXPECT_FALSE(sendKey(window.textEditor(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier,
                         u"s"_qs));
    // The typed text is still waiting, so the chord with Alt neither saved nor flushed it.
    EXPECT_TRUE(f.saves.isEmpty());
    // Caps Lock shows up as a capital S and a native lock bit, while the Qt modifiers hold Control
    // alone.
    EXPECT_TRUE(sendKey(window.textEditor(), Qt::Key_S, Qt::ControlModifier, u"S"_qs, lockMask));
    ASSERT_EQ(f.saves.size(), 1);
    EXPECT_EQ(f.saves[0].code, u"typed"_qs);
    EXPECT_TRUE(window.isVisible()) << "Ctrl+S keeps editing";
}

TEST(CodeBlockViewersTest, CancelWithoutEditsClosesWithoutAsking)
{
    Viewers f;
    QPointer<CodeBlockViewerWindow> window = &f.open(u"x"_qs);
    sendKey(window->textEditor(), Qt::Key_Escape, Qt::NoModifier, QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window) << "closed at once, no alert in the way";

    // Built without being shown, and without a parent, so the unique_ptr is its only owner.
    std::unique_ptr<QMessageBox> alert(CodeBlockExpandedView::makeDiscardAlert(nullptr));
    ASSERT_TRUE(alert->defaultButton());
    EXPECT_EQ(alert->defaultButton()->text(), u"Keep Editing"_qs);
    // Escape and Return therefore both lead back to the editor.
    EXPECT_EQ(alert->escapeButton(), alert->defaultButton());
    for (QAbstractButton *button : alert->buttons())
        if (button->text() == u"Discard Changes"_qs) {
            // An auto-default button becomes the default one when it gets focus, so Return could
            // then trigger it.
            EXPECT_FALSE(static_cast<QPushButton *>(button)->autoDefault())
                << "Return never discards";
        }
}
