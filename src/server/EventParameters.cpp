/*
 * Builds, once at start-up, a flat list that gives for each event code the ordered names of its
 * parameters. eventTable composes the names from small shared groups with operator+, writes them
 * as rows of codes that share one list, and then expands each row into one entry per code. The
 * result becomes gEventsParameters; a separate entry with key 0 becomes gBlanksParameters.
 */
#include "server/EventParameters.h"

#include <utility>

namespace {

using Names = std::vector<std::string>;

// Appends in operand order and drops no duplicates, so `server + text` and `text + server` are
// different lists. Taking the left side by value leaves the shared groups unchanged.
Names operator+(Names names, const Names &more)
{
    names.insert(names.end(), more.begin(), more.end());
    return names;
}

std::vector<ParametersForKey> eventTable()
{
    const Names reading = {"signalNum", "signalName", "signalVal", "signalFlg"};
    const Names limit = {"limVal"};
    const Names rtu = {"rtuId", "rtuName"};
    const Names place = {"equipmentName", "equipmentPath", "objectName", "objectPath"};
    const Names duplicate = {"dupSignalNum", "dupSignalName"};
    const Names ownValue = {"signalValNoDubl", "signalFlgNoDubl"};
    const Names userName = {"userName"};
    const Names account = {"userId", "username"};
    const Names server = {"serverAddr", "serverName"};
    const Names uuid = {"uuid"};
    const Names table = {"tableName"};
    const Names text = {"text"};
    const Names tne = {"tneId", "tneName"};
    // Ten names: 4 of reading, 2 of rtu and 4 of place, in that order.
    const Names signal = reading + rtu + place;

    // Names that depart from a group are written out in their row, as for 901, which has no
    // signalFlg.
    const std::pair<std::vector<uint32_t>, Names> rows[] = {
        {{101, 102, 103, 104}, reading + limit + rtu + place},
        {{105}, signal},
        {{108, 109}, signal + duplicate + ownValue},
        {{703}, signal + ownValue + userName},
        {{112, 113}, signal + userName},
        {{116, 117, 118, 119, 125, 126, 201, 202}, signal},
        {{205, 206}, signal + userName},
        {{207, 208, 209, 210}, signal},
        {{211, 212}, signal + ownValue + userName},
        {{215, 216, 217, 218, 219, 220, 221, 222}, signal},
        {{301, 302, 303, 304, 306}, rtu},
        {{501}, signal},
        {{601, 602, 603}, uuid + account + table + server},
        {{604, 605, 606, 607, 608}, account + table + server},
        {{609}, account + server},
        {{610, 611, 612, 621, 622}, account + table + server},
        {{625, 626, 627}, account + Names{"schName"} + server},
        {{631}, account + uuid + server},
        {{641}, account + text + server},
        // The blank is part of this event's third name.
        {{701},
         Names{"signalNum", "signalName", " signalVal", "signalFlg"} + rtu + place + ownValue
             + userName},
        {{702, 703}, signal + ownValue + userName},
        {{710, 711}, signal + duplicate + ownValue + userName},
        {{801, 802, 803, 804, 805, 806, 807, 808, 809, 810}, reading + limit + place},
        {{811, 812, 813, 814, 815, 816, 817, 818, 819, 820}, reading + limit + place},
        {{901, 902, 903, 904},
         Names{"signalNum", "signalName", "signalVal"} + rtu + place + userName},
        {{1101, 1102}, server},
        {{1103, 1104, 1105, 1107, 1108, 1110}, account + server},
        {{1201}, server + text},
        {{1202}, account + server + text},
        {{1301, 1302}, account + server + table},
        {{4001, 4002, 4003, 4004, 4005, 4006, 4007}, place + userName + tne},
        {{4011, 4012, 4013, 4014, 4015, 4016, 4017}, place + userName + tne},
        {{4101}, tne},
        {{5101, 5102}, place + userName + Names{"noteName"}},
    };

    std::vector<ParametersForKey> events;
    // The row with 112 and 113 becomes two entries, each with its own copy of the 11 names. Codes
    // are not compared, so 703, which is in two rows, gives two entries, here with equal names.
    for (const auto &[keys, names] : rows) {
        for (const uint32_t key : keys)
            events.emplace_back(key, names);
    }
    return events;
}

} // namespace

ParametersForKey::ParametersForKey(uint32_t eventCode, std::vector<std::string> parameterNames)
    : key(eventCode), names(std::move(parameterNames))
{}

// Initialised dynamically, so initialisers in other source files must not rely on it being filled.
const std::vector<ParametersForKey> gEventsParameters = eventTable();
const ParametersForKey gBlanksParameters(0, {"text", "list", "equipmentName"});
