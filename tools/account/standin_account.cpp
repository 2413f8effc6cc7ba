// standin-account USER: reads a password from standard input (without echo
// on a terminal) and prints the account entry of a stand-in Windchill server's
// "server.json", holding only a salted hash of the password.
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/standin/windchill/password_hash.h"

namespace {

// One line of standard input without its line end; the terminal does not echo it.
bool ReadPassword(char* line, size_t size)
{
    termios saved{};
    bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        std::fputs("Password: ", stderr);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    bool read = std::fgets(line, static_cast<int>(size), stdin) != nullptr;
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::fputs("\n", stderr);
    }
    line[std::strcspn(line, "\r\n")] = '\0';
    return read && line[0] != '\0';
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || argv[1][0] == '\0') {
        std::fprintf(stderr, "usage: standin-account USER < password\n");
        return 2;
    }
    std::setvbuf(stdin, nullptr, _IONBF, 0);  // no copy of the password in a stream buffer
    char password[256] = {};
    if (!ReadPassword(password, sizeof(password))) {
        std::fprintf(stderr, "standin-account: no password on standard input\n");
        return 2;
    }
    std::string hash;
    try {
        hash = standin::HashPassword(password);
    } catch (const std::exception& e) {
        standin::WipeSecret(password, sizeof(password));
        std::fprintf(stderr, "standin-account: %s\n", e.what());
        return 1;
    }
    standin::WipeSecret(password, sizeof(password));
    nlohmann::json entry = {{"user", argv[1]}, {"passwordHash", hash}};
    std::printf("%s\n", entry.dump().c_str());
    return 0;
}
