#pragma once

#include <QtWidgets/QWidget>

// The clear, frameless window the emoji picker lives in. It may take the keyboard, and a press
// on its background moves it.
class EmojiStickerPickerPanel : public QWidget
{
    Q_OBJECT

public:
    // A tool window of `host`, so the window manager keeps it above the host.
    explicit EmojiStickerPickerPanel(QWidget *host);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
