#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>

class QWidget;
class QWindow;

// What a stack member's window tells the stacks: it moved, it turned exposed or unexposed, it
// became the key window. One per window, living with it; observers connect to its signals.
class MemberWindowEvents final : public QObject
{
    Q_OBJECT

public:
    // The window's own, made on first use.
    static MemberWindowEvents &of(QWidget &window);

    QWidget &window() const;

Q_SIGNALS:
    void moved();
    void occlusionChanged();
    void becameKey();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit MemberWindowEvents(QWidget &window);
    void watchNativeWindow();

    QPointer<QWindow> m_native;
    bool m_exposed = false;
};
