#pragma once

#include "model/values/Geometry.h"

#include <QtCore/QString>
#include <QtWidgets/QWidget>
#include <optional>

class QMovie;

// A tour animation from the program's resources (":/tour/<name>.gif"), scaled to fit its frame
// with its proportions kept. It plays unless Reduce Motion was on when it was made, which keeps
// the first frame. A missing animation shows a keyboard glyph over "Demo", hidden from screen
// readers.
class AnimatedGIFView final : public QWidget
{
    Q_OBJECT

public:
    explicit AnimatedGIFView(const QString &name, QWidget *parent = nullptr);
    ~AnimatedGIFView() override;

    static QString resourcePath(const QString &name);
    static bool hasAnimation(const QString &name);
    // The animation's pixel size; none when it is missing or unreadable.
    static std::optional<Size> pixelSize(const QString &name);

    bool isPlaceholder() const { return m_movie == nullptr; }
    bool isPlaying() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QMovie *m_movie = nullptr;
};
