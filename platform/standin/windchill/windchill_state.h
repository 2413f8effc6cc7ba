// What the stand-in session knows of Windchill servers and J-Link
// applications (docs/windchill-standin.md).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ProTypes.h"
#include "platform/standin/windchill/task_application.h"

// A started task application; its address is the handle the session hands out.
struct JlinkApplicationObject {
    standin::TaskApplication application;
};

namespace standin {

struct RegisteredServer {
    std::filesystem::path folder;
    std::u16string workspace;
};

struct WindchillState {
    WindchillState() = default;
    ~WindchillState();
    WindchillState(const WindchillState&) = delete;
    WindchillState& operator=(const WindchillState&) = delete;

    void Clear();

    // Overwrites the credentials; the next registration then has none.
    void ForgetCredentials();

    // Held from ProBrowserAuthenticate until the next ProServerRegister,
    // which checks them with the server and then forgets them.
    bool authenticated = false;
    ProWchar userName[PRO_NAME_SIZE] = {};
    ProWchar password[PRO_NAME_SIZE] = {};

    std::map<std::u16string, RegisteredServer> servers;  // by alias
    std::u16string activeAlias;
    std::vector<std::unique_ptr<JlinkApplicationObject>> applications;
};

}  // namespace standin
