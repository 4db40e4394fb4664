#pragma once

// A header starts out sorting in descending order, so these comparisons are reversed: the first
// view shows folders before RTUs, and names and numbers ascending.

#include "util/SortProxy.h"

class ProxyModel4RTU : public SortProxy
{
public:
    using SortProxy::SortProxy;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};

class ProxyModel4Signals : public SortProxy
{
public:
    using SortProxy::SortProxy;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
