#include "form/FormCfgZex.h"

#include "form/FrmInfo.h"
#include "tags/Boxes.h"
#include "tags/RowFinders.h"
#include "tags/WidgetTools.h"
#include "telemetry/SignalLists.h"

namespace {
constexpr char kPlace[] = "ExecFindActGroup";
}

FormCfgZex::SearchTarget FormCfgZex::searchTarget() const
{
    if (rBut_findLocId->isChecked())
        return SearchTarget::Signals;
    if (holdsFocus(m_tagsFrame->tV_tags))
        return SearchTarget::Tags;
    if (holdsFocus(m_tagsFrame->tV_units))
        return SearchTarget::Units;
    if (holdsFocus(tV_analog) || holdsFocus(tV_discrete) || holdsFocus(tV_accum))
        return SearchTarget::Signals;
    if (holdsFocus(tV_RTU))
        return SearchTarget::Rtus;
    if (!FInfo || !FInfo->isVisible())
        return SearchTarget::None;
    host::log(kPlace, "if ((FInfo) && (FInfo->listWidget1->hasFocus()))");
    return SearchTarget::Listing;
}

QAbstractItemView *FormCfgZex::searchedView(SearchTarget target) const
{
    switch (target) {
    case SearchTarget::Tags:
        return m_tagsFrame->tV_tags;
    case SearchTarget::Rtus:
        return tV_RTU;
    case SearchTarget::Units:
        return m_tagsFrame->tV_units;
    case SearchTarget::Listing:
        return FInfo->listWidget1;
    default:
        return GetTVSignal();
    }
}

void FormCfgZex::ExecFindActGroup(QAction *action)
{
    const SearchTarget target = searchTarget();
    if (target == SearchTarget::None) {
        showWarning("Нет дерева в фокусе. Выберите дерево для поиска.");
        return;
    }

    if (action == actFind) {
        const QString text = lE_find->currentText();
        if (lE_find->findText(text) < 0) {
            lE_find->insertItem(0, text);
            lE_find->setCurrentIndex(0);
        }
        forgetHits();
        m_targetFind = target;
        if (target == SearchTarget::Signals && !rBut_findName->isChecked()) {
            findLocId(text);
            return;
        }
        findText(text);
    } else if (target != m_targetFind) {
        forgetHits();
    } else {
        showHit(m_posFind + (action == actFindNext ? 1 : -1));
    }
    m_lblMessage->setText(action->text());
}

void FormCfgZex::findText(const QString &text)
{
    const QAbstractItemModel *model = searchedView(m_targetFind)->model();
    const Qt::MatchFlag how = rBut_findName->isChecked() ? Qt::MatchContains : Qt::MatchFixedString;
    for (const QModelIndex &hit : matchRows(model, text, how))
        m_listFind.append(hit);
    if (m_listFind.isEmpty()) {
        showWarning(text + " не найдено");
        return;
    }
    m_hitWatch = {
        connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &FormCfgZex::forgetHits),
        connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, this, &FormCfgZex::forgetHits)};
    showHit(0);
}

void FormCfgZex::findLocId(const QString &text)
{
    const std::optional<ListedSignal> signal = FindSignInCfgTelemetrya(text.toInt());
    if (!signal) {
        showWarning(text + " не найден");
    } else if (const QString className = GetClassByType(signal->code); className.isEmpty()) {
        host::log(kPlace, "Неизвестный тип TypeClass= %d для locId=%d ", signal->code,
                  signal->locId);
        showWarning(text + " не найден. См log-файл.");
    } else {
        SearchSignAtRTU(signal->rtuName, signal->rtuKey, className, signal->locId);
    }
}

void FormCfgZex::showHit(int position)
{
    if (position < 0 || position >= m_listFind.size())
        return;
    m_posFind = position;
    actFindPrev->setEnabled(position > 0);
    actFindNext->setEnabled(position + 1 < m_listFind.size());
    showRow(searchedView(m_targetFind), m_listFind.at(position));
    // The row may have been highlighted without being chosen.
    if (m_targetFind == SearchTarget::Signals)
        onSignalRow(m_curTabSign, m_listFind.at(position));
}

void FormCfgZex::forgetHits()
{
    for (const QMetaObject::Connection &connection : std::exchange(m_hitWatch, {}))
        disconnect(connection);
    m_listFind.clear();
    m_posFind = -1;
    actFindNext->setEnabled(false);
    actFindPrev->setEnabled(false);
}

void FormCfgZex::slotCurrentIndexChanged()
{
    forgetHits();
}
