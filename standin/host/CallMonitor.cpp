/*
 * Decides for each reported call whether it may go ahead. Named refusals pile up in a list, while
 * a single countdown is replaced by each new one; admit() consults both, and stopRefusing() clears
 * both.
 */
#include "standin/host/CallMonitor.h"

#include <algorithm>

namespace standin {
namespace {

bool isAmong(Call call, Fallible which)
{
    switch (call) {
    case Call::CfgObjNewNum:
    case Call::CfgObjCreate:
    case Call::CfgPropSetByName:
    case Call::CfgPropSetByIndex:
        return true;
    case Call::CfgObjList:
    case Call::CfgObjFindByNum:
    case Call::CfgObjAttr:
    case Call::CfgPropDesc:
    case Call::CfgPropGetByName:
    case Call::CfgPropGetByIndex:
    case Call::CfgLinkList:
    case Call::CfgObjTagList:
        return which == Fallible::ChangesAndReads;
    default:
        return false;
    }
}

} // namespace

void CallMonitor::refuse(Call call, const QByteArray &name)
{
    m_refusals.push_back({call, name, false});
    m_fired = false;
}

void CallMonitor::refuseOnce(Call call, const QByteArray &name)
{
    m_refusals.push_back({call, name, true});
    m_fired = false;
}

void CallMonitor::refuseNth(int n, Fallible which)
{
    m_countdown = n;
    m_counted = which;
    m_fired = false;
}

void CallMonitor::stopRefusing()
{
    m_refusals.clear();
    m_countdown = 0;
}

bool CallMonitor::admit(Call call, const char *name)
{
    ++m_counts[int(call)];
    // Short-circuiting lets only counted calls lower the countdown, which then rests at 0. After
    // refuseNth(2), a create passes and leaves 1, a CfgObjList is not counted, and the next set
    // reaches 0 and is refused.
    bool refused = m_countdown > 0 && isAmong(call, m_counted) && --m_countdown == 0;

    const auto match = std::find_if(m_refusals.begin(), m_refusals.end(), [&](const Refusal &r) {
        return r.call == call && (r.name.isEmpty() || r.name == name);
    });
    // The earliest matching entry wins, so a one-time refusal is used up before a lasting one
    // added after it.
    if (match != m_refusals.end()) {
        refused = true;
        if (match->once)
            m_refusals.erase(match);
    }
    m_fired = m_fired || refused;
    return !refused;
}

} // namespace standin
