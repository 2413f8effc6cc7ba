/*
 * Keeps the credentials from a ProBrowserAuthenticate call wiped whenever they are dropped,
 * including on destruction.
 */
#include "platform/standin/windchill/windchill_state.h"

#include "platform/standin/windchill/password_hash.h"

namespace standin {

WindchillState::~WindchillState() { ForgetCredentials(); }

void WindchillState::ForgetCredentials()
{
    WipeSecret(userName, sizeof(userName));
    WipeSecret(password, sizeof(password));
    authenticated = false;
}

void WindchillState::Clear()
{
    // The credentials are wiped before the rest is dropped. Clearing applications destroys their
    // objects, so handles already handed out no longer name live ones.
    ForgetCredentials();
    servers.clear();
    activeAlias.clear();
    applications.clear();
}

}  // namespace standin
