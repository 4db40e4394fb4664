#pragma once

// The nodes of the tag tree and of the unit list. They only refer to the host's objects.

#include "host/CfgRecords.h"
#include "util/TreeNode.h"

#include <QString>

/// The family that the tag tree shows.
enum TypeTagView { ttvSource, ttvPass, ttvControlSource, ttvControlPass };

constexpr TCfgObjectType familyOf(TypeTagView view)
{
    return TCfgObjectType(view);
}

class myTag : public TreeNode<myTag>
{
public:
    explicit myTag(cfgObject ob) : Ob(ob) {}

    /// A tag or a folder; the unit in the root.
    cfgObject Ob;
    bool isLinked = false;
};

class UserUnit : public TreeNode<UserUnit>
{
public:
    explicit UserUnit(cfgObject ob, QString text = {}) : Ob(ob), text(std::move(text)) {}

    /// A unit; null in a directory row, the direction in the root.
    cfgObject Ob;
    /// The name of a directory row.
    QString text;
    /// The mark of a directory row; a unit keeps its own in the host.
    bool checked = true;
};
