// The C runtime's environment setter, on this platform.
#include <cerrno>
#include <cstdlib>

#include "windows.h"

int _putenv_s(const char* name, const char* value)
{
    if (name == nullptr || value == nullptr) {
        return EINVAL;
    }
    return setenv(name, value, 1) == 0 ? 0 : errno;
}
