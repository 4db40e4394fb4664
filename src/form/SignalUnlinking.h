#pragma once

#include <QList>

class myQNode;

/// Unlinks all tags of a signal; they lose their ids. A tag that the host refuses to change stays.
void DelLinkZexAction(const myQNode *node);
void DelLinkGroup(const QList<myQNode *> &selection);
void DelLinkFolgMeas(const myQNode *folder);
