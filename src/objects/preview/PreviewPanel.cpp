/*
 * Shows a list of files in one top-level window that several owners feed in turn. `present` and
 * `reload` replace the list, and `showCurrent` swaps in the content widget and title for the
 * current index. Takeover and closing both go through `release`, so a callback runs at most once.
 * Closing empties the panel's state rather than deleting the panel, which lets a later `present`
 * fill it again.
 */
#include "objects/preview/PreviewPanel.h"

#include "objects/preview/PreviewContent.h"
#include "model/values/Logging.h"

#include <QtCore/QFileInfo>
#include <QtCore/QPointer>
#include <QtGui/QCloseEvent>
#include <QtGui/QKeyEvent>
#include <QtGui/QKeySequence>
#include <QtGui/QScreen>
#include <QtWidgets/QVBoxLayout>

namespace {

// The guarded pointer turns null when the panel is destroyed, so `shared` then makes a new one and
// `existing` returns null instead of a dangling pointer.
QPointer<PreviewPanel> &sharedPreviewPanel()
{
    static QPointer<PreviewPanel> panel;
    return panel;
}

// The panel opens at this share of the screen at most.
constexpr double previewPanelScreenShare = 0.8;

constexpr Qt::KeyboardModifiers previewPanelHeldKeys =
    Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

PreviewPanel::PreviewPanel() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("PreviewPanel"));
    setWindowTitle(tr("Preview"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

PreviewPanel &PreviewPanel::shared()
{
    QPointer<PreviewPanel> &panel = sharedPreviewPanel();
    if (!panel)
        panel = new PreviewPanel;
    return *panel;
}

PreviewPanel *PreviewPanel::existing()
{
    return sharedPreviewPanel();
}

void PreviewPanel::present(const QStringList &files, int current, const QObject *owner,
                           std::function<void()> released, const QStringList &names)
{
    // A new owner takes the panel over; the old one is done with it.
    if (m_owner != owner)
        release();
    m_owner = owner;
    // When the same owner presents again, its earlier callback is replaced here without being run.
    m_released = std::move(released);
    reload(files, current, names);
    // Width and height are bounded separately: with 1920 by 1080 available the limit is 1536 by
    // 864, so a 3000 by 400 image opens at 1536 by 400.
    QSize size = PreviewContent::preferredSize(currentFile());
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableSize() * previewPanelScreenShare);
    resize(size);
    show();
    raise();
    activateWindow();
}

void PreviewPanel::reload(const QStringList &files, int current, const QStringList &names)
{
    m_files = files;
    m_names = names;
    // An empty list also gives index 0; `currentFile` then returns an empty path, which shows as a
    // bare card.
    m_current = current >= 0 && current < files.size() ? current : 0;
    showCurrent();
}

void PreviewPanel::setCurrentIndex(int index)
{
    // Browsing stops at both ends instead of wrapping, since stepping left from 0 asks for -1.
    // Asking for the current index does nothing, so a playing file is not restarted.
    if (index < 0 || index >= m_files.size() || index == m_current)
        return;
    m_current = index;
    showCurrent();
}

QString PreviewPanel::currentFile() const
{
    return m_current < m_files.size() ? m_files[m_current] : QString();
}

void PreviewPanel::showCurrent()
{
    // The old widget goes first, which also takes it out of the layout. The pointer is null before
    // the first file and after a close, where delete does nothing.
    delete m_content;
    m_content = PreviewContent::make(currentFile(), this);
    layout()->addWidget(m_content);
    // `value` gives an empty string past the end, so the names may be fewer than the files.
    QString name = m_names.value(m_current);
    if (name.isEmpty())
        name = QFileInfo(currentFile()).fileName();
    setWindowTitle(name.isEmpty() ? tr("Preview") : name);
}

void PreviewPanel::keyPressEvent(QKeyEvent *event)
{
    const bool held = event->modifiers() & previewPanelHeldKeys;
    if (!held && (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Space)) {
        qCInfo(lcWindows).noquote()
            << "preview panel closed by" << QKeySequence(event->keyCombination()).toString();
        close();
        return;
    }
    if (!held && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        setCurrentIndex(m_current + (event->key() == Qt::Key_Left ? -1 : 1));
        return;
    }
    QWidget::keyPressEvent(event);
}

void PreviewPanel::release()
{
    // Owner and callback are cleared before the call, so a callback that closes the panel cannot
    // set itself off again.
    m_owner = nullptr;
    if (auto released = std::exchange(m_released, nullptr))
        released();
}

void PreviewPanel::closeEvent(QCloseEvent *event)
{
    // Comes before the clearing below, so the callback can still read the files and the index.
    release();
    // The player or page pictures go with the file.
    delete std::exchange(m_content, nullptr);
    m_files.clear();
    m_names.clear();
    m_current = 0;
    QWidget::closeEvent(event);
}
