/*
 * Answers calls that read, describe and change the properties of one object, and hands them out as
 * function pointers through addPropertyCalls(). Each call first builds a Request, which resolves
 * the handle and spoils the texts lent before, and it gives no data until the host has admitted
 * it. Names are turned into indices, so that access by name and by index ends in the same read()
 * or write(). A text given out is only lent, and is spoilt when the next Request is built.
 */
#include "standin/host/Request.h"

namespace standin {
namespace {

// The record is built apart and copied to `out` at the end, so a refused call leaves the caller's
// record as it was.
bool read(const Request &request, int index, cfgParamValue *out)
{
    const Property *property = request.admittedProperty(index);
    if (!property)
        return false;
    const QVariant &value = request.object.valueAt(index);
    cfgParamValue record{};
    record.type = property->type();
    if (record.type == TCfgPropType::Bool) {
        record.boolean = value.toBool();
    } else if (record.type == TCfgPropType::Int) {
        record.integer = value.toInt();
    } else if (record.type == TCfgPropType::Double) {
        // An empty text keeps the length and data of the zeroed record, and nothing is lent for
        // it.
        record.real = value.toDouble();
    } else if (const QByteArray text = value.toByteArray(); !text.isEmpty()) {
        record.text.length = text.size();
        record.text.data = request.lend(text);
    }
    *out = record;
    return true;
}

bool write(const Request &request, int index, const cfgParamValue &record)
{
    if (!request.admittedProperty(index))
        return false;
    const auto store = [&](const QVariant &value) {
        return request.tree.setValue(request.object, index, value);
    };
    // The type comes from the caller's record, not from the property; setValue() refuses a pair
    // that disagrees, such as an Int record for a Double property. The casts make the variant hold
    // a plain int or double.
    switch (record.type) {
    case TCfgPropType::Bool:
        return store(record.boolean != 0);
    case TCfgPropType::Int:
        return store(int(record.integer));
    case TCfgPropType::Double:
        return store(double(record.real));
    case TCfgPropType::String:
        return store(QByteArray(record.text.data));
    default:
        return false;
    }
}

const char *CfgObjAttr(cfgObject o, const char *name)
{
    const Request request(Call::CfgObjAttr, __func__, o);
    if (!request.admitted(name))
        return nullptr;
    if (qstrcmp(name, "title") == 0)
        return request.lend(request.object.objectClass->title);
    return qstrcmp(name, "format") == 0 ? request.lend(request.object.objectClass->format)
                                        : nullptr;
}

bool CfgPropDesc(cfgObject o, const char *name, cfgPropDescRec *out)
{
    const Request request(Call::CfgPropDesc, __func__, o);
    const Property *property = request.admittedProperty(request.indexOf(name));
    if (!property || !property->described)
        return false;
    cfgPropDescRec record{};
    record.caption = request.lend(property->caption);
    record.type = property->type();
    record.editable = property->editable;
    record.visible = property->visible;
    record.bold = property->bold;
    // A negative count means that it is to be derived: an enumeration text with three '=' signs
    // gives 3. A count of 0 or more is passed on as it is.
    record.enumCount = property->enumerationCount < 0 ? property->enumeration.count('=')
                                                      : property->enumerationCount;
    record.enumText = request.lend(property->enumeration);
    record.rangeText = request.lend(property->range);
    *out = record;
    return true;
}

int CfgPropCount(cfgObject o)
{
    const Request request(Call::CfgPropCount, __func__, o);
    return request.admitted() ? request.object.propertyCount() : 0;
}

const char *CfgPropName(cfgObject o, int index)
{
    const Request request(Call::CfgPropName, __func__, o);
    const Property *property = request.admittedProperty(index);
    return property ? request.lend(property->name) : nullptr;
}

int CfgPropIndex(cfgObject o, const char *name)
{
    const Request request(Call::CfgPropIndex, __func__, o);
    return request.admitted(name) ? request.indexOf(name) : -1;
}

int CfgKeyProps(cfgObject o, int *out)
{
    const Request request(Call::CfgKeyProps, __func__, o);
    // A key that names no property gives a negative index, and then the answer is 0 with `out`
    // untouched.
    const int index = request.indexOf(request.object.objectClass->key.constData());
    if (!request.admitted() || index < 0)
        return 0;
    *out = index;
    return 1;
}

bool CfgPropGetByName(cfgObject o, const char *name, cfgParamValue *out)
{
    const Request request(Call::CfgPropGetByName, __func__, o);
    return read(request, request.indexOf(name), out);
}

bool CfgPropGetByIndex(cfgObject o, int index, cfgParamValue *out)
{
    // The temporary Request lives until read() has returned, so it can be built in place.
    return read({Call::CfgPropGetByIndex, __func__, o}, index, out);
}

bool CfgPropSetByName(cfgObject o, const char *name, const cfgParamValue *value)
{
    const Request request(Call::CfgPropSetByName, __func__, o);
    return write(request, request.indexOf(name), *value);
}

bool CfgPropSetByIndex(cfgObject o, int index, const cfgParamValue *value)
{
    return write({Call::CfgPropSetByIndex, __func__, o}, index, *value);
}

// A refused call answers true, as if the key were taken, while the other calls answer a refusal
// with false, 0, -1 or null.
bool CfgKeyDup(cfgObject o)
{
    const Request request(Call::CfgKeyDup, __func__, o);
    return !request.admitted() || request.tree.hasDuplicateKey(request.object);
}

} // namespace

void addPropertyCalls(cfgFormInterface &table)
{
    table.CfgObjAttr = CfgObjAttr;
    table.CfgPropDesc = CfgPropDesc;
    table.CfgPropCount = CfgPropCount;
    table.CfgPropName = CfgPropName;
    table.CfgPropIndex = CfgPropIndex;
    table.CfgKeyProps = CfgKeyProps;
    table.CfgPropGetByName = CfgPropGetByName;
    table.CfgPropGetByIndex = CfgPropGetByIndex;
    table.CfgPropSetByName = CfgPropSetByName;
    table.CfgPropSetByIndex = CfgPropSetByIndex;
    table.CfgKeyDup = CfgKeyDup;
}

} // namespace standin
