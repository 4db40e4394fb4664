#pragma once

// How the link registry tells the trees and the listing what has changed.

#include "host/CfgRecords.h"

#include <QObject>
#include <QVector>

struct LinkChange
{
    /// Its id or its link changed. It may have been deleted since: look it up before using it.
    cfgObject tag;
    /// The signal that won or lost a link; 0 when none did.
    int locId;
};

class LinkEvents : public QObject
{
    Q_OBJECT

signals:
    void linksChanged(const QVector<LinkChange> &changes);
    /// The registry was emptied or rebuilt, so anything may have changed.
    void linksReplaced();
};

LinkEvents &linkEvents();

/// Holds the announcements back until the outermost batch ends, and then makes one for all.
/// No question may be asked while a batch is open, or the window would show old marks behind it.
class LinkBatch
{
public:
    LinkBatch();
    ~LinkBatch();
    Q_DISABLE_COPY_MOVE(LinkBatch)
};

void announceLinkChange(LinkChange change);
void announceLinksReplaced();
