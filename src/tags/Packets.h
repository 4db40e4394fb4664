#pragma once

// New tags and units on their way from the form to the models. The texts are UTF-8.

#include <cstddef>
#include <cstdint>

struct tTagPacket
{
    char caption[256];
    std::int32_t tagid;
    std::int32_t tagtype;
    /// Empty when the key does not fit; the tag then takes it from its link record.
    char mrid[68];
};
static_assert(sizeof(tTagPacket) == 332 && offsetof(tTagPacket, tagid) == 256);
static_assert(offsetof(tTagPacket, tagtype) == 260 && offsetof(tTagPacket, mrid) == 264);

struct tUnitPacket
{
    char caption[256];
    char name[256];
};
static_assert(sizeof(tUnitPacket) == 512 && offsetof(tUnitPacket, name) == 256);

constexpr int kMaxPacketTags = 400;
constexpr int kMaxPacketUnits = 20;

extern tTagPacket ArrTags[kMaxPacketTags];
extern int countArrTags;
extern tUnitPacket ArrUnits[kMaxPacketUnits];
extern int countArrUnits;

void clearArrTags();
void clearArrUnits();

class QString;
struct tMeas;

tTagPacket tagPacketFor(const tMeas &signal);
tUnitPacket unitPacketFor(const QString &rtuName);
