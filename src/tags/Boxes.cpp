#include "tags/Boxes.h"

#include "tags/ErrorCodes.h"
#include "util/HostAccess.h"

#include <QMessageBox>

namespace {

constexpr char kWarningTitle[] = "Предупреждение";

/// By ErrorCode.
constexpr const char *kErrorPrefixes[] = {
    "",
    "Дублирование ключевого поля ",
    "Дублирование ключевого поля при связывании ",
    "Данный тег уже связан, выберите несвязанный тег",
    "Данный тег не отмечен",
};

int runBox(QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *parent)
{
    const bool isQuestion = icon == QMessageBox::Question;
    QMessageBox box(icon, title, text,
                    isQuestion ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(isQuestion ? QMessageBox::Yes : QMessageBox::Ok);
    return box.exec();
}

} // namespace

void showInformation(const QString &title, const QString &text, QWidget *parent)
{
    runBox(QMessageBox::Information, title, text, parent);
}

void showWarning(const QString &text, QWidget *parent)
{
    showInformation(kWarningTitle, text, parent);
}

void showError(int code, const QString &text, QWidget *parent)
{
    const bool isKnown = code >= errOther && code <= errTagUnchecked;
    showWarning(kErrorPrefixes[isKnown ? code : errOther] + text, parent);
}

void showNotice(const QString &text)
{
    showInformation("Уведомление", text);
}

void showCritical(const QString &text, QWidget *parent)
{
    runBox(QMessageBox::Critical, kWarningTitle, text, parent);
}

bool askYesNo(const QString &title, const QString &text, QWidget *parent)
{
    return runBox(QMessageBox::Question, title, text, parent) == QMessageBox::Yes;
}

void logAndWarn(const char *place, const QString &text)
{
    host::log(place, text);
    showWarning(text);
}
