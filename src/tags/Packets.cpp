/*
 * Keeps new tags and units in two fixed arrays, each with its own count, and builds single packets
 * from a signal or a device name.
 */
#include "tags/Packets.h"

#include "telemetry/tRTU.h"
#include "util/ConvertStr.h"

tTagPacket ArrTags[kMaxPacketTags];
int countArrTags = 0;
tUnitPacket ArrUnits[kMaxPacketUnits];
int countArrUnits = 0;

void clearArrTags()
{
    // The count is zeroed and its old value limits the fill: 3 clears entries 0 to 2.
    std::fill_n(ArrTags, std::exchange(countArrTags, 0), tTagPacket{});
}

void clearArrUnits()
{
    std::fill_n(ArrUnits, std::exchange(countArrUnits, 0), tUnitPacket{});
}

tTagPacket tagPacketFor(const tMeas &signal)
{
    tTagPacket packet{};
    copyToField(packet.caption, signal.name);
    packet.tagid = signal.locId;
    packet.tagtype = signalClassByCode(signal.code)->tagType;
    // Bytes count, not letters, and the terminator needs one: 67 fit, 68 do not.
    if (size_t(signal.KeyLink.toUtf8().size()) < sizeof packet.mrid)
        copyToField(packet.mrid, signal.KeyLink);
    return packet;
}

tUnitPacket unitPacketFor(const QString &rtuName)
{
    tUnitPacket packet{};
    copyToField(packet.caption, rtuName);
    copyToField(packet.name, rtuName);
    return packet;
}
