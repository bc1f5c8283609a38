#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/anim/curve.h"
#include "platform/engine/objects/component.h"

namespace Quimbel {

class Object;

enum class Channel { X, Y, ScaleX, ScaleY, Scale, Rotation, Alpha, Active };

// A keyframed clip: tracks move, scale, turn, fade, show and hide objects below the animator (by path,
// "" for its own object), and events call back when the playhead passes them.
struct Clip {
    struct Track {
        std::string Path;
        Channel What;
        Curve Values;
    };
    struct Event {
        float Time;
        std::function<void()> Action;
    };

    std::string Name;
    bool Loop = false;
    float Length = 0;  // 0: as long as its longest track
    std::vector<Track> Tracks;
    std::vector<Event> Events;

    Clip& Add(std::string path, Channel what, Curve values);
    Clip& On(float time, std::function<void()> action);
    float Duration() const;

    // Sets the objects below `root` to the clip's values at `time`.
    void Apply(Object& root, float time) const;
    // Calls the events after `from`, up to and including `to`.
    void FireEvents(float from, float to) const;
};

// Plays clips as the states of a small state machine. Parameters are set from code; a trigger stays
// set until a transition uses it, and a parameter nobody asks about is harmless. Showing the object
// again restarts it from its first state.
class Animator : public Component {
public:
    enum class When { Trigger, IntegerIs, FlagIs, End };
    struct Transition {
        std::string From;  // "" from any state
        std::string To;
        When Condition = When::End;
        std::string Parameter;
        int Value = 0;
    };

    bool UnscaledTime = false;
    float Speed = 1;

    Animator& AddClip(Clip clip);
    Animator& AddTransition(Transition transition);
    // The state the animator starts in each time it is shown; the first clip added unless set.
    void SetEntry(std::string state) { _entry = std::move(state); }

    void Play(const std::string& state);
    void SetTrigger(const std::string& name) { _triggers[name] = true; }
    void ResetTrigger(const std::string& name) { _triggers.erase(name); }
    void SetInteger(const std::string& name, int value) { _integers[name] = value; }
    void SetFlag(const std::string& name, bool value) { _flags[name] = value; }
    int GetInteger(const std::string& name) const;

    const std::string& State() const { return _state; }
    float StateTime() const { return _time; }
    bool StateEnded() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    const Clip* Current() const;
    bool TryTransition();

    std::vector<Clip> _clips;
    std::vector<Transition> _transitions;
    std::string _entry, _state;
    float _time = 0;
    std::map<std::string, bool> _triggers, _flags;
    std::map<std::string, int> _integers;
};

}  // namespace Quimbel
