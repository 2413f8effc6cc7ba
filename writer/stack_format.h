// Formatting numbers into stack buffers.
#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <utility>

// Formats into a buffer of N bytes and terminates it, cutting what does not
// fit. Callers size their buffers so that their formats always fit.
template <size_t N, typename... Args>
void FormatInto(char (&buffer)[N], fmt::format_string<Args...> format, Args&&... args)
{
    auto result = fmt::format_to_n(buffer, N - 1, format, std::forward<Args>(args)...);
    *result.out = '\0';
}
