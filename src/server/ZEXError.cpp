/*
 * Turns a result code into a message by a linear search of a fixed table and appends the number.
 */
#include "server/ZEXError.h"

#include "host/VumZexRecords.h"

namespace {

struct ErrorText
{
    ZEXResult code;
    const char *text;
};

constexpr ErrorText kErrorTexts[] = {
    {zexBadData, "Нарушение структуры данных"},
    {zexSocketError, "Ошибка операции с сокетом"},
    {zexBadParameters, "Неверные параметры"},
    {zexNoMemory, "Недостаточно ОП"},
    {zexOk, ""},
    {zexNotInitialised, "Модуль не инициализирован"},
    {zexSessionInactive, "Сессия не активна"},
    {zexConnectFailed, "Подключение к серверу не удалось"},
    {zexBadLogin, "Пользователь не найден или неправильный пароль"},
    {zexNameNotFound, "Имя не найдено"},
    {zexBlockOrder, "Нарушен порядок блочных операций"},
    {zexTimeout, "Истек таймаут"},
};

const char *textOf(int code)
{
    for (const ErrorText &entry : kErrorTexts) {
        if (entry.code == code)
            return entry.text;
    }
    // Also reached by codes that are not the library's, such as the -5 that CZEArray sets for a
    // foreign record.
    return "? Неизвестная ошибка";
}

} // namespace

std::string zex_error(int code)
{
    // The text of zexOk is empty, so code 0 gives " (0)".
    return std::string(textOf(code)) + " (" + std::to_string(code) + ")";
}
