#pragma once

#include <QtWidgets/QWidget>

class QLabel;

// A plain preview of an image file: a window of its own showing the picture scaled to fit, which
// Escape or Space closes. One at a time; showing another file replaces the picture.
class ImagePreviewWindow final : public QWidget
{
    Q_OBJECT

public:
    static ImagePreviewWindow *show(const QString &filePath, QWidget *near);
    // The window showing now, if any.
    static ImagePreviewWindow *current();

    const QString &filePath() const { return m_filePath; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ImagePreviewWindow();
    void load(const QString &filePath);
    void refit();

    QString m_filePath;
    QPixmap m_picture;
    QLabel *m_label;
};
