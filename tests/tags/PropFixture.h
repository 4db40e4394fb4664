/*
 * Sets up a small host tree and a property model on one of its tags, and records the model's
 * signals as texts in `events`, in the order they arrive. A model tester is attached before the
 * first root node is set, so it watches that change too. The members depend on their order: the
 * tag needs the unit, and the model goes before `events` and the host.
 */
#pragma once

#include "standin/host/Host.h"
#include "tags/PropModel.h"

#include <QAbstractItemModelTester>

/// A property model that shows the tag with id 3, whose neighbour has id 4.
struct PropFixture
{
    PropFixture()
    {
        pGlobcfgInterface = host.table();
        host.addTag(host.rootFolder(unit), {4, 3});
        model.setRootNode(tag);
        QObject::connect(&model, &PropTreeModel::DelLinkKyxFromZex, [this](cfgObject, int oldId) {
            events << formatText("unlink %d", oldId);
        });
        QObject::connect(&model, &PropTreeModel::UpdPropData, [this](cfgObject, CpropNode *node) {
            model.reloadValues();
            events << "update " + node->name;
        });
        QObject::connect(&model, &PropTreeModel::ShowError, [this](int code, const QString &text) {
            events << formatText("error %d %s", code, text);
        });
    }

    ~PropFixture() { host::reset(); }

    /// Gives the tag one more property.
    void add(const standin::Property &property)
    {
        host.describe(tag, property);
        model.setRootNode(tag);
    }

    /// The value cell of a property.
    QModelIndex cell(const QString &name) const
    {
        // An unknown name gives an invalid index, so shown() returns an empty text for it, just as
        // for an empty value.
        return model.match(model.index(0, 0), Qt::ToolTipRole, name, 1, Qt::MatchRecursive)
            .value(0)
            .siblingAtColumn(PropTreeModel::ValueColumn);
    }

    QString shown(const QString &name) const { return cell(name).data().toString(); }

    standin::Host host;
    cfgObject unit = host.addUnit("RTU1");
    cfgObject tag = host.addTag(host.rootFolder(unit), {3, 3, "Ток"});
    QStringList events;
    PropTreeModel model;
    QAbstractItemModelTester tester{&model};
};
