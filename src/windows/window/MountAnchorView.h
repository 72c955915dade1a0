#pragma once

#include <QtCore/QPointer>
#include <QtWidgets/QWidget>
#include <functional>

// A zero-size widget that anchors a note chrome mount in its window and reports, through
// `onWindowChange`, each time it comes to sit in another top-level window (or in none).
class MountAnchorView final : public QWidget
{
    Q_OBJECT

public:
    explicit MountAnchorView(QWidget *parent = nullptr);

    std::function<void()> onWindowChange;
    // The top-level window it last reported; none before it joined one.
    QWidget *knownWindow() const { return m_knownWindow; }

protected:
    bool event(QEvent *event) override;

private:
    void checkWindow();

    QPointer<QWidget> m_knownWindow;
};
