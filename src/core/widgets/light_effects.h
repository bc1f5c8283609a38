#pragma once

#include <vector>

#include "platform/engine/base/ref.h"
#include "platform/engine/draw/image.h"
#include "platform/engine/objects/component.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {

class Object;

// Shows three dots one after another, 0.4 s apart, once: a "waiting..." that fills up.
class DotsEffect : public Component {
public:
    std::vector<Ref<Object>> dots;

protected:
    void Start() override;

private:
    Routine ShowDots();
};

// Fades an image in and out for ever, easing towards each end.
class FadeEffect : public Component {
public:
    Ref<Image> image;
    float blinkSpeed = 8;

protected:
    // From each showing on: hiding ends the fade's routine.
    void OnEnable() override;

private:
    Routine Fade();
};

// Shows and hides its picture every `timetoblink` seconds.
class blink : public Component {
public:
    float timetoblink = 0.5f;

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<Image> _renderer;
    float _elapsed = 0;
};

// Makes a string of lights glow and go dark together, about twice a second.
class christmaslightblinker : public Component {
public:
    std::vector<Ref<Object>> BlinkLights;

protected:
    void Start() override;
    void Update() override;
};

// Shows its texts one by one, half a second apart, naming each in the log.
class textTest : public Component {
public:
    std::vector<Ref<Object>> texts;

protected:
    void Start() override;

private:
    Routine ShowTexts();
};

}  // namespace Quimbel
