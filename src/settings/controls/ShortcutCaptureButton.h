#pragma once

#include "model/preferences/CapturedShortcut.h"

#include <QtWidgets/QWidget>
#include <functional>

class PreferencesServices;
class ShortcutCaptureMonitor;

// The 92 × 26 key-cap that shows one shortcut ("Ctrl+Alt+N", or "None") and records a new one
// when clicked: "Recording…" in amber until a key with a modifier is pressed (written to the
// binding) or Escape or a click cancels. While the pointer is over a set shortcut a small clear
// button writes "None". The control only reads and writes its binding; the owner checks and
// stores what it is given.
class ShortcutCaptureButton final : public QWidget
{
    Q_OBJECT

public:
    ShortcutCaptureButton(PreferencesServices &services, const QString &actionName,
                          std::function<CapturedShortcut()> read,
                          std::function<void(const CapturedShortcut &)> write,
                          QWidget *parent = nullptr);
    ~ShortcutCaptureButton() override;

    bool isCapturing() const { return m_monitor != nullptr; }
    QString faceText() const;
    bool showsClearButton() const;
    QRect clearButtonRect() const;
    // Where the face's text is set, and in which font, so that it fits there.
    QRect textRect() const;
    QFont textFont() const;

    void startCapture();
    QSize sizeHint() const override { return {92, 26}; }

Q_SIGNALS:
    // Every start (true) and end (false) of a recording.
    void capturingChanged(bool capturing);
    // The combination pressed while recording never came: another program holds it. The
    // recording goes on.
    void combinationTaken();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void endCapture();
    void refreshAccessibility();

    PreferencesServices &m_services;
    QString m_actionName;
    std::function<CapturedShortcut()> m_read;
    std::function<void(const CapturedShortcut &)> m_write;
    ShortcutCaptureMonitor *m_monitor = nullptr;
    bool m_hovered = false;
};
