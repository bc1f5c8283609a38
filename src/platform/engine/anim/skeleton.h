#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/anim/animator.h"
#include "platform/engine/base/event.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

class Object;

// A skeleton's art and motion: the builder of a tree of sprites, and the named clips that move it.
// Clip paths are relative to the tree's root.
struct SkeletonData {
    std::string Name = "Skeleton";
    // Makes the tree under the root it is given. Without one, the clips move the children that the
    // skeleton's own object already has.
    std::function<void(Object& root)> Bones;
    std::vector<Clip> Animations;

    const Clip* FindAnimation(std::string_view name) const;
};
using SkeletonDataRef = std::shared_ptr<const SkeletonData>;

// One animation on a track, playing or waiting for the one before it to reach its start.
struct TrackEntry {
    const Clip* Animation = nullptr;
    bool Loop = false;
    float StartAt = 0;     // the time of the entry before at which this one takes over
    float Time = 0;        // seconds it has played; below 0 while a delay on an empty track runs
    bool Started = false;  // it has been posed and its events from the start fired
    float Duration() const { return Animation ? Animation->Duration() : 0; }
    // Played to its end at least once; a looping entry completes at the end of its first loop.
    bool IsComplete() const { return Time >= Duration(); }
    const std::string& Name() const;
};

// Plays a skeleton's clips on numbered tracks. Each track plays one entry at a time and takes the
// next from its queue when the playing one reaches that entry's start; higher tracks are applied
// over lower ones. An entry that ends without a successor holds its last pose.
class SkeletonAnimation : public Component {
public:
    float TimeScale = 1;
    // Raised with the animation's name each time an entry reaches its end (every loop of a looping one).
    Event<const std::string&> Completed;

    // Swaps the skeleton: the old tree goes, the new one is built, and every track is cleared.
    void SetSkeletonData(SkeletonDataRef data);
    const SkeletonData* Data() const { return _data.get(); }
    bool HasAnimation(std::string_view name) const;

    // Plays an animation at once, in place of what the track played or had queued. An unknown name
    // changes nothing and gives none.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // Queues an animation after the track's last entry. A delay of 0 or less starts it that long
    // before the last entry ends (at the end of its current loop when it loops); a positive delay
    // starts it that long after the last entry starts.
    TrackEntry* AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    void ClearTrack(int track);
    void ClearTracks();
    // The entry playing on a track, or none.
    const TrackEntry* Current(int track) const;

protected:
    void Update() override;

private:
    using Queue = std::deque<TrackEntry>;
    const Clip* Find(std::string_view name) const;
    Object& BoneRoot() const;
    void Advance(Queue& queue, float delta);

    SkeletonDataRef _data;
    Ref<Object> _bones;
    std::map<int, Queue> _tracks;
};

}  // namespace Quimbel
