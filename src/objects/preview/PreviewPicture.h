#pragma once

#include <QtGui/QPixmap>
#include <QtWidgets/QWidget>

// An image file in the preview panel, scaled to fit the window and never past its own size.
// Only a file that passes the decoding guards is decoded.
class PreviewPicture final : public QWidget
{
    Q_OBJECT

public:
    // None when the file is no acceptable image or does not decode.
    static PreviewPicture *forFile(const QString &path, QWidget *parent);
    // The image's own pixel size, read from its header alone; empty when not acceptable.
    static QSize imageSize(const QString &path);

    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PreviewPicture(QPixmap picture, QWidget *parent);

    QPixmap m_picture;
};
