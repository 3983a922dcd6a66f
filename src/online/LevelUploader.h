// A developer's test of the names exchange with the development server: a small names file uploaded, and read
// back five seconds later, each step written to the log. Nothing in the game creates it; its button belongs to
// an immediate-mode interface the engine does not have, so a test starts UploadLevel itself.
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"

namespace zorbalo {

class LevelUploader : public platform::Component {
public:
    // The header and the four sample rows of the uploaded names file, joined by line breaks.
    static std::string SampleNames();
    // Uploads SampleNames under a random name to the development server's "commands/upload_player_names.php",
    // then fetches it from "commands/getplayernames.asp?file=<name>" and logs what came back.
    platform::Task UploadLevel();
};

} // namespace zorbalo
