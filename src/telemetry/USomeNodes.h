#pragma once

// The nodes of the RTU tree and of the signal trees.

#include "telemetry/tRTU.h"
#include "util/TreeNode.h"

#include <optional>

struct myQNodeValue
{
    /// Each is null for a node of another kind.
    tMeas *signal() const;
    tRTU *record() const;

    QString name;
    /// A tMeas, a tRTU or the tCfgTelemetr, as ClassName says. The configuration frees them all.
    void *Ob = nullptr;
    TypeClassObjectCfgObor ClassName = typeClassFolder;
    /// The record is only borrowed from the RTU tree, whose row decides when it goes.
    bool notOwned = false;
};

class myQNode : public TreeNode<myQNode>
{
public:
    explicit myQNode(myQNodeValue value = {});
    ~myQNode();

    /// The node at an address that came with a drop, or null when no node lives there.
    static myQNode *alive(void *address);

    myQNodeValue Value;
};

// These append to a tree that no model shows yet.
myQNode *CreateTreeFold(myQNode *parent, const QString &name);
myQNode *CreateTreeNode(myQNode *parent, const QString &name, void *ob, TypeClassObjectCfgObor code,
                        bool notOwned);

/// What a signal node tells about its signal.
struct SignalOfNode
{
    TypeClassObjectCfgObor code;
    QString className;
    QString rtuName;
    QString key;
    int locId;
};

std::optional<SignalOfNode> GetClassLocId(const myQNodeValue &value);
std::optional<SignalOfNode> GetLocIdClandRTU(const myQNode *node);
/// The name and the key of an RTU; nothing for a folder.
std::optional<std::pair<QString, QString>> GetNameKeyRTU(const myQNodeValue &value);
/// 0 for a string signal and for what is no signal.
int GetLocId(const myQNodeValue &value);
/// The "tagtype" that fits the node's signal, -1 for what is no signal.
int GetTypeObNode(const myQNodeValue &value);

// Positions in ImageList, -1 when there is no icon.
int GetIdImListByType(TCfgObjectType kind, bool linked);
int GetIdImListByNode(const myQNode *node);

/// Empties buffers of at least eight bytes; null ones are skipped.
void clearStr(char *a, char *b, char *c, char *d, char *e);
