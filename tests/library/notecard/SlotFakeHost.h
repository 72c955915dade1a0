#pragma once

#include "LibraryCardTestBed.h"
#include "library/notecard/LibraryCardSlotHost.h"
#include "library/notecard/LibraryNoteCardInputs.h"

#include <QtGui/QColor>
#include <QtGui/QGuiApplication>

// A card as its slot widgets see it, over the cards' test bed. Its click guard takes a Ctrl- or
// Shift-click, or any click in select mode, as a selection click.
class SlotFakeHost final : public LibraryCardSlotHost, public LibraryCardTestBed
{
public:
    SlotFakeHost()
    {
        inputs.item.id = QUuid::createUuid();
        inputs.item.accentHex = QStringLiteral("#3366CC");
    }

    const LibraryNoteCardInputs &cardInputs() const override { return inputs; }
    QColor cardTextColor() const override { return textColor; }
    const LibraryCardServices &cardServices() const override { return services; }
    void suppressNextTap() override { ++suppressedTaps; }
    bool interceptsCardSelectionClick() override
    {
        const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers();
        if (!inputs.selectMode && !(held & (Qt::ControlModifier | Qt::ShiftModifier)))
            return false;
        ++selectionClicks;
        ++suppressedTaps;
        return true;
    }

    void openContactURL(const QUrl &url) override
    {
        if (services.openLink)
            services.openLink(url);
    }

    QString id(const QUuid &uuid) const { return uuid.toString(QUuid::WithoutBraces); }

    LibraryNoteCardInputs inputs;
    QColor textColor = QColor(20, 20, 20);
    int suppressedTaps = 0;
    int selectionClicks = 0;
};
