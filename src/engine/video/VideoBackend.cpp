/*
 * Keeps the one video backend in a function-local static and makes the silent base form when
 * `current` finds none installed.
 */
#include "engine/video/VideoBackend.h"

namespace engine
{
namespace
{
class RealVideoBackend final : public VideoBackend
{
public:
    bool followsDevice() const override { return true; }
};

std::unique_ptr<VideoBackend>& InstalledVideoBackend()
{
    static std::unique_ptr<VideoBackend> backend;
    return backend;
}
}

std::unique_ptr<VideoBackend> VideoBackend::MakeReal()
{
    return std::make_unique<RealVideoBackend>();
}

// Destroys the backend installed before, so a reference from `current` lasts only until the next
// call.
void VideoBackend::Install(std::unique_ptr<VideoBackend> backend)
{
    InstalledVideoBackend() = std::move(backend);
}

VideoBackend& VideoBackend::current()
{
    auto& backend = InstalledVideoBackend();
    if (!backend)
        backend = std::make_unique<VideoBackend>();
    return *backend;
}
}
