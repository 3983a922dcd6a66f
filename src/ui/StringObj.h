// A text shared between a dialog and its caller, the text counterpart of BooleanObj. Nothing of the game uses
// it yet; it completes the set of holders the dialogs offer.
#pragma once

#include <string>
#include <utility>

namespace zorbalo {

class StringObj {
public:
    explicit StringObj(std::string initial = {}) : value(std::move(initial)) {}

    const std::string& Value() const { return value; }
    void Value(std::string newValue) { value = std::move(newValue); }

private:
    std::string value;
};

} // namespace zorbalo
