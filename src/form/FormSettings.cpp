#include "form/FormCfgZex.h"

#include "form/LayoutSettings.h"

#include <QFile>
#include <QSettings>

namespace {

constexpr int kMinPosition = -4;
/// Window systems keep positions in 16 bits.
constexpr int kMaxPosition = 32767;
constexpr int kDefaultRtuColumnWidth = 250;
constexpr int kDefaultSignalColumnWidth = 400;

/// The stored column widths of one tree.
struct ColumnGroup
{
    QString name;
    QHeaderView *header;
    /// Stored in place of a width of 0.
    int fallback;
};

QList<ColumnGroup> columnGroups(const FormCfgZex &form)
{
    QList<ColumnGroup> groups = {{"propTagColSize", form.m_tagsFrame->tV_propTag->header(), 0},
                                 {"tV_RTUColSize", form.tV_RTU->header(), kDefaultRtuColumnWidth}};
    for (int tab = 0; tab < kSignalClassCount; ++tab) {
        const QTreeView *view = form.signalTab(tab).view;
        groups.append({view->objectName() + "ColSize", view->header(), kDefaultSignalColumnWidth});
    }
    return groups;
}

QList<std::pair<QString, QSplitter *>> splitterGroups(const FormCfgZex &form)
{
    return {{"TagsFrame_splitter", form.m_tagsFrame->splitter},
            {"TagsFrame_splitter_2", form.m_tagsFrame->splitter_2},
            {"splitter_frm", form.splitter_frm},
            {"splitter_confTele", form.splitter}};
}

QString columnKey(const QString &group, int column)
{
    return group + "/Col" + QString::number(column);
}

void readWindow(const QSettings &settings, const QString &group, FormCfgZex &form)
{
    readSize(settings, group, &form);
    const QPoint pos = settings.value(group + "/pos").toPoint();
    form.move(qBound(kMinPosition, pos.x(), kMaxPosition),
              qBound(kMinPosition, pos.y(), kMaxPosition));
    if (const int state = settings.value(group + "/windowState").toInt())
        form.setWindowState(Qt::WindowStates(state)
                            & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    form.tabWidget_sign->setCurrentIndex(settings.value(group + "/tabWidgetPage").toInt());
    const int mode = settings.value(group + "/TagModeView").toInt();
    if (QAction *action = form.m_tagsFrame->actGroupMode->actions().value(mode))
        action->trigger();
}

} // namespace

void FormCfgZex::ReadSettings()
{
    if (!QFile::exists(settingsPath())) {
        host::log(
            "ReadSettings",
            "В текущей директории не найден ini-файл INI\\Zex.ini. Будут использованы настройки по умолчанию");
        return;
    }
    QSettings settings(settingsPath(), QSettings::IniFormat);
    const QString formGroup = findGroup(settings, "FORM");
    if (formGroup.isNull())
        return;
    readWindow(settings, formGroup, *this);

    for (const ColumnGroup &columns : columnGroups(*this)) {
        const QString group = findGroup(settings, columns.name);
        for (int column = 0; !group.isNull() && column < columns.header->count(); ++column) {
            if (const int width = settings.value(columnKey(group, column)).toInt(); width > 0)
                columns.header->resizeSection(column, width);
        }
    }
    for (SignalTab &tab : m_tabs)
        tab.m_widthCol0 = tab.view->columnWidth(0);
    for (const auto &[name, groupSplitter] : splitterGroups(*this)) {
        if (const QString group = findGroup(settings, name); !group.isNull())
            SplitFromIni(settings, group, groupSplitter);
    }
}

void FormCfgZex::WriteSettings()
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    writeSize(settings, "FORM", this);
    settings.setValue("FORM/pos", pos());
    settings.setValue("FORM/windowState", int(windowState()));
    settings.setValue("FORM/tabWidgetPage", tabWidget_sign->currentIndex());
    settings.setValue("FORM/TagModeView", int(m_tagsFrame->viewMode()));

    for (const ColumnGroup &columns : columnGroups(*this)) {
        for (int column = 0; column < columns.header->count(); ++column) {
            const int width = columns.header->sectionSize(column);
            settings.setValue(columnKey(columns.name, column), width ? width : columns.fallback);
        }
    }
    for (const auto &[name, groupSplitter] : splitterGroups(*this))
        Split2Ini(settings, name, groupSplitter);
}
