#pragma once

// The message boxes. Names go into their texts, so all are shown as plain text.

#include <QString>

class QWidget;

constexpr char kConfirmationTitle[] = "Подтверждение";

void showInformation(const QString &title, const QString &text, QWidget *parent = nullptr);
void showWarning(const QString &text, QWidget *parent = nullptr);
/// A warning that starts with the words of an ErrorCode.
void showError(int code, const QString &text, QWidget *parent);
void showNotice(const QString &text);
void showCritical(const QString &text, QWidget *parent);
/// True for Yes, which is the default.
bool askYesNo(const QString &title, const QString &text, QWidget *parent = nullptr);

/// Logs the text and shows it as a warning.
void logAndWarn(const char *place, const QString &text);
