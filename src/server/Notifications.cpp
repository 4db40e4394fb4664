/*
 * Subscribes to four kinds of change announcements and turns the incoming messages into
 * Notification values. PrepareZEXMessage posts the subscription; pollNotifications then fetches
 * messages, has ParseZEXCliParam check and split each one, and calls the handler for those that
 * pass. Both ends work on the session in m_ses.
 */
#include "server/Notifications.h"

#include "server/ReplySlot.h"
#include "util/ConvertStr.h"

ZEXCliSes *m_ses = nullptr;

namespace {

constexpr std::int32_t kEvents[] = {EVN_NCI_ROWNEW, EVN_NCI_ROWUPD, EVN_NCI_ROWDEL, EVN_NCI_TBLUPD};

/// What follows the label, up to the next comma.
std::optional<QString> valueAfter(const QString &text, QLatin1String label)
{
    const int at = text.indexOf(label);
    if (at < 0)
        return std::nullopt;
    // In "TBL=Tags,REC=17" the label TBL= is found at 0, the rest is "Tags,REC=17" and the answer
    // "Tags".
    return text.mid(at + label.size()).section(',', 0, 0);
}

} // namespace

void PrepareZEXMessage()
{
    ZEXCliParam *message = nullptr;
    if (ZEXCliMessage(m_ses, "SUB_EVENT", &message) != zexOk || !message)
        return;
    // The codes travel as raw bytes: 4 codes of 4 bytes make 16.
    ZERSetAsText(paramField(message, 0), message, sizeof kEvents, kEvents);
    ZEXCliPost(m_ses, message);
}

std::optional<Notification> ParseZEXCliParam(const ZEXCliParam *message)
{
    int event = 0;
    const char *bytes = nullptr;
    if (message->type->kind != kNotificationKind
        || ZERGetAsInt32(paramField(message, kEventCodeField), message, &event) != zexOk
        || std::find(std::begin(kEvents), std::end(kEvents), event) == std::end(kEvents)
        || ZERGetTextPtr(paramField(message, kEventTextField), message, &bytes) != zexOk)
        return std::nullopt;

    const QString text = GetRusQStr(bytes);
    const std::optional<QString> table = valueAfter(text, QLatin1String("TBL="));
    const std::optional<QString> key = valueAfter(text, QLatin1String("REC="));
    if (!table || !key)
        return std::nullopt;
    return Notification{ZEXEvent(event), *table, *key};
}

void pollNotifications(const std::function<void(const Notification &)> &handle)
{
    for (int poll = 0; poll < kPollsPerTick && m_ses && m_ses->pollState != 0; ++poll) {
        for (int handled = 0; handled < kMessagesPerPoll; ++handled) {
            ZEXCliParam *message = nullptr;
            ZEXCliGetMessage(m_ses, &message, 0);
            // No message ends this batch only; the outer loop then looks at the session again.
            if (!message)
                break;
            const std::optional<Notification> notification = ParseZEXCliParam(message);
            // The notification holds its own copies of the texts, so the message can be freed
            // before the handler runs.
            ZEXCliPrmFree(message, m_ses);
            if (notification)
                handle(*notification);
        }
    }
}
