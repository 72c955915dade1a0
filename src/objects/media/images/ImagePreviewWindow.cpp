/*
 * Shows one image file in a top-level window that is reused from call to call. show() finds or
 * creates the window, loads the file, picks a size within the screen and brings the window to the
 * front. The loaded picture is kept at full size in m_picture, and refit() makes a scaled copy for
 * the label after each load and resize.
 */
#include "objects/media/images/ImagePreviewWindow.h"

#include "store/attachments/ImageShrinker.h"

#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

// The window deletes itself on close, which clears this QPointer; the next show() then builds a
// new window instead of using a dead one.
QPointer<ImagePreviewWindow> &shownPreview()
{
    static QPointer<ImagePreviewWindow> window;
    return window;
}

// The preview takes at most this share of the screen.
constexpr double previewScreenShare = 0.8;

} // namespace

ImagePreviewWindow::ImagePreviewWindow() : QWidget(nullptr, Qt::Window), m_label(new QLabel(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Quick Look"));
    m_label->setAlignment(Qt::AlignCenter);
    // A label takes its pixmap's size as its minimum, so without this the window could not be made
    // smaller than the picture last fitted.
    m_label->setMinimumSize(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
}

ImagePreviewWindow *ImagePreviewWindow::show(const QString &filePath, QWidget *near)
{
    QPointer<ImagePreviewWindow> &window = shownPreview();
    if (!window)
        window = new ImagePreviewWindow;
    window->load(filePath);
    const QScreen *screen = near ? near->screen() : window->screen();
    QSize size = window->m_picture.isNull() ? QSize(400, 300) : window->m_picture.size();
    // Width and height are bounded separately: with 1920 × 1080 available, a 4000 × 1000 picture
    // gets a 1536 × 864 window, and refit() keeps the picture's proportions inside it.
    if (screen)
        size = size.boundedTo(screen->availableSize() * previewScreenShare);
    window->resize(size);
    // Qualified because the static show() of this class hides the one inherited from QWidget.
    window->QWidget::show();
    window->raise();
    window->activateWindow();
    return window;
}

ImagePreviewWindow *ImagePreviewWindow::current()
{
    return shownPreview();
}

void ImagePreviewWindow::load(const QString &filePath)
{
    m_filePath = filePath;
    // Cleared first, so a file that is refused or fails to decode shows the "No preview" text and
    // not the picture before it.
    m_picture = QPixmap();
    QFile file(filePath);
    if (ImageShrinker::isAcceptableImageFile(filePath) && file.open(QIODevice::ReadOnly))
        if (const auto image = ImageShrinker::decodeImage(file.readAll()))
            m_picture = QPixmap::fromImage(*image);
    refit();
}

void ImagePreviewWindow::refit()
{
    if (m_picture.isNull()) {
        m_label->setText(tr("No preview"));
        return;
    }
    // Scaling starts from the full-size picture each time, so shrinking and enlarging the window
    // does not add up losses.
    m_label->setPixmap(m_picture.scaled(m_label->size() * devicePixelRatioF(), Qt::KeepAspectRatio,
                                        Qt::SmoothTransformation));
}

void ImagePreviewWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Space) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ImagePreviewWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    refit();
}
