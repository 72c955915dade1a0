#pragma once

#include "model/appearance/AppearanceEnums.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <functional>
#include <optional>

// What a note's embedded title strip shows and what its controls and menu call, as the editor
// bridge hands it to the text view. An absent action hides the control or menu item that would
// call it.
struct EmbeddedTitleSettings
{
    std::function<void(const QString &)> onChange;
    std::function<void()> onSubmit;
    std::function<void()> onEndEditing;
    std::function<void()> onHideTitle;
    std::function<void(TitleAlignment)> onSetAlignment;
    std::function<void()> onToggleDivider;
    std::function<void()> onToggleAlwaysShown;
    std::function<void()> onLock;
    std::function<void()> onRemoveLock;
    std::function<void()> onTogglePin;
    std::function<void()> onSetReminder;
    std::function<void()> onDelete;
    std::function<void()> onClose;

    bool isLocked = false;
    bool isPinned = false;
    bool alwaysShown = false;
    std::optional<QString> backdropHex;
    double backdropOpacity = 0;
    double topPadding = 8;
    double fieldToDividerGap = 6;
    double rightReservedWidth = 0;
    bool badgesOnLeft = false;
    bool peekReturnArrowOnCloseEdge = false;
    TitleAlignment alignment = TitleAlignment::Center;
    bool isDividerHidden = false;
    std::optional<QString> dividerHex;
    bool isRainbow = false;
    QList<QColor> rainbowPalette;
    QColor baseColor;
};

// The same for a note whose title is hidden: its top strip still offers the note's actions.
struct TopStripSettings
{
    bool isLocked = false;
    bool isPinned = false;
    std::function<void()> onLock;
    std::function<void()> onRemoveLock;
    std::function<void()> onTogglePin;
    std::function<void()> onSetReminder;
    std::function<void()> showTitleFromHidden;
};
