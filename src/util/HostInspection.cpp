#include "util/HostInspection.h"

#include "util/cfgJub.h"

BytesResult GetQByteArrfromObProb(cfgObject object, const char *name, QByteArray &out)
{
    const int index = pGlobcfgInterface->CfgPropIndex(object, name);
    if (index < 0)
        return bytesNoProperty;
    cfgParamValue value{};
    if (!pGlobcfgInterface->CfgPropGetByIndex(object, index, &value))
        return bytesRefused;
    if (value.type != TCfgPropType::String)
        return bytesNotText;
    if (value.text.length <= 0 || !value.text.data)
        return bytesEmpty;
    out = QByteArray::fromRawData(value.text.data, value.text.length);
    return bytesOk;
}

BytesResult SetQByteArrToObProb(cfgObject object, const char *name, const QByteArray &in)
{
    // Copied first: `in` may be raw data without a NUL, or the host's bytes from the reader above.
    const host::Value copy = QByteArray(in.constData(), in.size());
    const int index = pGlobcfgInterface->CfgPropIndex(object, name);
    if (index < 0)
        return bytesNoProperty;
    const cfgParamValue value = host::toRecord(copy);
    return pGlobcfgInterface->CfgPropSetByIndex(object, index, &value) ? bytesOk : bytesRefused;
}

QString GetParamValAsStr(const cfgParamValue &value)
{
    switch (value.type) {
    case TCfgPropType::Undefined:
        return "Undef";
    case TCfgPropType::Bool:
    case TCfgPropType::Int:
        return cfgParamValueToQString(value);
    case TCfgPropType::Double:
        return QString::number(value.real, 'g', 6);
    case TCfgPropType::String: {
        const uint limit = value.text.length > 0 ? uint(value.text.length) : 0;
        return QString::fromLatin1(value.text.data, int(qstrnlen(value.text.data, limit)));
    }
    }
    return {};
}

QString GetObjInfo(cfgObject object)
{
    if (!object || !pGlobcfgInterface)
        return {};
    const int count = host::propertyCount(object);
    QString info = formatText("К-во свойств =%d\r\n", count);
    for (int index = 0; index < count; ++index) {
        const QString name = host::propertyName(object, index);
        cfgParamValue value{};
        const bool read = pGlobcfgInterface->CfgPropGetByIndex(object, index, &value);
        info += formatText("        %s = %s\n", name, read ? GetParamValAsStr(value) : "Unk");
    }
    return info;
}

QString GetTagListInfo(cfgObject unit)
{
    host::unitTagCount(unit, TCfgObjectType::source);
    return "  ";
}
