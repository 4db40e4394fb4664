#pragma once

#include <QByteArray>

#include <array>
#include <vector>

namespace standin {

/// The functions of the host's table.
enum class Call {
    CfgObjType,
    CfgObjParent,
    CfgObjCount,
    CfgObjList,
    CfgObjNewNum,
    CfgObjFindByNum,
    CfgObjAttr,
    CfgPropDesc,
    CfgPropCount,
    CfgPropName,
    CfgPropIndex,
    CfgKeyProps,
    CfgObjCreate,
    CfgObjDelete,
    CfgPropGetByName,
    CfgPropGetByIndex,
    CfgPropSetByName,
    CfgPropSetByIndex,
    CfgKeyDup,
    CfgLinkCount,
    CfgLinkList,
    CfgLinkDel,
    CfgObjTagCount,
    CfgObjTagList,
    CfgObjConfig,
    CfgObjUnit,
    CfgLogDebug,
};

/// The calls that refuseNth() counts.
enum class Fallible {
    Changes,         ///< new number, create, set
    ChangesAndReads, ///< also list, find, attribute, description, get
};

/// Counts the calls through the table and makes chosen ones fail.
///
/// A refused call changes nothing and answers null, false, 0 or "no such property"; CfgKeyDup
/// reports a duplicate. CfgObjType has no way to fail.
class CallMonitor
{
public:
    /// Refuses every such call, or with a name only those for that property or attribute.
    void refuse(Call call, const QByteArray &name = {});
    void refuseOnce(Call call, const QByteArray &name = {});
    /// Refuses the n-th fallible call from now on, counted from 1, and no other.
    void refuseNth(int n, Fallible which = Fallible::Changes);
    /// Drops all refusals that are still waiting; refusalFired() keeps its answer.
    void stopRefusing();
    /// Whether a call has been refused since a refusal was last set up.
    bool refusalFired() const { return m_fired; }

    qint64 callCount(Call call) const { return m_counts[int(call)]; }

    /// Records a call and tells whether it may go ahead.
    bool admit(Call call, const char *name);

private:
    struct Refusal
    {
        Call call;
        QByteArray name;
        bool once;
    };

    std::vector<Refusal> m_refusals;
    int m_countdown = 0;
    Fallible m_counted = Fallible::Changes;
    bool m_fired = false;
    std::array<qint64, int(Call::CfgLogDebug) + 1> m_counts{};
};

} // namespace standin
