/*
 * Draws either a movie's current frame or a fixed placeholder, a choice made once in the
 * constructor. Each new frame asks for a repaint, and a null m_movie is what marks the placeholder
 * for painting and for the state queries. Frames are fitted at paint time, so a resize needs no
 * change to the movie.
 */
#include "settings/onboarding/AnimatedGIFView.h"

#include "platform/desktop/AccessibilitySettings.h"

#include <QtCore/QFile>
#include <QtGui/QImageReader>
#include <QtGui/QMovie>
#include <QtGui/QPainter>

AnimatedGIFView::AnimatedGIFView(const QString &name, QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!hasAnimation(name)) {
        setAccessibleName(QString());
        return;
    }
    setAccessibleName(tr("Tutorial animation"));
    m_movie = new QMovie(resourcePath(name), QByteArray(), this);
    connect(m_movie, &QMovie::frameChanged, this, qOverload<>(&QWidget::update));
    // Jumping to the first frame loads it without running the movie, so there is a picture to
    // paint while isPlaying stays false.
    if (AccessibilitySettings::reduceMotion())
        m_movie->jumpToFrame(0);
    else
        m_movie->start();
}

AnimatedGIFView::~AnimatedGIFView() = default;

QString AnimatedGIFView::resourcePath(const QString &name)
{
    return QStringLiteral(":/tour/%1.gif").arg(name);
}

bool AnimatedGIFView::hasAnimation(const QString &name)
{
    return !name.isEmpty() && QFile::exists(resourcePath(name));
}

std::optional<Size> AnimatedGIFView::pixelSize(const QString &name)
{
    if (!hasAnimation(name))
        return std::nullopt;
    // An unreadable picture gives an invalid size of -1 by -1, which the check below turns into
    // none.
    const QSize size = QImageReader(resourcePath(name)).size();
    if (size.width() < 1 || size.height() < 1)
        return std::nullopt;
    return Size{double(size.width()), double(size.height())};
}

bool AnimatedGIFView::isPlaying() const
{
    return m_movie && m_movie->state() == QMovie::Running;
}

void AnimatedGIFView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (m_movie) {
        const QPixmap frame = m_movie->currentPixmap();
        // A movie without a usable frame leaves the widget blank; the placeholder is for a missing
        // resource only.
        if (frame.isNull())
            return;
        // Small frames are enlarged too. A 400 by 200 frame in a 300 by 300 widget becomes 300 by
        // 150 and starts 75 down.
        const QSize fitted = frame.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2,
                                  (height() - fitted.height()) / 2),
                           fitted);
        painter.drawPixmap(target, frame);
        return;
    }
    QColor faint(Qt::white);
    faint.setAlphaF(0.32f);
    painter.setPen(faint);
    QFont glyph;
    glyph.setPixelSize(26);
    QFont label;
    label.setPixelSize(11);
    label.setWeight(QFont::Medium);
    const int glyphHeight = QFontMetrics(glyph).height();
    const int labelHeight = QFontMetrics(label).height();
    // The glyph, a gap of 8 and the label are centred as one block, from measured font heights.
    const int top = (height() - glyphHeight - 8 - labelHeight) / 2;
    painter.setFont(glyph);
    painter.drawText(QRect(0, top, width(), glyphHeight), Qt::AlignCenter,
                     QString(QChar(0x2328)));
    painter.setFont(label);
    painter.drawText(QRect(0, top + glyphHeight + 8, width(), labelHeight), Qt::AlignCenter,
                     tr("Demo"));
}
