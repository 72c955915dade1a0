#pragma once

#include "library/window/LibraryTitlebarDisplay.h"
#include "library/window/LibraryTitlebarInfo.h"
#include "library/window/LibraryTitlebarLayout.h"
#include "library/window/LibraryTitlebarRendering.h"
#include "widgets/WindowDragPress.h"

#include <QtWidgets/QWidget>
#include <optional>

// The library's title in its top bar: the section's glyph (an emoji, or a symbol tinted with
// the info's colour) in a 24-pt slot, the bold title, a faint count and a small raised
// selection note, cut off at the end. One click target: a press that moves the pointer past
// 4 pt drags the window, a shorter one is a click (titleClicked). Showing the info it already
// shows draws nothing; a change of the application's appearance draws it again. Its accessible
// name is the section title.
class LibraryTitlebarLabel final : public QWidget, public LibraryTitlebarDisplay
{
    Q_OBJECT

public:
    explicit LibraryTitlebarLabel(QWidget *parent = nullptr);
    ~LibraryTitlebarLabel() override;

    void showTitlebarInfo(const LibraryTitlebarInfo &info) override;
    void applyLayout(const LibraryTitlebarLayout &layout);
    const std::optional<LibraryTitlebarInfo> &shownInfo() const { return m_lastInfo; }
    const LibraryTitlebarRendering &rendering() const { return m_rendering; }

Q_SIGNALS:
    void titleClicked();
    // The title was laid out anew (new info, sizes or appearance).
    void rendered();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void renderLastInfo();
    void paintGlyph(QPainter &painter);
    void paintTitle(QPainter &painter) const;

    std::optional<LibraryTitlebarInfo> m_lastInfo;
    LibraryTitlebarLayout m_layout = LibraryTitlebarLayout::standard();
    LibraryTitlebarRendering m_rendering;
    WindowDragPress m_dragPress{*this};
};
