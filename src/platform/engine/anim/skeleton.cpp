/*
 * Advances clips on numbered tracks, poses the bone tree and reports events and completions.
 * SetAnimation and AddAnimation fill a track's queue, and Update moves the front entry on by the
 * scaled frame time, hands over to the next one when its start is reached, then applies the clip
 * and fires its events. Entries hold bare pointers to clips owned by _data, so the tracks must be
 * emptied whenever the data changes.
 */
#include "platform/engine/anim/skeleton.h"

#include <cmath>

#include "platform/engine/base/log.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

const Clip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const Clip& clip : Animations) {
        if (clip.Name == name) return &clip;
    }
    return nullptr;
}

const std::string& TrackEntry::Name() const {
    static const std::string none;
    return Animation ? Animation->Name : none;
}

void SkeletonAnimation::SetSkeletonData(SkeletonDataRef data) {
    if (Object* old = _bones.Get()) old->Destroy();
    _bones = nullptr;
    _tracks.clear();
    _data = std::move(data);
    if (_data && _data->Bones) {
        Object& bones = GetObject().AddChild(_data->Name);
        bones.Stretch = Insets{};
        _data->Bones(bones);
        _bones = bones;
    }
}

bool SkeletonAnimation::HasAnimation(std::string_view name) const {
    return Find(name) != nullptr;
}

const Clip* SkeletonAnimation::Find(std::string_view name) const {
    return _data ? _data->FindAnimation(name) : nullptr;
}

Object& SkeletonAnimation::BoneRoot() const {
    Object* bones = _bones.Get();
    return bones ? *bones : GetObject();
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, std::string_view name, bool loop) {
    const Clip* clip = Find(name);
    if (!clip) {
        Log::Warning("No animation '" + std::string(name) + "' in skeleton " + GetObject().Name());
        return nullptr;
    }
    Queue& queue = _tracks[track];
    queue.clear();
    // Marked as started because the pose and events at time 0 are dealt with right here; Advance
    // then continues from 0 instead of starting at -1 again.
    queue.push_back({clip, loop, 0, 0, true});
    clip->Apply(BoneRoot(), 0);
    clip->FireEvents(-1, 0);
    return &queue.back();
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Clip* clip = Find(name);
    if (!clip) {
        Log::Warning("No animation '" + std::string(name) + "' in skeleton " + GetObject().Name());
        return nullptr;
    }
    Queue& queue = _tracks[track];
    if (queue.empty()) {
        // A delay on an empty track becomes negative time: 0.5 gives Time -0.5, and Advance leaves
        // the bones alone until it reaches 0.
        queue.push_back({clip, loop, 0, -std::max(delay, 0.0f)});
        return &queue.back();
    }
    const TrackEntry& last = queue.back();
    float startAt = delay;
    // Turns a delay measured from the end into a time on the last entry's own clock. Looping with
    // duration 2, played 5 and delay -0.5: -0.5 + 2 * (1 + 2) = 5.5, half a second before the
    // third loop ends. A non-looping entry already past its end counts from its current time
    // instead.
    if (delay <= 0) {
        const float duration = last.Duration();
        const float played = std::max(last.Time, 0.0f);
        if (duration <= 0) {
            startAt = played + delay;
        } else if (last.Loop) {
            startAt += duration * (1 + std::floor(played / duration));
        } else {
            startAt += std::max(duration, played);
        }
    }
    queue.push_back({clip, loop, startAt});
    return &queue.back();
}

void SkeletonAnimation::ClearTrack(int track) {
    _tracks.erase(track);
}

void SkeletonAnimation::ClearTracks() {
    _tracks.clear();
}

const TrackEntry* SkeletonAnimation::Current(int track) const {
    auto found = _tracks.find(track);
    return found == _tracks.end() || found->second.empty() ? nullptr : &found->second.front();
}

void SkeletonAnimation::Update() {
    const float delta = Time().DeltaTime() * TimeScale;
    // Events and completion handlers may change the tracks or swap the skeleton: walk the track
    // numbers, not the map, and keep the clips alive.
    const SkeletonDataRef keep = _data;
    std::vector<int> numbers;
    // The map yields ascending numbers, so higher tracks pose the bones last.
    for (const auto& [number, queue] : _tracks) numbers.push_back(number);
    for (const int number : numbers) {
        auto found = _tracks.find(number);
        if (found != _tracks.end() && !found->second.empty()) Advance(found->second, delta);
    }
}

// Poses the track's entry and then calls out: nothing here touches the entry after an event.
void SkeletonAnimation::Advance(Queue& queue, float delta) {
    TrackEntry& entry = queue.front();
    float before = entry.Started ? entry.Time : -1;
    entry.Time += delta;
    if (queue.size() > 1 && entry.Time >= queue[1].StartAt) {
        // The overshoot passes to the successor: StartAt 2 and Time 2.1 start it at 0.1, so no
        // time is lost in between.
        const float over = entry.Time - queue[1].StartAt;
        queue.pop_front();
        queue.front().Time = over;
        before = -1;
    }
    if (queue.front().Time < 0) return;
    queue.front().Started = true;
    // A copy, because a handler may clear the queue and destroy the entry.
    const TrackEntry now = queue.front();
    const Clip& clip = *now.Animation;
    const float duration = clip.Duration();
    if (now.Loop && duration > 0) {
        // With duration 2, moving from 1.9 to 2.1 makes loopsBefore 0 and loopsNow 1, so events
        // fire from 1.9 to 2, then from -1 to 0.1, and Completed follows.
        const float loopsBefore = std::floor(std::max(before, 0.0f) / duration);
        const float loopsNow = std::floor(now.Time / duration);
        const float from = before < 0 ? -1 : before - loopsBefore * duration;
        clip.Apply(BoneRoot(), now.Time - loopsNow * duration);
        if (loopsNow == loopsBefore) {
            clip.FireEvents(from, now.Time - loopsNow * duration);
            return;
        }
        clip.FireEvents(from, duration);
        clip.FireEvents(-1, now.Time - loopsNow * duration);
        Completed.Raise(clip.Name);
        return;
    }
    clip.Apply(BoneRoot(), std::min(now.Time, duration));
    clip.FireEvents(before, std::min(now.Time, duration));
    // Holds only on the update that crosses the end; while the last pose is held, before is
    // already at or past duration.
    if (before < duration && now.Time >= duration) Completed.Raise(clip.Name);
}

}  // namespace Quimbel
