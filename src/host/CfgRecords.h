#pragma once

// The records and enumerations exchanged with the host configurator. The host fixes their layout.
// They are packed: read and write members by value, never through a pointer or a reference.

#include <cstddef>
#include <cstdint>

/// Names one configuration object. The host owns the object; null is no object.
using cfgObject = void *;

enum class TCfgPropType : std::int32_t { Undefined = 0, Bool = 1, Int = 2, Double = 3, String = 4 };

enum class TCfgObjectType : std::int32_t {
    source = 0,        ///< tag of received values
    pass = 1,          ///< tag of transmitted values
    controlsource = 2, ///< tag of received commands
    controlpass = 3,   ///< tag of transmitted commands
    remoteunit = 4,
    line = 5,
    direction = 6,
    directionLike = 7, ///< only known to be shown like a direction
    f_source = 8,
    f_pass = 9,
    f_controlsource = 10,
    f_controlpass = 11,
};

/// A family is named by the kind of its tags.
constexpr TCfgObjectType kFamilies[] = {TCfgObjectType::source, TCfgObjectType::pass,
                                        TCfgObjectType::controlsource, TCfgObjectType::controlpass};

constexpr bool isTagKind(TCfgObjectType kind)
{
    return kind < TCfgObjectType::remoteunit;
}

constexpr bool isFolderKind(TCfgObjectType kind)
{
    return kind >= TCfgObjectType::f_source;
}

constexpr TCfgObjectType folderKindOf(TCfgObjectType family)
{
    return TCfgObjectType(int(family) + int(TCfgObjectType::f_source));
}

/// The family of a tag or of a folder.
constexpr TCfgObjectType familyOf(TCfgObjectType kind)
{
    return isFolderKind(kind) ? TCfgObjectType(int(kind) - int(TCfgObjectType::f_source)) : kind;
}

constexpr bool isCommandKind(TCfgObjectType kind)
{
    return familyOf(kind) == TCfgObjectType::controlsource
           || familyOf(kind) == TCfgObjectType::controlpass;
}

#pragma pack(push, 1)

struct cfgParamValue
{
    struct Text
    {
        std::int32_t length;
        const char *data; ///< UTF-8 up to its NUL; the host's may be null
    };

    TCfgPropType type;
    union {
        Text text; ///< first, so that `{}` clears every byte
        std::uint8_t boolean;
        std::int32_t integer;
        double real;
    };
};

/// The host's description of one property. The texts are UTF-8 and stay the host's.
struct cfgPropDescRec
{
    std::uint8_t reserved0[16];
    const char *caption;
    TCfgPropType type;
    std::uint8_t editable;
    std::uint8_t visible;
    std::uint8_t bold;
    std::int32_t enumCount;
    const char *enumText; ///< "code=caption;code=caption"
    std::uint8_t reserved43[4];
    const char *rangeText; ///< "minimum=maximum", or null
    std::uint8_t reserved55[16];
};

#pragma pack(pop)

static_assert(sizeof(cfgParamValue) == 16);
static_assert(offsetof(cfgParamValue, boolean) == 4);
static_assert(offsetof(cfgParamValue, integer) == 4);
static_assert(offsetof(cfgParamValue, real) == 4);
static_assert(offsetof(cfgParamValue, text.length) == 4);
static_assert(offsetof(cfgParamValue, text.data) == 8);

static_assert(sizeof(cfgPropDescRec) == 71);
static_assert(offsetof(cfgPropDescRec, caption) == 16);
static_assert(offsetof(cfgPropDescRec, type) == 24);
static_assert(offsetof(cfgPropDescRec, editable) == 28);
static_assert(offsetof(cfgPropDescRec, visible) == 29);
static_assert(offsetof(cfgPropDescRec, bold) == 30);
static_assert(offsetof(cfgPropDescRec, enumCount) == 31);
static_assert(offsetof(cfgPropDescRec, enumText) == 35);
static_assert(offsetof(cfgPropDescRec, rangeText) == 47);
