// Construction and queries of one form row.
#include "foundation/ZorParameter.h"

#include <algorithm>

#include <fmt/format.h>

namespace zorbalo {

namespace {

struct ValueText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(const std::string& s) const { return s; }
    std::string operator()(const DropDownValue& d) const {
        if (!d.options || d.selectedIndex < 0 || d.selectedIndex >= static_cast<int>(d.options->size())) return {};
        return (*d.options)[static_cast<size_t>(d.selectedIndex)];
    }
    std::string operator()(const ButtonConfig& b) const { return b.secondText; }
    std::string operator()(const ParameterSprite& s) const { return s.resourceName; }
    template <class Number> std::string operator()(Number number) const { return fmt::format("{}", number); }
};

} // namespace

std::string ParameterValueText(const ParameterValue& value) { return std::visit(ValueText{}, value); }

ZorParameter::ZorParameter(std::string id, std::string displayName, ParameterValue value, ZorParameterType type,
                           Permissions permissions)
    : ZorObject(false), value(std::move(value)), type(type), id(std::move(id)), displayName(std::move(displayName)),
      permissions(std::move(permissions)) {}

ZorParameter::ZorParameter(std::string id, std::string displayName, ParameterValue value, ZorParameterType type,
                           int minValue, int maxValue, TextAlignment alignment, Permissions permissions)
    : ZorParameter(std::move(id), std::move(displayName), std::move(value), type, minValue, maxValue, alignment,
                   nullptr, std::move(permissions)) {}

ZorParameter::ZorParameter(std::string id, std::string displayName, ParameterValue value, ZorParameterType type,
                           int minValue, int maxValue, TextAlignment alignment, OptionValueChanged onValueChanged,
                           Permissions permissions)
    : ZorObject(false), value(std::move(value)), type(type), id(std::move(id)), displayName(std::move(displayName)),
      minIntValue(minValue), maxIntValue(maxValue), alignment(alignment), OnValueChanged(std::move(onValueChanged)),
      permissions(std::move(permissions)) {}

bool ZorParameter::HasPermission(std::span<const ZorParameterPermissions> permissions,
                                 ZorParameterPermissions thisPermission) {
    return std::find(permissions.begin(), permissions.end(), thisPermission) != permissions.end();
}

bool ZorParameter::MaySave() const {
    switch (type) {
    case ZorParameterType::Unknown:
    case ZorParameterType::SectionTitle:
    case ZorParameterType::SectionSubTitle:
    case ZorParameterType::ReadOnly: return false;
    default: return true;
    }
}

} // namespace zorbalo
