#include "cutscenes/intro/IntroTextController.h"
#include "cutscenes/intro/VideoPlayerController.h"

#include "engine/describe/Description.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/video/VideoPlayer.h"

namespace game
{

void PhraseTiming::Describe(Description<PhraseTiming>& d)
{
    d.Field("secondStart", &PhraseTiming::secondStart);
    d.Field("frameStart", &PhraseTiming::frameStart);
    d.Field("secondEnd", &PhraseTiming::secondEnd);
    d.Field("frameEnd", &PhraseTiming::frameEnd);
}

void IntroHintMeta::Describe(Description<IntroHintMeta>& d)
{
    d.Field("fadeIn", &IntroHintMeta::fadeIn);
    d.Field("fadeOut", &IntroHintMeta::fadeOut);
}

void IntroHints::Describe(Description<IntroHints>& d)
{
    d.Field("hints", &IntroHints::hints);
}

void IntroTextController::Describe(Description<IntroTextController>& d)
{
    d.Field("canvasGroup", &IntroTextController::canvasGroup);
    d.Field("text", &IntroTextController::text);
}

void VideoPlayerController::Describe(Description<VideoPlayerController>& d)
{
    d.Field("videoPlayer", &VideoPlayerController::videoPlayer);
}

}

template class engine::Registered<game::PhraseTiming>;
template class engine::Registered<game::IntroHintMeta>;
template class engine::Registered<game::IntroHints>;
template class engine::Registered<game::IntroTextController>;
template class engine::Registered<game::VideoPlayerController>;
