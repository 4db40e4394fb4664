#pragma once

// The records of the server's client library that the plug-in reads or fills directly. The library
// allocates them and may make them longer. They are packed: read and write members by value, never
// through a pointer or a reference.

#include <cstddef>
#include <cstdint>

/// The results of the library's operations.
enum ZEXResult : int {
    zexBadData = -4,
    zexSocketError = -3,
    zexBadParameters = -2,
    zexNoMemory = -1,
    zexOk = 0,
    zexNotInitialised = 1,
    zexSessionInactive = 2,
    zexConnectFailed = 3,
    zexBadLogin = 4,
    zexNameNotFound = 5,
    zexBlockOrder = 6,
    zexTimeout = 7,
};

/// Type codes of fields and of variants.
enum class ZERTypeCode : std::uint8_t {
    None = 0,
    Bool = 1,
    Int32 = 5,
    Double = 8,
    String = 9, ///< the text type of table columns
    Text = 10,
    Binary = 11, ///< also a text that is used as a key value
};

/// What ZERSetFlags makes of a pending record.
enum ZERFlags : int { zerInsert = 1, zerUpdate = 2 };

/// The server's announcements of changes.
enum ZEXEvent : std::int32_t {
    EVN_NCI_ROWNEW = 601,
    EVN_NCI_ROWUPD = 602,
    EVN_NCI_ROWDEL = 603,
    EVN_NCI_TBLUPD = 608,
};

/// ZERType::kind of an announcement, and its fields: the event, and "TBL=<table>,REC=<key>".
constexpr std::int32_t kNotificationKind = 10;
constexpr int kEventCodeField = 1;
constexpr int kEventTextField = 5;

/// The fields of a reply: the server's result, and the packed rows or other payload.
constexpr int kReplyResultField = 0;
constexpr int kReplyDataField = 2;

constexpr unsigned kWaitForever = 0xFFFFFFFF;

#pragma pack(push, 1)

struct ZEXCliSes
{
    std::int32_t state; ///< non-zero while the session is established
    void (*onSockClose)(ZEXCliSes *, unsigned, bool);
    void (*onMessage)(ZEXCliSes *);
    std::uint8_t reserved20[4];
    std::int32_t pollState; ///< messages may be fetched only while it is non-zero
    void *user;
};

struct ZERField
{
    char name[100];
    ZERTypeCode type;
    std::uint8_t reserved101;
};

struct ZERType
{
    std::int32_t kind;
    std::uint8_t reserved4[76];
    ZERField *fields;
};

/// A request, a reply or a message. Its fields are positional.
struct ZEXCliParam
{
    std::uint8_t reserved0[36];
    ZERType *type;
};

struct ZEAKeyDef
{
    char field[388];
    std::int32_t options;
};

struct ZEAKey
{
    ZEAKeyDef def;
    std::int32_t word392;
    std::int32_t word396;
    std::uint8_t reserved400[28];
    std::int32_t recordCount;
};

struct ZEArray
{
    std::uint8_t reserved0[80];
    ZERField *fields;
    std::uint8_t fieldCount;
    std::uint8_t reserved89[3];
    std::int32_t keyCount;
    ZEAKey *keys; ///< only key 0 may be read
};

struct ZERData
{
    std::uint8_t reserved0[8];
    ZEArray *array;
};

struct ZERVar
{
    ZERTypeCode type;
    std::uint8_t isNull;
    std::int32_t value; ///< the number, or the length of the text in bytes
    const char *text;   ///< Windows-1251, not terminated
};

struct ZEAFieldDef
{
    char name[65];
    ZERTypeCode type;
};

#pragma pack(pop)

static_assert(sizeof(ZEXCliSes) == 36);
static_assert(offsetof(ZEXCliSes, onSockClose) == 4);
static_assert(offsetof(ZEXCliSes, onMessage) == 12);
static_assert(offsetof(ZEXCliSes, pollState) == 24);
static_assert(offsetof(ZEXCliSes, user) == 28);
static_assert(sizeof(ZERField) == 102 && offsetof(ZERField, type) == 100);
static_assert(sizeof(ZERType) == 88 && offsetof(ZERType, fields) == 80);
static_assert(sizeof(ZEXCliParam) == 44 && offsetof(ZEXCliParam, type) == 36);
static_assert(sizeof(ZEAKeyDef) == 392 && offsetof(ZEAKeyDef, options) == 388);
static_assert(sizeof(ZEAKey) == 432 && offsetof(ZEAKey, recordCount) == 428);
static_assert(offsetof(ZEAKey, word392) == 392 && offsetof(ZEAKey, word396) == 396);
static_assert(sizeof(ZEArray) == 104);
static_assert(offsetof(ZEArray, fields) == 80 && offsetof(ZEArray, fieldCount) == 88);
static_assert(offsetof(ZEArray, keyCount) == 92 && offsetof(ZEArray, keys) == 96);
static_assert(sizeof(ZERData) == 16 && offsetof(ZERData, array) == 8);
static_assert(sizeof(ZERVar) == 14 && offsetof(ZERVar, isNull) == 1);
static_assert(offsetof(ZERVar, value) == 2 && offsetof(ZERVar, text) == 6);
static_assert(sizeof(ZEAFieldDef) == 66 && offsetof(ZEAFieldDef, type) == 65);
