#pragma once

#include <QtWidgets/QTextEdit>

// The borderless field laid under an image while its caption is edited: plain text in the
// 11-pt system font, centred, wrapped at its width. Return and the loss of the focus commit,
// Escape abandons; line breaks pasted in become spaces, since a caption is one paragraph.
class ImageCaptionEditor final : public QTextEdit
{
    Q_OBJECT

public:
    explicit ImageCaptionEditor(QWidget *parent);

    QString text() const { return toPlainText(); }
    void setCaptionText(const QString &text);
    void setColors(const QColor &text, const QColor &placeholder);

Q_SIGNALS:
    void committed();
    void abandoned();
    void edited();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
};
