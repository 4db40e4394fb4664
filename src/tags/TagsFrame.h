#pragma once

#include "tags/AddToDbBatch.h"
#include "tags/TagCandidates.h"
#include "tags/TagsFrameBase.h"
#include "telemetry/RecordWriter.h"

/// The tags frame with the actions that reach links, dialogs and the server. Each concern has a
/// file of its own.
class TagsFrame : public TagsFrameBase
{
    Q_OBJECT

public:
    TagsFrame(QWidget *form, AddToDbBatch &batch);
    ~TagsFrame() override;

    void OntV_tags_Clicked(const QModelIndex &index) override;

    // Unlinking. Below a folder every tag gets the id 0, linked or not.

    /// The selection, or else the active row.
    void DelLinkKyxAction();
    void DelLinkFoldAction(const QModelIndex &folder);

    // Navigation

    /// Shows the tag's unit, its family and its row.
    void PrepAndGotoLinkKyx(cfgObject tag, TCfgObjectType kind, int locId, const QString &caption);
    /// Makes a row of the shown tree current; with `checkType` only when its type fits the class.
    bool GoToLinkKyx(int tagid, int classCode, bool checkType, const QString &caption,
                     cfgObject tag);
    /// The row of the shown tree with this id, when its type fits the class.
    QModelIndex GetIdLinkKyx(int tagid, int classCode) const;

    /// Adds the selected units to the server.
    void ExecUnitToZex();

    QAction *actEditNciUnit = nullptr;
    QAction *actAddToZex = nullptr;
    QAction *actGroupEditTags = nullptr;

signals:
    /// A tag that had this id was unlinked.
    void UpdateZexLink(int tagid);
    /// `code` is an ErrorCode.
    void ShowError(int code, const QString &text);
    /// A linked tag is about to be deleted.
    void DelLinkZex(cfgObject tag);
    /// These tags are about to be deleted, and nothing may keep them.
    void tagsAboutToBeDeleted(const QList<cfgObject> &tags);
    void TimerAddToBD_start();
    void TimerAddToBD_stop();

private:
    // TagsFrame.cpp
    void SetZexActions();
    void SetEditNciUnitAction();
    void CreateUnitContextMenu();
    void CreateLeUnitContextMenu();
    void AddtV_tagsContextMenu();
    void DeleteUnitContextMenu();
    void slotUnitContextMenuRequested(const QPoint &pos);
    void slotLeUnitContextMenuRequested(const QPoint &pos);
    void OntV_tags_Pressed(const QModelIndex &index);
    void enableGroupEdit();

    // TagsFrameEditing.cpp
    void Onle_SelUnitEditingFinished();
    bool setUnitName(cfgObject unit, const QString &name);
    void refreshUnit(cfgObject unit);
    void OntV_propTag_Update(cfgObject pObj, CpropNode *node);
    void OntV_Tag_DelLinkKyxFromZex(cfgObject pObj, int tagid);
    void ExecEditNciUnitAction();
    void ExecActGroupEditTags();

    // TagsFrameLinks.cpp
    bool DeLinkKyx(myTag *node);
    void DelLinkFold(myTag *folder);
    void DelLinkKyxGroup(const QList<myTag *> &selection);

    // TagsFrameDeletion.cpp
    void ExecActDelCfgOb() override;
    void deleteSelectedUnits();
    bool deleteUnit(const UserUnit *node);
    /// False, and nothing changes, when the unit's tags cannot be listed.
    bool CheckToDelLinksTagsOfUnit(cfgObject unit);
    void deleteSelectedTags();
    void deleteTagRows(const QList<myTag *> &rows);
    void CheckAndDelLink(myTag *node);

    // TagsFrameAdding.cpp
    /// The RTU that the tags of one unit go to.
    struct TargetRtu
    {
        QString name;
        RtuOfUnit record = {};
    };

    void ExecZexActions();
    void addFromTagTree();
    std::optional<TargetRtu> AddUnitToZex(cfgObject unit);
    void beginAction(const char *place);
    void endAction(const char *place);
    void sendBatch(const QList<int> &locIds, const char *startLog);

    // TagsFrameAddingTags.cpp
    bool findRtu(TargetRtu &rtu);
    void AddTagToZex(const QModelIndex &index, TargetRtu &rtu);
    void AddFolgTagsToZex(const TagCandidates &candidates, TargetRtu &rtu,
                          const QString &folderText);

    AddToDbBatch &m_batch;
    QMenu *m_menuUnits = nullptr;
    QMenu *m_menuUnitField = nullptr;
};
