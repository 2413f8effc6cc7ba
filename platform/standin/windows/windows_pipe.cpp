// The client end of a local pipe: a stream socket in the private pipe folder.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <list>
#include <string>

#include "platform/standin/windows/pipe_folder.h"
#include "windows.h"

namespace {

constexpr const char kPipePrefix[] = "\\\\.\\pipe\\";

struct PipeHandle {
    int socket;
};

// The process's open handles. Like the system's handle table it keeps a
// handle that is never closed until the process ends.
std::list<PipeHandle>& OpenHandles()
{
    static std::list<PipeHandle> handles;
    return handles;
}

// The open handle behind HANDLE, or null for one that is not (or no longer) open.
PipeHandle* PipeOf(HANDLE handle)
{
    for (PipeHandle& pipe : OpenHandles()) {
        if (&pipe == handle) {
            return &pipe;
        }
    }
    return nullptr;
}

}  // namespace

HANDLE CreateFileA(const char* fileName, DWORD desiredAccess, DWORD /*shareMode*/, void* /*securityAttributes*/,
                   DWORD creationDisposition, DWORD /*flagsAndAttributes*/, HANDLE /*templateFile*/)
{
    if (fileName == nullptr || creationDisposition != OPEN_EXISTING || (desiredAccess & FILE_WRITE_DATA) == 0) {
        return INVALID_HANDLE_VALUE;
    }
    std::string path = fileName;
    if (path.compare(0, sizeof(kPipePrefix) - 1, kPipePrefix) != 0) {
        return INVALID_HANDLE_VALUE;
    }
    auto socketPath = standin::PipeSocketPath(path.substr(sizeof(kPipePrefix) - 1));
    // Only a folder that no other user can write holds pipes we trust.
    if (!socketPath || !standin::IsPrivateFolder(standin::PipeFolder())) {
        return INVALID_HANDLE_VALUE;
    }
    int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return INVALID_HANDLE_VALUE;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath->c_str(), socketPath->size() + 1);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return INVALID_HANDLE_VALUE;
    }
    shutdown(fd, SHUT_RD);
    OpenHandles().push_back(PipeHandle{fd});
    return &OpenHandles().back();
}

BOOL WriteFile(HANDLE file, const void* buffer, DWORD bytesToWrite, DWORD* bytesWritten, void* /*overlapped*/)
{
    if (bytesWritten != nullptr) {
        *bytesWritten = 0;
    }
    PipeHandle* pipe = PipeOf(file);
    if (pipe == nullptr || (buffer == nullptr && bytesToWrite > 0)) {
        return FALSE;
    }
    const char* bytes = static_cast<const char*>(buffer);
    DWORD done = 0;
    while (done < bytesToWrite) {
        // A server that has gone away must fail the write, not end the process.
        ssize_t sent = send(pipe->socket, bytes + done, bytesToWrite - done, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) {
            continue;
        }
        if (sent <= 0) {
            break;
        }
        done += static_cast<DWORD>(sent);
    }
    if (bytesWritten != nullptr) {
        *bytesWritten = done;
    }
    return done == bytesToWrite ? TRUE : FALSE;
}

BOOL CloseHandle(HANDLE object)
{
    PipeHandle* pipe = PipeOf(object);
    if (pipe == nullptr) {
        return FALSE;
    }
    close(pipe->socket);
    OpenHandles().remove_if([pipe](const PipeHandle& open) { return &open == pipe; });
    return TRUE;
}
