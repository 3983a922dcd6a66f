// The image element's sprite lookup by name.
#include "platform/ui/Image.h"

#include "platform/resources/Resources.h"

namespace zorbalo::platform {

std::shared_ptr<Sprite> Image::ResolvedSprite() {
    if (sprite) return sprite;
    if (spriteName.empty()) return nullptr;
    if (spriteName != resolvedName_) {
        resolvedName_ = spriteName;
        resolved_ = Resources::LoadSprite(spriteName);
    }
    return resolved_;
}

} // namespace zorbalo::platform
