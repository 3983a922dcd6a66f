// The answer holder of a message dialog, and the answers themselves. A caller that waits for a dialog creates
// the holder and hands it over; both keep a shared reference, so the answer stays readable after the dialog
// has closed and been freed.
#pragma once

#include <cstdint>
#include <string_view>

namespace zorbalo {

// What the message dialog reports; Void until a closing button was pressed.
enum class MsgDlgReturn : int32_t {
    Void = 0,
    OK = 1,
    Yes = 2,
    No = 3,
    Custom1 = 4,
    Custom2 = 5,
    Custom3 = 6,
    Custom4 = 7,
    Custom5 = 8,
};

// "OK", "Yes", "Custom1" ...: the generated buttons are named after it ("ButtonOK").
std::string_view MsgDlgReturnName(MsgDlgReturn value);

class MsgDlgReturnObj {
public:
    MsgDlgReturnObj() = default;
    explicit MsgDlgReturnObj(MsgDlgReturn initial) : Value(initial) {}

    MsgDlgReturn Value = MsgDlgReturn::Void;
};

} // namespace zorbalo
