/*
 * Binds the slash commands to the rooms they call: the peers and rooms are held by reference and
 * not owned, so they must outlive this object.
 */
#include "windows/slash/SlashCommands.h"

#include "windows/manager/rooms/NoteWindowRegistry.h"
#include "windows/manager/rooms/NoteWindowRoomContext.h"

// m_windows and m_windowLookup are both set from context.windows, so they reach the same registry.
SlashCommands::SlashCommands(const NoteWindowRoomContext &context, SlashCommandsPeers &peers,
                             NoteInserts &inserts, NoteContextPopovers &popovers,
                             NoteFavorites &favorites, NoteSharing &sharing,
                             NoteFormatting &formatting)
    : m_windows(context.windows), m_windowLookup(context.windows), m_store(context.store),
      m_shell(context.shell), m_peers(peers), m_inserts(inserts), m_popovers(popovers),
      m_favorites(favorites), m_sharing(sharing), m_formatting(formatting)
{}

SlashCommands::~SlashCommands() = default;
