#pragma once

#include "tags/Packets.h"
#include "tags/TagsTreeModelBase.h"

/// The tag tree with the operations that change links.
class TagsTreeModel : public TagsTreeModelBase
{
    Q_OBJECT

public:
    using TagsTreeModelBase::TagsTreeModelBase;

    /// Zeroes the tag's id and empties its key. When the host refuses, the link stays.
    bool DelLinked(myTag *node);
    bool DelLinked(const QModelIndex &index);

    /// Creates linked tags in this folder or beside this tag; ActIndex becomes the last of them.
    void InsertPacket(const QModelIndex &index, const tTagPacket *records, int count);

    /// Removes the family's root folder with everything in it, before its unit is deleted.
    void removeRootFolder() { removeRows(0, 1); }

signals:
    // A tag was unlinked and has to leave the link registry.
    void DelFromHashTags(int tagid, cfgObject tag);
    void DelGeneralStruct(int locId, cfgObject tag);
};
