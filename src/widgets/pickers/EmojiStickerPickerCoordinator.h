#pragma once

#include <QtCore/QObject>
#include <QtCore/QPoint>
#include <QtCore/QPointer>
#include <functional>

class EmojiStickerPickerPanel;
class QWidget;
class UserDefaults;

// Presents the one emoji picker of the process beside a host window (a note window): opening
// one closes the one before and drops its handler. A pick hands the emoji to the opener, gives
// the keyboard back to the host's focused widget and leaves the picker open. The picker closes
// with its Close button or Escape, when the host closes or hides, or when its panel is closed.
class EmojiStickerPickerCoordinator : public QObject
{
    Q_OBJECT

public:
    using PickHandler = std::function<void(const QString &emoji)>;

    static EmojiStickerPickerCoordinator &shared();

    // Starts on the first emoji of `currentText`; without a host it beeps and opens nothing.
    void present(QWidget *hostWindow, const QString &currentText, bool picksSticker,
                 PickHandler onPick, UserDefaults &defaults);
    // Closes the open picker, if any. `closingPanel` is a panel already closing, not closed again.
    void close(QWidget *closingPanel = nullptr);
    // Passes the first emoji of `text` on to the opener; text without one beeps instead.
    void handlePick(const QString &text);

    QWidget *hostWindow() const;
    EmojiStickerPickerPanel *panel() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EmojiStickerPickerCoordinator() = default;
    void place(QWidget *hostWindow);
    void restoreHostFocus(QPointer<EmojiStickerPickerPanel> pickedIn);

    QPointer<QWidget> m_hostWindow;
    QPointer<QWidget> m_hostResponder;
    QPointer<EmojiStickerPickerPanel> m_panel;
    PickHandler m_onPick;
    QPoint m_hostPosition;
    QMetaObject::Connection m_hostDestroyed;
};
