// The class table's registry and the primitive type names and sizes of the format.
#include "platform/nrbf/NrbfClassTable.h"

#include <stdexcept>

namespace zorbalo::platform {

NrbfClass& NrbfClassTable::NewClass(std::string name, const std::type_info& type) {
    if (byType_.count(type) || byName_.count(name))
        throw std::logic_error("NrbfClassTable: class registered twice: " + name);
    auto cls = std::make_unique<NrbfClass>();
    cls->name = std::move(name);
    cls->type = type;
    cls->index = static_cast<uint32_t>(classes_.size());
    NrbfClass& ref = *cls;
    classes_.push_back(std::move(cls));
    byType_.emplace(type, &ref);
    byTypeInfo_.emplace(&type, &ref);
    byName_.emplace(ref.name, &ref);
    return ref;
}

const char* NrbfPrimitiveName(NrbfPrimitive p) {
    switch (p) {
    case NrbfPrimitive::Boolean: return "Boolean";
    case NrbfPrimitive::Byte: return "Byte";
    case NrbfPrimitive::Double: return "Double";
    case NrbfPrimitive::Int16: return "Int16";
    case NrbfPrimitive::Int32: return "Int32";
    case NrbfPrimitive::Int64: return "Int64";
    case NrbfPrimitive::SByte: return "SByte";
    case NrbfPrimitive::Single: return "Single";
    case NrbfPrimitive::UInt16: return "UInt16";
    case NrbfPrimitive::UInt32: return "UInt32";
    case NrbfPrimitive::UInt64: return "UInt64";
    default: return "?";
    }
}

size_t NrbfPrimitiveSize(NrbfPrimitive p) {
    switch (p) {
    case NrbfPrimitive::Boolean:
    case NrbfPrimitive::Byte:
    case NrbfPrimitive::SByte: return 1;
    case NrbfPrimitive::Int16:
    case NrbfPrimitive::UInt16: return 2;
    case NrbfPrimitive::Int32:
    case NrbfPrimitive::UInt32:
    case NrbfPrimitive::Single: return 4;
    case NrbfPrimitive::Double:
    case NrbfPrimitive::Int64:
    case NrbfPrimitive::UInt64: return 8;
    default: return 0;
    }
}

} // namespace zorbalo::platform
