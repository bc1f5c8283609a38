/*
 * Runs keyframed clips as states. Each update moves the playhead, fires the events it passed,
 * writes the track values to the objects and then looks for a transition to take. Every change of
 * state goes through Play, which rewinds the playhead and shows the new clip's first values at
 * once. Events run code that may itself change the state, so the update checks the current clip
 * again after firing them.
 */
#include "platform/engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/base/log.h"
#include "platform/engine/objects/object.h"
#include "platform/engine/time/clock.h"

namespace Quimbel {

Clip& Clip::Add(std::string path, Channel what, Curve values) {
    Tracks.push_back({std::move(path), what, std::move(values)});
    return *this;
}

Clip& Clip::On(float time, std::function<void()> action) {
    Events.push_back({time, std::move(action)});
    return *this;
}

// A set length wins even over longer tracks. Otherwise events count as well as tracks: a track of
// 0.5 and an event at 0.8 give 0.8.
float Clip::Duration() const {
    if (Length > 0) return Length;
    float longest = 0;
    for (const auto& track : Tracks) longest = std::max(longest, track.Values.Length());
    for (const auto& event : Events) longest = std::max(longest, event.Time);
    return longest;
}

Animator& Animator::AddClip(Clip clip) {
    if (_entry.empty()) _entry = clip.Name;
    _clips.push_back(std::move(clip));
    // Added to an object already shown, the animator was enabled with nothing to play: it starts
    // once its entry state arrives.
    if (_state.empty() && _clips.back().Name == _entry && ActiveAndEnabled()) Play(_entry);
    return *this;
}

Animator& Animator::AddTransition(Transition transition) {
    _transitions.push_back(std::move(transition));
    return *this;
}

int Animator::GetInteger(const std::string& name) const {
    auto found = _integers.find(name);
    return found == _integers.end() ? 0 : found->second;
}

const Clip* Animator::Current() const {
    for (const auto& clip : _clips) {
        if (clip.Name == _state) return &clip;
    }
    return nullptr;
}

bool Animator::StateEnded() const {
    const Clip* clip = Current();
    // A state without a clip counts as ended, so an End transition leaves it at once; a looping
    // clip never ends.
    return !clip || (!clip->Loop && _time >= clip->Duration());
}

void Animator::Play(const std::string& state) {
    _state = state;
    _time = 0;
    if (const Clip* clip = Current()) {
        clip->Apply(GetObject(), 0);
        // The range leaves out its start, so it begins at -1 to include events at time 0.
        clip->FireEvents(-1, 0);
    }
}

// Only the state and its time start over; triggers, flags and integers keep their values while
// hidden.
void Animator::OnEnable() {
    if (!_entry.empty()) Play(_entry);
}

void Animator::Update() {
    const Clip* clip = Current();
    if (clip) {
        const float delta = (UnscaledTime ? Time().RealDeltaTime() : Time().DeltaTime()) * Speed;
        const float duration = clip->Duration();
        const float from = _time;
        _time += delta;
        // With a duration of 1, a step from 0.9 to 1.2 fires the events up to 1, wraps to 0.2 and
        // fires those from 0 to 0.2.
        if (clip->Loop && duration > 0 && _time > duration) {
            clip->FireEvents(from, duration);
            _time = std::fmod(_time, duration);
            clip->FireEvents(-1, _time);
        } else {
            // The time runs on past the end, but the range stops there: with a duration of 1,
            // going from 0.9 to 1.1 fires up to 1, and the next step fires nothing.
            clip->FireEvents(from, std::min(_time, std::max(duration, from)));
        }
        // An event may have switched the state or hidden the object.
        if (clip == Current() && ActiveAndEnabled())
            clip->Apply(GetObject(), clip->Loop ? _time : std::min(_time, duration));
    }
    // Several states can be passed through in one frame, but four at most, so that transitions
    // leading round in a circle cannot hang it.
    for (int guard = 0; guard < 4 && TryTransition(); ++guard) {
    }
}

bool Animator::TryTransition() {
    // The first transition added whose condition holds wins.
    for (const auto& transition : _transitions) {
        if (!transition.From.empty() && transition.From != _state) continue;
        // Without this, a lasting condition such as an integer's value would restart the target
        // state again and again. A transition that names its own state in From may still restart
        // it.
        if (transition.To == _state && transition.From.empty()) continue;
        bool go = false;
        switch (transition.Condition) {
            case When::Trigger: go = _triggers.contains(transition.Parameter); break;
            case When::IntegerIs: go = GetInteger(transition.Parameter) == transition.Value; break;
            case When::FlagIs: {
                auto flag = _flags.find(transition.Parameter);
                // A flag never set matches neither value, whereas an integer never set reads as 0.
                go = flag != _flags.end() && flag->second == (transition.Value != 0);
                break;
            }
            case When::End: go = StateEnded(); break;
        }
        if (!go) continue;
        // Used up before Play, so that an event at time 0 can set the same trigger again.
        if (transition.Condition == When::Trigger) _triggers.erase(transition.Parameter);
        Play(transition.To);
        return true;
    }
    return false;
}

void Clip::FireEvents(float from, float to) const {
    for (const auto& event : Events) {
        if (event.Time > from && event.Time <= to && event.Action) Log::Contain(event.Action);
    }
}

void Clip::Apply(Object& root, float time) const {
    for (const auto& track : Tracks) {
        Object* target = track.Path.empty() ? &root : root.Find(track.Path);
        // A path that finds no object is skipped, and the other tracks still apply.
        if (!target) continue;
        const float value = track.Values.Evaluate(time);
        switch (track.What) {
            case Channel::X: target->Position.x = value; break;
            case Channel::Y: target->Position.y = value; break;
            case Channel::ScaleX: target->Scale.x = value; break;
            case Channel::ScaleY: target->Scale.y = value; break;
            case Channel::Scale: target->Scale = {value, value}; break;
            case Channel::Rotation: target->Rotation = value; break;
            case Channel::Alpha: target->Alpha = value; break;
            case Channel::Active: target->SetActive(value >= 0.5f); break;
        }
    }
}

}  // namespace Quimbel
