#pragma once

#include <QtCore/QByteArray>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

// What a note window shows in place of its editor while the editor is unloaded: the picture
// taken at the unload, stretched over the whole view and drawn just short of opaque, so the
// note still reads as itself. Without a picture it draws nothing and the window stays clear.
// A cover mostly sits in a hidden window, so it keeps the picture compressed and holds the
// pixels only while it shows: a flat picture of paper and text packs many times smaller, and
// kept whole the covers of small notes would cost more than the editors they replace.
class SnapshotCoverView : public QWidget
{
    Q_OBJECT

public:
    static constexpr double coverOpacity = 0.98;

    explicit SnapshotCoverView(const QImage &snapshot, QWidget *parent = nullptr);

    QImage snapshot() const;
    qsizetype compressedSize() const { return m_compressed.size(); }
    bool holdsPixels() const { return !m_pixels.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QByteArray m_compressed;
    QImage m_pixels;
};
