/*
 * Defines which properties the objects of each kind have, with their initial values, captions and
 * editor hints. Builder functions assemble the tables from shared constants and small helpers, and
 * standardClass builds each table once and hands out the same constant instance for every fitting
 * kind. A property's place in its table is also its index in an object's values, so the order
 * matters.
 */
#include "standin/host/ObjectClass.h"

#include <cstring>

namespace standin {
namespace {

Property text(const char *name, const char *caption)
{
    return {name, caption, QByteArray()};
}

Property readOnly(Property property)
{
    property.editable = false;
    return property;
}

// Works on a copy, so kChecked stays visible for units while tags and containers get a hidden one.
Property hidden(Property property)
{
    property.visible = false;
    return property;
}

Property bold(Property property)
{
    property.bold = true;
    return property;
}

const Property kNumber = readOnly({"number", "Номер", 0});
const Property kCaption = text("caption", "Наименование");
const Property kUsing = {"using", "Использование", true};
const Property kChecked = {"$CHECKED", "Отметка", true};

// An object stores its values up to the last one written, so the rarely changed ones come last.
ObjectClass tagClass()
{
    // The literal sets the type: 1.0 makes procMul a Double, while a plain 1 would make it an Int.
    // The {} skips the enumeration to reach the range, such as 1 to 3600 for period. After the
    // properties come key, title and format.
    return {{kNumber,
             bold({"tagid", "Идентификатор", 0}),
             {"tagtype", "Тип тега", 0, "0=По умолчанию;1=Boolean;2=Integer;3=Double;4=Blob"},
             text("mrid", "Ключ сигнала"),
             kCaption,
             hidden(kChecked),
             kUsing,
             {"period", "Период опроса (с)", 1, {}, "1=3600"},
             {"deadband", "Зона нечувствительности (%)", 0.0, {}, "0=100"},
             {"procType", "Тип обработки", 0, "0=Нет;1=Аналоговая;2=Дискретная"},
             {"procMul", "Множитель", 1.0},
             {"procAdd", "Смещение", 0.0},
             {"procInvert", "Инверсия", false}},
            "tagid",
            "tagid,caption",
            "%s, %s"};
}

ObjectClass unitClass()
{
    // protocol is read-only just for editors; CfgObjCreate still writes it.
    return {{kNumber, readOnly(text("protocol", "Протокол")), kCaption, kChecked,
             text("template", "Файл шаблона"), bold(text("name", "Имя")), text("path", "Каталог")},
            "name",
            "name,caption",
            "%s, %s"};
}

ObjectClass lineClass()
{
    return {{kNumber,
             kCaption,
             kUsing,
             text("srvaddr", "Адрес сервера"),
             {"srvport", "Порт сервера", 0, {}, "1=65535"},
             text("login", "Пользователь"),
             hidden(text("password", "Пароль"))},
            {},
            "caption",
            "%s"};
}

ObjectClass containerClass()
{
    // Serves every kind that is not a tag, unit or line, the root and the folders included.
    // create() relies on caption being here when it names a unit's folders.
    return {{kNumber, kCaption, hidden(kChecked), kUsing}, {}, "caption", "%s"};
}

} // namespace

TCfgPropType Property::type() const
{
    switch (initial.userType()) {
    case QMetaType::Bool:
        return TCfgPropType::Bool;
    case QMetaType::Int:
        return TCfgPropType::Int;
    case QMetaType::Double:
        return TCfgPropType::Double;
    case QMetaType::QByteArray:
        return TCfgPropType::String;
    default:
        return TCfgPropType::Undefined;
    }
}

int ObjectClass::indexOf(const char *name) const
{
    for (int index = 0; index < int(properties.size()); ++index) {
        const char *candidate = properties[index].name.constData();
        if (*candidate == *name && std::strcmp(candidate, name) == 0)
            return index;
    }
    return -1;
}

std::shared_ptr<const ObjectClass> standardClass(TCfgObjectType kind)
{
    static const auto tag = std::make_shared<const ObjectClass>(tagClass());
    static const auto unit = std::make_shared<const ObjectClass>(unitClass());
    static const auto line = std::make_shared<const ObjectClass>(lineClass());
    static const auto container = std::make_shared<const ObjectClass>(containerClass());
    if (isTagKind(kind))
        return tag;
    if (kind == TCfgObjectType::remoteunit)
        return unit;
    return kind == TCfgObjectType::line ? line : container;
}

QByteArray familyCaption(TCfgObjectType family)
{
    constexpr const char *kCaptions[] = {"Принимаемые значения", "Передаваемые значения",
                                         "Принимаемые команды", "Передаваемые команды"};
    // The number of the family is the index, so the order here must follow the enumerators 0 to 3.
    return kCaptions[int(family)];
}

} // namespace standin
