#pragma once

class Keychain;
class PrivateKeyring;
class SyncServer;

// One sync server, one private keyring and one client of it for the whole test program, made
// before the first test: the Secret Service library keeps its first bus and its first worker
// for the process, as the program keeps its one keychain.
namespace SyncTestServices {

SyncServer &server();
PrivateKeyring &keyring();
Keychain &keychain();

} // namespace SyncTestServices
