#include "platform/network/LinkPreviewMetadata.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <clocale>
#include <gtest/gtest.h>

#ifdef MIRVO_TEST_WIDGETS_MAIN
#include "objects/hosting/FloatingObjectsProcessState.h"
#include "platform/input/CursorStack.h"

#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>
using TestApplication = QApplication;
#else
#include <QtGui/QGuiApplication>
using TestApplication = QGuiApplication;
#endif

namespace {

// No test reaches the network for a link card: a fetch nobody lent a source for finds
// nothing, as it would offline.
class OfflineLinkPreviewSource final : public LinkPreviewMetadataSource
{
public:
    std::unique_ptr<LinkPreviewFetch> fetchMetadata(const QUrl &url) override
    {
        auto fetch = std::make_unique<LinkPreviewFetch>();
        QTimer::singleShot(0, fetch.get(), [fetch = fetch.get(), url] {
            Q_EMIT fetch->finished({std::nullopt, url, std::nullopt});
        });
        return fetch;
    }
};

#ifdef MIRVO_TEST_WIDGETS_MAIN
// Each test starts from rest, whatever the one before left behind: a test whose last input
// event had a modifier (a Ctrl-click's release) leaves the application reading it held; a
// gesture a test never released leaves its override cursor pushed; a panel closed on a test
// clock leaves the next test's presses inside its dismissal grace (test clocks all start at
// the same reading); an activating press stays marked; a press a test never released leaves
// the application reading the button held, so the next test's window moves count as drags.
class StartFromRest final : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo &) override
    {
        releaseHeldButtons();
        FloatingObjectsProcessState::notePanelDismissed(-1e9);
        FloatingObjectsProcessState::setFirstMouseEventNumber(std::nullopt);
        if (CursorStack::pushCount() > 0)
            CursorStack::clearStalePushes();
        if (QGuiApplication::keyboardModifiers() == Qt::NoModifier)
            return;
        QWidget receiver;
        QTest::keyRelease(&receiver, Qt::Key_Control);
    }

    // Through a window, so the release reaches the application's own button state.
    static void releaseHeldButtons()
    {
        const Qt::MouseButtons held = QGuiApplication::mouseButtons();
        if (held == Qt::NoButton)
            return;
        QWindow receiver;
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            if (held.testFlag(button))
                QTest::mouseRelease(&receiver, button);
        }
    }
};

// The offscreen platform hands the keyboard to every window it shows, even one that refuses
// focus; a window manager never does. A rail or chip panel showing a moment after a note was
// made key would otherwise take the keyboard from it, as happens on a busy machine.
class FocusStaysOffWindowsThatRefuseIt final : public QObject
{
public:
    FocusStaysOffWindowsThatRefuseIt()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            return;
        connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *window) {
            if (!window || !window->flags().testFlag(Qt::WindowDoesNotAcceptFocus)) {
                m_lastAccepting = window;
                return;
            }
            // On a later turn, after every activation already asked for: one of them may
            // take the keyboard instead, as it would under a window manager.
            QTimer::singleShot(0, this, [this, refusing = QPointer<QWindow>(window)] {
                if (QGuiApplication::focusWindow() == refusing && m_lastAccepting &&
                    m_lastAccepting->isVisible())
                    m_lastAccepting->requestActivate();
            });
        });
    }

private:
    QPointer<QWindow> m_lastAccepting;
};
#endif

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // No test may reach the user's own settings, data or Trash, whatever it forgets to inject.
    const QTemporaryDir home;
    for (const char *name :
         {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR"})
        qputenv(name, QFile::encodeName(home.filePath(QLatin1StringView(name))));
    ::testing::InitGoogleTest(&argc, argv);
    TestApplication app(argc, argv);
    OfflineLinkPreviewSource offlineLinks;
    LinkPreviewMetadataSource::setShared(&offlineLinks);
#ifdef MIRVO_TEST_WIDGETS_MAIN
    ::testing::UnitTest::GetInstance()->listeners().Append(new StartFromRest);
    const FocusStaysOffWindowsThatRefuseIt focusRules;
#endif
    // Tests pin their locale: machine numbers must not follow the user's.
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, "C");
    return RUN_ALL_TESTS();
}
