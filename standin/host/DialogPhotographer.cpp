#include "standin/host/DialogPhotographer.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace standin {
namespace {

constexpr int kLookIntervalMs = 100;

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
        m_saved = dialog->grab().save(m_path);
    }
    // Queued: closing may open another box, and a timer does not fire inside its own slot.
    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
}

} // namespace standin
