// Formatting numbers into stack buffers, for the writers that produce one
// attribute per vertex or triangle.
#pragma once

#include <fmt/compile.h>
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

// The same for a format compiled with FMT_COMPILE, whose parsing happens at
// build time: the mesh writers format millions of values. It writes without
// a bound (the bounded form goes character by character, slower than the
// runtime parse it replaces), so the buffer must hold the longest output.
template <size_t N, typename CompiledFormat, typename... Args>
void FormatCompiledInto(char (&buffer)[N], const CompiledFormat& format, const Args&... args)
{
    char* end = fmt::format_to(buffer, format, args...);
    *end = '\0';
}
