#include "form/LayoutSettings.h"

#include "host/PluginExports.h"

#include <QDir>
#include <QSettings>
#include <QSplitter>

namespace {

constexpr int kCollapsedSectionSize = 30;
/// Beyond any screen; a window of 2^24 pixels a side would take all memory.
constexpr int kMaxSide = 8192;

} // namespace

QString settingsPath()
{
    return QDir::currentPath() + "/INI/" + nameProtocol + ".ini";
}

QString findGroup(const QSettings &settings, const QString &group)
{
    const QStringList groups = settings.childGroups();
    if (groups.contains(group))
        return group;
    for (const QString &name : groups) {
        if (name.compare(group, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

void writeSize(QSettings &settings, const QString &group, const QWidget *widget)
{
    settings.setValue(group + "/Width", widget->width());
    settings.setValue(group + "/Height", widget->height());
}

void readSize(const QSettings &settings, const QString &group, QWidget *widget)
{
    widget->resize(qBound(0, settings.value(group + "/Width").toInt(), kMaxSide),
                   qBound(0, settings.value(group + "/Height").toInt(), kMaxSide));
}

void Split2Ini(QSettings &settings, const QString &group, const QSplitter *splitter)
{
    writeSize(settings, group, splitter);
    const QList<int> sizes = splitter->sizes();
    settings.beginWriteArray(group + "/sizes");
    for (int i = 0; i < sizes.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue("size", sizes.at(i));
    }
    settings.endArray();
}

void SplitFromIni(QSettings &settings, const QString &group, QSplitter *splitter)
{
    readSize(settings, group, splitter);
    QList<int> sizes;
    settings.beginReadArray(group + "/sizes");
    for (int i = 0; i < splitter->count(); ++i) {
        settings.setArrayIndex(i);
        const int size = settings.value("size").toInt();
        sizes.append(size > 0 ? std::min(size, kMaxSide) : kCollapsedSectionSize);
    }
    settings.endArray();
    splitter->setSizes(sizes);
}

void Wdg2Ini(QSettings &settings, const QString &group, const QWidget *widget)
{
    settings.setValue(group + "/left", widget->geometry().left());
    settings.setValue(group + "/top", widget->geometry().top());
    writeSize(settings, group, widget);
}

void WdgFromIni(QSettings &settings, const QString &group, QWidget *widget)
{
    readSize(settings, group, widget);
    const QPoint topLeft(qBound(-kMaxSide, settings.value(group + "/left").toInt(), kMaxSide),
                         qBound(-kMaxSide, settings.value(group + "/top").toInt(), kMaxSide));
    widget->setGeometry({topLeft, widget->size()});
}
