#include "standin/host/DialogPhotographer.h"

#include <QApplication>
#include <QMessageBox>
#include <QTreeView>

#include <cstdio>

namespace standin {
namespace {

constexpr int kLookIntervalMs = 100;

/// The first rows of the upper trees are usually folders, which leave the views below them empty.
void chooseFirstLeaves(const QDialog *dialog)
{
    for (const char *name : {"tV_units", "tV_RTU"}) {
        auto *tree = dialog->findChild<QTreeView *>(name);
        QModelIndex row;
        while (tree && tree->model()->rowCount(row) > 0)
            row = tree->model()->index(0, 0, row);
        if (row.isValid())
            tree->setCurrentIndex(row);
    }
}

} // namespace

DialogPhotographer::DialogPhotographer(QString path) : m_path(std::move(path))
{
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { look(); });
    m_timer.start(kLookIntervalMs);
}

void DialogPhotographer::look()
{
    auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    if (const auto *box = qobject_cast<QMessageBox *>(dialog)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(box->text()));
    } else if (!m_taken) {
        m_taken = true;
        chooseFirstLeaves(dialog);
        m_saved = dialog->grab().save(m_path);
    }
    // Queued: closing may open another box, and a timer does not fire inside its own slot.
    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
}

} // namespace standin
