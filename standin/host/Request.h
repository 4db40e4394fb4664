#pragma once

#include "standin/host/Host.h"

namespace standin {

/// The start of one call: spoils the texts of the previous one and checks the handle.
class Request
{
public:
    Request(Call call, const char *callName, cfgObject handle)
        : host(Host::current(callName)),
          tree(host.tree()),
          object(tree.at(handle, callName)),
          m_call(call)
    {
        host.spoilLentTexts();
    }

    bool admitted(const char *name = nullptr) const { return host.admit(m_call, name); }
    const char *lend(const QByteArray &text) const { return host.lend(text); }

    const Property *property(int index) const
    {
        const bool exists = index >= 0 && index < object.propertyCount();
        return exists ? &object.objectClass->properties[index] : nullptr;
    }

    /// Null when there is no such property or the call is refused.
    const Property *admittedProperty(int index) const
    {
        const Property *found = property(index);
        return admitted(found ? found->name.constData() : nullptr) ? found : nullptr;
    }

    int indexOf(const char *name) const { return object.objectClass->indexOf(name); }

    static void CfgLogDebug(int level, const char *place, const char *text)
    {
        Host &host = Host::current(__func__);
        host.spoilLentTexts();
        if (host.admit(Call::CfgLogDebug, place) && host.m_logSink)
            host.m_logSink({level, place, text});
    }

    Host &host;
    ObjectTree &tree;
    Object &object;

private:
    Call m_call;
};

// The two halves of the table.
void addObjectCalls(cfgFormInterface &table);
void addPropertyCalls(cfgFormInterface &table);

} // namespace standin
