#pragma once

#include <QTimer>

namespace standin {

/// Saves a picture of the first modal dialog, then closes it. Message boxes are printed and
/// dismissed, because off screen nobody else would answer them.
class DialogPhotographer
{
public:
    explicit DialogPhotographer(QString path);

    bool saved() const { return m_saved; }

private:
    void look();

    QString m_path;
    QTimer m_timer;
    bool m_taken = false;
    bool m_saved = false;
};

} // namespace standin
