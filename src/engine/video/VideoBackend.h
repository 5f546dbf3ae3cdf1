#pragma once

#include <memory>

namespace engine
{
/// How a movie keeps its time. The real form follows the sound as the device plays it, or the steps where there is none,
/// and shows the latest picture that is ready without ever waiting for one.
/// This base class is the silent form: a movie advances by the step, sound that nobody takes is dropped, and a step waits
/// for the picture that is due, so that a movie shows the same pictures in every run.
class VideoBackend
{
public:
    virtual ~VideoBackend() = default;

    virtual bool followsDevice() const { return false; }

    static std::unique_ptr<VideoBackend> MakeReal();
    /// None installs the silent form.
    static void Install(std::unique_ptr<VideoBackend> backend);
    static VideoBackend& current();
};
}
