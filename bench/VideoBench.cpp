#include "Floor.h"
#include "engine/assets/Assets.h"
#include "engine/video/VideoClip.h"

#include <ctime>

namespace engine
{
namespace
{

double ProcessSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Every picture and all the sound of the intro, decoded as the player decodes them, on one core: the work over the movie's
/// length must stay under 1, or the movie could not keep up with itself.
void DecodeOfTheIntro(benchmark::State& state)
{
    constexpr double budget = 1.0;
    const auto clip = Assets::Find<VideoClip>("intro/Intro");
    if (!clip)
    {
        state.SkipWithError("the build holds no intro/Intro");
        return;
    }
    double work = 0.0;
    int pictures = 0;
    MovieInfo info;
    for ([[maybe_unused]] auto _ : state)
    {
        pictures = 0;
        const double start = ProcessSeconds();
        // Opening it, with the read of every packet that finds its length, is part of the work of its thread.
        MovieDecoder decoder(clip->source(), nullptr, MovieDecoder::OnFullStream::Drop);
        decoder.WaitUntilOpened();
        if (const auto failure = decoder.failure())
        {
            state.SkipWithError(failure->c_str());
            return;
        }
        info = decoder.info();
        for (int frame = 0; !decoder.hasEnded(); ++frame)
            if (auto picture = decoder.TakeDue(frame / info.frameRate, true))
            {
                ++pictures;
                decoder.GiveBack(std::move(picture->pixels));
            }
        work = ProcessSeconds() - start;
    }
    bench::Figures figures(state);
    figures.Add("pictures", pictures);
    figures.Add("movie_s", info.seconds);
    figures.Add("decode_s", work);
    figures.Add("decode_to_length", info.seconds > 0 ? work / info.seconds : 0, budget);
}
BENCHMARK(DecodeOfTheIntro)->Unit(benchmark::kMillisecond)->Iterations(1);

}
}
