#pragma once

#include "form/SynchronArea.h"
#include "telemetry/linkNodes.h"

#include <QSet>

#include <optional>

class QTreeView;
class TagsFrame;
class QWidget;

/// The parts of the window that a synchronisation looks at.
struct SynchronWindow
{
    QWidget *form;
    QTreeView *rtus;
    TagsFrame *tags;
};

/// What was selected when a synchronisation was called for. It is noted before the dialog opens,
/// because a notification may make another RTU current behind it.
class SynchronScope
{
public:
    explicit SynchronScope(const SynchronWindow &window);

    const SynchronSelection &selection() const { return m_selection; }

    /// Nothing when the area cannot be examined; the log or a notice then says why.
    std::optional<QList<linkNodes *>> linksIn(SynchronArea area) const;

private:
    std::optional<QList<linkNodes *>> linksOfCurrentRtu() const;
    std::optional<QList<linkNodes *>> linksOfUnit() const;
    std::optional<QList<linkNodes *>> linksOfFolder() const;
    std::optional<QList<linkNodes *>> linksOfTag() const;

    SynchronSelection m_selection;
    /// Name and key; nothing for a folder.
    std::optional<std::pair<QString, QString>> m_currentRtu;
    QSet<QString> m_selectedRtuKeys;
    cfgObject m_unit = nullptr;
    /// The tag or folder of the tag tree's current row.
    cfgObject m_tagRow = nullptr;
};
