#pragma once

#include <QtWidgets/QLineEdit>
#include <functional>
#include <optional>

class Scheduler;

// The search control's one-line field. It writes each edit of the user to `onTextChange` and
// takes the owner's text only when it differs, so a text handed back unchanged leaves caret and
// selection alone. A plain Left or Right (no Shift, Ctrl, Alt or Meta, no composition under
// way) steps the overview instead of the caret; Return submits and Escape cancels whatever the
// modifiers. A focus request is served on the next turn: the first one always, later ones
// only when the number changes, so an unchanged number never takes the keyboard back.
class FanNativeSearchField final : public QLineEdit
{
    Q_OBJECT

public:
    explicit FanNativeSearchField(Scheduler &scheduler, QWidget *parent = nullptr);

    void setBoundText(const QString &text);
    void setFocusRequest(int request);
    std::optional<int> handledFocusRequest() const { return m_handledFocusRequest; }

    std::function<void(const QString &)> onTextChange;
    std::function<void()> onSubmit;
    std::function<void()> onCancel;
    std::function<void(int)> onNavigate;

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum class KeyCommand { None, NavigateBack, NavigateForward, Submit, Cancel };
    KeyCommand commandFor(const QKeyEvent &event) const;
    void applyFocusRequest();
    void serveFocusRequest(int request);
    void followAppearance();

    Scheduler &m_scheduler;
    int m_focusRequest = 0;
    std::optional<int> m_handledFocusRequest;
};
