#pragma once

// The records of the settings file. Its values are anybody's, so sizes are bounded.

#include <QString>

class QSettings;
class QSplitter;
class QWidget;

QString settingsPath();

/// The file's own spelling of a group, whose case is ignored; null when the file lacks it.
QString findGroup(const QSettings &settings, const QString &group);

void Split2Ini(QSettings &settings, const QString &group, const QSplitter *splitter);
void SplitFromIni(QSettings &settings, const QString &group, QSplitter *splitter);
void Wdg2Ini(QSettings &settings, const QString &group, const QWidget *widget);
void WdgFromIni(QSettings &settings, const QString &group, QWidget *widget);

void writeSize(QSettings &settings, const QString &group, const QWidget *widget);
void readSize(const QSettings &settings, const QString &group, QWidget *widget);
