// The numbers of the MS-NRBF binary format that the writer and the reader share: record types, member
// types and primitive types, and the error both of them report.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace zorbalo::platform {

enum class NrbfRecord : uint8_t {
    SerializationHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class NrbfPrimitive : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class NrbfArrayKind : uint8_t { Single = 0, Jagged = 1 };

// The system's name of the generic list of texts, the record a list of strings is written as.
inline constexpr const char* kNrbfStringListClass =
    "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
    "PublicKeyToken=b77a5c561934e089]]";

// Thrown inside the writer and the reader and turned into their result; never leaves them.
class NrbfError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What Write and Read answer: empty error text when they succeeded.
struct NrbfResult {
    std::string error;
    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

} // namespace zorbalo::platform
