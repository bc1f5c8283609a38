/*
 * Downloads and decodes a seat's picture, and scales a texture to fit the box it is shown in.
 */
#include "slots/seats/seat_picture.h"

#include <algorithm>

#include "core/helpers/log_helper.h"
#include "core/pictures/image_loader.h"
#include "platform/engine/objects/object.h"
#include "platform/net/http/http_client.h"

namespace Quimbel {

Routine DownloadSeatPicture(const Component& owner, HttpClient* http, std::string address,
                            std::function<void(TextureRef)> shown) {
    if (!http) co_return;
    auto transfer = http->Send({.Url = address});
    co_await WaitFor(transfer);
    if (!transfer->Succeeded()) {
        LogHelper::Error(transfer->Error(), owner.GetObject().Name());
        co_return;
    }
    TextureRef picture;
    co_await DecodingPicture(transfer->Response.Body, picture);
    shown(std::move(picture));
}

SpriteRef FitPicture(const TextureRef& texture, glm::vec2 box) {
    if (!texture || texture->Size.x <= 0 || texture->Size.y <= 0 || box.x <= 0 || box.y <= 0) return nullptr;
    const glm::vec2 size(texture->Size);
    // The larger ratio decides: a 200 by 100 texture in a 50 by 50 box gives 4 and 2, so 400 is
    // passed. The smaller ratio would let the longer side run out of the box.
    return Sprite::Of(texture, 100 * std::max(size.x / box.x, size.y / box.y));
}

}  // namespace Quimbel
