#pragma once

#include "model/objects/cards/FloatingContactCard.h"

#include <QtCore/QObject>
#include <QtCore/QRect>
#include <QtCore/QUrl>
#include <functional>

class LibraryContactInfoView;
class QFrame;
class SafePopover;
class Scheduler;
class QWidget;

// A card's contact popover: one contact card's details and its call, message, e-mail and map
// buttons (LibraryContactInfoView) in a SafePopover below a rectangle of the anchor widget (a
// chip, the preview body). It is built from the card as handed over at each show, in the
// appearance and contrast of that moment. A pressed button closes the popover first; its link
// opens through `openLink` on the scheduler's next turn. `onClosed` tells the owner the
// popover went, whether by a click elsewhere or by a button.
class LibraryContactInfoPopover final : public QObject
{
    Q_OBJECT

public:
    LibraryContactInfoPopover(QWidget &anchor, Scheduler &scheduler,
                              std::function<void(const QUrl &url)> openLink);
    ~LibraryContactInfoPopover() override;

    // `anchorRect` is in the anchor widget's coordinates; `accentHex` is the card's accent.
    // Showing what is already up changes nothing.
    void show(const FloatingContactCard &contact, const QString &accentHex,
              const QRect &anchorRect);
    // Closes it without telling `onClosed`: the owner asked.
    void close();
    bool isPresented() const { return m_presented; }
    void setOnClosed(std::function<void()> onClosed) { m_onClosed = std::move(onClosed); }

    // The shown panel and its content; none while closed.
    QFrame *panel() const;
    LibraryContactInfoView *content() const;

private:
    void setPresented(bool presented);
    void choose(const QUrl &url);

    QWidget &m_anchor;
    Scheduler &m_scheduler;
    std::function<void(const QUrl &url)> m_openLink;
    std::function<void()> m_onClosed;
    SafePopover *m_popover;
    QRect m_anchorRect;
    bool m_presented = false;
    // What is up while presented.
    FloatingContactCard m_contact;
    QString m_accentHex;
};
