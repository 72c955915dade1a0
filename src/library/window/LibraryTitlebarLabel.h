#pragma once

#include "library/window/LibraryTitlebarDisplay.h"
#include "library/window/LibraryTitlebarInfo.h"
#include "library/window/LibraryTitlebarLayout.h"

#include <QtWidgets/QWidget>
#include <optional>

// The library's title in its top bar: the section's glyph (an emoji, or a symbol tinted with
// the info's colour) in a 24-pt slot, the bold title, a faint count and a small raised
// selection note, cut off at the end. One click target: a press that moves the pointer past
// 4 pt drags the window, a shorter one is a click (titleClicked). Showing the info it already
// shows draws nothing; a change of the application's appearance draws it again.
class LibraryTitlebarLabel final : public QWidget, public LibraryTitlebarDisplay
{
    Q_OBJECT

public:
    explicit LibraryTitlebarLabel(QWidget *parent = nullptr);
    ~LibraryTitlebarLabel() override;

    void showTitlebarInfo(const LibraryTitlebarInfo &info) override;
    void applyLayout(const LibraryTitlebarLayout &layout);
    const std::optional<LibraryTitlebarInfo> &shownInfo() const { return m_lastInfo; }

Q_SIGNALS:
    void titleClicked();

private:
    std::optional<LibraryTitlebarInfo> m_lastInfo;
    LibraryTitlebarLayout m_layout = LibraryTitlebarLayout::standard();
};
