#include "engine/render/Screen.h"

#include "engine/base/Console.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Texture.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>
#include <deque>

namespace engine
{
namespace
{

Vec2i screenPixels{Screen::firstWidth, Screen::firstHeight};

std::uint64_t shownFrames = 0;
/// When the frames of the last second or so were shown, the oldest first.
std::deque<Screen::RealClock::time_point> shownAt;

void ForgetBefore(Screen::RealClock::time_point time)
{
    while (!shownAt.empty() && shownAt.front() <= time)
        shownAt.pop_front();
}

}

int Screen::width()
{
    return screenPixels.x;
}

int Screen::height()
{
    return screenPixels.y;
}

Vec2 Screen::size()
{
    return screenPixels;
}

float Screen::aspect()
{
    return size().x / size().y;
}

void Screen::SetSize(int width, int height)
{
    const Vec2i pixels = glm::max(Vec2i(width, height), 1);
    if (std::exchange(screenPixels, pixels) != pixels)
        Guarded("resizing the screen", [] { OnResized()(); });
}

Signal<>& Screen::OnResized()
{
    static auto& signal = *new Signal<>;
    return signal;
}

void Screen::Record(DrawList& list)
{
    list.Fill(Color::Black());
    auto cameras = Camera::allCameras();
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    for (const auto& camera : cameras)
        if (!camera->targetTexture)
            camera->Record(list);
    DrawOrder(nullptr).Record(list, glm::ortho(0.0f, size().x, 0.0f, size().y));
}

int Screen::CountDrawCalls()
{
    DrawList list;
    Record(list);
    return list.drawCalls();
}

Bitmap Screen::Capture()
{
    Bitmap picture;
    Capture(picture);
    return picture;
}

void Screen::Capture(Bitmap& picture)
{
    // The list of the last capture, emptied, keeps its memory for the next: a capture a frame (a film, a benchmark) does
    // not grow a new one each time. Never destroyed, for a capture may come as statics go.
    static auto& spare = *new std::shared_ptr<DrawList>(std::make_shared<DrawList>());
    const auto list = spare.use_count() == 1 ? spare : std::make_shared<DrawList>();
    Record(*list);
    Texture(width(), height(), list).ReadPixels(picture);
    // Its textures go now, as those of a list let go of would.
    list->Reset();
}

void Screen::CountShownFrame(RealClock::time_point when)
{
    ++shownFrames;
    shownAt.push_back(when);
    ForgetBefore(when - std::chrono::seconds(1));
}

std::uint64_t Screen::framesShown()
{
    return shownFrames;
}

int Screen::framesShownInLastSecond(RealClock::time_point now)
{
    ForgetBefore(now - std::chrono::seconds(1));
    return static_cast<int>(std::ranges::count_if(shownAt, [&](const auto& when) { return when <= now; }));
}

}
