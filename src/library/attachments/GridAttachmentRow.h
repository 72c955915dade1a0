#pragma once

#include "model/previews/FloaterThumb.h"

#include <QtGui/QImage>
#include <QtWidgets/QWidget>
#include <functional>
#include <optional>

class MiniThumbnails;
class QToolButton;
enum class GridAttachmentCategory;

// One row of the attachment list: a 40-point picture or symbol, the title over the kind and,
// once read off the disk on a worker thread, the file's size; for a file also "Open" and "Show
// in Folder" buttons. The row is highlighted under the pointer and a click anywhere on it but
// the buttons is its tap. A size that arrives after the row is gone is dropped with it.
class GridAttachmentRow final : public QWidget
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<void()> onTap;
        std::function<void()> onOpen;
        std::function<void()> onReveal;
    };

    // `filePath` is the file behind the attachment, none for an object that is not a file.
    GridAttachmentRow(FloaterThumb thumb, std::optional<QString> filePath,
                      MiniThumbnails &thumbnails, Actions actions, QWidget *parent = nullptr);
    ~GridAttachmentRow() override;

    const FloaterThumb &thumb() const { return m_thumb; }
    const std::optional<QString> &filePath() const { return m_filePath; }
    QString title() const { return m_title; }
    QString subtitle() const;
    const std::optional<QString> &sizeString() const { return m_size; }
    bool isHovering() const { return m_hovering; }
    // None for a row without a file.
    QToolButton *openButton() const { return m_open; }
    QToolButton *revealButton() const { return m_reveal; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void sizeLoaded();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QToolButton *makeButton(const QString &symbol, const QString &label, const QString &hint,
                            std::function<void()> action);
    void loadSize();
    void loadThumbnail();
    void updateAccessibleText();
    void paintThumbnail(QPainter &painter, const QRectF &square) const;

    FloaterThumb m_thumb;
    std::optional<QString> m_filePath;
    MiniThumbnails &m_thumbnails;
    Actions m_actions;
    GridAttachmentCategory m_category;
    QString m_title;
    std::optional<QString> m_size;
    QImage m_picture;
    QToolButton *m_open = nullptr;
    QToolButton *m_reveal = nullptr;
    bool m_hovering = false;
    bool m_pressed = false;
};
