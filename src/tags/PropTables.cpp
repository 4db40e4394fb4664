/*
 * Supplies the fixed lists of properties by object kind, each row with the host's name, the
 * caption shown, a group and two flags. GetAddDescByKyxNode() picks the list for a kind, while the
 * list of properties that depend on the processing type is read directly by
 * CpropNode::CreateDependFields().
 */
#include "tags/PropTables.h"

namespace {

// The name "procType" is the one that CpropNode::InspectDepend() looks for, so renaming it here
// would cost the row its dependent properties.
const AddDescTable TagBaseDesc = {
    {"number", "Номер в конфигурации", kBaseGroup, true, true},
    {"using", "Использование", kBaseGroup, true, true},
    {"procType", "Тип обработки", kTreatGroup, true, true},
};

const AddDescTable FolgerBaseDesc = {
    {"type", "Тип", kBaseGroup, true, true},
    {"caption", "Наименование", kBaseGroup, true, true},
    {"using", "Использование", kBaseGroup, true, true},
};

// The mark of use is read from "$CHECKED" here, where the other lists take "using" under the same
// caption.
const AddDescTable DeviceBaseDesc = {
    {"number", "Номер в конфигурации", kBaseGroup, false, true},
    {"protocol", "Протокол", kBaseGroup, false, true},
    {"caption", "Наименование", kBaseGroup, true, true},
    {"$CHECKED", "Использование", kBaseGroup, true, true},
    {"template", "Файл шаблона", kBaseGroup, true, true},
};

const AddDescTable LineBaseDesc = {
    {"number", "Номер в конфигурации", kBaseGroup, false, true},
    {"caption", "Наименование", kBaseGroup, true, true},
    {"using", "Использование", kBaseGroup, true, true},
    {"priority", "Приоритет", kBaseGroup, true, true},
    {"driver", "Драйвер", kBaseGroup, true, true},
    {"IPaddress", "IP-адрес", kBaseGroup, true, true},
    {"port", "TCP-порт", kBaseGroup, true, true},
    {"startDelay", "Задержка старта(ms)", kBaseGroup, true, true},
};

// The last two rows go into a group of their own, apart from the base properties.
const AddDescTable DirectAddDesc = {
    {"number", "Номер в конфигурации", kBaseGroup, false, true},
    {"caption", "Наименование", kBaseGroup, true, true},
    {"using", "Использование", kBaseGroup, true, true},
    {"redundancy", "Резервирование сервера", kBaseGroup, true, true},
    {"t8", "Выбор основной линии(ms)", kSelfGroup, true, true},
    {"t9", "Тест состояния линии", kSelfGroup, true, true},
};

} // namespace

// The third column is not a heading here but the processing type to which the row belongs. It is
// compared with the text in CpropNode::value, so it must match the displayed caption letter for
// letter. "Аналоговая" selects the four rows from procMul to procClear, as far as the host knows
// them. The row for "Нет" has no name and is skipped, so that type has no dependent rows.
const AddDescTable AprocTypeDepFlds = {
    {"", "", "Нет", true, true},
    {"procMul", "Множитель", "Аналоговая", true, true},
    {"procAdd", "Смещение", "Аналоговая", true, true},
    {"procAperture", "Апертура", "Аналоговая", true, true},
    {"procClear", "Обнуление", "Аналоговая", true, true},
    {"procInvert", "Инверсия", "Дискретная", true, true},
    {"procRate", "Таймаут дребезга (сек)", "Дискретная", true, true},
    {"procCount", "Число быстрых изменений", "Дискретная", true, true},
    {"procRoll", "Выкатной элемент", "Дискретная", true, true},
};

// The result points to a table that lives as long as the program, so the caller must not delete
// it. It is null for a kind without a table.
const AddDescTable *GetAddDescByKyxNode(TCfgObjectType kind)
{
    switch (kind) {
    case TCfgObjectType::source:
    case TCfgObjectType::pass:
    case TCfgObjectType::controlsource:
    case TCfgObjectType::controlpass:
        return &TagBaseDesc;
    // The four folder kinds share one list, as the four tag kinds above do.
    case TCfgObjectType::f_source:
    case TCfgObjectType::f_pass:
    case TCfgObjectType::f_controlsource:
    case TCfgObjectType::f_controlpass:
        return &FolgerBaseDesc;
    case TCfgObjectType::remoteunit:
        return &DeviceBaseDesc;
    case TCfgObjectType::line:
        return &LineBaseDesc;
    case TCfgObjectType::direction:
        return &DirectAddDesc;
    default:
        return nullptr;
    }
}
