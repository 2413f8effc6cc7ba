/*
 * Places the local pipe sockets in one folder under TMPDIR, or under /tmp when it is unset or
 * empty. It also checks a pipe name and the folder before either is used.
 */
#include "platform/standin/windows/pipe_folder.h"

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>

namespace standin {

std::string PipeFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string base = (tmp != nullptr && *tmp != '\0') ? tmp : "/tmp";
    // Trailing slashes are dropped, so TMPDIR=/var/tmp/ gives /var/tmp/pipe.
    while (base.size() > 1 && base.back() == '/') {
        base.pop_back();
    }
    return base + "/pipe";
}

std::optional<std::string> PipeSocketPath(const std::string& name)
{
    // Empty, dot and dot-dot names are refused, and so are names with a slash, a backslash or a
    // control character. Any name that passes therefore stays one entry inside the folder.
    if (name.empty() || name == "." || name == ".." || name.size() > 256) {
        return std::nullopt;
    }
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7F) {
            return std::nullopt;
        }
    }
    std::string path = PipeFolder() + "/" + name;
    // sun_path also holds the terminator, so a path that fills it exactly is refused too.
    if (path.size() >= sizeof(sockaddr_un::sun_path)) {
        return std::nullopt;
    }
    return path;
}

bool IsPrivateFolder(const std::string& folder)
{
    struct stat info {};
    // lstat does not follow links, so a symbolic link to a folder fails the directory test.
    if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return false;
    }
    return info.st_uid == geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace standin
