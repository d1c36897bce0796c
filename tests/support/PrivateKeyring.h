#pragma once

#include <optional>

// A Secret Service of the test's own. The test runs itself again inside a private D-Bus session
// and starts gnome-keyring there with a password it knows, so it can lock and unlock the keyring
// as a user would, without touching the session the other tests share. No display is set, so no
// unlock prompt can appear: a read of a locked item fails at once.
namespace PrivateKeyring {

// First thing in main(): outside the private session, runs this program again inside one and
// returns its exit code; inside, returns none.
std::optional<int> runInPrivateSession(int argc, char* argv[]);

// Starts the keyring daemon with its login collection unlocked, and waits until it answers.
bool start();
// Locks the login collection, as the desktop does when the screen locks.
bool lock();
// Unlocks it with its password, as the user does in the desktop's own prompt.
bool unlock();

// Takes the place of the desktop's unlock prompt (as the desktop shell does) with one that opens and
// is never answered, as a prompt the user leaves open: a read of a locked item then waits.
bool holdUnlockPrompts();
// Closes the prompts left open, as the user does who dismisses them.
void closeUnlockPrompts();
// How many unlock prompts the keyring has asked for since the start.
int unlockPromptsShown();

} // namespace PrivateKeyring
