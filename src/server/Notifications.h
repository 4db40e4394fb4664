#pragma once

// Subscribing to the server's announcements and fetching them.

#include "host/VumZex.h"

#include <QString>

#include <functional>
#include <optional>

/// The session of the last successful open.
extern ZEXCliSes *m_ses;

constexpr int kPollsPerTick = 20;
constexpr int kMessagesPerPoll = 256;

struct Notification
{
    ZEXEvent event;
    QString tblName;
    QString recKey;
};

/// Subscribes m_ses to the four events.
void PrepareZEXMessage();

/// Nothing for another kind of message, another event, or a text that lacks a part.
std::optional<Notification> ParseZEXCliParam(const ZEXCliParam *message);

/// Hands over what is queued, in order, but at most 20 batches of 256 messages, so that a flood
/// cannot freeze the window.
void pollNotifications(const std::function<void(const Notification &)> &handle);
