/*
 * Holds the one hub that sender and listeners share, built on the first call.
 */
#include "settings/notedesign/NoteDesignResetHub.h"

NoteDesignResetHub &NoteDesignResetHub::shared()
{
    static NoteDesignResetHub hub;
    return hub;
}
