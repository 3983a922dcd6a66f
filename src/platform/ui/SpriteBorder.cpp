// Reading and caching the border files beside the pictures.
#include "platform/ui/SpriteBorder.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"

namespace zorbalo::platform {
namespace {

// Looks up a sprite's borders by name, reading the border file on the first request and keeping
// the numbers in one shared map. Of fits a copy of the stored numbers to the sprite's size, so the
// map keeps them unscaled; Set writes to the map directly and Clear empties it.
std::unordered_map<std::string, SpriteBorder>& Cache() {
    static std::unordered_map<std::string, SpriteBorder> cache;
    return cache;
}

SpriteBorder Read(const std::string& name) {
    SpriteBorder b;
    if (!Resources::FindFile(name + ".border", {".txt"})) return b;
    auto text = Resources::LoadText(name + ".border");
    if (!text) return b;
    std::istringstream in(*text);
    float v[4];
    for (float& x : v) {
        if (!(in >> x) || x < 0) {
            Log::Errorf("The border file of the sprite \"{}\" should hold four whole numbers of at least 0", name);
            return {};
        }
    }
    return {v[0], v[1], v[2], v[3]};
}

} // namespace

SpriteBorder SpriteBorders::Of(const Sprite& sprite) {
    auto& cache = Cache();
    auto it = cache.find(sprite.name());
    // A missing or malformed file is stored as zero borders, so it is not read again until Clear.
    // A name already given to Set is found here and its file is not consulted.
    if (it == cache.end()) it = cache.emplace(sprite.name(), Read(sprite.name())).first;
    SpriteBorder b = it->second;
    const float w = static_cast<float>(sprite.width());
    const float h = static_cast<float>(sprite.height());
    if (b.left + b.right > w) {
        // Both sides shrink by one factor and keep their ratio: 30 and 10 on a width of 20 give k
        // = 0.5, so 15 and 5.
        const float k = w / (b.left + b.right);
        b.left *= k;
        b.right *= k;
    }
    if (b.bottom + b.top > h) {
        const float k = h / (b.bottom + b.top);
        b.bottom *= k;
        b.top *= k;
    }
    return b;
}

void SpriteBorders::Set(std::string_view spriteName, SpriteBorder border) {
    Cache()[std::string(spriteName)] = border;
}

void SpriteBorders::Clear() {
    Cache().clear();
}

} // namespace zorbalo::platform
