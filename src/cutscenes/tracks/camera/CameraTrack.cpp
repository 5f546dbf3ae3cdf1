/*
 * Places, zooms and rolls the map camera from the weighted blend of the track's clips, with smooth
 * noise as shake. Weight that the clips leave free goes to the view the camera had at the first
 * evaluation, so that view has to be stored before the camera is first moved. The first evaluation
 * also takes the track's camera locks through the story runner. Each evaluation publishes the
 * resulting position as global variables.
 */
#include "cutscenes/tracks/camera/CameraTrack.h"

#include "cutscenes/tracks/TrackWork.h"
#include "engine/describe/Description.h"
#include "engine/render/Camera.h"
#include "state/GameState.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace game
{
namespace
{

/// Two-dimensional gradient noise in [0, 1], smooth and the same for the same
/// point.
float GradientNoise(float x, float y)
{
    // Built at compile time: the numbers 0 to 255, each exactly once, in a fixed shuffled order.
    constexpr std::array<std::uint8_t, 256> permutation = [] {
        std::array<std::uint8_t, 256> table{};
        for (int i = 0; i < 256; ++i)
            table[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
        // A fixed shuffle, so that the camera shakes alike on every run.
        std::uint32_t state = 0x2545F491u;
        for (int i = 255; i > 0; --i)
        {
            state = state * 1664525u + 1013904223u;
            // The low bits of such a generator repeat after short periods, so the eight lowest are
            // dropped. The index j lies in 0 to i, and as entries are only swapped, none is lost
            // or doubled.
            const auto j = static_cast<std::size_t>((state >> 8) % static_cast<std::uint32_t>(i + 1));
            std::swap(table[static_cast<std::size_t>(i)], table[j]);
        }
        return table;
    }();
    const auto hash = [&](int ix, int iy) {
        // The masks wrap the lattice every 256 cells and keep negative cells in range: -1 becomes
        // 255.
        return permutation[(permutation[static_cast<std::size_t>(ix & 255)] + static_cast<std::size_t>(iy & 255)) & 255];
    };
    const auto gradient = [&](int ix, int iy, float dx, float dy) {
        // The low three bits pick one of eight directions; the result is the dot product of that
        // direction with the offset from the lattice corner.
        switch (hash(ix, iy) & 7)
        {
        case 0:
            return dx + dy;
        case 1:
            return dx - dy;
        case 2:
            return -dx + dy;
        case 3:
            return -dx - dy;
        case 4:
            return dx;
        case 5:
            return -dx;
        case 6:
            return dy;
        default:
            return -dy;
        }
    };
    // Runs from 0 to 1 with zero slope and curvature at both ends, so the noise has no kink where
    // one cell meets the next.
    const auto fade = [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    // Floor, not a plain cast, which would round towards zero: -0.25 belongs to cell -1 with
    // offset 0.75.
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    const float u = fade(fx);
    const float v = fade(fy);
    const float bottom = std::lerp(gradient(x0, y0, fx, fy), gradient(x0 + 1, y0, fx - 1, fy), u);
    const float top = std::lerp(gradient(x0, y0 + 1, fx, fy - 1), gradient(x0 + 1, y0 + 1, fx - 1, fy - 1), u);
    // At a lattice point each contributing offset is zero, so the result there is exactly 0.5.
    return std::clamp(0.5f + 0.5f * std::lerp(bottom, top, v), 0.0f, 1.0f);
}

// Sizes are orthographic; a clip's zoom is ten times that, so zooms below 35 or above 100 are cut
// off.
constexpr float smallestSize = 3.5f;
constexpr float largestSize = 10.0f;
constexpr float zoomPerSize = 10.0f;

} // namespace

void CameraTrack::Describe(Description<CameraTrack>& d)
{
    d.Inherit<Track>();
}

void CameraClip::Describe(Description<CameraClip>& d)
{
    d.Inherit<Clip>();
    d.Field("position", &CameraClip::position);
    d.Field("zoom", &CameraClip::zoom);
    d.Field("shakeFrequency", &CameraClip::shakeFrequency);
    d.Field("shakeValue", &CameraClip::shakeValue);
    d.Field("lockBehaviour", &CameraClip::lockBehaviour);
    d.Field("rotationShakeFrequency", &CameraClip::rotationShakeFrequency);
    d.Field("rotationShakeValue", &CameraClip::rotationShakeValue);
}

void CameraMixerBehaviour::Evaluate(const MixerContext& context, std::span<const ClipInput> inputs)
{
    // Plain weighted sums, right as long as the weights total at most 1; what is missing to 1 is
    // filled from the default view further down.
    float zoom = 0;
    Vec3 position(0.0f);
    float shakeFrequency = 0;
    float shake = 0;
    float rollFrequency = 0;
    float roll = 0;
    float weights = 0;
    for (const ClipInput& input : inputs)
        if (const auto* clip = input.As<CameraClip>())
        {
            const float w = input.weight;
            zoom += w * clip->zoom;
            position += w * clip->position;
            shakeFrequency += w * clip->shakeFrequency;
            shake += w * clip->shakeValue;
            rollFrequency += w * clip->rotationShakeFrequency;
            roll += w * clip->rotationShakeValue;
            weights += w;
        }
    if (weights > 1)
    {
        // A clip that starts inside another (a look at the next area in the middle of a scene's long view) takes the
        // view over from it as it blends in, rather than adding to it: a plain sum would send the camera off the map.
        std::vector<std::pair<const CameraClip*, float>> active;
        for (const ClipInput& input : inputs)
            if (const auto* clip = input.As<CameraClip>(); clip && input.weight > 0)
                active.emplace_back(clip, input.weight);
        // Later starts are laid over earlier ones; clips that start together keep their input
        // order.
        std::ranges::stable_sort(active, {}, [](const auto& entry) { return entry.first->start; });
        // The list cannot be empty here, since a total above 1 needs at least one positive weight.
        const CameraClip* first = active.front().first;
        // The earliest clip counts in full, whatever its weight, and each later one pulls the
        // result towards itself. With x at 10 and then 14, a second weight of 0.25 gives 11 and a
        // weight of 1 gives 14, where a sum could reach 24.
        zoom = first->zoom;
        position = first->position;
        shakeFrequency = first->shakeFrequency;
        shake = first->shakeValue;
        rollFrequency = first->rotationShakeFrequency;
        roll = first->rotationShakeValue;
        for (std::size_t i = 1; i < active.size(); ++i)
        {
            const auto& [clip, w] = active[i];
            zoom += w * (clip->zoom - zoom);
            position += w * (clip->position - position);
            shakeFrequency += w * (clip->shakeFrequency - shakeFrequency);
            shake += w * (clip->shakeValue - shake);
            rollFrequency += w * (clip->rotationShakeFrequency - rollFrequency);
            roll += w * (clip->rotationShakeValue - roll);
        }
        // The clips now make up the whole view, so the default view gets no share.
        weights = 1;
    }

    const auto camera = Controllers::mainCamera ? Controllers::mainCamera : Camera::main();
    if (!firstFrameHappened)
    {
        firstFrameHappened = true;
        // Every lock of the track is taken at once, in the clips' order, however
        // late its clip.
        for (const ClipInput& input : inputs)
            if (const auto* clip = input.As<CameraClip>(); clip && Controllers::lua)
            {
                if (clip->lockBehaviour == CameraLockBehaviour::Lock)
                {
                    Controllers::lua->BlockCamera();
                    ++blocksTaken;
                }
                else if (clip->lockBehaviour == CameraLockBehaviour::Unlock)
                {
                    Controllers::lua->UnblockCamera();
                    blocksTaken = std::max(0, blocksTaken - 1);
                }
            }
        if (camera)
        {
            // Stored in the clips' zoom units, so that both can be blended: size 5 becomes 50.
            defaultZoom = camera->orthographicSize * zoomPerSize;
            defaultPosition = camera->Owner().Position();
        }
    }
    if (!camera)
        return;

    // The noise depends on the cutscene's time alone, so the same moment shakes the same way and a
    // held time holds the camera still.
    const float t = context.Time();
    // The rows 0, 100 and 200 keep the two axes and the roll from moving in step. As each row is a
    // whole number, the noise stays between 0.25 and 0.75, so the shift is at most a quarter of
    // the shake value. A frequency of 0 samples a lattice point, which gives 0.5 and no shift.
    const float sx = GradientNoise(shakeFrequency * t, 0);
    const float sy = GradientNoise(shakeFrequency * t, 100);
    const float sr = GradientNoise(rollFrequency * t, 200);
    const float rest = 1 - weights;
    const Vec3 placed(position.x + shake * (sx - 0.5f) + rest * defaultPosition.x,
                      position.y + shake * (sy - 0.5f) + rest * defaultPosition.y, position.z + rest * defaultPosition.z);
    camera->Owner().SetPosition(placed);
    // With one clip of zoom 60 at weight 0.25 and a default of 50, this is 15 + 37.5 = 52.5, hence
    // size 5.25.
    camera->orthographicSize = std::clamp((zoom + rest * defaultZoom) / zoomPerSize, smallestSize, largestSize);
    // Written in each evaluation, so a roll ends at zero once no clip asks for it; the other two
    // angles are set to zero as well.
    camera->Owner().SetEuler(Vec3(0, 0, roll == 0 ? 0 : roll * (sr - 0.5f)));
    // The published position includes the shake and the share of the default view.
    GameState::SetFloatGlobalVariable("CameraX", placed.x);
    GameState::SetFloatGlobalVariable("CameraY", placed.y);
}

void CameraMixerBehaviour::OnDestroy(const MixerContext& /*context*/)
{
    // The camera stays where the last evaluation put it; only the block that this
    // track took is given back.
    if (blocksTaken > 0 && Controllers::lua)
        Controllers::lua->UnblockCamera();
    blocksTaken = 0;
}

} // namespace game

template class engine::Registered<game::CameraTrack>;
template class engine::Registered<game::CameraClip>;
template class engine::Registered<game::CameraMixerBehaviour>;
