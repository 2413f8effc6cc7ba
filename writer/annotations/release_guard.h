// Runs a release when the scope ends, also when a communication error ends
// the run on the way, so what the session handed out goes back to it.
#pragma once

#include <utility>

template <typename Release>
class ReleaseGuard {
public:
    explicit ReleaseGuard(Release release) : release_(std::move(release)) {}
    ~ReleaseGuard() { release_(); }
    ReleaseGuard(const ReleaseGuard&) = delete;
    ReleaseGuard& operator=(const ReleaseGuard&) = delete;

private:
    Release release_;
};
