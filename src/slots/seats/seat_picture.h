#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>

#include "platform/engine/draw/image.h"
#include "platform/engine/routines/routine.h"

namespace Quimbel {

class Component;
class HttpClient;

// A routine of `owner` that downloads a seat's picture and hands it to `shown` decoded (none when its
// bytes are no picture). A failed download is logged under the owner and hands nothing over, so that
// the picture shown stays. Without a client nothing is asked for.
Routine DownloadSeatPicture(const Component& owner, HttpClient* http, std::string address,
                            std::function<void(TextureRef)> shown);

// The picture of a texture scaled to fit a box, its larger side filling it: the same box whatever
// the picture it replaces. None when the texture or the box has no size.
SpriteRef FitPicture(const TextureRef& texture, glm::vec2 box);

}  // namespace Quimbel
