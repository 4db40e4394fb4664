#include "form/SynchronDialog.h"

#include "tags/DialogFlags.h"
#include "util/HostAccess.h"

namespace {

constexpr const char *kAreaNames[] = {"taNop",  "taOnce",   "taGroup", "taAll",
                                      "taUnit", "taFolder", "taTag"};

} // namespace

SynchronDialog::SynchronDialog(const char *logName, QWidget *parent)
    : QDialog(parent, kDialogFlags), m_logName(logName)
{}

void SynchronDialog::setSelection(const SynchronSelection &selection)
{
    m_selection = selection;
    slot_onCurrentIndexcB_ArealChanged(areaIndex());
}

void SynchronDialog::slot_onCurrentIndexcB_ArealChanged(int index)
{
    if (index < 0)
        return;
    fl_areal = direction() == SynchronDirection::ToTags ? rtuArea(index) : tagArea(index);
    host::log("slot_onCurrentIndexcB_ArealChanged", "%s = %s",
              fl_areal == taNop ? "fl_areal" : m_logName, kAreaNames[fl_areal]);
}

SynchronArea SynchronDialog::rtuArea(int index) const
{
    switch (index) {
    case SelectedRtus:
        if (m_selection.hasRtuGroup)
            return taGroup;
        [[fallthrough]];
    case CurrentRtu:
        return m_selection.hasRtu ? taOnce : taNop;
    case WholeDatabase:
        return taAll;
    default:
        return taNop;
    }
}

SynchronArea SynchronDialog::tagArea(int index) const
{
    switch (index) {
    case CurrentUnit:
        return m_selection.hasUnit ? taUnit : taNop;
    case CurrentFolder:
        return m_selection.tagRowIsFolder || m_selection.tagRowIsTag ? taFolder : taNop;
    case CurrentTag:
        return m_selection.tagRowIsTag ? taTag : taNop;
    default:
        return taNop;
    }
}
