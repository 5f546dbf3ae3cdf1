/*
 * Turns the JSON of a timeline into a checked TimelineAsset, and refuses wrong content with an
 * error instead of loading a part of it. Read goes through the tracks, and ReadTrack builds class
 * names from each track's kind, creates the records and lets their class descriptions fill the
 * fields. TrackPlace wraps these steps so that an error tells its track and time. Clips are sorted
 * once they are all read, and the duration is settled last, from the ends of the tracks.
 */
#include "engine/timeline/TimelineAsset.h"

#include "engine/assets/AssetPack.h"
#include "engine/describe/Description.h"

#include <algorithm>
#include <fmt/format.h>

namespace engine
{
namespace
{

/// The class of a kind's part: "Activation" and "Clip" give ActivationClip.
const ClassInfo& PartOfKind(const Data& place, const std::string& kind, std::string_view part)
{
    const std::string className = kind + std::string(part);
    const ClassInfo* info = ClassInfo::ByName(className);
    // A known class that cannot be created as a record is refused like an unknown one.
    if (!info || !info->createRecord)
        place.Fail(fmt::format("unknown track kind \"{}\": there is no class {}", kind, className));
    return *info;
}

template <class Base>
std::shared_ptr<Base> CreatePart(const Data& place, const ClassInfo& info)
{
    auto part = CreateRecordAs<Base>(info);
    // Reached when the name fits a creatable class that does not derive from the wanted base.
    if (!part)
        place.Fail(fmt::format("{} is no {}", info.name, ShortClassName(typeid(Base))));
    return part;
}

/// A problem inside a track is told with the track's name and the time of the clip.
class TrackPlace
{
public:
    // The label is held by reference, so it must outlive this object; the name is a copy of its
    // own.
    TrackPlace(const std::string& label, std::string trackName) : label(label), trackName(std::move(trackName)) {}

    template <class Work>
    void Check(std::optional<float> time, Work&& work) const
    {
        try
        {
            work();
        }
        catch (const ContentError& error)
        {
            std::string_view problem = error.what();
            // TrackProblem puts the label in front again, so it is cut off here with its ": ".
            // With the label "intro", "intro: bad end" becomes "intro: track "Hero" at 2 s: bad
            // end".
            if (problem.starts_with(label + ": "))
                problem.remove_prefix(label.size() + 2);
            throw ContentError(TrackProblem(label, trackName, time, problem));
        }
    }

private:
    const std::string& label;
    std::string trackName;
};

/// A track's clips are of its kind's clip class, unless one names another.
const ClassInfo& ClipClass(const Data& clipData, const Data& kindData, const std::string& kind)
{
    if (!clipData.Has("class"))
        return PartOfKind(kindData, kind, "Clip");
    // This is the full class name; neither the kind nor a suffix is added to it.
    const ClassInfo* info = ClassInfo::ByName(clipData["class"].String());
    if (!info || !info->createRecord)
        clipData["class"].Fail("unknown clip class " + clipData["class"].String());
    return *info;
}

void CheckTimes(const Data& data, const Clip& clip)
{
    if (clip.start < 0)
        data["start"].Fail("a clip cannot start before 0");
    if (clip.end <= clip.start)
        data["end"].Fail(fmt::format("the clip ends at {} s, not after its start", clip.end));
    // A clip from 1 s to 3 s may blend in for 1.5 s and out for 0.5 s, but not for 0.6 s. The
    // limit keeps the two ramps of WeightAt from overlapping.
    if (clip.blendIn < 0 || clip.blendOut < 0 || clip.blendIn + clip.blendOut > clip.length())
        data.Fail("blendIn and blendOut are not below 0, and together not longer than the clip");
}

std::shared_ptr<Track> ReadTrack(const Data& data, const std::string& label)
{
    const std::string kind = data["kind"].String();
    const std::string trackName = data.Has("name") ? data["name"].String() : "";
    const TrackPlace place(label, trackName);
    std::shared_ptr<Track> track;
    place.Check(std::nullopt, [&] {
        if (trackName.empty())
            data["name"].Fail("a track needs a name");
        const ClassInfo& trackClass = PartOfKind(data["kind"], kind, "Track");
        // The result is not needed: the call makes a kind without a mixer class fail while
        // loading, not when a director builds its graph.
        PartOfKind(data["kind"], kind, "MixerBehaviour");
        track = CreatePart<Track>(data["kind"], trackClass);
        // The cast to void gives the address of the whole derived object, which may differ from
        // that of its Track base. The two listed keys are read by this function itself.
        trackClass.ReadFields(data, dynamic_cast<void*>(track.get()), {"kind", "clips"});
        if (track->unbound && !track->MayBeUnbound())
            data["unbound"].Fail(fmt::format("a track of the kind {} needs an object to act on", kind));
    });
    for (const Data& clipData : data["clips"].Items())
    {
        // Read ahead of the other fields so that their errors can tell the time. A start that is
        // no number leaves it empty, and the error then names the track alone.
        std::optional<float> start;
        if (clipData["start"].IsNumber())
            start = clipData["start"].Float();
        place.Check(start, [&] {
            const ClassInfo& clipClass = ClipClass(clipData, data["kind"], kind);
            auto clip = CreatePart<Clip>(clipData, clipClass);
            clipClass.ReadFields(clipData, dynamic_cast<void*>(clip.get()), {"class"});
            CheckTimes(clipData, *clip);
            // Runs after the fields are read and the times checked, so a kind's own rule can rely
            // on both.
            clip->CheckContent();
            track->clips.push_back(std::move(clip));
        });
    }
    // Stable, so clips with the same start keep the order of the file.
    std::ranges::stable_sort(track->clips, {}, &Clip::start);
    return track;
}

}

template class AssetKind<TimelineAsset>;

AssetRef<TimelineAsset> TimelineAsset::Load(const AssetFile& file)
{
    return Read(file.Json(), file.label);
}

AssetRef<TimelineAsset> TimelineAsset::Read(const Data& data, const std::string& label)
{
    data.AllowOnly({"duration", "tracks"});
    auto timeline = std::make_shared<TimelineAsset>();
    for (const Data& trackData : data["tracks"].Items())
        timeline->tracks.push_back(ReadTrack(trackData, label));

    float lastEnd = 0;
    for (const auto& track : timeline->tracks)
        lastEnd = std::max(lastEnd, track->EndTime());
    timeline->duration = lastEnd;
    if (data.Has("duration"))
    {
        // With a last end of 6 s, a duration of 8 leaves 2 s after the clips, and 5 is refused.
        timeline->duration = data["duration"].Float();
        if (timeline->duration < lastEnd)
            data["duration"].Fail(fmt::format("the last clip ends at {} s, after the duration", lastEnd));
    }
    return timeline;
}

const Track* TimelineAsset::FindTrack(std::string_view trackName) const
{
    const auto found = std::ranges::find_if(tracks, [&](const auto& track) { return track->name == trackName; });
    return found == tracks.end() ? nullptr : found->get();
}

}
