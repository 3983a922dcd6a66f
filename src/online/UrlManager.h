// The general address builder and online check, in their bare forms: the game uses ZorbaloUrlManager, which
// fills them in. The component keeps itself alive across scene loads; the first one created is `instance`.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"

namespace zorbalo {

class BooleanObj;

class UrlManager : public platform::Component {
public:
    static inline UrlManager* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // "http://" + "" + "/" + pageUrl: no host.
    static std::string GetServerURL(std::string_view pageUrl);
    // GetServerURL of "appl.asp?loc=" + the form-escaped link key, without standard parameters.
    static std::string GetServerApplUrl(std::string_view url);
    // GetServerURL of "commands/" + command + ".asp".
    static std::string GetCommandUrl(std::string_view myCommand);
    // "".
    static std::string GetUrlStandardParameters();

    // Yields one frame and leaves canConnect as it is.
    virtual platform::Task CheckConnectionToMasterServer(std::shared_ptr<BooleanObj> canConnect);
};

} // namespace zorbalo
